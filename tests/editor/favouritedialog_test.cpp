// The favourite-group name dialog: the name it shows, what OK writes into
// both grids and the list's group names, and the names it refuses.
#include <QClipboard>

#include "controls/menus/menuitem.h"
#include "grid/prostringgrid.h"
#include "platform/codepage/codepage.h"
#include "tests/editor/dialogfixture.h"

namespace editor::testing {
namespace {

class FavouriteDialogTest : public DialogTest {
 protected:
  void SetUp() override {
    listbuilder::ListSpec list;
    list.transponders = {{}};
    list.channels = {{.name = "Kanal"}};
    list.groupNames[1] = "Sport";
    list.groupNames[4] = "Filmy";
    OpenList(list);
    ui->Zapisz1->SetEnabled(false);
  }
  const listcore::FavouriteName& Group(int g) const { return model.FavouriteNames[static_cast<std::size_t>(g - 1)]; }
  static listcore::FavouriteName NameBytes(const std::string& text) {
    listcore::FavouriteName bytes{};
    for (std::size_t i = 0; i < text.size(); ++i) bytes[i] = static_cast<std::uint8_t>(text[i]);
    return bytes;
  }
};

TEST_F(FavouriteDialogTest, ShowsTheClickedGroupSelectedInBothGrids) {
  struct Case {
    int language;
    const char* label;
  };
  for (const Case& k : {Case{1, "Ulubione - nazwa:"}, Case{2, "Favourite - name:"},
                        Case{3, "Αγαπημένα - όνομα:"}, Case{4, "Favoriten - Name:"}}) {
    model.UILanguage = k.language;
    form->ulu1DblClickCell(ui->ulu1, 2, 1);
    EXPECT_EQ(fulubione.Label1->text(), QString::fromUtf8(k.label));
    fulubione.uclClick();
  }
  EXPECT_EQ(shown.size(), 4u);
  EXPECT_EQ(ui->UluClickRow, 2);
  EXPECT_EQ(fulubione.uEdit->text(), "Sport");
  for (grid::TProStringGrid* g : {ui->ulu, ui->ulu1}) {
    EXPECT_EQ(g->Row(), 2);
    EXPECT_EQ(g->Selection().Top, 2);
    EXPECT_EQ(g->Selection().Bottom, 2);
  }
}

TEST_F(FavouriteDialogTest, OkRenamesTheGroupInBothGridsAndTheList) {
  struct Case {
    int row;
    bool fromTerrestrialPage;
    QString typed;
    std::string stored;  // the 16 bytes' text
  };
  const Case cases[] = {
      {5, false, QString(), ""},
      {2, true, QStringLiteral("Wiadomosci i TV"), "Wiadomosci i TV"},  // 15 characters
      {16, false, QStringLiteral("Złote przeboje!"), platform::EncodeCentralEuropean("Złote przeboje!").bytes},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.row);
    ui->Zapisz1->SetEnabled(false);
    if (k.fromTerrestrialPage)
      form->ulu1DblClickCell(ui->ulu1, k.row, 1);
    else
      form->uluDblClickCell(ui->ulu, k.row, 1);
    Activate(fulubione);
    Type(fulubione.uEdit, k.typed);
    Click(fulubione.uok);
    EXPECT_FALSE(fulubione.isVisible());
    EXPECT_EQ(ui->ulu->Cells(1, k.row), k.typed);
    EXPECT_EQ(ui->ulu1->Cells(1, k.row), k.typed);
    EXPECT_EQ(Group(k.row), NameBytes(k.stored));
    EXPECT_EQ(Group(k.row)[15], 0);
    EXPECT_TRUE(ui->Zapisz1->Enabled());
  }
  form->FillFavouriteGrids();
  EXPECT_EQ(ui->ulu->Cells(1, 16), "Złote przeboje!");
  EXPECT_TRUE(messages.empty());
}

// The channel grids' headers name the group they show: they follow its new
// name, from either page and in every language, and not another group's.
TEST_F(FavouriteDialogTest, RenamingTheShownGroupRenamesItInTheChannelGridsHeaders) {
  form->uluClickCell(ui->ulu, 2, 1);
  ASSERT_EQ(ui->kan->Cells(1, 0), "Group: Sport");
  struct Case {
    int row;
    bool fromTerrestrialPage;
    void (TForm1::*language)();
    QString typed;
    QString header;
  };
  const Case cases[] = {
      {2, false, &TForm1::Angielski1Click, QStringLiteral("Kino"), QStringLiteral("Group: Kino")},
      {2, true, &TForm1::Angielski1Click, QStringLiteral("Seriale"), QStringLiteral("Group: Seriale")},
      {5, false, &TForm1::Angielski1Click, QStringLiteral("Inne"), QStringLiteral("Group: Seriale")},
      {2, true, &TForm1::Niemiecki1Click, QStringLiteral("Filme"), QStringLiteral("Favoriten - Filme")},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.typed.toStdString());
    (form.get()->*k.language)();
    if (k.fromTerrestrialPage) form->ulu1DblClickCell(ui->ulu1, k.row, 1);
    else form->uluDblClickCell(ui->ulu, k.row, 1);
    Activate(fulubione);
    Type(fulubione.uEdit, k.typed);
    Click(fulubione.uok);
    EXPECT_EQ(ui->kan->Cells(1, 0), k.header);
    EXPECT_EQ(ui->rad->Cells(1, 0), k.header);
  }
  EXPECT_TRUE(messages.empty());
}

