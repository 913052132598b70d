// What a user reads in every window of the program in each interface
// language: the texts follow the chosen language, and each menu's mnemonics
// lead to one item only.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDialog>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "controls/menus/menuitem.h"
#include "controls/menus/menupainter.h"
#include "controls/menus/styledmenus.h"
#include "controls/pagecontrol/pagecontrol.h"
#include "editor/program.h"
#include "platform/ui/filedialogs.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/modalrun.h"
#include "tests/support/listbuilder.h"

namespace editor {
namespace {

using controls::styledmenus::ShortCutText;
using controls::styledmenus::TMenuItem;

// Indexed by language - 1, the order every texts array and the Language menu items follow here.
constexpr std::array<const char*, 4> kLanguageNames = {"Polish", "English", "Greek", "German"};

// The main window's components, where the texts are shown.
MainWindowComponents& Components(Program& p) { return p.Form1().ComponentsForTests(); }

// The program's windows as the user meets them: a list open, shown in the
// test's language after a switch from another one, so that every text has
// been set by the switch with the list on screen.
class InterfaceLanguage : public ::testing::TestWithParam<int> {
 protected:
  // Every hook is set before the Program is made, so no real message box, file dialog or modal
  // loop ever runs during the test.
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    // Every message box is swallowed, so a message shown while opening or switching cannot stop
    // the test.
    platform::ui::SetMessageBoxHook([](platform::ui::MessageKind, const QString&, const QString&) {});
    // Each file dialog's filter is recorded in fileTypes_ and the dialog answers with listPath_;
    // it reports success only while a path is set, so after SetUp clears it every later file
    // dialog counts as cancelled.
    platform::ui::TFileDialog::SetExecuteHook([this](platform::ui::TFileDialog& dialog) {
      fileTypes_.push_back(dialog.Filter);
      dialog.FileName = listPath_;
      return !listPath_.isEmpty();
    });
    // Dialogs are shown without a modal loop and 0 is returned, so a test can read a dialog while
    // it is open and then cancel it itself.
    platform::ui::SetShowModalHook([](QDialog& dialog) {
      dialog.show();
      return 0;
    });
    program_ = std::make_unique<Program>();

    listbuilder::ListSpec list;
    list.transponders = {{.satellite = 1}};
    listbuilder::ChannelSpec tv, radio, terrTv, terrRadio;
    tv.name = "TV";
    radio.name = "Radio";
    radio.radio = true;
    terrTv.name = "Ground TV";
    terrRadio.name = "Ground radio";
    terrRadio.radio = true;
    // The two ground channels are marked terrestrial and not satellite, so the list holds one
    // channel of each of the four kinds.
    for (listbuilder::ChannelSpec* c : {&terrTv, &terrRadio}) {
      c->satellite = false;
      c->terrestrial = true;
    }
    list.channels = {tv, radio, terrTv, terrRadio};
    // Channel number 25 is what the terrestrial transponder grid later shows as "Ch: 25" in
    // English.
    list.terrTransponders = {{.frequency = 506000, .channelNumber = 25}};
    listPath_ = dir_.filePath("list.bin");
    listbuilder::WriteFile(listPath_.toStdString(), listbuilder::Build(list).file);

    const int language = GetParam();
    Choose(language);
    // The open command goes through the file-dialog hook, which supplies listPath_; this records
    // the first filter in fileTypes_, and the page control becomes visible only once the list is
    // loaded.
    Form().Otworz1Click();
    ASSERT_TRUE(Components(*program_).pagecontrol1->isVisibleTo(&Form()));
    // Once cleared, any further file dialog is cancelled by the hook, as the save in
    // TheFileDialogsNameTheListTypeInTheChosenLanguage needs.
    listPath_.clear();
    // A switch away and back makes every text be set by a language change with the list open: for
    // English the steps are Polish, then English; for Polish they are German, then Polish.
    Choose(language == listcore::LanguagePolish ? listcore::LanguageGerman : listcore::LanguagePolish);
    Choose(language);
  }
  // The program goes first, while the hooks are still set, and then each hook is cleared so none
  // outlives the fixture whose members the file-dialog hook captures.
  void TearDown() override {
    program_.reset();
    platform::ui::SetShowModalHook({});
    platform::ui::TFileDialog::SetExecuteHook({});
    platform::ui::SetMessageBoxHook({});
  }

