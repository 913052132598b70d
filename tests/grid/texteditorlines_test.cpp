// The grid's text editor as a window of lines: a cell's line breaks show as
// lines while it is edited and come back as CR LF, the grid's WordWrap
// wraps the editor's lines, and an edit mask keeps the editor on one line
// with its own selection and advance rules.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <vector>

#include "grid/prostringgrid.h"
#include "platform/ui/inplaceedit.h"
#include "progridprobe.h"

namespace grid {
namespace {

using platform::ui::TGridOption;
using platform::ui::TInplaceEdit;

// A grid that gives every cell the same edit mask.
class MaskedGrid : public gridtest::ProbeGrid {
 public:
  // Read whenever an editor opens for a cell. Clearing it makes editors opened afterwards
  // unmasked, as the masked-cell test shows.
  QString mask;

 protected:
  // Ignores the column and row, so every cell has the same mask.
  QString GetEditMask(int, int) override { return mask; }
};

// A shown, focused 4 x 5 grid whose cell (1, 2) is current and editable.
class TextEditorLines : public testing::Test {
 protected:
  void SetUp() override {
    gridtest::Fill(grid, 4, 5);
    // goEditing must be on, or neither F2 nor a typed character opens the editor.
    grid.SetOptions(grid.Options().With(TGridOption::goEditing, true));
    grid.SetCol(1);
    grid.SetRow(2);
    // The key clicks go to the focused widget, so the test stops here if the grid cannot be shown
    // with focus.
    ASSERT_TRUE(gridtest::ShowFocused(grid));
  }
  // F2 opens the editor over the current cell.
  TInplaceEdit* Open() {
    QTest::keyClick(&grid, Qt::Key_F2);
    TInplaceEdit* editor = grid.InplaceEditor();
    // A failure here is recorded but the pointer is still returned, and it may be null.
    EXPECT_TRUE(editor && editor->isVisible() && editor->hasFocus());
    return editor;
  }
  // A character typed on the grid opens the editor with it.
  TInplaceEdit* StartByTyping(char first) {
    QTest::keyClick(&grid, first);
    TInplaceEdit* editor = grid.InplaceEditor();
    EXPECT_TRUE(editor && editor->isVisible() && editor->hasFocus());
    return editor;
  }