// Only a name the user edited is checked and written. One left unedited
// passes OK as the list holds it, all 16 bytes, also with a byte the code
// page lacks; one edited is written as shown, also when the editing ends
// where it began, and is refused when it holds what the list cannot take.
TEST_F(FavouriteDialogTest, OnlyANameTheUserEditedIsCheckedAndWritten) {
  const std::string stored =
      "Sport\x81"
      "0123456789";  // 16 bytes, 0x81 undefined in the code page
  model.FavouriteNames[2] = NameBytes(stored);
  form->FillFavouriteGrids();
  const QString storedText = QString::fromStdString(platform::DecodeCentralEuropean(stored));
  ASSERT_EQ(ui->ulu->Cells(1, 3), storedText);
  const QString shownText = storedText.left(15);

  form->uluDblClickCell(ui->ulu, 3, 1);
  Activate(fulubione);
  ASSERT_EQ(fulubione.uEdit->text(), shownText);
  Click(fulubione.uok);
  EXPECT_TRUE(messages.empty());
  EXPECT_FALSE(fulubione.isVisible());
  EXPECT_EQ(Group(3), NameBytes(stored));
  EXPECT_EQ(ui->ulu->Cells(1, 3), storedText);
  EXPECT_EQ(ui->ulu1->Cells(1, 3), storedText);

  // Edited and brought back to what it showed: checked, and refused for
  // its control character.
  form->uluDblClickCell(ui->ulu, 3, 1);
  Activate(fulubione);
  fulubione.uEdit->setFocus();
  QTest::keyClick(fulubione.uEdit, Qt::Key_End);
  QTest::keyClick(fulubione.uEdit, Qt::Key_Backspace);
  QTest::keyClicks(fulubione.uEdit, QStringLiteral("8"));
  ASSERT_EQ(fulubione.uEdit->text(), shownText);
  Click(fulubione.uok);
  EXPECT_EQ(messages.size(), 1u);
  EXPECT_TRUE(fulubione.isVisible());
  EXPECT_EQ(Group(3), NameBytes(stored));
  Click(fulubione.ucl);

  // A 16-character name shortened to its first 15 by an edit that ends
  // where it began.
  model.FavouriteNames[3] = NameBytes("0123456789ABCDEF");
  form->FillFavouriteGrids();
  form->uluDblClickCell(ui->ulu, 4, 1);
  Activate(fulubione);
  Type(fulubione.uEdit, QStringLiteral("0123456789ABCDE"));
  Click(fulubione.uok);
  EXPECT_FALSE(fulubione.isVisible());
  EXPECT_EQ(Group(4), NameBytes("0123456789ABCDE"));
  EXPECT_EQ(ui->ulu->Cells(1, 4), "0123456789ABCDE");
  EXPECT_EQ(ui->ulu1->Cells(1, 4), "0123456789ABCDE");
}

