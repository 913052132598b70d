// The channel dialogs driven as a user does: what they show of a channel,
// what OK writes into its record and audio tracks, the refused fields and
// the close they hold back.
#include <QClipboard>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QTextLayout>

#include "controls/menus/menuitem.h"
#include "editor/formlook.h"
#include "grid/prostringgrid.h"
#include "platform/codepage/codepage.h"
#include "tests/editor/dialogfixture.h"

namespace editor::testing {
namespace {

using listcore::TChannelSlot;

listbuilder::ChannelSpec Tv(std::string name, std::uint32_t transponder = 0) {
  listbuilder::ChannelSpec c;
  c.name = std::move(name);
  c.transponderIndex = transponder;
  return c;
}

listbuilder::ChannelSpec Radio(std::string name) {
  listbuilder::ChannelSpec c = Tv(std::move(name));
  c.radio = true;
  return c;
}

class ChannelDialogTest : public DialogTest {
 protected:
  // The messages are read in Polish here; the other languages have a test
  // of their own.
  ChannelDialogTest() { model.UILanguage = listcore::LanguagePolish; }
  // Opens the TV dialog on row `row` of kan, as a double click does.
  void EditTv(int row) {
    form->kanDblClickCell(ui->kan, row, 1);
    ASSERT_EQ(shown.size(), 1u);
    ASSERT_EQ(shown.back(), &fkanalyts);
    Activate(fkanalyts);
  }
  std::uint8_t B(int slot, int n) const { return static_cast<std::uint8_t>(model.ChannelSlots[slot - 1].words[n]); }
  const TChannelSlot& Slot(int slot) const { return model.ChannelSlots[static_cast<std::size_t>(slot - 1)]; }
};

TEST_F(ChannelDialogTest, ShowsTheChannelAndItsTransponder) {
  listbuilder::ListSpec list;
  list.transponders = {{.satellite = 1}, {.satellite = 1, .polarisation = 1, .fec = 7, .symbolRate = 27500,
                                         .frequency = 11778}};
  list.groupNames[0] = "Sport";
  list.groupNames[2] = "Filmy";
  listbuilder::ChannelSpec c = Tv("Jedynka", 1);
  c.videoPid = 8191;
  c.audioPid = 4097;
  c.pcrPid = 300;
  c.teletextPid = 7777;
  c.pmtPid = 32;
  c.serviceId = 65535;
  c.favouriteMask = 0x8005;
  c.locked = true;
  list.channels = {Tv("Pierwszy"), c};
  OpenList(list);
  model.Transponders[1].bytes[10] |= 0x02;  // the bit above the symbol rate's 15

  EditTv(2);
  EXPECT_EQ(fkanalyts.EditedChannelIndex, 1);
  EXPECT_EQ(fkanalyts.knEdit->text(), "Jedynka");
  EXPECT_EQ(fkanalyts.vpid->Text(), "8191");
  EXPECT_EQ(fkanalyts.apid->Text(), "4097");
  EXPECT_EQ(fkanalyts.pcpid->Text(), "300");
  EXPECT_EQ(fkanalyts.tpid->Text(), "7777");
  EXPECT_EQ(fkanalyts.pmpid->Text(), "32");
  EXPECT_EQ(fkanalyts.side->Text(), "65535");
  EXPECT_EQ(fkanalyts.czes->Text(), "11778");
  EXPECT_EQ(fkanalyts.polar->Text(), "V");
  EXPECT_EQ(fkanalyts.feced->Text(), "8/9");
  EXPECT_EQ(fkanalyts.symsr->Text(), "27500");
  EXPECT_TRUE(fkanalyts.zab->Checked());
  EXPECT_FALSE(fkanalyts.pom->Checked());
  EXPECT_EQ(fkanalyts.fav[0]->Caption(), "Sport");
  EXPECT_EQ(fkanalyts.fav[2]->Caption(), "Filmy");
  std::vector<bool> favourites;
  for (auto* box : fkanalyts.fav) favourites.push_back(box->Checked());
  EXPECT_EQ(favourites, std::vector<bool>({true, false, true, false, false, false, false, false, false, false, false,
                                           false, false, false, false, true}));
  EXPECT_EQ(fkanalyts.stau->Items(), QStringList({"pol"}));
}

TEST_F(ChannelDialogTest, NamesTheConditionalAccessSystemsWithoutGaps) {
  struct Case {
    std::array<std::uint8_t, 4> codes;
    int language;
    std::array<const char*, 4> tv;
    const char* radio74;
  };
  const Case cases[] = {
      {{0, 5, 0, 1}, 1, {"Viaccess", "Seca", "", ""}, ""},
      {{26, 73, 75, 0}, 1, {"Sky", "Sky", "", ""}, ""},
      {{33, 71, 72, 38}, 2,
       {"STENTOR (France Telecom, CNES \u2026)", "General Instruments", "Teleman", "European"}, ""},
      {{74, 0, 0, 0}, 1, {"Nieznane", "", "", ""}, "Nieznane"},
      {{74, 0, 0, 0}, 2, {"Unknow", "", "", ""}, "Nieznane"},
      {{74, 0, 0, 0}, 3, {"Άγνωστο", "", "", ""}, "Nieznane"},
      {{255, 11, 74, 19}, 4, {"Conax", "Unbekannt", "HPT-Croatian Post and Telecommunication", ""}, "Nieznane"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(::testing::Message() << "codes " << int(k.codes[0]) << "," << int(k.codes[1]) << ","
                                      << int(k.codes[2]) << "," << int(k.codes[3]) << " language " << k.language);
    listbuilder::ListSpec list;
    list.transponders = {{}};
    listbuilder::ChannelSpec tv = Tv("TV"), radio = Radio("Radio");
    tv.caSystems = radio.caSystems = k.codes;
    list.channels = {tv, radio};
    OpenList(list);
    model.UILanguage = k.language;

    form->kanDblClickCell(ui->kan, 1, 1);
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(fkanalyts.rk[i]->text(), QString::fromUtf8(k.tv[i])) << i;
    fkanalyts.uclClick();
    EXPECT_EQ(fkanalyts.rk[0]->text(), "") << "closing empties the names";

    form->radDblClickCell(ui->rad, 1, 1);
    if (k.codes[0] == 74) {
      EXPECT_EQ(fkanalyrs.rk[0]->text(), QString::fromUtf8(k.radio74));
    }
    fkanalyrs.uclClick();
  }
}

TEST_F(ChannelDialogTest, CaptionsFollowTheLanguageWithTheSkipBoxsGreekTextPerDialog) {
  listbuilder::ListSpec list;
  list.transponders = {{}};
  list.channels = {Tv("TV"), Radio("Radio")};
  OpenList(list);
  struct Case {
    int language;
    const char* name;
    const char* lock;
    const char* tvSkip;
    const char* radioSkip;
    const char* ok;
  };
  const Case cases[] = {
      {1, "Nazwa kanału :", "Zablokowany", "Pominięty", "Pominięty", "Akceptuj"},
      {2, "Name :", "Locked", "Skipped", "Skipped", "OK"},
      {3, "Όνομα :", "Κλειδωμένο", " Παραβλέφθηκε", "Παραβλέφθηκε", "Εντάξει"},
      {4, "Name :", "Gesperrt", "Übersprungen", "Übersprungen", "OK"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.language);
    model.UILanguage = k.language;
    form->kanDblClickCell(ui->kan, 1, 1);
    form->radDblClickCell(ui->rad, 1, 1);
    EXPECT_EQ(fkanalyts.Label1->text(), QString::fromUtf8(k.name));
    EXPECT_EQ(fkanalyts.zab->Caption(), QString::fromUtf8(k.lock));
    EXPECT_EQ(fkanalyts.pom->Caption(), QString::fromUtf8(k.tvSkip));
    EXPECT_EQ(fkanalyrs.pom->Caption(), QString::fromUtf8(k.radioSkip));
    EXPECT_EQ(fkanalyrs.uok->Caption(), QString::fromUtf8(k.ok));
    fkanalyts.uclClick();
    fkanalyrs.uclClick();
  }
  EXPECT_EQ(fkanalyrs.objectName(), "fkanalyrs");
  EXPECT_EQ(fkanalyrs.zab->objectName(), "zabr");
  // Titled in the language last shown.
  EXPECT_EQ(fkanalyrs.windowTitle(), "Radiosender");
  EXPECT_EQ(fkanalyts.windowTitle(), "TV-Sender");
}

TEST_F(ChannelDialogTest, OkWritesEveryFieldIntoTheRecordAndEnablesSave) {
  listbuilder::ListSpec list;
  list.transponders = {{}};
  list.channels = {Tv("Stary")};
  OpenList(list);
  model.ChannelSlots[0].words[35] = 0x5A;
  const TChannelSlot before = Slot(1);
  ui->Zapisz1->SetEnabled(false);

  EditTv(1);
  Type(fkanalyts.knEdit, QStringLiteral("Nowy"));
  Type(fkanalyts.vpid, QStringLiteral("1234"));
  Type(fkanalyts.apid, QStringLiteral("8191"));
  Type(fkanalyts.pcpid, QStringLiteral("4095"));
  Type(fkanalyts.tpid, QStringLiteral("5555"));
  Type(fkanalyts.pmpid, QStringLiteral("100"));
  Type(fkanalyts.side, QStringLiteral("65535"));
  Click(fkanalyts.fav[1]);
  Click(fkanalyts.fav[15]);
  Click(fkanalyts.pom);
  Click(fkanalyts.uok);

  EXPECT_TRUE(messages.empty());
  EXPECT_FALSE(fkanalyts.isVisible());
  EXPECT_TRUE(ui->Zapisz1->Enabled());
  const TChannelSlot& after = Slot(1);
  EXPECT_EQ(after.Name(), "Nowy");
  for (int n = 24; n <= 34; ++n) EXPECT_EQ(after.words[n], 0) << n;
  EXPECT_EQ(after.words[35], 0x5A);
  EXPECT_EQ(ui->kan->Cells(1, 1), "Nowy");
  EXPECT_EQ(after.VideoPid(), 1234u);
  EXPECT_EQ(after.AudioPid(), 8191u);
  EXPECT_EQ(after.PcrPid(), 4095u);
  EXPECT_EQ(after.TeletextPid(), 5555u);
  EXPECT_EQ(after.PmtPid(), 100u);
  EXPECT_EQ(after.ServiceId(), 65535u);
  EXPECT_EQ(after.FavouriteMask(), 0x8002u);
  EXPECT_TRUE(after.IsSkipped());
  EXPECT_EQ(after.IsLocked(), before.IsLocked());
  EXPECT_EQ(after.AudioTrackSelection(), 0u);
  // Bytes the dialog does not own are as they were.
  EXPECT_EQ(after.words[0] & 0x3F, before.words[0] & 0x3F);
  for (int n = 1; n <= 5; ++n) EXPECT_EQ(after.words[n], before.words[n]) << n;
  for (int n = 36; n <= 40; ++n) EXPECT_EQ(after.words[n], before.words[n]) << n;
}

TEST_F(ChannelDialogTest, AFifteenCharacterNameFillsTheNameBytesAndPolishLettersKeepTheirCodePage) {
  listbuilder::ListSpec list;
  list.transponders = {{}};
  list.channels = {Tv("Stary")};
  OpenList(list);
  model.ChannelSlots[0].words[35] = 0x77;

  EditTv(1);
  Type(fkanalyts.knEdit, QStringLiteral("ABCDEFGHIJKLMNOPQ"));  // the edit takes 15
  fkanalyts.uokClick();
  for (int i = 0; i < 15; ++i) EXPECT_EQ(B(1, 20 + i), 'A' + i) << i;
  EXPECT_EQ(B(1, 35), 0) << "the name ends after its 15 characters";

  form->kanDblClickCell(ui->kan, 1, 1);
  Type(fkanalyts.knEdit, QStringLiteral("Żółć TV"));
  fkanalyts.uokClick();
  EXPECT_EQ(Slot(1).Name(), platform::EncodeCentralEuropean("Żółć TV").bytes);
  EXPECT_EQ(B(1, 20), 0xAF);  // Ż in the Central European code page
  form->FillChannelGrids();
  EXPECT_EQ(ui->kan->Cells(1, 1), "Żółć TV");
  form->kanDblClickCell(ui->kan, 1, 1);
  EXPECT_EQ(fkanalyts.knEdit->text(), "Żółć TV");
  EXPECT_TRUE(messages.empty());
}

TEST_F(ChannelDialogTest, ANameTheCodePageCannotHoldIsRefusedAndTheOtherFieldsAreWritten) {
  listbuilder::ListSpec list;
  list.transponders = {{}};
  list.channels = {Tv("Stary")};
  OpenList(list);

  for (const QString& name : {QStringLiteral("Первый"), QStringLiteral("中央台")}) {
    SCOPED_TRACE(name.toStdString());
    messages.clear();
    EditTv(1);
    Type(fkanalyts.knEdit, name);
    Type(fkanalyts.vpid, QStringLiteral("77"));
    fkanalyts.uokClick();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].startsWith("Nazwa kanału")) << messages[0].toStdString();
    EXPECT_TRUE(messages[0].contains(name.front()));
    EXPECT_EQ(Slot(1).Name(), "Stary");
    EXPECT_EQ(ui->kan->Cells(1, 1), "Stary");
    EXPECT_EQ(Slot(1).VideoPid(), 77u);
    EXPECT_TRUE(fkanalyts.isVisible());
    EXPECT_TRUE(fkanalyts.knEdit->hasFocus());
    Type(fkanalyts.knEdit, QStringLiteral("Pierwszy"));
    fkanalyts.uokClick();
    EXPECT_FALSE(fkanalyts.isVisible());
    EXPECT_EQ(Slot(1).Name(), "Pierwszy");
    ui->kan->SetCells(1, 1, QStringLiteral("Stary"));
    model.ChannelSlots[0].SetName("Stary");
    shown.clear();
  }
}

TEST_F(ChannelDialogTest, ARejectedFieldHoldsTheDialogOpenUntilAnOkPassesEveryCheck) {
  listbuilder::ListSpec list;
  list.transponders = {{}};
  listbuilder::ChannelSpec c = Tv("Kanal");
  c.videoPid = 500;
  list.channels = {c};
  OpenList(list);
  ui->Zapisz1->SetEnabled(false);

  EditTv(1);
  Type(fkanalyts.vpid, QStringLiteral("8192"));
  Type(fkanalyts.pmpid, QStringLiteral("99"));
  Click(fkanalyts.uok);
  EXPECT_EQ(messages, std::vector<QString>({"Niepoprawna wartość Video PID"}));
  EXPECT_TRUE(fkanalyts.vpid->hasFocus());
  EXPECT_EQ(Slot(1).VideoPid(), 500u);
  EXPECT_EQ(Slot(1).PmtPid(), 99u);
  EXPECT_TRUE(ui->Zapisz1->Enabled());
  EXPECT_EQ(fkanalyts.DialogAccepted, 0);
  EXPECT_TRUE(fkanalyts.isVisible());

  Type(fkanalyts.vpid, QStringLiteral("8191"));
  Click(fkanalyts.uok);
  EXPECT_FALSE(fkanalyts.isVisible());
  EXPECT_EQ(Slot(1).VideoPid(), 8191u);
  EXPECT_EQ(Slot(1).PmtPid(), 99u);
  EXPECT_EQ(messages.size(), 1u);
}

// An OK that refuses several fields says so in one message that names each
// of them, top to bottom as the form shows them, and the focus goes to the
// first; the fields it took are written.
TEST_F(ChannelDialogTest, OneMessageNamesEveryRefusedFieldAndTheFocusGoesToTheFirst) {
  listbuilder::ListSpec list;
  list.transponders = {{}};
  list.channels = {Tv("Kanal")};
  OpenList(list);
  const struct {
    const char* name;
    std::vector<std::pair<controls::TProEdit * ChannelDialog::*, const char*>> typed;
    QStringList lines;
    controls::TProEdit* ChannelDialog::*focus;
  } cases[] = {
      {"audio, then video, SID",
       {{&ChannelDialog::side, "70000"}, {&ChannelDialog::apid, "9000"}, {&ChannelDialog::vpid, "8192"}},
       {"Niepoprawna wartość Video PID", "Niepoprawna wartość Audio PID", "Niepoprawna wartość SID"},
       &ChannelDialog::vpid},
      {"teletext emptied, PMT",
       {{&ChannelDialog::pmpid, "8192"}, {&ChannelDialog::tpid, ""}},
       {"Niepoprawna wartość TXT PID", "Niepoprawna wartość PMT PID"},
       &ChannelDialog::tpid},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    messages.clear();
    shown.clear();
    EditTv(1);
    for (const auto& [field, text] : k.typed) Type(fkanalyts.*field, QString::fromUtf8(text));
    Type(fkanalyts.pcpid, QStringLiteral("123"));
    Click(fkanalyts.uok);
    EXPECT_EQ(messages, std::vector<QString>({k.lines.join(QLatin1Char('\n'))}));
    EXPECT_TRUE((fkanalyts.*k.focus)->hasFocus());
    EXPECT_TRUE(fkanalyts.isVisible());
    EXPECT_EQ(Slot(1).PcrPid(), 123u);
    Click(fkanalyts.ucl);
  }
}

// Group names of sixteen characters in the favourite boxes: two that share
// their first fifteen still look different, and a box too narrow for its
// name has the whole name as its hint.
TEST_F(ChannelDialogTest, SixteenCharacterGroupNamesStayApartAndAreHintedWhole) {
  const std::string pairs[][2] = {{"Grupa szesnasci1", "Grupa szesnasci2"},
                                  {std::string(15, 'W') + "1", std::string(15, 'W') + "2"}};
  listbuilder::ListSpec list;
  list.transponders = {{}};
  list.channels = {Tv("Kanal")};
  for (std::size_t i = 0; i < std::size(pairs); ++i) {
    list.groupNames[2 * i] = pairs[i][0];
    list.groupNames[2 * i + 1] = pairs[i][1];
  }
  OpenList(list);
  // The boxes as the program shows them: bevelled, in their font.
  ApplyFormLook(fkanalyts);
  EditTv(1);
  auto look = [&](QWidget* box) {
    return fkanalyts.grab(QRect(box->mapTo(&fkanalyts, QPoint()), box->size())).toImage();
  };
  int cut = 0;
  for (std::size_t i = 0; i < std::size(pairs); ++i) {
    SCOPED_TRACE(pairs[i][0]);
    controls::TEwCheckBox* const boxes[] = {fkanalyts.fav[2 * i], fkanalyts.fav[2 * i + 1]};
    EXPECT_NE(look(boxes[0]), look(boxes[1]));
    for (int b : {0, 1}) {
      const QString name = QString::fromStdString(pairs[i][b]);
      ASSERT_EQ(boxes[b]->Caption(), name);
      // The caption starts 22 pixels right of the inner edge of the bevel.
      const bool fits = QFontMetrics(boxes[b]->Font().ToQFont()).horizontalAdvance(name) <= boxes[b]->width() - 2 - 22;
      EXPECT_EQ(boxes[b]->toolTip(), fits ? QString() : name);
      cut += fits ? 0 : 1;
    }
  }
  EXPECT_GE(cut, 2) << "the widest names do not fit";
  Click(fkanalyts.ucl);
}

// Cancel, Esc and the close box leave the dialog even after a refused OK,
// and what that OK had written of the other fields goes back: the channel,
// its extra track, its row in the grid and Save are as before the dialog.
TEST_F(ChannelDialogTest, CancelEscAndTheCloseBoxLeaveWithoutWritingAfterARefusedOk) {
  const struct {
    const char* way;
    std::function<void(ChannelDialog&)> leave;
  } ways[] = {
      {"Cancel", [](ChannelDialog& d) { Click(d.ucl); }},
      {"Esc in the refused field", [](ChannelDialog& d) {
         ASSERT_TRUE(d.vpid->hasFocus());
         QTest::keyClick(d.vpid, Qt::Key_Escape);
       }},
      {"Esc in a field after undoing it", [](ChannelDialog& d) {
         Type(d.side, QStringLiteral("5"));
         QTest::keyClick(d.side, Qt::Key_Escape);  // the first Esc takes the field's typing back
         QTest::keyClick(d.side, Qt::Key_Escape);
       }},
      {"the close box", [](ChannelDialog& d) { d.close(); }},
  };
  for (const auto& way : ways) {
    SCOPED_TRACE(way.way);
    listbuilder::ListSpec list;
    list.transponders = {{}};
    listbuilder::ChannelSpec c = Tv("Kanal");
    c.videoPid = 500;
    c.pmtPid = 40;
    list.channels = {c};
    list.audioTracks = {{.channelIndex = 0, .pid = 300, .language = "eng"}};
    OpenList(list);
    ui->Zapisz1->SetEnabled(false);
    const TChannelSlot before = Slot(1);
    const std::array<std::uint8_t, 8> trackBefore = model.AudioTracks[0].bytes;
    messages.clear();
    shown.clear();

    EditTv(1);
    Type(fkanalyts.knEdit, QStringLiteral("Nowy"));
    Type(fkanalyts.vpid, QStringLiteral("8192"));
    Type(fkanalyts.pmpid, QStringLiteral("99"));
    QTest::keyClick(fkanalyts.stau, Qt::Key_Down);
    Type(fkanalyts.apid, QStringLiteral("700"));
    Click(fkanalyts.uok);
    ASSERT_EQ(messages, std::vector<QString>({"Niepoprawna wartość Video PID"}));
    ASSERT_TRUE(fkanalyts.isVisible());
    ASSERT_EQ(Slot(1).PmtPid(), 99u) << "the refused OK wrote the fields it took";
    ASSERT_NE(model.AudioTracks[0].bytes, trackBefore);

    way.leave(fkanalyts);
    EXPECT_FALSE(fkanalyts.isVisible());
    EXPECT_EQ(Slot(1).words, before.words);
    EXPECT_EQ(model.AudioTracks[0].bytes, trackBefore);
    EXPECT_EQ(ui->kan->Cells(1, 1), "Kanal");
    EXPECT_FALSE(ui->Zapisz1->Enabled());
  }
}

TEST_F(ChannelDialogTest, EveryNumericFieldRefusesAnEmptyOrOutOfRangeValueByName) {
  struct Case {
    controls::TProEdit* ChannelDialog::*field;
    const char* tooLarge;
    const char* message;
    std::uint32_t (TChannelSlot::*read)() const;
  };
  const Case cases[] = {
      {&ChannelDialog::vpid, "8192", "Niepoprawna wartość Video PID", &TChannelSlot::VideoPid},
      {&ChannelDialog::apid, "9000", "Niepoprawna wartość Audio PID", &TChannelSlot::AudioPid},
      {&ChannelDialog::pcpid, "8192", "Niepoprawna wartość PCR PID", &TChannelSlot::PcrPid},
      {&ChannelDialog::tpid, "9999", "Niepoprawna wartość TXT PID", &TChannelSlot::TeletextPid},
      {&ChannelDialog::pmpid, "8192", "Niepoprawna wartość PMT PID", &TChannelSlot::PmtPid},
      {&ChannelDialog::side, "65536", "Niepoprawna wartość SID", &TChannelSlot::ServiceId},
  };
  listbuilder::ListSpec list;
  list.transponders = {{}};
  list.channels = {Tv("Kanal")};
  OpenList(list);

  for (const Case& k : cases) {
    for (const QString& typed : {QString(), QString::fromLatin1(k.tooLarge)}) {
      SCOPED_TRACE(std::string(k.message) + " typed \"" + typed.toStdString() + "\"");
      messages.clear();
      const TChannelSlot before = Slot(1);
      EditTv(1);
      controls::TProEdit* field = fkanalyts.*k.field;
      Type(fkanalyts.knEdit, QStringLiteral("Inny"));
      Type(field, typed);
      fkanalyts.uokClick();  // the field still has the focus: its text is read as typed
      EXPECT_EQ(messages, std::vector<QString>({QString::fromUtf8(k.message)}));
      EXPECT_TRUE(field->hasFocus());
      EXPECT_TRUE(fkanalyts.isVisible());
      EXPECT_EQ((Slot(1).*k.read)(), (before.*k.read)());
      EXPECT_EQ(Slot(1).Name(), "Inny") << "the fields after it are still written";
      Type(field, QString::number((before.*k.read)()));
      fkanalyts.uokClick();
      EXPECT_FALSE(fkanalyts.isVisible());
      shown.clear();
    }
  }
}

// However OK is pressed, a numeric field the user emptied is refused by its
// message, stays empty and keeps its value in the record: the focus leaving
// the field (to OK, by Tab) does not turn it into a zero.
TEST_F(ChannelDialogTest, EveryWayOfPressingOkRefusesAnEmptiedField) {
  struct Field {
    controls::TProEdit* ChannelDialog::*edit;
    const char* message;
    std::uint32_t (TChannelSlot::*read)() const;
  };
  const Field fields[] = {
      {&ChannelDialog::vpid, "Niepoprawna wartość Video PID", &TChannelSlot::VideoPid},
      {&ChannelDialog::apid, "Niepoprawna wartość Audio PID", &TChannelSlot::AudioPid},
      {&ChannelDialog::pcpid, "Niepoprawna wartość PCR PID", &TChannelSlot::PcrPid},
      {&ChannelDialog::tpid, "Niepoprawna wartość TXT PID", &TChannelSlot::TeletextPid},
      {&ChannelDialog::pmpid, "Niepoprawna wartość PMT PID", &TChannelSlot::PmtPid},
      {&ChannelDialog::side, "Niepoprawna wartość SID", &TChannelSlot::ServiceId},
  };
  const struct {
    const char* name;
    std::function<void(ChannelDialog&, QWidget* field)> press;
  } ways[] = {
      {"a click on OK", [](ChannelDialog& d, QWidget*) { Click(d.uok); }},
      {"Enter in the field", [](ChannelDialog&, QWidget* field) { QTest::keyClick(field, Qt::Key_Return); }},
      {"Tab to OK and Space",
       [](ChannelDialog& d, QWidget*) {
         ASSERT_TRUE(TabTo(d.uok));
         QTest::keyClick(d.uok, Qt::Key_Space);
       }},
      {"Tab to the name and Enter",
       [](ChannelDialog& d, QWidget*) {
         ASSERT_TRUE(TabTo(d.knEdit));
         QTest::keyClick(d.knEdit, Qt::Key_Return);
       }},
  };
  listbuilder::ListSpec list;
  list.transponders = {{}};
  listbuilder::ChannelSpec c = Tv("Kanal");
  c.videoPid = 500;
  c.audioPid = 600;
  c.pcrPid = 700;
  c.teletextPid = 800;
  c.pmtPid = 900;
  c.serviceId = 1000;
  list.channels = {c};
  OpenList(list);
  const TChannelSlot before = Slot(1);

  for (const Field& f : fields) {
    for (const auto& way : ways) {
      SCOPED_TRACE(std::string(f.message) + ", " + way.name);
      messages.clear();
      shown.clear();
      EditTv(1);
      controls::TProEdit* field = fkanalyts.*f.edit;
      Type(field, QString());
      way.press(fkanalyts, field);
      EXPECT_EQ(messages, std::vector<QString>({QString::fromUtf8(f.message)}));
      EXPECT_TRUE(fkanalyts.isVisible());
      EXPECT_TRUE(field->hasFocus());
      EXPECT_EQ(field->Text(), "");
      EXPECT_EQ((Slot(1).*f.read)(), (before.*f.read)()) << "not stored as 0";

      Type(field, QString::number((before.*f.read)()));
      Click(fkanalyts.uok);
      EXPECT_FALSE(fkanalyts.isVisible());
      EXPECT_EQ((Slot(1).*f.read)(), (before.*f.read)());
    }
  }
}

// A paste the field refuses leaves an emptied field empty, and OK refuses it.
TEST_F(ChannelDialogTest, AnEmptiedFieldARefusedPasteLeftEmptyIsRefusedByOk) {
  listbuilder::ListSpec list;
  list.transponders = {{}};
  listbuilder::ChannelSpec c = Tv("Kanal");
  c.videoPid = 500;
  list.channels = {c};
  OpenList(list);

  for (const QString& pasted :
       {QStringLiteral("-1"), QStringLiteral("12a"), QStringLiteral("0x1F"), QStringLiteral("１２")}) {
    SCOPED_TRACE(pasted.toStdString());
    messages.clear();
    shown.clear();
    EditTv(1);
    Type(fkanalyts.vpid, QString());
    QApplication::clipboard()->setText(pasted);
    QTest::keyClick(fkanalyts.vpid, Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(fkanalyts.vpid->Text(), "");
    Click(fkanalyts.uok);
    EXPECT_EQ(messages, std::vector<QString>({"Niepoprawna wartość Video PID"}));
    EXPECT_TRUE(fkanalyts.isVisible());
    EXPECT_EQ(Slot(1).VideoPid(), 500u);
    Click(fkanalyts.ucl);
  }
}

// A name the user changed reads back as typed, in the grid, the memo and the
// saved list, even over a name that used all 16 bytes of its field; a name
// left as shown keeps all 16 characters, also when a refused OK had written
// another one that the user then took back.
TEST_F(ChannelDialogTest, AChangedNameReadsBackAsTypedAndOneLeftAsShownKeepsItsSixteenCharacters) {
  listbuilder::ListSpec list;
  list.transponders = {{}};
  list.channels = {Tv("ZYXWVUTSRQPONML5"), Tv("0123456789ABCDEF")};
  OpenList(list);
  const TChannelSlot second = Slot(2);
  auto memoName = [&](int row) {
    bool canSelect = true;
    form->kanSelectCell(ui->kan, 1, row, canSelect);
    return ui->inf->toPlainText().section(QLatin1Char('\n'), 0, 0);
  };

  EditTv(1);
  Type(fkanalyts.knEdit, QStringLiteral("ABCDEFGHIJKLMNO"));
  Click(fkanalyts.uok);
  ASSERT_FALSE(fkanalyts.isVisible());
  EXPECT_EQ(Slot(1).Name(), "ABCDEFGHIJKLMNO");
  EXPECT_TRUE(memoName(1).endsWith(": ABCDEFGHIJKLMNO")) << memoName(1).toStdString();

  // Left as shown (the edit holds 15 of its characters), with or without
  // another field changed, and after a refused OK wrote another name that
  // the user undid.
  const std::function<void()> edits[] = {
      [] {},
      [&] { Type(fkanalyts.vpid, QStringLiteral("77")); },
      [&] {
        const QString shownName = fkanalyts.knEdit->text();
        Type(fkanalyts.knEdit, QStringLiteral("Inny"));
        Type(fkanalyts.vpid, QStringLiteral("8192"));
        Click(fkanalyts.uok);
        ASSERT_EQ(Slot(2).Name(), "Inny");
        for (int i = 0; i < 20 && fkanalyts.knEdit->text() != shownName; ++i)
          QTest::keyClick(fkanalyts.knEdit, Qt::Key_Z, Qt::ControlModifier);
        ASSERT_EQ(fkanalyts.knEdit->text(), shownName);
        Type(fkanalyts.vpid, QStringLiteral("78"));
      },
  };
  for (const auto& edit : edits) {
    shown.clear();
    EditTv(2);
    edit();
    Click(fkanalyts.uok);
    ASSERT_FALSE(fkanalyts.isVisible());
    for (int n = 20; n <= 35; ++n) EXPECT_EQ(Slot(2).words[n], second.words[n]) << n;
    EXPECT_EQ(ui->kan->Cells(1, 2), "0123456789ABCDEF");
    EXPECT_TRUE(memoName(2).endsWith(": 0123456789ABCDEF")) << memoName(2).toStdString();
  }
  EXPECT_EQ(messages, std::vector<QString>({"Niepoprawna wartość Video PID"}));

  // Saved and loaded again.
  answers.push_back(PathOf("saved.bin"));
  form->Zapisz1Click();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(ui->kan->Cells(1, 1), "ABCDEFGHIJKLMNO");
  EXPECT_EQ(ui->kan->Cells(1, 2), "0123456789ABCDEF");
  EXPECT_TRUE(memoName(1).endsWith(": ABCDEFGHIJKLMNO"));
}

// A name the user edited is written as the edit shows it, also when the
// editing ends where it began: a stored name of 16 characters, which the
// edit shows by its first 15, becomes those 15, ended by the field's last
// byte, in the record, the grid, the memo and the saved list.
TEST_F(ChannelDialogTest, AnEditedNameIsWrittenAsShownEvenWhenTheEditEndsWhereItBegan) {
  const struct {
    const char* way;
    std::function<void(ChannelDialog&)> edit;
  } ways[] = {
      {"the last letter deleted and typed again",
       [](ChannelDialog& d) {
         d.knEdit->setFocus();
         QTest::keyClick(d.knEdit, Qt::Key_End);
         QTest::keyClick(d.knEdit, Qt::Key_Backspace);
         QTest::keyClicks(d.knEdit, QStringLiteral("E"));
       }},
      {"typed over whole", [](ChannelDialog& d) { Type(d.knEdit, QStringLiteral("0123456789ABCDE")); }},
      {"typed again after a refused OK wrote another name",
       [](ChannelDialog& d) {
         Type(d.knEdit, QStringLiteral("Inny"));
         Type(d.vpid, QStringLiteral("8192"));
         Click(d.uok);
         Type(d.knEdit, QStringLiteral("0123456789ABCDE"));
         Type(d.vpid, QStringLiteral("78"));
       }},
  };
  for (const auto& way : ways) {
    SCOPED_TRACE(way.way);
    listbuilder::ListSpec list;
    list.transponders = {{}};
    list.channels = {Tv("0123456789ABCDEF")};
    OpenList(list);
    shown.clear();

    EditTv(1);
    ASSERT_EQ(fkanalyts.knEdit->text(), "0123456789ABCDE");
    way.edit(fkanalyts);
    ASSERT_EQ(fkanalyts.knEdit->text(), "0123456789ABCDE");
    Click(fkanalyts.uok);
    ASSERT_FALSE(fkanalyts.isVisible());
    EXPECT_EQ(Slot(1).Name(), "0123456789ABCDE");
    EXPECT_EQ(B(1, 35), 0);
    EXPECT_EQ(ui->kan->Cells(1, 1), "0123456789ABCDE");
    bool canSelect = true;
    form->kanSelectCell(ui->kan, 1, 1, canSelect);
    EXPECT_TRUE(ui->inf->toPlainText().section(QLatin1Char('\n'), 0, 0).endsWith(": 0123456789ABCDE"));

    answers.push_back(PathOf("saved.bin"));
    form->Zapisz1Click();
    Open(PathOf("saved.bin"));
    EXPECT_EQ(ui->kan->Cells(1, 1), "0123456789ABCDE");
    EXPECT_EQ(B(1, 35), 0);
  }
}

// Tabs, line breaks and other control characters pasted into a name are
// refused by the name's message, which names the character in words.
TEST_F(ChannelDialogTest, APastedNameWithAControlCharacterIsRefused) {
  listbuilder::ListSpec list;
  list.transponders = {{}};
  list.channels = {Tv("Stary")};
  OpenList(list);
  const struct {
    QString pasted;
    const char* named;
  } cases[] = {
      {QStringLiteral("TVP\t1"), "tabulator"},
      {QStringLiteral("Jeden\nDwa"), "podział wiersza"},
      {QStringLiteral("Jeden\r\nDwa"), "podział wiersza"},
      {QStringLiteral("Kanal\x7f"), "znak sterujący\u00A0(U+007F)"},
      {QStringLiteral("Kanal\u0085"), "podział wiersza"},
      {QStringLiteral("Kanal\u2028"), "podział wiersza"},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.named);
    messages.clear();
    shown.clear();
    EditTv(1);
    fkanalyts.knEdit->setFocus();
    fkanalyts.knEdit->selectAll();
    QApplication::clipboard()->setText(k.pasted);
    QTest::keyClick(fkanalyts.knEdit, Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(fkanalyts.knEdit->text(), k.pasted);
    Click(fkanalyts.uok);
    EXPECT_EQ(messages, std::vector<QString>({"Nazwa kanału zawiera znak, którego lista kanałów nie może zapisać: " +
                                              QString::fromUtf8(k.named)}));
    EXPECT_TRUE(fkanalyts.isVisible());
    EXPECT_TRUE(fkanalyts.knEdit->hasFocus());
    EXPECT_EQ(Slot(1).Name(), "Stary");
    EXPECT_EQ(ui->kan->Cells(1, 1), "Stary");
    Click(fkanalyts.ucl);
  }
}

// Every message of the dialog is in the interface language: a field's
// refusal, a name's refusal (a Greek capital shown with its code, a
// control character and a zero-width space named in words with theirs),
// and the row that names no channel.
TEST_F(ChannelDialogTest, MessagesAreInTheInterfaceLanguage) {
  struct Case {
    int language;
    const char* serviceId;
    const char* name;  // the name refusal before the character
    const char* tab;
    const char* lineBreak;
    const char* control;
    const char* invisible;
    const char* noChannel;
  };
  const Case cases[] = {
      {1, "Niepoprawna wartość SID", "Nazwa kanału zawiera znak, którego lista kanałów nie może zapisać: ", "tabulator",
       "podział wiersza", "znak sterujący\u00A0(U+0001)", "niewidoczny znak\u00A0(U+200B)",
       "Ten wiersz nie wskazuje żadnego kanału listy; nic nie zostanie zmienione."},
      {2, "Invalid SID value", "The channel name contains a character the channel list cannot store: ", "a tab",
       "a line break", "a control character\u00A0(U+0001)", "an invisible character\u00A0(U+200B)",
       "This row names no channel of the list; nothing will be changed."},
      {3, "Μη έγκυρη τιμή SID",
       "Το όνομα του καναλιού περιέχει χαρακτήρα που η λίστα καναλιών δεν μπορεί να αποθηκεύσει: ", "ένας στηλοθέτης",
       "μια αλλαγή γραμμής", "ένας χαρακτήρας ελέγχου\u00A0(U+0001)", "ένας αόρατος χαρακτήρας\u00A0(U+200B)",
       "Αυτή η γραμμή δεν αντιστοιχεί σε κανένα κανάλι της λίστας· δεν θα αλλάξει τίποτα."},
      {4, "Ungültiger Wert für SID",
       "Der Sendername enthält ein Zeichen, das die Senderliste nicht speichern kann: ", "ein Tabulator",
       "ein Zeilenumbruch", "ein Steuerzeichen\u00A0(U+0001)", "ein unsichtbares Zeichen\u00A0(U+200B)",
       "Diese Zeile verweist auf keinen Sender der Liste; es wird nichts geändert."},
  };
  listbuilder::ListSpec list;
  list.transponders = {{}};
  list.channels = {Tv("Kanal"), Radio("Radio")};
  OpenList(list);

  for (const Case& k : cases) {
    SCOPED_TRACE(k.language);
    model.UILanguage = k.language;
    const QString name = QString::fromUtf8(k.name);
    const struct {
      QString typed;
      QString message;
    } names[] = {
        {QStringLiteral("ΕΡΤ"), name + QStringLiteral("Ε\u2060\u00A0(U+0395)")},
        {QStringLiteral("A\u200BB"), name + QString::fromUtf8(k.invisible)},
        {QStringLiteral("A\tB"), name + QString::fromUtf8(k.tab)},
        {QStringLiteral("A\nB"), name + QString::fromUtf8(k.lineBreak)},
        {QStringLiteral("A\u0001B"), name + QString::fromUtf8(k.control)},
    };
    for (const auto& n : names) {
      messages.clear();
      shown.clear();
      EditTv(1);
      fkanalyts.knEdit->setFocus();
      fkanalyts.knEdit->selectAll();
      QApplication::clipboard()->setText(n.typed);
      QTest::keyClick(fkanalyts.knEdit, Qt::Key_V, Qt::ControlModifier);
      Click(fkanalyts.uok);
      EXPECT_EQ(messages, std::vector<QString>({n.message}));
      Click(fkanalyts.ucl);
    }

    messages.clear();
    form->radDblClickCell(ui->rad, 1, 1);
    Activate(fkanalyrs);
    Type(fkanalyrs.side, QStringLiteral("65536"));
    Click(fkanalyrs.uok);
    EXPECT_EQ(messages, std::vector<QString>({QString::fromUtf8(k.serviceId)}));
    Click(fkanalyrs.ucl);

    // A filtered view whose row number the map does not know.
    messages.clear();
    model.ViewFiltered = true;
    ui->kan->SetCells(0, 1, QStringLiteral("9"));
    form->kanDblClickCell(ui->kan, 1, 1);
    EXPECT_EQ(messages, std::vector<QString>({QString::fromUtf8(k.noChannel)}));
    fkanalyts.uclClick();
    model.ViewFiltered = false;
    ui->kan->SetCells(0, 1, QStringLiteral("1"));
  }
}

// A refused character and its code stay on one line wherever the message
// box wraps the message, in every language; so do the words that name one
// showing as blank or nothing (a wide space, a zero-width space, a control
// character) and its code.
TEST_F(ChannelDialogTest, ARefusedCharacterAndItsCodeStayOnOneLine) {
  listbuilder::ListSpec list;
  list.transponders = {{}};
  list.channels = {Tv("Kanal")};
  OpenList(list);
  const QFontMetrics metrics(QApplication::font());
  for (int language : {1, 2, 3, 4}) {
    model.UILanguage = language;
    for (const QString& refused : {QStringLiteral("Ω"), QStringLiteral("\u2003"), QStringLiteral("\u3000"),
                                   QStringLiteral("\u200B"), QStringLiteral("\u0001")}) {
      const QString code = QStringLiteral("(U+%1)").arg(refused.at(0).unicode(), 4, 16, QLatin1Char('0')).toUpper();
      SCOPED_TRACE(std::to_string(language) + " " + code.toStdString());
      messages.clear();
      shown.clear();
      EditTv(1);
      fkanalyts.knEdit->setFocus();
      fkanalyts.knEdit->selectAll();
      QApplication::clipboard()->setText(QStringLiteral("A") + refused + QStringLiteral("B"));
      QTest::keyClick(fkanalyts.knEdit, Qt::Key_V, Qt::ControlModifier);
      Click(fkanalyts.uok);
      ASSERT_EQ(messages.size(), 1u);
      const QString message = messages.front();
      // The code with what it names: the character, or the words that name
      // one showing as blank or nothing.
      const qsizetype codeStart = message.lastIndexOf(code), codeEnd = codeStart + code.size() - 1;
      ASSERT_GT(codeStart, 0);
      qsizetype character = codeStart - 1;
      while (character > 0 && (message[character] == QChar(0x00A0) || message[character] == QChar(0x2060))) --character;
      ASSERT_NE(message[character], QLatin1Char(' '));
      // Any line as wide as the two together holds them both.
      const int least = metrics.horizontalAdvance(message.mid(character, codeEnd - character + 1)) + 1;
      for (int width = least; width <= metrics.horizontalAdvance(message) + 10; ++width) {
        QTextLayout layout(message, QApplication::font());
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) line.setLineWidth(width);
        layout.endLayout();
        const bool together = layout.lineForTextPosition(static_cast<int>(character)).lineNumber() ==
                              layout.lineForTextPosition(static_cast<int>(codeEnd)).lineNumber();
        EXPECT_TRUE(together) << "wrapped at " << width;
        if (!together) break;
      }
      Click(fkanalyts.ucl);
    }
  }
}

TEST_F(ChannelDialogTest, ARefusedTeletextPidKeepsItsLowBitsWhenThePcrPidIsWritten) {
  listbuilder::ListSpec list;
  list.transponders = {{}};
  listbuilder::ChannelSpec c = Tv("Kanal");
  c.teletextPid = 0x1FFF;
  c.pcrPid = 0x100;
  list.channels = {c};
  OpenList(list);

  EditTv(1);
  Type(fkanalyts.pcpid, QStringLiteral("200"));
  Type(fkanalyts.tpid, QStringLiteral("9000"));
  fkanalyts.uokClick();
  EXPECT_EQ(Slot(1).PcrPid(), 200u);
  EXPECT_EQ(Slot(1).TeletextPid(), 0x1FFFu);
}

TEST_F(ChannelDialogTest, ClickingTheLockOrSkipBoxTwiceLeavesItsBitAsItWas) {
  listbuilder::ListSpec list;
  list.transponders = {{}};
  listbuilder::ChannelSpec c = Tv("Kanal");
  c.skipped = true;
  list.channels = {c};
  OpenList(list);
  const std::uint16_t flags = Slot(1).words[0];

  EditTv(1);
  Click(fkanalyts.zab);
  Click(fkanalyts.zab);
  Click(fkanalyts.pom);
  Click(fkanalyts.pom);
  fkanalyts.uokClick();
  EXPECT_EQ(Slot(1).words[0], flags);

  form->kanDblClickCell(ui->kan, 1, 1);
  Click(fkanalyts.zab);
  Click(fkanalyts.pom);
  // Enter on a box counts as a click but leaves the box as it shows: the
  // flag follows the box.
  fkanalyts.zab->setFocus();
  QTest::keyClick(fkanalyts.zab, Qt::Key_Return);
  fkanalyts.uokClick();
  EXPECT_TRUE(Slot(1).IsLocked());
  EXPECT_FALSE(Slot(1).IsSkipped());
  EXPECT_EQ(Slot(1).words[0] & 0x3F, flags & 0x3F);
}

// The boxes are worked from the keyboard: Tab reaches them and marks the
// one it reached, Space turns it over as a click does (the lock flag
// follows), and Enter on it then presses OK.
TEST_F(ChannelDialogTest, TabReachesTheBoxesAndSpaceTurnsThemOverAsAClickDoes) {
  listbuilder::ListSpec list;
  list.transponders = {{}};
  list.channels = {Tv("Kanal")};
  OpenList(list);
  ASSERT_FALSE(Slot(1).IsLocked());
  ASSERT_EQ(Slot(1).FavouriteMask(), 0u);

  EditTv(1);
  auto look = [&](QWidget* box) { return fkanalyts.background->grab(box->geometry()).toImage(); };
  const QImage unfocused = look(fkanalyts.zab);
  ASSERT_TRUE(TabTo(fkanalyts.zab));
  EXPECT_NE(look(fkanalyts.zab), unfocused) << "the box with the focus is marked";
  QTest::keyClick(fkanalyts.zab, Qt::Key_Space);
  EXPECT_TRUE(fkanalyts.zab->Checked());
  ASSERT_TRUE(TabTo(fkanalyts.fav[2]));
  QTest::keyClick(fkanalyts.fav[2], Qt::Key_Space);
  QTest::keyClick(fkanalyts.fav[2], Qt::Key_Return);

  EXPECT_FALSE(fkanalyts.isVisible());
  EXPECT_TRUE(Slot(1).IsLocked());
  EXPECT_EQ(Slot(1).FavouriteMask(), 0x4u);
}

// The dialog opens with the focus in the name, as the first time, however
// it was left the time before: by OK or Cancel from
// another control, by Esc, or after a refused OK moved the focus to the
// refused field. The TV and the radio dialog alike.
TEST_F(ChannelDialogTest, OpensWithTheFocusInTheNameHoweverItWasLeft) {
  listbuilder::ListSpec list;
  list.transponders = {{}};
  list.channels = {Tv("Kanal"), Radio("Radio")};
  OpenList(list);
  const struct {
    const char* way;
    std::function<void(ChannelDialog&)> leave;
  } ways[] = {
      {"Enter on a group box",
       [](ChannelDialog& d) {
         ASSERT_TRUE(TabTo(d.fav[2]));
         QTest::keyClick(d.fav[2], Qt::Key_Return);
       }},
      {"a click on OK",
       [](ChannelDialog& d) {
         ASSERT_TRUE(TabTo(d.pmpid));
         Click(d.uok);
       }},
      {"Cancel from the lock box",
       [](ChannelDialog& d) {
         ASSERT_TRUE(TabTo(d.zab));
         Click(d.ucl);
       }},
      {"Esc on the audio track",
       [](ChannelDialog& d) {
         ASSERT_TRUE(TabTo(d.stau));
         QTest::keyClick(d.stau, Qt::Key_Escape);
       }},
      {"Cancel after a refused OK",
       [](ChannelDialog& d) {
         Type(d.side, QStringLiteral("65536"));
         Click(d.uok);
         ASSERT_TRUE(d.side->hasFocus());
         Click(d.ucl);
       }},
  };
  struct Dialog {
    ChannelDialog& dialog;
    std::function<void()> open;
    const char* name;
  };
  const Dialog dialogs[] = {
      {fkanalyts, [&] { form->kanDblClickCell(ui->kan, 1, 1); }, "Kanal"},
      {fkanalyrs, [&] { form->radDblClickCell(ui->rad, 1, 1); }, "Radio"},
  };
  for (const Dialog& d : dialogs) {
    for (const auto& way : ways) {
      SCOPED_TRACE(std::string(d.name) + ", " + way.way);
      messages.clear();
      d.open();
      Activate(d.dialog);
      way.leave(d.dialog);
      ASSERT_FALSE(d.dialog.isVisible());

      d.open();
      Activate(d.dialog);
      EXPECT_EQ(QApplication::focusWidget(), d.dialog.knEdit);
      d.dialog.uclClick();
    }
  }
}

class AudioTrackTest : public ChannelDialogTest {
 protected:
  // Slot 2 owns tracks 1 and 3 of the table; slot 1 owns track 2.
  void SetUp() override {
    listbuilder::ListSpec list;
    list.transponders = {{}};
    listbuilder::ChannelSpec first = Tv("Pierwszy"), second = Tv("Drugi");
    second.audioPid = 0x150;
    second.audioLanguage = "pol";
    list.channels = {first, second};
    list.audioTracks = {{.channelIndex = 1, .pid = 0x201, .language = "eng"},
                        {.channelIndex = 0, .pid = 0x301, .language = "deu"},
                        {.channelIndex = 1, .pid = 0x202, .language = sameLanguage ? "eng" : "fra"}};
    OpenList(list);
  }
  const listcore::TAudioTrackRec& Track(int entry) const {
    return model.AudioTracks[static_cast<std::size_t>(entry - 1)];
  }
  bool sameLanguage = false;
};

TEST_F(AudioTrackTest, TheComboListsTheChannelsOwnAndExtraTracksAndSwitchesTheAudioPid) {
  EditTv(2);
  EXPECT_EQ(fkanalyts.stau->Items(), QStringList({"pol", "eng", "fra"}));
  EXPECT_EQ(fkanalyts.apid->Text(), "336");
  QTest::keyClick(fkanalyts.stau, Qt::Key_Down);
  EXPECT_EQ(fkanalyts.apid->Text(), QString::number(0x201));
  QTest::keyClick(fkanalyts.stau, Qt::Key_Down);
  EXPECT_EQ(fkanalyts.apid->Text(), QString::number(0x202));
  QTest::keyClick(fkanalyts.stau, Qt::Key_Up);
  QTest::keyClick(fkanalyts.stau, Qt::Key_Up);
  EXPECT_EQ(fkanalyts.apid->Text(), "336");
}

TEST_F(AudioTrackTest, OkStoresTheExtraTracksPidAndTheSelectionKeepingTheLowBits) {
  model.ChannelSlots[1].words[15] |= 0x01;  // part of the own audio PID
  const std::uint32_t ownPid = Slot(2).AudioPid();
  const std::uint8_t e2 = Track(3).bytes[2] | 1;
  model.AudioTracks[2].bytes[2] = e2;

  EditTv(2);
  QTest::keyClick(fkanalyts.stau, Qt::Key_Down);
  QTest::keyClick(fkanalyts.stau, Qt::Key_Down);
  Type(fkanalyts.apid, QStringLiteral("8191"));
  fkanalyts.uokClick();
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(Track(3).bytes[3], 8191 >> 7);
  EXPECT_EQ(Track(3).bytes[2], ((8191 & 127) << 1) | 1);
  EXPECT_EQ(Track(3).AudioPid(), 8191u);
  EXPECT_EQ(fkanalyts.apid->Text(), "8191");
  EXPECT_EQ(Track(1).AudioPid(), 0x201u);
  EXPECT_EQ(B(2, 15) >> 2, 2);
  EXPECT_EQ(B(2, 15) & 3, 1);
  EXPECT_EQ(Slot(2).AudioPid(), ownPid);

  // Shown again, the stored track is selected with its PID.
  form->kanDblClickCell(ui->kan, 2, 1);
  EXPECT_EQ(fkanalyts.stau->ItemIndex(), 2);
  EXPECT_EQ(fkanalyts.apid->Text(), "8191");
}

// An extra track's PID is a 13-bit field like every other PID: a value
// beyond it (or none) is refused by the field's message, and the track keeps
// its PID rather than taking the value cut to its bits (9000 would read 808).
TEST_F(AudioTrackTest, AnExtraTracksPidOutOfRangeIsRefusedAndNothingIsWritten) {
  for (const QString& typed : {QStringLiteral("8192"), QStringLiteral("9000"), QString()}) {
    SCOPED_TRACE("typed \"" + typed.toStdString() + "\"");
    messages.clear();
    const listcore::TAudioTrackRec before = Track(3);
    EditTv(2);
    QTest::keyClick(fkanalyts.stau, Qt::Key_Down);
    QTest::keyClick(fkanalyts.stau, Qt::Key_Down);
    Type(fkanalyts.apid, typed);
    fkanalyts.uokClick();
    EXPECT_EQ(messages, std::vector<QString>({"Niepoprawna wartość Audio PID"}));
    EXPECT_TRUE(fkanalyts.apid->hasFocus());
    EXPECT_TRUE(fkanalyts.isVisible());
    EXPECT_EQ(Track(3).bytes, before.bytes);
    Type(fkanalyts.apid, QString::number(before.AudioPid()));
    fkanalyts.uokClick();
    EXPECT_FALSE(fkanalyts.isVisible());
    shown.clear();
  }
}

// The track list is worked as a list is: opened by a click, Down moves to
// the next track and Enter takes it (the box and Audio PID show it), while
// Esc leaves the choice as it was. A track is picked, never typed: a text
// no track starts with changes nothing.
TEST_F(AudioTrackTest, EnterTakesTheTrackHighlightedInTheOpenListAndTypingIsNotTaken) {
  EditTv(2);
  controls::TComboBoxEditor* stau = fkanalyts.stau;
  auto& list = static_cast<controls::TPopupList&>(stau->PopupWindow());
  auto open = [&] {
    const QPoint at = stau->rect().center();
    QTest::mousePress(stau, Qt::LeftButton, {}, at);
    QTest::mouseRelease(&list, Qt::LeftButton, {}, list.mapFromGlobal(stau->mapToGlobal(at)));
    ASSERT_TRUE(list.isVisible());
  };
  open();
  QTest::keyClick(stau, Qt::Key_Down);
  QTest::keyClick(stau, Qt::Key_Return);
  EXPECT_FALSE(list.isVisible());
  EXPECT_TRUE(fkanalyts.isVisible()) << "Enter was the list's, not OK";
  EXPECT_EQ(stau->Text(), "eng");
  EXPECT_EQ(fkanalyts.apid->Text(), QString::number(0x201));

  open();
  QTest::keyClick(stau, Qt::Key_Down);
  QTest::keyClick(stau, Qt::Key_Escape);
  EXPECT_FALSE(list.isVisible());
  EXPECT_TRUE(fkanalyts.isVisible());
  EXPECT_EQ(stau->Text(), "eng");
  EXPECT_EQ(fkanalyts.apid->Text(), QString::number(0x201));

  Type(stau, QStringLiteral("xyz"));
  EXPECT_EQ(stau->Text(), "eng");
  QTest::keyClick(stau, Qt::Key_Return);
  EXPECT_FALSE(fkanalyts.isVisible());
  EXPECT_EQ(B(2, 15) >> 2, 1);
}

class SameLanguageTrackTest : public AudioTrackTest {
 protected:
  SameLanguageTrackTest() { sameLanguage = true; }
};

TEST_F(SameLanguageTrackTest, ChoosingATrackThatReadsLikeTheShownOneWritesNoOtherTracksPid) {
  EditTv(2);
  QTest::keyClick(fkanalyts.stau, Qt::Key_Down);  // eng, track 1
  ASSERT_EQ(fkanalyts.apid->Text(), QString::number(0x201));
  QTest::keyClick(fkanalyts.stau, Qt::Key_Down);  // eng again, track 2
  EXPECT_EQ(fkanalyts.apid->Text(), QString::number(0x202)) << "Audio PID follows the track at once";
  fkanalyts.uokClick();
  EXPECT_EQ(Track(3).AudioPid(), 0x202u);
  EXPECT_EQ(Track(1).AudioPid(), 0x201u);
  EXPECT_EQ(B(2, 15) >> 2, 2);

  form->kanDblClickCell(ui->kan, 2, 1);
  QTest::keyClick(fkanalyts.stau, Qt::Key_Up);  // track 1, same text
  EXPECT_EQ(fkanalyts.apid->Text(), QString::number(0x201));
  Type(fkanalyts.apid, QStringLiteral("700"));
  fkanalyts.uokClick();
  EXPECT_EQ(Track(1).AudioPid(), 700u) << "a typed PID goes to the chosen track";
  EXPECT_EQ(Track(3).AudioPid(), 0x202u);
}

TEST_F(ChannelDialogTest, AFilteredViewFindsTheChannelThroughColumnZero) {
  listbuilder::ListSpec list;
  list.transponders = {{}};
  list.channels = {Tv("A"), Radio("R"), Tv("B"), Tv("C")};
  OpenList(list);
  // A filter showing only C: its full-grid row number in column 0.
  model.ViewFiltered = true;
  ui->kan->SetRowCount(2);
  ui->kan->SetCells(0, 1, QStringLiteral("3"));
  ui->kan->SetCells(1, 1, QStringLiteral("C"));

  EditTv(1);
  EXPECT_EQ(fkanalyts.EditedChannelIndex, 3);
  EXPECT_EQ(fkanalyts.knEdit->text(), "C");
  Type(fkanalyts.knEdit, QStringLiteral("C2"));
  fkanalyts.uokClick();
  EXPECT_EQ(Slot(4).Name(), "C2");
  EXPECT_EQ(Slot(3).Name(), "B");

  // A row whose number the map does not know edits nothing.
  ui->kan->SetCells(0, 1, QStringLiteral("9"));
  form->kanDblClickCell(ui->kan, 1, 1);
  ASSERT_EQ(messages.size(), 1u);
  const std::vector<TChannelSlot> before(model.ChannelSlots.begin(), model.ChannelSlots.begin() + 4);
  Type(fkanalyts.knEdit, QStringLiteral("X"));
  fkanalyts.uokClick();
  EXPECT_FALSE(fkanalyts.isVisible());
  for (int s = 1; s <= 4; ++s) EXPECT_EQ(Slot(s).words, before[static_cast<std::size_t>(s - 1)].words) << s;
}

TEST_F(ChannelDialogTest, TheRadioDialogEditsTheClickedRowOfTheRadioGrid) {
  listbuilder::ListSpec list;
  list.transponders = {{}};
  list.channels = {Tv("T1"), Radio("R1"), Radio("R2")};
  OpenList(list);

  form->radDblClickCell(ui->rad, 2, 0);
  ASSERT_EQ(shown, std::vector<QDialog*>({&fkanalyrs}));
  EXPECT_EQ(fkanalyrs.knEdit->text(), "R2");
  Type(fkanalyrs.knEdit, QStringLiteral("Trojka"));
  Click(fkanalyrs.zab);
  fkanalyrs.uokClick();
  EXPECT_EQ(Slot(3).Name(), "Trojka");
  EXPECT_TRUE(Slot(3).IsLocked());
  EXPECT_EQ(ui->rad->Cells(1, 2), "Trojka");
  EXPECT_EQ(ui->rad->Cells(0, 2), "2") << "the name goes into the name column whatever cell was clicked";
  EXPECT_EQ(Slot(1).Name(), "T1");
}

}  // namespace
}  // namespace editor::testing