  TForm1& Form() { return program_->Form1(); }

  // Clicks the language's item of the Language menu.
  void Choose(int language) {
    MainWindowComponents& c = Components(*program_);
    const std::array<TMenuItem*, 4> items = {c.Polski1, c.Angielski1, c.Grecki1, c.Niemiecki1};
    // The item is clicked as a user would, so the window's own language handler runs and not a
    // setter; language 1 picks Polski1.
    items[static_cast<std::size_t>(language - 1)]->Click();
  }

  QTemporaryDir dir_;
  QString listPath_;
  QStringList fileTypes_;
  std::unique_ptr<Program> program_;
};

// Gives each parameter a readable test name, such as "English" for the English value.
std::string LanguageName(const ::testing::TestParamInfo<int>& info) {
  return kLanguageNames[static_cast<std::size_t>(info.param - 1)];
}

// The caption on the row of `field`, left of it.
QString CaptionBeside(const QWidget* field) {
  // Only labels in the field's own parent are searched, and the first one that qualifies in
  // findChildren order wins.
  for (const QLabel* label : field->parentWidget()->findChildren<QLabel*>()) {
    const QRect at = label->geometry();
    // A label qualifies when it ends left of the field and its vertical centre lies within the
    // field's height, that is, on the field's row; with none, an empty string is returned and the
    // comparison fails.
    if (at.right() < field->x() && field->geometry().contains(field->x(), at.center().y())) return label->text();
  }
  return QString();
}

// Where a text is shown, and what it reads in Polish, English, Greek and German.
struct Place {
  // Names the place in the failure trace.
  const char* name;
  // Reads the text from the live program, which may open and close a dialog to do so.
  std::function<QString(Program&)> shown;
  // The expected texts in the order Polish, English, Greek, German.
  std::array<const char*, 4> texts;
};

QString MemoSatelliteLabel(Program& p) {
  TForm1& form = p.Form1();
  MainWindowComponents& c = Components(p);
  bool canSelect = true;
  // Selecting row 1 of the TV grid writes that channel's details into the memo; its last line is
  // the satellite line.
  form.kanSelectCell(c.kan, 1, 1, canSelect);
  const QString line = c.inf->toPlainText().split('\n').last();
  const QString satellite = c.sate->Cells(1, 1);
  // The satellite's name, read from the satellite grid, is cut off the end so only the translated
  // label is left, such as "Satellite: "; if the line does not end with it, the whole line is
  // returned and the mismatch shows.
  return line.endsWith(satellite) ? line.chopped(satellite.size()) : line;
}

QString SatelliteViewHeader(Program& p) {
  TForm1& form = p.Form1();
  MainWindowComponents& c = Components(p);
  // A click on column 1 of the first satellite puts the view's title into row 0 of that column,
  // and the header is read there.
  form.sateClickCell(c.sate, 1, 1);
  const QString header = c.sate->Cells(1, 0);
  // The click on column 0 of the same row comes after the read, so it cannot change the returned
  // text.
  form.sateClickCell(c.sate, 0, 1);
  return header;
}

// Shows `dialog` through the window's command, reads it and cancels it.
template <class Dialog>
QString WhileShown(Dialog& dialog, const std::function<void()>& open, const std::function<QString()>& read) {
  // The dialog is opened by the window's own command, and with the fixture's modal hook it is
  // shown rather than run modally, so it can be checked and read while open.
  open();
  // A failure here is only recorded: the text is still read and returned, so the place's own
  // comparison also reports.
  EXPECT_TRUE(dialog.isVisible());
  const QString text = read();
  // The dialog's cancel handler closes it, so the next place starts with no dialog open.
  dialog.uclClick();
  return text;
}

QString InTvDialog(Program& p, const std::function<QString(ChannelDialog&)>& read) {
  Tfkanalyts& dialog = p.fkanalyts();
  // A double click on row 1 of the TV grid, the single TV channel "TV", opens the TV channel
  // dialog.
  return WhileShown(dialog, [&] { p.Form1().kanDblClickCell(Components(p).kan, 1, 1); }, [&] { return read(dialog); });
}

QString InRadioDialog(Program& p, const std::function<QString(ChannelDialog&)>& read) {
  Tfkanalyrs& dialog = p.fkanalyrs();
  // Row 1 of the radio grid holds the single radio channel, "Radio".
  return WhileShown(dialog, [&] { p.Form1().radDblClickCell(Components(p).rad, 1, 1); }, [&] { return read(dialog); });
}

QString InFavouriteDialog(Program& p, const std::function<QString(TFulubione&)>& read) {
  TFulubione& dialog = p.Fulubione();
  // Row 1 of the favourite grid is the first favourite group.
  return WhileShown(dialog, [&] { p.Form1().uluDblClickCell(Components(p).ulu, 1, 1); }, [&] { return read(dialog); });
}

QString InPrintDialog(Program& p, const std::function<QString(TDrukowanie&)>& read) {
  TDrukowanie& dialog = p.Drukowanie();
  // This dialog is shown directly, not through a window command, and rejected after the read.
  dialog.show();
  const QString text = read(dialog);
  dialog.reject();
  return text;
}

QString InReceiveDialog(Program& p, const std::function<QString(Tpolacz&)>& read) {
  Tpolacz& dialog = p.polacz();
  dialog.show();
  const QString text = read(dialog);
  dialog.reject();
  return text;
}

// The text of the search box's edit menu item that `shortcut` triggers, without the shortcut.
QString SearchBoxMenuItem(Program& p, QKeySequence::StandardKey shortcut) {
  // Qt builds a fresh standard edit menu for the search box, in whatever language its installed
  // translators give, and the unique_ptr deletes it on return.
  const std::unique_ptr<QMenu> menu(Components(p).Edit2->createStandardContextMenu());
  for (const QAction* action : menu->actions())
    if (action->text().endsWith(QKeySequence(shortcut).toString(QKeySequence::NativeText)))
      return action->text().section(QLatin1Char('\t'), 0, 0);
  return QString();
}

// The file dialog's question before it replaces a file.
QString FileOverwriteQuestion(Program&) {
  // Qt's translator is asked for its file-dialog string directly, so the result shows which
  // translation the program has installed for the current language.
  return QCoreApplication::translate("QFileDialog", "%1 already exists.\nDo you want to replace it?");
}

// The caption of a message box's Yes button.
QString MessageBoxYesButton(Program&) {
  // A message box built at this moment takes its standard button's caption from the translators
  // installed now.
  QMessageBox box(QMessageBox::Question, QString(), QString(), QMessageBox::Yes | QMessageBox::No);
  return box.button(QMessageBox::Yes)->text();
}

// The title a transfer dialog shows, which it takes from its menu item.
QString TitleShownBy(QDialog& dialog) {
  // The dialog is shown first because its title is set when it is shown; it is closed again after
  // the read.
  dialog.show();
  const QString title = dialog.windowTitle();
  dialog.close();
  return title;
}

// All places are read in this order on one program, so each reading that opens a dialog also
// closes it. The counts of 1 in the caption panels come from SetUp's one channel of each kind, and
// the "25" from its terrestrial transponder's channel number.
const Place kPlaces[] = {
    // the main window's menus and popups
    {"ImportItem", [](Program& p) { return Components(p).Import1->Caption(); },
     {"&Import...", "&Import...", "Ε&ισαγωγή...", "&Importieren..."}},
    {"PolishItem", [](Program& p) { return Components(p).Polski1->Caption(); },
     {"&Polski", "&Polish", "&Πολωνικά", "&Polnisch"}},
    {"EnglishItem", [](Program& p) { return Components(p).Angielski1->Caption(); },
     {"&Angielski", "&English", "&Αγγλικά", "&Englisch"}},
    {"GreekItem", [](Program& p) { return Components(p).Grecki1->Caption(); },
     {"&Grecki", "&Greek", "&Ελληνικά", "&Griechisch"}},
    {"GermanItem", [](Program& p) { return Components(p).Niemiecki1->Caption(); },
     {"&Niemiecki", "Ge&rman", "&Γερμανικά", "&Deutsch"}},
    {"ReceiveDialogTitle", [](Program& p) { return TitleShownBy(p.polacz()); },
     {"Odbiornik -> PC", "Receiver -> PC", "Δέκτης -> Υπολογιστής", "Empfänger -> PC"}},
    {"SendDialogTitle", [](Program& p) { return TitleShownBy(p.polaczdt()); },
     {"PC -> Odbiornik", "PC -> Receiver", "Υπολογιστής -> Δέκτης", "PC -> Empfänger"}},
    {"TerrestrialTvDeleteItem", [](Program& p) { return Components(p).usunkantt->Caption(); },
     {"&Usuń kanał", "&Delete channel", "&Διαγραφή καναλιού", "Sender &löschen"}},
    {"TerrestrialRadioDeleteItem", [](Program& p) { return Components(p).MenuItem1->Caption(); },
     {"&Usuń kanał", "&Delete channel", "&Διαγραφή καναλιού", "Sender &löschen"}},
    // grid headers and cells
    {"TerrestrialTvNameHeader", [](Program& p) { return Components(p).kantt->Cells(1, 0); },
     {"Nazwa kanału", "Channel name", "Όνομα καναλιού", "Sendername"}},
    {"TerrestrialRadioNameHeader", [](Program& p) { return Components(p).radtt->Cells(1, 0); },
     {"Nazwa kanału", "Channel name", "Όνομα καναλιού", "Sendername"}},
    {"TerrestrialTransponderNumberHeader", [](Program& p) { return Components(p).tpt->Cells(0, 0); },
     {"Nr trans.", "Transp. no.", "Αρ. αναμ.", "Transp.-Nr."}},
    {"TerrestrialFrequencyHeader", [](Program& p) { return Components(p).tpt->Cells(1, 0); },
     {"Częstotliwość", "Frequency", "Συχνότητα", "Frequenz"}},
    {"TerrestrialTransponderChannel", [](Program& p) { return Components(p).tpt->Cells(0, 1); },
     {"Kan: 25", "Ch: 25", "Καν: 25", "Kanal: 25"}},
    {"TerrestrialGroupNameHeader", [](Program& p) { return Components(p).ulu1->Cells(1, 0); },
     {"Nazwa", "Name", "Όνομα", "Name"}},
    {"ChannelNumberHeader", [](Program& p) { return Components(p).kantt->Cells(0, 0); }, {"Nr", "No.", "Α/Α", "Nr."}},
    {"SatelliteNumberHeader", [](Program& p) { return Components(p).sate->Cells(0, 0); }, {"Nr", "No.", "Α/Α", "Nr."}},
    {"PolarisationHeader", [](Program& p) { return Components(p).tp->Cells(2, 0); }, {"Pol.", "Pol.", "Πόλ.", "Pol."}},
    {"PositionHeader", [](Program& p) { return Components(p).sate->Cells(2, 0); }, {"St.°", "Pos.°", "Θέση°", "Pos.°"}},
    {"SatelliteViewHeader", SatelliteViewHeader, {"Wszystkie dane", "All data", "Όλα τα δεδομένα", "Alle Daten"}},
    // caption panels, search panel and memo
    {"TvCaption", [](Program& p) { return Components(p).pkants->Caption(); },
     {"Kanały TV: 1", "TV channels: 1", "Κανάλια TV: 1", "TV-Sender: 1"}},
    {"RadioCaption", [](Program& p) { return Components(p).pkanrs->Caption(); },
     {"Stacje radiowe: 1", "Radio stations: 1", "Ραδιοφωνικοί σταθμοί: 1", "Radiosender: 1"}},
    {"TerrestrialRadioCaption", [](Program& p) { return Components(p).pkanrstt->Caption(); },
     {"Naziemne stacje radiowe: 1", "Terrestrial radio stations: 1", "Επίγειοι ραδιοφωνικοί σταθμοί: 1",
      "Terrestrische Radiosender: 1"}},
    {"RadioSearchBox", [](Program& p) { return Components(p).scrad->Caption(); }, {"Radio", "Radio", "Ράδιο", "Radio"}},
    {"MemoSatelliteLabel", MemoSatelliteLabel, {"Satelita: ", "Satellite: ", "Δορυφόρος: ", "Satellit: "}},
    // the channel dialogs
    {"TvDialogTitle", [](Program& p) { return InTvDialog(p, [](ChannelDialog& d) { return d.windowTitle(); }); },
     {"Kanał satelitarny", "TV channel", "Τηλεοπτικό κανάλι", "TV-Sender"}},
    {"TvDialogAudioTrack",
     [](Program& p) { return InTvDialog(p, [](ChannelDialog& d) { return CaptionBeside(d.stau); }); },
     {"Strumień audio :", "Audio track :", "Κομμάτι ήχου :", "Tonspur :"}},
    {"RadioDialogTitle",
     [](Program& p) { return InRadioDialog(p, [](ChannelDialog& d) { return d.windowTitle(); }); },
     {"Kanał radiowy", "Radio channel", "Ραδιοφωνικό κανάλι", "Radiosender"}},
    {"RadioDialogAudioTrack",
     [](Program& p) { return InRadioDialog(p, [](ChannelDialog& d) { return CaptionBeside(d.stau); }); },
     {"Strumień audio :", "Audio track :", "Κομμάτι ήχου :", "Tonspur :"}},
    // the favourite-group dialog
    {"FavouriteDialogTitle",
     [](Program& p) { return InFavouriteDialog(p, [](TFulubione& d) { return d.windowTitle(); }); },
     {"Ulubione", "Favourites", "Αγαπημένα", "Favoriten"}},
    {"FavouriteDialogOk",
     [](Program& p) { return InFavouriteDialog(p, [](TFulubione& d) { return d.uok->Caption(); }); },
     {"Akceptuj", "OK", "Εντάξει", "OK"}},
    {"FavouriteDialogCancel",
     [](Program& p) { return InFavouriteDialog(p, [](TFulubione& d) { return d.ucl->Caption(); }); },
     {"Wyjdź", "Cancel", "Άκυρο", "Abbrechen"}},
    // the print dialog
    {"PrintDialogTitle",
     [](Program& p) { return InPrintDialog(p, [](TDrukowanie& d) { return d.windowTitle(); }); },
     {"Drukuj", "Print", "Εκτύπωση", "Drucken"}},
    {"PrintDialogTvBox", [](Program& p) { return InPrintDialog(p, [](TDrukowanie& d) { return d.ztv->Caption(); }); },
     {"Kanały TV", "TV channels", "Κανάλια TV", "TV-Sender"}},
    {"PrintDialogRadioBox",
     [](Program& p) { return InPrintDialog(p, [](TDrukowanie& d) { return d.zrad->Caption(); }); },
     {"Kanały radiowe", "Radio channels", "Ραδιοφωνικά κανάλια", "Radiosender"}},
    {"PrintDialogClose",
     [](Program& p) { return InPrintDialog(p, [](TDrukowanie& d) { return d.SwareCtl1->Caption(); }); },
     {"Zamknij", "Close", "Κλείσιμο", "Schließen"}},
    // the receive dialog
    {"ReceiveDialogStatusLabel",
     [](Program& p) { return InReceiveDialog(p, [](Tpolacz& d) { return d.Label2->text(); }); },
     {"Status: ", "Status: ", "Κατάσταση: ", "Status: "}},
    // Qt's own texts, as its dialogs and edit menus show them: the system's
    // translations, and for Greek, which Qt lacks, the program's own
    {"QtCancelButton", [](Program&) { return QCoreApplication::translate("QPlatformTheme", "Cancel"); },
     {"Anuluj", "Cancel", "Άκυρο", "Abbrechen"}},
    {"QtMessageBoxYesButton", MessageBoxYesButton, {"&Tak", "&Yes", "&Ναι", "&Ja"}},
    {"SearchBoxCopyItem", [](Program& p) { return SearchBoxMenuItem(p, QKeySequence::Copy); },
     {"S&kopiuj", "&Copy", "Αντι&γραφή", "&Kopieren"}},
    {"SearchBoxSelectAllItem", [](Program& p) { return SearchBoxMenuItem(p, QKeySequence::SelectAll); },
     {"Zaznacz wszystko", "Select All", "Επιλογή όλων", "Alles auswählen"}},
    {"QtFileOverwriteQuestion", FileOverwriteQuestion,
     {"%1 już istnieje.\nCzy chcesz go zastąpić?", "%1 already exists.\nDo you want to replace it?",
      "Το αρχείο %1 υπάρχει ήδη.\nΘέλετε να το αντικαταστήσετε;",
      "Die Datei %1 existiert bereits.\nSoll sie überschrieben werden?"}},
    {"QtPrintDialogCopies", [](Program&) { return QCoreApplication::translate("QPrintSettingsOutput", "Copies:"); },
     {"Liczba kopii:", "Copies:", "Αντίγραφα:", "Anzahl Exemplare:"}},
};

TEST_P(InterfaceLanguage, EveryTextFollowsTheChosenLanguage) {
  // The parameter is a language constant from 1 to 4, so subtracting 1 gives the index into each
  // place's texts.
  const auto language = static_cast<std::size_t>(GetParam() - 1);
  for (const Place& place : kPlaces) {
    // The trace names the place in any failure, and the loop goes on past failures, so every wrong
    // text in a run is reported.
    SCOPED_TRACE(place.name);
    // Compared as std::string, so a failure prints both texts.
    EXPECT_EQ(place.shown(*program_).toStdString(), place.texts[language]);
  }
}

TEST_P(InterfaceLanguage, TheFileDialogsNameTheListTypeInTheChosenLanguage) {
  // Filters take the form "description|pattern"; only the description changes with the language.
  const std::array<const char*, 4> listType = {"Lista Torvex 1.07|*.bin", "Torvex 1.07 list|*.bin",
                                               "Λίστα Torvex 1.07|*.bin", "Torvex-1.07-Liste|*.bin"};
  const std::array<const char*, 4> saveType = {"Lista|*.bin", "List|*.bin", "Λίστα|*.bin", "Liste|*.bin"};
  const auto language = static_cast<std::size_t>(GetParam() - 1);
  // The only file dialog so far is the open in SetUp.
  ASSERT_EQ(fileTypes_.size(), 1);
  EXPECT_EQ(fileTypes_[0].toStdString(), listType[language]);
  // The hook cancels the save dialog because listPath_ was cleared in SetUp, but its filter is
  // still recorded as the second entry.
  Form().Zapisz1Click();  // cancelled
  ASSERT_EQ(fileTypes_.size(), 2);
  EXPECT_EQ(fileTypes_[1].toStdString(), saveType[language]);
}

// Every item of a menu has a mnemonic and no two share one, so Alt and a
// letter (or the letter alone in an open menu) always reach the one item
// the user reads it on.
void ExpectUniqueMnemonics(const TMenuItem& menu, const std::string& path) {
  // Maps each mnemonic's key combination to the caption that used it first, so a repeat can name
  // both items.
  std::map<int, QString> seen;
  for (int i = 0; i < menu.Count(); ++i) {
    const TMenuItem& item = *menu.Items(i);
    // Separators carry no caption and are skipped.
    if (item.IsLine()) continue;
    // The mnemonic is Alt plus the letter after "&" in the caption, and empty when the caption has
    // none.
    const QKeySequence mnemonic = QKeySequence::mnemonic(item.Caption());
    EXPECT_FALSE(mnemonic.isEmpty()) << path << ": \"" << item.Caption().toStdString() << "\" has no mnemonic";
    if (!mnemonic.isEmpty()) {
      // emplace keeps the earlier entry on a repeat and points `first` at it, and `fresh` is
      // false.
      const auto [first, fresh] = seen.emplace(mnemonic[0].toCombined(), item.Caption());
      EXPECT_TRUE(fresh) << path << ": \"" << item.Caption().toStdString() << "\" and \""
                         << first->second.toStdString() << "\" share " << mnemonic.toString().toStdString();
    }
    // Each submenu gets its own set, since a mnemonic only has to be unique within one menu; the
    // path grows with " > " and the caption so a failure shows where it is.
    if (item.Count() > 0) ExpectUniqueMnemonics(item, path + " > " + item.Caption().toStdString());
  }
}

// The menu bar and the four channel popups are checked in the test's language, after SetUp's
// switches.
TEST_P(InterfaceLanguage, EveryMenuItemHasAMnemonicOfItsOwnInItsMenu) {
  MainWindowComponents& c = Components(*program_);
  ExpectUniqueMnemonics(c.menug->Items(), "menu bar");
  ExpectUniqueMnemonics(c.popkan->Items(), "TV popup");
  ExpectUniqueMnemonics(c.poprad->Items(), "radio popup");
  ExpectUniqueMnemonics(c.popkantt->Items(), "terrestrial TV popup");
  ExpectUniqueMnemonics(c.popradtt->Items(), "terrestrial radio popup");
}

// The channel grids' popups name the keys the grids answer as their items
// do: Delete deletes, Enter edits. The keys are named as the interface's
// language names them, the modifiers of other shortcuts too.
TEST_P(InterfaceLanguage, ThePopupsShowTheKeysThatDoTheirItemsJob) {
  const auto language = static_cast<std::size_t>(GetParam() - 1);
  // Only German names Delete differently, as "Entf".
  const std::array<const char*, 4> deleteKey = {"Del", "Del", "Del", "Entf"};
  const std::array<const char*, 4> ctrlDelete = {"Ctrl+Del", "Ctrl+Del", "Ctrl+Del", "Strg+Entf"};
  MainWindowComponents& c = Components(*program_);
  // The delete items of all four channel popups must show the same key.
  for (const TMenuItem* item : {c.Usukana1, c.Usukana2, c.usunkantt, c.MenuItem1})
    EXPECT_EQ(ShortCutText(item->ShortCut()).toStdString(), deleteKey[language]) << item->Caption().toStdString();
  // Adding Ctrl to the delete shortcut checks that modifiers are also named in the interface
  // language: "Ctrl+Del", or "Strg+Entf" in German.
  EXPECT_EQ(ShortCutText(controls::styledmenus::scCtrl | c.Usukana1->ShortCut()).toStdString(), ctrlDelete[language]);
  for (const TMenuItem* item : {c.Edytujkana1, c.Edytujkana2})
    EXPECT_EQ(ShortCutText(item->ShortCut()).toStdString(), "Enter") << item->Caption().toStdString();
}

// Each test runs once for each of the four languages, named by LanguageName.
INSTANTIATE_TEST_SUITE_P(Languages, InterfaceLanguage,
                         ::testing::Values(listcore::LanguagePolish, listcore::LanguageEnglish,
                                           listcore::LanguageGreek, listcore::LanguageGerman),
                         LanguageName);

}  // namespace
}  // namespace editor