TEST_F(FavouriteDialogTest, CancelAndARefusedNameChangeNothing) {
  model.UILanguage = listcore::LanguagePolish;
  const auto names = model.FavouriteNames;
  form->uluDblClickCell(ui->ulu, 2, 1);
  Activate(fulubione);
  Type(fulubione.uEdit, QStringLiteral("Inne"));
  Click(fulubione.ucl);
  EXPECT_FALSE(fulubione.isVisible());

  form->uluDblClickCell(ui->ulu, 2, 1);
  Activate(fulubione);
  Type(fulubione.uEdit, QStringLiteral("Спорт"));
  fulubione.uokClick();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_TRUE(messages[0].startsWith("Nazwa grupy")) << messages[0].toStdString();
  EXPECT_TRUE(fulubione.isVisible());
  EXPECT_TRUE(fulubione.uEdit->hasFocus());

  EXPECT_EQ(model.FavouriteNames, names);
  EXPECT_EQ(ui->ulu->Cells(1, 2), "Sport");
  EXPECT_EQ(ui->ulu1->Cells(1, 2), "Sport");
  EXPECT_FALSE(ui->Zapisz1->Enabled());
}

// The name's refusal is in the interface language, a control character
// named in words: a Greek name is refused in every language but Greek in
// its own words.
TEST_F(FavouriteDialogTest, TheRefusalIsInTheInterfaceLanguage) {
  const QString greek = QStringLiteral("Αθλητικά");
  const QString tab = QStringLiteral("Sport\t2");
  const struct {
    int language;
    QString typed;
    const char* message;
  } cases[] = {
      {1, greek, "Nazwa grupy zawiera znak, którego lista kanałów nie może zapisać: Α\u2060\u00A0(U+0391)"},
      {1, tab, "Nazwa grupy zawiera znak, którego lista kanałów nie może zapisać: tabulator"},
      {2, greek, "The group name contains a character the channel list cannot store: Α\u2060\u00A0(U+0391)"},
      {2, tab, "The group name contains a character the channel list cannot store: a tab"},
      {3, greek,
       "Το όνομα της ομάδας περιέχει χαρακτήρα που η λίστα καναλιών δεν μπορεί να αποθηκεύσει: Α\u2060\u00A0(U+0391)"},
      {3, tab,
       "Το όνομα της ομάδας περιέχει χαρακτήρα που η λίστα καναλιών δεν μπορεί να αποθηκεύσει: ένας στηλοθέτης"},
      {4, greek,
       "Der Gruppenname enthält ein Zeichen, das die Senderliste nicht speichern kann: Α\u2060\u00A0(U+0391)"},
      {4, tab, "Der Gruppenname enthält ein Zeichen, das die Senderliste nicht speichern kann: ein Tabulator"},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.message);
    model.UILanguage = k.language;
    messages.clear();
    form->uluDblClickCell(ui->ulu, 2, 1);
    Activate(fulubione);
    fulubione.uEdit->setFocus();
    fulubione.uEdit->selectAll();
    QApplication::clipboard()->setText(k.typed);
    QTest::keyClick(fulubione.uEdit, Qt::Key_V, Qt::ControlModifier);
    Click(fulubione.uok);
    EXPECT_EQ(messages, std::vector<QString>({QString::fromUtf8(k.message)}));
    Click(fulubione.ucl);
  }
}

// Control characters pasted into a group name are refused by the dialog's
// message, which names the character in words.
TEST_F(FavouriteDialogTest, APastedNameWithAControlCharacterIsRefused) {
  model.UILanguage = listcore::LanguagePolish;
  const auto names = model.FavouriteNames;
  const struct {
    QString pasted;
    const char* named;
  } cases[] = {{QStringLiteral("Sport\t2"), "tabulator"}, {QStringLiteral("Sport\n2"), "podział wiersza"}};
  for (const auto& [pasted, named] : cases) {
    SCOPED_TRACE(named);
    messages.clear();
    form->uluDblClickCell(ui->ulu, 2, 1);
    Activate(fulubione);
    fulubione.uEdit->setFocus();
    fulubione.uEdit->selectAll();
    QApplication::clipboard()->setText(pasted);
    QTest::keyClick(fulubione.uEdit, Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(fulubione.uEdit->text(), pasted);
    Click(fulubione.uok);
    EXPECT_EQ(messages, std::vector<QString>({"Nazwa grupy zawiera znak, którego lista kanałów nie może zapisać: " +
                                              QString::fromUtf8(named)}));
    EXPECT_TRUE(fulubione.isVisible());
    EXPECT_TRUE(fulubione.uEdit->hasFocus());
    EXPECT_EQ(model.FavouriteNames, names);
    EXPECT_EQ(ui->ulu->Cells(1, 2), "Sport");
    EXPECT_EQ(ui->ulu1->Cells(1, 2), "Sport");
    Click(fulubione.ucl);
  }
  EXPECT_FALSE(ui->Zapisz1->Enabled());
}

}  // namespace
}  // namespace editor::testing
