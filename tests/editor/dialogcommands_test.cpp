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
  // Builds a list with one default-valued transponder and the given channels, then opens it
  // through OpenList, which writes it to list.bin and opens that file.
  void OpenChannels(std::vector<listbuilder::ChannelSpec> channels) {
    listbuilder::ListSpec list;
    list.transponders = {{}};
    list.channels = std::move(channels);
    OpenList(list);
  }
};

TEST_F(DialogCommandTest, TheHeaderRowOrAnEmptyGridOpensNoChannelDialog) {
  OpenChannels({{.name = "TV"}});  // no radio channel: rad keeps one empty row
  // Row 0 of each grid is the header. With no radio channel, rad's row 1 is the empty row, and
  // Edytujkana2Click edits rad's current row, which is empty too, so none of these four calls
  // opens a dialog.
  form->kanDblClickCell(ui->kan, 0, 1);
  form->radDblClickCell(ui->rad, 1, 1);
  form->radDblClickCell(ui->rad, 0, 1);
  form->Edytujkana2Click();
  EXPECT_TRUE(shown.empty());

  // Row 1 holds the TV channel. The double click opens the TV dialog through the modal hook, which
  // appends it to `shown`, and leaves the clicked cell in kanView.
  form->kanDblClickCell(ui->kan, 1, 2);
  EXPECT_EQ(shown, std::vector<QDialog*>({&fkanalyts}));
  EXPECT_EQ(ui->kanView.clickRow, 1);
  EXPECT_EQ(ui->kanView.clickCol, 2);
}

TEST_F(DialogCommandTest, TheEditItemsOpenTheDialogForTheCurrentRow) {
  // TV and radio channels go to separate grids in list order, so T2 and R2 both land on row 2 of
  // their grids.
  OpenChannels({{.name = "T1"}, {.name = "R1", .radio = true}, {.name = "T2"}, {.name = "R2", .radio = true}});
  ui->kan->SetRow(2);
  ui->rad->SetRow(2);
  // The menu command takes the grid's current row and always records column 1 as the clicked
  // column.
  ui->Edytujkana1->Click();
  ASSERT_EQ(shown, std::vector<QDialog*>({&fkanalyts}));
  EXPECT_EQ(ui->kanView.clickRow, 2);
  EXPECT_EQ(ui->kanView.clickCol, 1);
  EXPECT_EQ(fkanalyts.knEdit->text(), "T2");

  ui->Edytujkana2->Click();
  // `shown` is never cleared between the two commands, so the radio dialog is the second entry.
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[1], &fkanalyrs);
  EXPECT_EQ(ui->radView.clickRow, 2);
  EXPECT_EQ(fkanalyrs.knEdit->text(), "R2");
}

TEST_F(DialogCommandTest, GroupRowsOpenTheNameDialogAndTheSatelliteGridOpensNothing) {
  OpenChannels({{.name = "TV"}});
  // Header cells and every cell of the satellite grid open nothing. Only group rows open the name
  // dialog, from either page's group grid.
  form->uluDblClickCell(ui->ulu, 0, 1);
  form->ulu1DblClickCell(ui->ulu1, 0, 0);
  form->sateDblClickCell(ui->sate, 3, 1);
  EXPECT_TRUE(shown.empty());

  form->uluDblClickCell(ui->ulu, 4, 0);
  form->ulu1DblClickCell(ui->ulu1, 16, 1);
  EXPECT_EQ(shown, std::vector<QDialog*>({&fulubione, &fulubione}));
  // UluClickRow keeps the row of the latest double click, here 16 from ulu1.
  EXPECT_EQ(ui->UluClickRow, 16);
}

TEST_F(DialogCommandTest, TheGridsDoubleClicksAreBoundToTheHandlers) {
  OpenChannels({{.name = "TV"}, {.name = "Radio", .radio = true}});
  // Calls go through each grid's OnDblClickCell member rather than the form's handlers, so this
  // checks the binding. `shown` follows the loop order, and sate adds nothing.
  for (grid::TProStringGrid* g : {ui->kan, ui->rad, ui->ulu, ui->ulu1}) {
    ASSERT_TRUE(g->OnDblClickCell);
    g->OnDblClickCell(g, 1, 1);
  }
  ASSERT_TRUE(ui->sate->OnDblClickCell);
  ui->sate->OnDblClickCell(ui->sate, 1, 1);
  EXPECT_EQ(shown, std::vector<QDialog*>({&fkanalyts, &fkanalyrs, &fulubione, &fulubione}));
}

