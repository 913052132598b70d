// The main window's commands that open the edit dialogs, and the program
// object that makes the dialogs and hands them to the window.
#include "controls/menus/menuitem.h"
#include "editor/program.h"
#include "platform/ui/modalrun.h"
#include "tests/editor/dialogfixture.h"

namespace editor::testing {
namespace {

class DialogCommandTest : public DialogTest {
 protected:
  void OpenChannels(std::vector<listbuilder::ChannelSpec> channels) {
    listbuilder::ListSpec list;
    list.transponders = {{}};
    list.channels = std::move(channels);
    OpenList(list);
  }
};

TEST_F(DialogCommandTest, TheHeaderRowOrAnEmptyGridOpensNoChannelDialog) {
  OpenChannels({{.name = "TV"}});  // no radio channel: rad keeps one empty row
  form->kanDblClickCell(ui->kan, 0, 1);
  form->radDblClickCell(ui->rad, 1, 1);
  form->radDblClickCell(ui->rad, 0, 1);
  form->Edytujkana2Click();
  EXPECT_TRUE(shown.empty());

  form->kanDblClickCell(ui->kan, 1, 2);
  EXPECT_EQ(shown, std::vector<QDialog*>({&fkanalyts}));
  EXPECT_EQ(ui->kanView.clickRow, 1);
  EXPECT_EQ(ui->kanView.clickCol, 2);
}

TEST_F(DialogCommandTest, TheEditItemsOpenTheDialogForTheCurrentRow) {
  OpenChannels({{.name = "T1"}, {.name = "R1", .radio = true}, {.name = "T2"}, {.name = "R2", .radio = true}});
  ui->kan->SetRow(2);
  ui->rad->SetRow(2);
  ui->Edytujkana1->Click();
  ASSERT_EQ(shown, std::vector<QDialog*>({&fkanalyts}));
  EXPECT_EQ(ui->kanView.clickRow, 2);
  EXPECT_EQ(ui->kanView.clickCol, 1);
  EXPECT_EQ(fkanalyts.knEdit->text(), "T2");

  ui->Edytujkana2->Click();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[1], &fkanalyrs);
  EXPECT_EQ(ui->radView.clickRow, 2);
  EXPECT_EQ(fkanalyrs.knEdit->text(), "R2");
}

TEST_F(DialogCommandTest, GroupRowsOpenTheNameDialogAndTheSatelliteGridOpensNothing) {
  OpenChannels({{.name = "TV"}});
  form->uluDblClickCell(ui->ulu, 0, 1);
  form->ulu1DblClickCell(ui->ulu1, 0, 0);
  form->sateDblClickCell(ui->sate, 3, 1);
  EXPECT_TRUE(shown.empty());

  form->uluDblClickCell(ui->ulu, 4, 0);
  form->ulu1DblClickCell(ui->ulu1, 16, 1);
  EXPECT_EQ(shown, std::vector<QDialog*>({&fulubione, &fulubione}));
  EXPECT_EQ(ui->UluClickRow, 16);
}

TEST_F(DialogCommandTest, TheGridsDoubleClicksAreBoundToTheHandlers) {
  OpenChannels({{.name = "TV"}, {.name = "Radio", .radio = true}});
  for (grid::TProStringGrid* g : {ui->kan, ui->rad, ui->ulu, ui->ulu1}) {
    ASSERT_TRUE(g->OnDblClickCell);
    g->OnDblClickCell(g, 1, 1);
  }
  ASSERT_TRUE(ui->sate->OnDblClickCell);
  ui->sate->OnDblClickCell(ui->sate, 1, 1);
  EXPECT_EQ(shown, std::vector<QDialog*>({&fkanalyts, &fkanalyrs, &fulubione, &fulubione}));
}

TEST(ProgramTest, CreatesTheDialogsHiddenAndHandsThemToTheWindow) {
  Program program;
  const MainWindowComponents& window = program.Form1().ComponentsForTests();
  EXPECT_EQ(window.Fulubione, &program.Fulubione());
  EXPECT_EQ(window.fkanalyts, &program.fkanalyts());
  EXPECT_EQ(window.fkanalyrs, &program.fkanalyrs());
  EXPECT_EQ(window.esat, &program.esat());
  for (QDialog* dialog : std::initializer_list<QDialog*>{&program.Fulubione(), &program.fkanalyts(),
                                                         &program.fkanalyrs(), &program.esat()}) {
    EXPECT_FALSE(dialog->isVisible()) << dialog->objectName().toStdString();
    EXPECT_TRUE(dialog->isModal());
  }
  EXPECT_EQ(program.fkanalyts().DialogAccepted, 1);
  EXPECT_EQ(program.fkanalyrs().DialogAccepted, 1);
}

}  // namespace
}  // namespace editor::testing

namespace editor::testing {
namespace {

// Every edit dialog is worked from the keyboard as desktop dialogs are: Tab
// reaches its OK and Cancel buttons and Space presses them, Enter in the
// field that has the focus on opening presses OK, and Esc leaves.
TEST_F(DialogCommandTest, EveryEditDialogIsWorkedFromTheKeyboard) {
  OpenChannels({{.name = "TV"}, {.name = "Radio", .radio = true}});
  struct Case {
    const char* dialog;
    std::function<void()> open;
    QDialog* window;
    controls::TSwareCtl* ok;
    controls::TSwareCtl* cancel;
  };
  const Case cases[] = {
      {"TV channel", [&] { form->kanDblClickCell(ui->kan, 1, 1); }, &fkanalyts, fkanalyts.uok, fkanalyts.ucl},
      {"radio channel", [&] { form->radDblClickCell(ui->rad, 1, 1); }, &fkanalyrs, fkanalyrs.uok, fkanalyrs.ucl},
      {"favourite group", [&] { form->uluDblClickCell(ui->ulu, 1, 1); }, &fulubione, fulubione.uok, fulubione.ucl},
      {"satellite", [&] {
         esat.SateClickRow = 1;
         platform::ui::ShowModal(esat);
       }, &esat, esat.uok, esat.ucl},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dialog);
    auto open = [&] {
      c.open();
      ASSERT_TRUE(c.window->isVisible());
      Activate(*c.window);
      ASSERT_NE(QApplication::focusWidget(), nullptr);
    };
    open();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_FALSE(c.window->isVisible());
    EXPECT_EQ(c.window->result(), QDialog::Accepted);

    open();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(c.window->isVisible());
    EXPECT_EQ(c.window->result(), QDialog::Rejected);

    open();
    std::vector<QWidget*> reached;
    for (int i = 0; i < 60 && reached.size() < 2; ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QWidget* focus = QApplication::focusWidget();
      if (focus == c.ok || focus == c.cancel) reached.push_back(focus);
    }
    EXPECT_EQ(reached, std::vector<QWidget*>({c.ok, c.cancel}));
    QTest::keyClick(c.cancel, Qt::Key_Space);
    EXPECT_FALSE(c.window->isVisible());
    EXPECT_EQ(c.window->result(), QDialog::Rejected);
  }
  EXPECT_TRUE(messages.empty());
}

}  // namespace
}  // namespace editor::testing
