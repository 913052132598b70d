/*
 * Tests for the per-cell hooks of the string grid: reading and writing the current and displayed
 * cell, restoring edited text, number formatting through the float-format event, copy text, stored
 * cells, cell controls and graphics, rich-text round trips, the in-place editor, edit completion
 * events, the ellipsis button and clearing the incremental search. Each test builds its own grid
 * and fills it with Fill, so every cell starts with the text "col,row" that later expectations
 * compare against. The editing tests share a fixture that turns editing on and focuses a tagged
 * cell before each test runs.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>
#include <QTextEdit>
#include <vector>

#include "grid/prostringgrid.h"
#include "grid/rtfreader.h"
#include "platform/ui/inplaceedit.h"
#include "progridprobe.h"

namespace grid {
namespace {

using gridtest::Fill;
using gridtest::ProbeGrid;
using platform::ui::TGridOption;

// Cells are addressed column first, so after SetCol(2) and SetRow(3) the current text is "2,3".
// StrippedCellText drops HTML tags, so "<B>bold</B> text" becomes "bold text".
TEST(CellHooks, TheCurrentCellsTextAndTheDisplayedCell) {
  TProStringGrid grid;
  Fill(grid, 4, 4);
  grid.SetCol(2);
  grid.SetRow(3);
  QString text;
  grid.GetCurrentCellText(text);
  EXPECT_EQ(text, "2,3");
  grid.SetCurrentCellText("new");
  EXPECT_EQ(grid.Cells(2, 3), "new");
  grid.SetDisplayCell(1, 2, "shown");
  EXPECT_EQ(grid.Cells(1, 2), "shown");
  EXPECT_EQ(grid.StrippedCellText(1, 2), "shown");
  grid.SetCells(1, 1, "<B>bold</B> text");
  EXPECT_EQ(grid.StrippedCellText(1, 1), "bold text");
}

// SaveEditCell remembers cell 1,1's text "1,1" before it is overwritten, and RestoreEditText
// writes that text back over "typed".
TEST(CellHooks, RestoreEditTextPutsTheRememberedTextBack) {
  TProStringGrid grid;
  Fill(grid, 4, 4);
  grid.SetCol(1);
  grid.SetRow(1);
  grid.SaveEditCell(1, 1);
  grid.SetCells(1, 1, "typed");
  grid.RestoreEditText();
  EXPECT_EQ(grid.Cells(1, 1), "1,1");
}

// Without a handler, FormatCellText leaves the text alone. Once OnGetFloatFormat is set, the
// default turns "1.5" into "1.50" and "7" into "7.00". The handler's "%.1f" for row 2 gives "7.0",
// and clearing isFloat for column 2 leaves "1.5" unchanged. Non-numbers and the empty text pass
// through.
TEST(CellHooks, NumbersAreFormattedForDisplayWhileTheFormatEventDecides) {
  TProStringGrid grid;
  Fill(grid, 3, 3);
  QString text = "1.5";
  grid.FormatCellText(1, 1, text);
  EXPECT_EQ(text, "1.5") << "FloatFormat alone leaves the shown text";

  std::vector<std::pair<int, int>> asked;
  grid.OnGetFloatFormat = [&](QObject*, int col, int row, bool& isFloat, QString& format) {
    asked.emplace_back(col, row);
    if (col == 2) isFloat = false;
    if (row == 2) format = "%.1f";
  };
  struct Case {
    int col, row;
    QString text, shown;
  };
  const std::vector<Case> cases = {
      {1, 1, "1.5", "1.50"}, {1, 1, "7", "7.00"}, {1, 2, "7", "7.0"},
      {2, 1, "1.5", "1.5"},  {1, 1, "abc", "abc"}, {1, 1, "", ""},
  };
  for (const Case& c : cases) {
    QString shown = c.text;
    grid.FormatCellText(c.col, c.row, shown);
    EXPECT_EQ(shown, c.shown) << c.text.toStdString() << " at " << c.col << "," << c.row;
  }
  // The first cell the handler is asked about is 1,1, the first case in the table.
  EXPECT_EQ(asked.front(), std::make_pair(1, 1));

  // A "%d" format cannot take the number, so FormatCellText keeps the text "3" as it was.
  grid.OnGetFloatFormat = [](QObject*, int, int, bool&, QString& format) { format = "%d"; };
  text = "3";
  grid.FormatCellText(1, 1, text);
  EXPECT_EQ(text, "3") << "a format that cannot take the number shows the text";
}

// Both copy flags start on. With an empty handler the default two-decimal format applies, so "2"
// copies as "2.00" while CopyDisplayedText is on and as "2" once it is off. With CopyWithTags off,
// the tags are stripped.
TEST(CellHooks, CopyTextIsTheShownOrTheStoredTextWithOrWithoutTags) {
  TProStringGrid grid;
  Fill(grid, 4, 4);
  EXPECT_TRUE(grid.CopyDisplayedText());
  EXPECT_TRUE(grid.CopyWithTags());
  grid.OnGetFloatFormat = [](QObject*, int, int, bool&, QString&) {};
  grid.SetCells(1, 1, "2");
  QString text;
  grid.GetCopyText(1, 1, text);
  EXPECT_EQ(text, "2.00");
  grid.SetCopyDisplayedText(false);
  grid.GetCopyText(1, 1, text);
  EXPECT_EQ(text, "2");

  grid.SetCells(2, 2, "<B>x</B>");
  grid.GetCopyText(2, 2, text);
  EXPECT_EQ(text, "<B>x</B>");
  grid.SetCopyWithTags(false);
  grid.GetCopyText(2, 2, text);
  EXPECT_EQ(text, "x");

  // An empty check-box cell copies its state as "N" or "Y" from CellBoolean. Once the cell has
  // text, the text is copied instead.
  grid.SetCells(3, 3, "");
  TCellGraphic* box = grid.CreateCellGraphic(3, 3);
  box->CellType = TCellType::ctCheckBox;
  grid.GetCopyText(3, 3, text);
  EXPECT_EQ(text, "N") << "an empty check-box cell copies its state";
  box->CellBoolean = true;
  grid.GetCopyText(3, 3, text);
  EXPECT_EQ(text, "Y");
  grid.SetCells(3, 3, "label");
  grid.GetCopyText(3, 3, text);
  EXPECT_EQ(text, "label");
}

// SetStoredCell writes to real cell 2,1 inside the merged range. Cells(1,1) and GetStoredCell(1,1)
// still return the untouched "1,1".
TEST(CellHooks, StoredCellsAreWrittenStraightIntoTheStore) {
  TProStringGrid grid;
  Fill(grid, 4, 4);
  grid.MergeCells(1, 1, 2, 1);
  grid.SetStoredCell(2, 1, "raw");
  EXPECT_EQ(grid.GetCellsRaw(2, 1), "raw");
  EXPECT_EQ(grid.Cells(1, 1), "1,1") << "no merging on the way";
  EXPECT_EQ(grid.GetStoredCell(1, 1), "1,1");
}

// Asking CellControl does not create cell properties; CellProperties does. The graphic rectangle
// is empty both without a graphic and before the cell is painted.
TEST(CellHooks, TheCellsControlAndTheGraphicRectangle) {
  TProStringGrid grid;
  Fill(grid, 4, 4);
  EXPECT_EQ(grid.CellControl(1, 1), nullptr);
  EXPECT_FALSE(grid.HasCellProperties(1, 1)) << "asking creates nothing";
  QLabel label;
  grid.CellProperties(1, 1)->Control = &label;
  EXPECT_EQ(grid.CellControl(1, 1), &label);
  EXPECT_TRUE(grid.GetCellGraphicRect(2, 2).IsEmpty()) << "no graphic";
  grid.CreateCellGraphic(2, 2)->CellType = TCellType::ctComment;
  EXPECT_TRUE(grid.GetCellGraphicRect(2, 2).IsEmpty()) << "not painted yet";
}

// CellToRich turns each RTF paragraph into a line of the editor. RichToCell writes RTF back,
// keeping the bold run, and RtfToPlainText reads its line break as "\r\n".
TEST(CellHooks, RichTextGoesIntoAnEditorAndComesBackAsRichText) {
  TProStringGrid grid;
  Fill(grid, 3, 3);
  QTextEdit editor;
  grid.SetCells(1, 1, R"({\rtf1\ansi {\b Bold} plain\par next\par})");
  grid.CellToRich(1, 1, editor);
  EXPECT_EQ(editor.toPlainText(), "Bold plain\nnext");
  editor.moveCursor(QTextCursor::End);
  editor.insertPlainText(" more");
  QString rtf;
  grid.RichToCell(editor, rtf);
  EXPECT_TRUE(rtf.startsWith("{\\rtf1"));
  EXPECT_EQ(RtfToPlainText(rtf), "Bold plain\r\nnext more");
  EXPECT_TRUE(rtf.contains("\\b ")) << "the formatting travels";

  grid.SetCells(2, 2, "");
  grid.CellToRich(2, 2, editor);
  EXPECT_TRUE(editor.toPlainText().isEmpty()) << "an empty cell empties the editor";
}

// Editing is switched on and the tagged cell 2,2 is made current. The ASSERT stops the test if the
// grid cannot be shown with focus.
class CellHooksEdit : public testing::Test {
 protected:
  void SetUp() override {
    Fill(grid, 4, 4);
    grid.SetOptions(grid.Options().With(TGridOption::goEditing, true));
    grid.SetCells(2, 2, "<B>bold</B> text");
    grid.SetCol(2);
    grid.SetRow(2);
    ASSERT_TRUE(gridtest::ShowFocused(grid));
  }
  ProbeGrid grid;
};

// By default the in-place editor shows the cell without tags; after SetEditWithTags(true) it shows
// the raw text. The cell is set again before the editor reopens so that it holds the tagged text.
// The editor starts top-aligned and follows SetVAlignment while it is open.
TEST_F(CellHooksEdit, TheEditorShowsTheTextWithoutTagsUnlessEditWithTags) {
  grid.ShowEditor();
  ASSERT_NE(grid.InplaceEditor(), nullptr);
  EXPECT_EQ(grid.InplaceEditor()->text(), "bold text");
  grid.HideEditor();
  grid.SetCells(2, 2, "<B>bold</B> text");
  grid.SetEditWithTags(true);
  grid.ShowEditor();
  EXPECT_EQ(grid.InplaceEditor()->text(), "<B>bold</B> text");
  EXPECT_TRUE(grid.InplaceEditor()->alignment() & Qt::AlignTop);
  grid.SetVAlignment(TVAlignment::vtaCenter);
  EXPECT_EQ(grid.GetEditText(2, 2), "<B>bold</B> text");
  EXPECT_TRUE(grid.InplaceEditor()->alignment() & Qt::AlignVCenter) << "the editor follows the cell";
}

// SaveEditCell marks an edit as pending. EditDone then stores the typed text and hides the editor,
// and afterwards ValidateEdit no longer calls OnCellValidate. A second EditDone with nothing
// pending leaves the editor open.
TEST_F(CellHooksEdit, EditDoneEndsAPendingEditAndEditingDoneTellsTheOwner) {
  int validations = 0;
  grid.OnCellValidate = [&](QObject*, int, int, QString&, bool&) { ++validations; };
  grid.SaveEditCell(2, 2);
  grid.ShowEditor();
  grid.InplaceEditor()->selectAll();
  QTest::keyClicks(grid.InplaceEditor(), "changed");
  grid.EditDone();
  EXPECT_FALSE(grid.InplaceEditor()->isVisible());
  EXPECT_EQ(grid.Cells(2, 2), "changed");
  EXPECT_TRUE(grid.ValidateEdit("changed"));
  EXPECT_EQ(validations, 0) << "nothing is pending any more";

  grid.ShowEditor();
  grid.EditDone();
  EXPECT_TRUE(grid.InplaceEditor()->isVisible()) << "without a pending edit nothing happens";

  // EditingDone without a handler does nothing. With one, it is called once, with the grid as
  // sender.
  int done = 0;
  grid.EditingDone();
  grid.OnEditingDone = [&](QObject* sender) {
    EXPECT_EQ(sender, &grid);
    ++done;
  };
  grid.EditingDone();
  EXPECT_EQ(done, 1);
}

// Without OnEllipsClick the text comes back unchanged. The handler receives the current column and
// row, 3 and 2, and may rewrite the text.
TEST(CellHooks, TheEllipsisButtonHandsItsTextToTheEvent) {
  TProStringGrid grid;
  Fill(grid, 4, 4);
  grid.SetCol(3);
  grid.SetRow(2);
  QString result;
  grid.EllipsClick("file.txt", result);
  EXPECT_EQ(result, "file.txt");
  grid.OnEllipsClick = [](QObject*, int col, int row, QString& text) {
    text = QString("%1 at %2,%3").arg(text).arg(col).arg(row);
  };
  grid.EllipsClick("file.txt", result);
  EXPECT_EQ(result, "file.txt at 3,2");
}

// Releasing a paging, arrow, Insert or Delete key clears SearchText, while A, Home and Return keep
// it. A real key release sent through Qt reaches the same path.
TEST(CellHooks, ReleasingAMovingKeyClearsTheIncrementalSearch) {
  ProbeGrid grid;
  Fill(grid, 4, 4);
  const std::vector<int> clearing = {Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_End,    Qt::Key_Left,  Qt::Key_Right,
                                     Qt::Key_Up,     Qt::Key_Down,     Qt::Key_Insert, Qt::Key_Delete};
  for (int key : clearing) {
    grid.SearchText() = "abc";
    grid.KeyUp(key, {});
    EXPECT_TRUE(grid.SearchText().isEmpty()) << key;
  }
  for (int key : {int(Qt::Key_A), int(Qt::Key_Home), int(Qt::Key_Return)}) {
    grid.SearchText() = "abc";
    grid.KeyUp(key, {});
    EXPECT_EQ(grid.SearchText(), "abc") << key;
  }
  grid.SearchText() = "abc";
  QTest::keyRelease(&grid, Qt::Key_Down);
  EXPECT_TRUE(grid.SearchText().isEmpty()) << "through the window's key release";
}

// Both the number and the text are fixed constants and are compared exactly.
TEST(CellHooks, VersionNumberAndText) {
  TProStringGrid grid;
  EXPECT_EQ(grid.GetVersionNr(), 0x02040004);
  EXPECT_EQ(grid.GetVersionString(), "Jan, 2003 2.4.0.4");
}

}  // namespace
}  // namespace grid