// Enter on a channel or a group row and F2 on a group row open the dialog a
// double click on that row opens, and nothing else happens to the grid.
TEST_F(DialogCommandTest, EnterOnARowOpensWhatADoubleClickOnItOpens) {
  listbuilder::ListSpec list;
  list.transponders = {{}};
  // D1 and E1 are terrestrial-only, so they sit in kantt and radtt on page 1. Keys on those rows
  // must open nothing.
  list.channels = {{.name = "T1"},
                   {.name = "T2"},
                   {.name = "R1", .radio = true},
                   {.name = "D1", .satellite = false, .terrestrial = true},
                   {.name = "E1", .radio = true, .satellite = false, .terrestrial = true}};
  OpenList(list);
  // Key events reach a grid only when the window is shown, active and focused.
  form->resize(1000, 680);
  form->show();
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  // The dialogs are observed, not shown: the focus stays where the keys left it.
  platform::ui::SetShowModalHook([this](QDialog& dialog) {
    shown.push_back(&dialog);
    return 0;
  });
  struct Case {
    const char* name;
    grid::TProStringGrid* grid;
    int page, row;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    QDialog* dialog;  // null: none opens
    std::function<int()> clickedRow;
  };
  // These read the recorded row when called, which happens after the key press, not when the cases
  // are built.
  const auto kanRow = [&] { return ui->kanView.clickRow; };
  const auto radRow = [&] { return ui->radView.clickRow; };
  const auto groupRow = [&] { return static_cast<int>(ui->UluClickRow); };
  // For "F2 on a group of the terrestrial page", the loop turns to page 1, focuses ulu1 and
  // selects row 9. F2 must then open fulubione with UluClickRow equal to 9.
  const Case cases[] = {
      {"Return on a TV channel", ui->kan, 0, 2, Qt::Key_Return, Qt::NoModifier, &fkanalyts, kanRow},
      {"keypad Enter on a TV channel", ui->kan, 0, 1, Qt::Key_Enter, Qt::KeypadModifier, &fkanalyts, kanRow},
      {"Return on a radio channel", ui->rad, 0, 1, Qt::Key_Return, Qt::NoModifier, &fkanalyrs, radRow},
      {"Return on a group", ui->ulu, 0, 4, Qt::Key_Return, Qt::NoModifier, &fulubione, groupRow},
      {"keypad Enter on a group", ui->ulu, 0, 16, Qt::Key_Enter, Qt::KeypadModifier, &fulubione, groupRow},
      {"F2 on a group", ui->ulu, 0, 7, Qt::Key_F2, Qt::NoModifier, &fulubione, groupRow},
      {"F2 on a group of the terrestrial page", ui->ulu1, 1, 9, Qt::Key_F2, Qt::NoModifier, &fulubione, groupRow},
      {"Return on a group of the terrestrial page", ui->ulu1, 1, 3, Qt::Key_Return, Qt::NoModifier, &fulubione,
       groupRow},
      {"Return on a terrestrial TV channel", ui->kantt, 1, 1, Qt::Key_Return, Qt::NoModifier, nullptr, {}},
      {"Return on a terrestrial radio channel", ui->radtt, 1, 1, Qt::Key_Return, Qt::NoModifier, nullptr, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Every recorded row is reset to a value no case uses, so a row left over from an earlier case
    // cannot satisfy the check.
    shown.clear();
    ui->kanView.clickRow = ui->radView.clickRow = -1;
    ui->UluClickRow = 0;
    // The page is turned before setFocus, because a widget on a hidden page cannot take the focus.
    // processEvents lets the switch and the focus settle before the assertion.
    ui->pagecontrol1->SetActivePageIndex(c.page);
    c.grid->setFocus();
    c.grid->SetRow(c.row);
    QCoreApplication::processEvents();
    ASSERT_TRUE(c.grid->hasFocus());
    // The selection is taken before the key so that the check below can show the key moved
    // nothing.
    const platform::ui::TGridRect selection = c.grid->Selection();

    QTest::keyClick(c.grid, c.key, c.modifiers);

    if (c.dialog) {
      EXPECT_EQ(shown, std::vector<QDialog*>{c.dialog});
      EXPECT_EQ(c.clickedRow(), c.row);
    } else {
      EXPECT_TRUE(shown.empty());
    }
    EXPECT_EQ(c.grid->Selection(), selection) << "the key moves nothing";
    // Enter must not start editing the cell in place.
    EXPECT_FALSE(c.grid->EditorMode());
    EXPECT_EQ(QApplication::focusWidget(), c.grid) << "the focus stays in the grid";
  }
}

TEST_F(DialogCommandTest, EnterOnAnEmptyChannelGridOpensNothing) {
  OpenChannels({{.name = "TV"}});  // rad keeps one empty row
  // This hook records the dialog without showing it, unlike the fixture's hook.
  platform::ui::SetShowModalHook([this](QDialog& dialog) {
    shown.push_back(&dialog);
    return 0;
  });
  // rad's only data row is empty, so neither Return nor keypad Enter has a channel to open.
  QTest::keyClick(ui->rad, Qt::Key_Return);
  QTest::keyClick(ui->rad, Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_TRUE(shown.empty());
  EXPECT_FALSE(ui->rad->EditorMode());
}

TEST(ProgramTest, CreatesTheDialogsHiddenAndHandsThemToTheWindow) {
  // Program builds the window and the four dialogs itself. The window must hold exactly the dialog
  // objects that Program returns.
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
  // Both channel dialogs start with DialogAccepted equal to 1.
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
    // Each of the three rounds closes the dialog, so the dialog is reopened and activated before
    // each one.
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
    // Tab is pressed at most 60 times, stopping once two targets are recorded. Landing on OK a
    // second time before reaching Cancel would record {ok, ok} and fail, so Cancel must follow OK
    // within one round.
    for (int i = 0; i < 60 && reached.size() < 2; ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QWidget* focus = QApplication::focusWidget();
      if (focus == c.ok || focus == c.cancel) reached.push_back(focus);
    }
    EXPECT_EQ(reached, std::vector<QWidget*>({c.ok, c.cancel}));
    // Cancel has the focus after the loop, and Space presses it.
    QTest::keyClick(c.cancel, Qt::Key_Space);
    EXPECT_FALSE(c.window->isVisible());
    EXPECT_EQ(c.window->result(), QDialog::Rejected);
  }
  // Neither Return nor Tab may make any dialog refuse its contents with a message.
  EXPECT_TRUE(messages.empty());
}

}  // namespace
}  // namespace editor::testing
