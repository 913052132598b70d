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

TEST_F(FavouriteDialogTest, CancelAndARefusedNameChangeNothing) {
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

// Control characters pasted into a group name are refused by the dialog's
// message, which gives the character's code.
TEST_F(FavouriteDialogTest, APastedNameWithAControlCharacterIsRefused) {
  const auto names = model.FavouriteNames;
  const struct {
    QString pasted;
    const char* code;
  } cases[] = {{QStringLiteral("Sport\t2"), "U+0009"}, {QStringLiteral("Sport\n2"), "U+000A"}};
  for (const auto& [pasted, code] : cases) {
    SCOPED_TRACE(code);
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
                                              QString::fromLatin1(code)}));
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