  MaskedGrid grid;
};

TEST_F(TextEditorLines, ACellsLineBreaksAreLinesOfTheEditorAndComeBackAsCrLf) {
  grid.SetCells(1, 2, "ab\r\ncd");
  TInplaceEdit* editor = Open();
  EXPECT_TRUE(editor->Style().MultiLine);
  // In "ab\r\ncd" the characters a, b, CR, LF, c and d are at 0 to 5, so the end is 6 and the
  // second line starts at 4.
  EXPECT_EQ(editor->text(), "ab\r\ncd");
  editor->setCursorPosition(6);
  EXPECT_EQ(editor->cursorPosition(), 6) << "a line break counts as CR and LF";
  QTest::keyClick(editor, Qt::Key_Home);
  EXPECT_EQ(editor->cursorPosition(), 4) << "Home goes to the start of the caret's line";
  QTest::keyClick(editor, 'x');
  // Typing at position 4 updates the cell while the editor is still open.
  EXPECT_EQ(grid.Cells(1, 2), "ab\r\nxcd");
  // Positions 1 to 4 cover b, CR, LF and x, so the selection starts at 1 and holds four
  // characters.
  editor->setSelection(1, 4);
  EXPECT_EQ(editor->selectedText(), "b\r\nx");
  EXPECT_EQ(editor->selectionStart(), 1);
}

TEST_F(TextEditorLines, UpWalksTheEditorsLinesBeforeItLeavesForTheRowAbove) {
  grid.SetCells(1, 2, "first\r\nsecond");
  TInplaceEdit* editor = Open();
  editor->setCursorPosition(static_cast<int>(editor->text().size()));
  QTest::keyClick(editor, Qt::Key_Up);
  EXPECT_EQ(grid.Row(), 2) << "the caret was on the second line";
  EXPECT_TRUE(editor->isVisible());
  // The first Up only moves the caret to the first line and leaves the editor open on row 2.
  EXPECT_TRUE(editor->CaretOnFirstLine());
  QTest::keyClick(editor, Qt::Key_Up);
  EXPECT_EQ(grid.Row(), 1);
  EXPECT_EQ(grid.Cells(1, 2), "first\r\nsecond");
}

TEST_F(TextEditorLines, TheGridsWordWrapWrapsTheEditorsLines) {
  const QString longText = QStringLiteral("many words that cannot fit into one narrow cell");
  for (const bool wrap : {false, true}) {
    SCOPED_TRACE(wrap);
    grid.SetWordWrap(wrap);
    grid.SetCells(1, 2, longText);
    TInplaceEdit* editor = Open();
    EXPECT_EQ(editor->Style().WordWrap, wrap);
    editor->setCursorPosition(static_cast<int>(longText.size()));
    EXPECT_EQ(editor->CaretOnFirstLine(), !wrap) << "without wrapping the line scrolls sideways";
    // Escape closes the editor, so the next pass opens a fresh one with the other WordWrap
    // setting.
    QTest::keyClick(editor, Qt::Key_Escape);
  }
}

TEST_F(TextEditorLines, WithWordWrapTheRowGrowsWhileTypingAndTheEditorWithIt) {
  grid.SetWordWrap(true);
  // Height must be on for the row to grow while text is typed.
  grid.SizeWhileTyping().Height = true;
  std::vector<int> sizedRows;
  grid.OnEndRowSize = [&sizedRows](QObject*, int row) { sizedRows.push_back(row); };
  grid.SetCells(1, 2, "");
  const int before = grid.RowHeights(2);
  TInplaceEdit* editor = Open();
  QTest::keyClicks(editor, "many words that cannot fit into one narrow cell");
  EXPECT_GT(grid.RowHeights(2), before);
  // The editor stays one pixel shorter than its row.
  EXPECT_EQ(editor->height(), grid.RowHeights(2) - 1) << "the editor follows its row";
  ASSERT_FALSE(sizedRows.empty());
  EXPECT_EQ(sizedRows.back(), 2);
}

TEST_F(TextEditorLines, SwitchingWordWrapWhileEditingKeepsTheEdit) {
  grid.SetCells(1, 2, "");
  TInplaceEdit* editor = Open();
  QTest::keyClicks(editor, "abc");
  editor->setCursorPosition(1);
  // WordWrap changes while the editor is open, yet its text, caret, focus and visibility must all
  // be kept.
  grid.SetWordWrap(true);
  EXPECT_TRUE(editor->Style().WordWrap);
  EXPECT_TRUE(editor->hasFocus());
  EXPECT_TRUE(editor->isVisible());
  EXPECT_EQ(editor->text(), "abc");
  EXPECT_EQ(editor->cursorPosition(), 1);
  QTest::keyClick(editor, 'x');
  EXPECT_EQ(grid.Cells(1, 2), "axbc");
}

TEST_F(TextEditorLines, TheLengthLimitCountsALineBreakAsTwoCharacters) {
  grid.SetMaxEditLength(4);
  grid.Navigation().LineFeedOnEnter = true;
  grid.SetCells(1, 2, "");
  TInplaceEdit* editor = Open();
  QTest::keyClicks(editor, "ab");
  // With LineFeedOnEnter, Ctrl+Return puts in a line break. "ab" plus CR LF reaches the limit of
  // 4, so the 'c' that follows is refused.
  QTest::keyClick(editor, Qt::Key_Return, Qt::ControlModifier);
  QTest::keyClick(editor, 'c');
  EXPECT_EQ(grid.Cells(1, 2), "ab\r\n");
  // Backspace removes the whole break, CR and LF, leaving "ab" and room for "cd".
  QTest::keyClick(editor, Qt::Key_Backspace);
  QTest::keyClicks(editor, "cd");
  QTest::keyClick(editor, Qt::Key_Return, Qt::ControlModifier);
  EXPECT_EQ(grid.Cells(1, 2), "abcd") << "no room for a line break";
}

TEST_F(TextEditorLines, PastedLinesKeepTheirBreaks) {
  grid.SetCells(1, 2, "");
  TInplaceEdit* editor = Open();
  QApplication::clipboard()->setText("one\ntwo\r\nthree");
  QTest::keySequence(editor, QKeySequence::Paste);
  // A bare LF in the pasted text is stored as CR LF, like the CR LF already there.
  EXPECT_EQ(grid.Cells(1, 2), "one\r\ntwo\r\nthree");
  EXPECT_EQ(editor->cursorPosition(), editor->text().size()) << "the caret after the pasted text";
}

TEST_F(TextEditorLines, APasteCountsItsLineBreaksAsTwoCharactersAgainstTheLimit) {
  grid.SetMaxEditLength(8);
  struct Case {
    const char* pasted;
    const char* cell;
  } cases[] = {{"abc\ndef", "abc\r\ndef"}, {"abcd\nefg", ""}, {"abcd\r\nefg", ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pasted);
    grid.SetCells(1, 2, "");
    TInplaceEdit* editor = Open();
    QApplication::clipboard()->setText(c.pasted);
    QTest::keySequence(editor, QKeySequence::Paste);
    EXPECT_EQ(grid.Cells(1, 2), c.cell);
    QTest::keyClick(editor, Qt::Key_Escape);
  }
}

TEST_F(TextEditorLines, AMaskedCellIsEditedOnOneLine) {
  grid.mask = "99:99;_";
  grid.Navigation().ImproveMaskSel = true;
  grid.SetCells(1, 2, "");
  // Typing '1' on the grid opens the editor with the mask and puts the 1 in.
  TInplaceEdit* editor = StartByTyping('1');
  EXPECT_FALSE(editor->Style().MultiLine && editor->Style().Mask.isEmpty());
  EXPECT_EQ(editor->EditMask(), "99:99;_");
  // 'a' is refused by the digit mask, and the ':' is part of the mask, so "12:34" results.
  QTest::keyClicks(editor, "2a34");
  EXPECT_EQ(grid.Cells(1, 2), "12:34") << "the mask takes digits only";
  grid.mask.clear();
  // Moving to another row makes the next editor ask for its mask again, and now gets none.
  grid.SetRow(3);
  EXPECT_TRUE(Open()->Style().Mask.isEmpty()) << "the next cell's editor has no mask";
}

struct AdvanceAutoCase {
  bool advanceAuto;
  const char* typed;
  bool advances;  // the last key moved on to the next cell
  const char* cell;
};

// With AdvanceAuto a key typed after the mask is full moves to the next cell, and the extra digit
// is dropped. A mask that is only filled, or not filled, keeps the editor on the cell.
TEST_F(TextEditorLines, AdvanceAutoMovesOnFromAFilledMask) {
  const AdvanceAutoCase cases[] = {
      {true, "12345", true, "12:34"},
      {true, "1234", false, "12:34"},   // filled, but no key typed past it
      {true, "123", false, "12:3"},     // not filled
      {false, "12345", false, "12:34"}, // the mask drops the extra digit
  };
  grid.mask = "99:99;_";
  grid.Navigation().ImproveMaskSel = true;
  grid.Navigation().AdvanceOnEnter = true;
  for (const AdvanceAutoCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.advanceAuto << " " << c.typed);
    grid.Navigation().AdvanceAuto = c.advanceAuto;
    // The cell is made current again each pass, since an earlier case may have moved on.
    grid.SetCol(1);
    grid.SetRow(2);
    grid.SetCells(1, 2, "");
    TInplaceEdit* editor = StartByTyping(c.typed[0]);
    QTest::keyClicks(editor, c.typed + 1);
    EXPECT_EQ(grid.Col() != 1 || grid.Row() != 2, c.advances);
    EXPECT_EQ(grid.Cells(1, 2), c.cell);
    // Escape is sent only while the editor is still open on column 1, since in the advancing case
    // the grid has already left that cell.
    if (editor->isVisible() && grid.Col() == 1) QTest::keyClick(editor, Qt::Key_Escape);
  }
}

struct MaskSelectionCase {
  bool improveMaskSel;
  const char* mask;
  const char* cell;  // after typing 5 on the grid over 12:34
};

TEST_F(TextEditorLines, ImproveMaskSelLetsTheFirstKeyReplaceTheMasksFirstCharacter) {
  // EditSelectAll is off, so the opening key does not replace the whole text. With ImproveMaskSel,
  // typing 5 over 12:34 replaces the first character and gives 52:34. Without it the caret sits
  // after a full mask and the 5 is dropped. With no mask the 5 is appended.
  const MaskSelectionCase cases[] = {
      {true, "99:99;_", "52:34"},
      {false, "99:99;_", "12:34"},  // the caret waits at the end of the mask
      {true, "", "12:345"},
  };
  grid.Navigation().EditSelectAll = false;
  for (const MaskSelectionCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.improveMaskSel << " " << c.mask);
    grid.Navigation().ImproveMaskSel = c.improveMaskSel;
    grid.mask = c.mask;
    grid.SetCells(1, 2, "12:34");
    TInplaceEdit* editor = StartByTyping('5');
    EXPECT_EQ(grid.Cells(1, 2), c.cell);
    QTest::keyClick(editor, Qt::Key_Escape);
  }
}

}  // namespace
}  // namespace grid
