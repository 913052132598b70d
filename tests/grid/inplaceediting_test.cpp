/*
 * Drives the grid's in-place editors with real key, mouse and wheel events and checks what reaches
 * the cells, which widget holds the focus and which owner events fire. The InplaceEditing fixture
 * shows a focused 4 by 5 grid with editing on and cell (1, 1) current. Its OnGetEditorType handler
 * returns the fixture's `kind` field, so a test picks an editor by setting `kind` before Open
 * sends F2. FocusedEditor treats a focus inside the text editor as the editor itself, and Type
 * sends characters outside ASCII as hand-made key events. Later sections cover validation, spin
 * editors, control lifetime, custom edit links, Unicode text and moving between cells.
 */
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QFontMetrics>
#include <QLineEdit>
#include <QKeyEvent>
#include <QTest>
#include <memory>
#include <utility>
#include <vector>

#include "grid/cellchecker.h"
#include "grid/editlink.h"
#include "grid/editorcontrols.h"
#include "grid/prostringgrid.h"
#include "platform/exception/exception.h"
#include "platform/ui/application.h"
#include "platform/ui/inplaceedit.h"
#include "platform/ui/messagebox.h"
#include "progridprobe.h"
#include "tests/grid/gridrender.h"

namespace grid {
namespace {

using gridtest::Fill;
using gridtest::ProbeGrid;
using platform::ui::TGridOption;

// A shown, focused 4 x 5 grid whose cell (1, 1) is current and edited with `kind`.
class InplaceEditing : public testing::Test {
 protected:
  // Editing is switched on before the cell is chosen and the grid shown. The editor-type handler
  // reads `kind` at every open, so a change to `kind` takes effect on the next F2.
  void SetUp() override {
    Fill(grid, 4, 5);
    grid.SetOptions(grid.Options().With(TGridOption::goEditing, true));
    grid.SetCol(1);
    grid.SetRow(1);
    grid.OnGetEditorType = [this](QObject*, int, int, TEditorType& editor) { editor = kind; };
    // Without a shown, focused grid no key would reach it, so the ASSERT ends the test here.
    ASSERT_TRUE(gridtest::ShowFocused(grid));
  }
  // Clears any message box hook a test installed, so it cannot catch messages in a later test.
  void TearDown() override { platform::ui::SetMessageBoxHook({}); }

  // F2 on the grid opens the editor of the current cell.
  QWidget* Open() {
    QTest::keyClick(&grid, Qt::Key_F2);
    return FocusedEditor();
  }
  // The widget with the focus; the text editor as a whole when the focus is in it.
  QWidget* FocusedEditor() const {
    QWidget* focus = QApplication::focusWidget();
    platform::ui::TInplaceEdit* text = grid.InplaceEditor();
    // When the focus is on a child inside the text editor, the editor itself is returned, so tests
    // can compare with grid.InplaceEditor(). Any other focus, the grid included, is returned as
    // is.
    return text && focus && text->isAncestorOf(focus) ? text : focus;
  }
  // The text of the text editor or of a line edit.
  static QString EditorText(QWidget* editor) {
    // The TInplaceEdit check comes first. A combo reports its current text rather than its line
    // edit's.
    if (auto* text = dynamic_cast<platform::ui::TInplaceEdit*>(editor)) return text->text();
    if (auto* line = qobject_cast<QLineEdit*>(editor)) return line->text();
    if (auto* combo = qobject_cast<QComboBox*>(editor)) return combo->currentText();
    // Marks the test failed but carries on with an empty string.
    ADD_FAILURE() << "no text editor";
    return {};
  }
  // Replaces the text of the focused editor by typing.
  static void TypeOver(QWidget* editor, const QString& text) {
    // Selecting everything first makes the typed text replace the old. An editor none of these
    // casts match just has the keys added.
    if (auto* inplace = dynamic_cast<platform::ui::TInplaceEdit*>(editor)) inplace->selectAll();
    if (auto* line = qobject_cast<QLineEdit*>(editor)) line->selectAll();
    if (auto* combo = qobject_cast<QComboBox*>(editor); combo && combo->lineEdit()) combo->lineEdit()->selectAll();
    Type(editor, text);
  }
  // Key presses carrying the characters, also those no key of the test keyboard has.
  static void Type(QWidget* editor, const QString& text) {
    for (const QChar c : text) {
      // ASCII characters go through keyClick, which needs a real key. Others go as a press and a
      // release with key code 0 that carry the character as text.
      if (c.unicode() < 0x80) {
        QTest::keyClick(editor, c.toLatin1());
        continue;
      }
      QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
      QCoreApplication::sendEvent(editor, &press);
      QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
      QCoreApplication::sendEvent(editor, &release);
    }
  }
  // False also when the grid has never created its text editor.
  bool TextEditorShown() { return grid.InplaceEditor() && grid.InplaceEditor()->isVisible(); }

  ProbeGrid grid;
  TEditorType kind = TEditorType::edNormal;
};

struct KindCase {
  TEditorType kind;
  QString start;       // the cell before the edit
  QString typed;       // typed over the editor's text
  QString committed;   // the cell after Enter
};

TEST_F(InplaceEditing, EveryKindCommitsWithEnterAndCancelsWithEsc) {
  // Numeric kinds drop letters, the positive kind drops the minus sign, and the case kinds
  // convert. The float spin shows two decimals. The unit, date and time kinds type nothing, so
  // Enter must give back the start text unchanged.
  const KindCase cases[] = {
      {TEditorType::edNormal, "old", "ab", "ab"},
      {TEditorType::edNumeric, "1", "1a2", "12"},
      {TEditorType::edPositiveNumeric, "1", "-5", "5"},
      {TEditorType::edFloat, "1", "2.5x", "2.5"},
      {TEditorType::edCapital, "", "ab", "AB"},
      {TEditorType::edUpperCase, "", "ab", "AB"},
      {TEditorType::edLowerCase, "", "AB", "ab"},
      {TEditorType::edMixedCase, "", "jan NOWAK", "Jan Nowak"},
      {TEditorType::edPassword, "", "pw", "pw"},
      {TEditorType::edSpinEdit, "5", "42", "42"},
      {TEditorType::edFloatSpinEdit, "1", "2.5", "2.50"},
      {TEditorType::edTimeSpinEdit, "", "10:15:30", "10:15:30"},
      {TEditorType::edComboEdit, "", "gamma", "gamma"},
      {TEditorType::edEditBtn, "", "xy", "xy"},
      {TEditorType::edNumericEditBtn, "", "1x2", "12"},
      {TEditorType::edFloatEditBtn, "", "1.5x", "1.5"},
      {TEditorType::edUnitEditBtn, "12 mm", "", "12 mm"},
      {TEditorType::edUniEdit, "", QString::fromUtf8("zażółć"), QString::fromUtf8("zażółć")},
      {TEditorType::edUniComboEdit, "", QString::fromUtf8("Ωμέγα"), QString::fromUtf8("Ωμέγα")},
      {TEditorType::edDateSpinEdit, EditorDateText(45000), "", EditorDateText(45000)},
      {TEditorType::edDateEdit, EditorDateText(45000), "", EditorDateText(45000)},
      {TEditorType::edDateEditUpDown, EditorDateText(45000), "", EditorDateText(45000)},
      {TEditorType::edTimeEdit, "10:15:30", "", "10:15:30"},
  };
  for (const KindCase& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    kind = c.kind;
    // Each kind runs twice from a freshly set start text: once committed with Enter and once
    // cancelled with Esc.
    for (const bool commit : {true, false}) {
      grid.SetCells(1, 1, c.start);
      QWidget* editor = Open();
      // If no editor took the focus, the keys below would go to the grid itself, so the case stops
      // here.
      ASSERT_NE(editor, &grid) << "an editor took the focus";
      TypeOver(editor, c.typed);
      QTest::keyClick(editor, commit ? Qt::Key_Return : Qt::Key_Escape);
      // The Unicode kinds store their text as a Unicode cell.
      EXPECT_EQ(grid.UnicodeCellText(1, 1), commit ? c.committed : c.start) << (commit ? "Enter" : "Esc");
      EXPECT_FALSE(editor->isVisible());
      EXPECT_FALSE(grid.EditorShown());
      EXPECT_TRUE(grid.hasFocus()) << "the grid has the focus back";
      EXPECT_EQ(grid.Col(), 1) << "without AdvanceOnEnter the cell stays";
    }
  }
}

TEST_F(InplaceEditing, TheCharacterThatStartsAnEditReachesTheEditor) {
  // A character typed on the grid must start the edit and replace the cell's text. TypedStartChar
  // is expected to be cleared once the edit is committed.
  for (const TEditorType k : {TEditorType::edNormal, TEditorType::edSpinEdit, TEditorType::edEditBtn,
                              TEditorType::edUniEdit, TEditorType::edComboEdit, TEditorType::edUniComboEdit}) {
    SCOPED_TRACE(static_cast<int>(k));
    kind = k;
    grid.SetCells(1, 1, "5");
    // The previous commit should leave the focus on the grid; setting it again makes sure the
    // character goes to the grid.
    grid.setFocus();
    QTest::keyClicks(&grid, "7");
    QWidget* editor = FocusedEditor();
    ASSERT_NE(editor, &grid);
    EXPECT_EQ(EditorText(editor), "7") << "the typed character replaces the text";
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(grid.UnicodeCellText(1, 1), "7");
    EXPECT_TRUE(grid.TypedStartChar().isNull());
  }
}

TEST_F(InplaceEditing, EnterInAControlAdvancesWithTheNavigationOption) {
  // With AdvanceOnEnter, Enter in the spin editor commits, moves one column right and reopens the
  // spin editor in the new cell.
  kind = TEditorType::edSpinEdit;
  grid.Navigation().AdvanceOnEnter = true;
  QWidget* spin = Open();
  TypeOver(spin, "9");
  QTest::keyClick(spin, Qt::Key_Return);
  EXPECT_EQ(grid.Cells(1, 1), "9");
  EXPECT_EQ(grid.Col(), 2);
  EXPECT_EQ(grid.Row(), 1);
  EXPECT_TRUE(grid.EditorShown()) << "the next cell is edited at once";
  EXPECT_EQ(grid.ShownEditorControl(), static_cast<QWidget*>(&grid.SpinEdit()));
}

TEST_F(InplaceEditing, EnterInTheTextEditorAdvancesWithTheNavigationOption) {
  for (const bool advance : {true, false}) {
    SCOPED_TRACE(advance);
    grid.Navigation().AdvanceOnEnter = advance;
    // The first round moves to column 2, so each round starts again from column 1.
    grid.SetCol(1);
    QWidget* editor = Open();
    TypeOver(editor, advance ? "9" : "8");
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(grid.Cells(1, 1), advance ? "9" : "8");
    EXPECT_EQ(grid.Col(), advance ? 2 : 1);
    EXPECT_EQ(grid.Row(), 1);
    EXPECT_EQ(TextEditorShown(), advance) << "the next cell is edited at once";
    // An editor left open by advancing is cancelled, so the next round starts from the grid.
    if (TextEditorShown()) QTest::keyClick(grid.InplaceEditor(), Qt::Key_Escape);
  }
}

TEST_F(InplaceEditing, CaretPositioningPutsTheCaretUnderTheMouse) {
  struct Case {
    TEditorType kind;
    bool positioning;
  } cases[] = {{TEditorType::edNormal, true},    {TEditorType::edNormal, false},
               {TEditorType::edComboEdit, true}, {TEditorType::edComboEdit, false}};
  const QString text = "abcdefgh";
  for (const Case& c : cases) {
    // The trace encodes the kind times ten plus the positioning switch.
    SCOPED_TRACE(static_cast<int>(c.kind) * 10 + c.positioning);
    kind = c.kind;
    grid.MouseActions().CaretPositioning = c.positioning;
    grid.SetCells(1, 1, text);
    // A 200-pixel column keeps the whole text visible, so the click lands on a character.
    grid.SetColWidths(1, 200);
    // A click on the current cell's fourth character opens the editor.
    const TRect cell = grid.CellRect(1, 1);
    // Four pixels in from the cell's left edge plus the width of "abc" reaches the fourth
    // character, halfway down the cell. The caret may land anywhere from 2 to 4, which absorbs the
    // editor's own margins.
    const QPoint at(cell.Left + 4 + QFontMetrics(grid.font()).horizontalAdvance("abc"), (cell.Top + cell.Bottom) / 2);
    // The global cursor is moved to the click point as well as clicking there.
    QCursor::setPos(grid.viewport()->mapToGlobal(at));
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, at);
    QWidget* editor = FocusedEditor();
    int caret = -1;
    if (auto* inplace = dynamic_cast<platform::ui::TInplaceEdit*>(editor)) caret = inplace->cursorPosition();
    if (auto* combo = qobject_cast<QComboBox*>(editor); combo && combo->lineEdit())
      caret = combo->lineEdit()->cursorPosition();
    if (c.positioning) {
      EXPECT_GE(caret, 2);
      EXPECT_LE(caret, 4);
    } else {
      EXPECT_EQ(caret, text.size()) << "the caret at the end";
    }
    QTest::keyClick(editor, Qt::Key_Escape);
  }
}

TEST_F(InplaceEditing, TheTextEditorLooksLikeItsCellAndCoversAMergedBlock) {
  constexpr platform::ui::TColor kCellColor = 0x00336699, kTextColor = 0x00102030;
  constexpr platform::ui::TColor kSelectionColor = 0x00224466, kSelectionTextColor = 0x00EEDDCC;
  // Only cell (1, 1) gets the custom colours and a bold font, so the editor must take them from
  // its own cell and not from the grid's defaults.
  grid.OnGetCellColor = [](QObject*, int row, int col, platform::ui::TGridDrawState, TBrush& brush, TFont& font) {
    if (row != 1 || col != 1) return;
    brush.Color = kCellColor;
    font.Color = kTextColor;
    font.Style = {platform::ui::TFontStyle::fsBold};
  };
  grid.SetSelectionColor(kSelectionColor);
  grid.SetSelectionTextColor(kSelectionTextColor);
  // The editor must cover the whole 2 by 2 merged block that starts at (1, 1), not just one cell.
  grid.MergeCells(1, 1, 2, 2);
  // The current cell is painted selected while the grid shows its selection.
  for (const bool showSelection : {false, true}) {
    SCOPED_TRACE(showSelection);
    grid.SetShowSelection(showSelection);
    QWidget* editor = Open();
    ASSERT_EQ(editor, grid.InplaceEditor());
    // The base and text colours follow the selection colours while the selection is shown, and the
    // cell's own colours otherwise.
    EXPECT_EQ(editor->palette().color(QPalette::Base),
              platform::ui::ToQColor(showSelection ? kSelectionColor : kCellColor));
    EXPECT_EQ(editor->palette().color(QPalette::Text),
              platform::ui::ToQColor(showSelection ? kSelectionTextColor : kTextColor));
    EXPECT_TRUE(editor->font().bold());
    const TRect block = grid.MergedCellRect(1, 1);
    // The editor spans the merged block less one pixel each way, leaving the grid lines visible.
    EXPECT_EQ(editor->geometry(), QRect(block.Left, block.Top, block.Width() - 1, block.Height() - 1));
    QTest::keyClick(editor, Qt::Key_Escape);
  }
}

TEST_F(InplaceEditing, ADatePickerStaysInsideItsCellAndIsNeverStretched) {
  kind = TEditorType::edDateEdit;
  grid.SetCells(1, 1, "");
  // The picker's own preferred height is the reference for both row heights tried below.
  const int natural = grid.DatePicker().sizeHint().height();
  for (const int rowHeight : {natural / 2, natural * 3}) {
    SCOPED_TRACE(rowHeight);
    grid.SetRowHeights(1, rowHeight);
    QWidget* picker = Open();
    ASSERT_EQ(picker, &grid.DatePicker());
    const TRect cell = grid.CellRect(1, 1);
    EXPECT_EQ(picker->y(), cell.Top);
    // The picker starts at the cell's top and is as tall as the cell less one pixel, but never
    // taller than its natural height, so a tall row does not stretch it.
    EXPECT_EQ(picker->height(), std::min(cell.Height() - 1, natural));
    QTest::keyClick(picker, Qt::Key_Escape);
  }
}

// The date kinds leave the cell empty while their check box is off: an empty
// cell opens unchecked, Space or a click on the box toggles it, a changed
// date checks it. The time kind has no box.
TEST_F(InplaceEditing, TheDatePickersCheckBoxDecidesWhetherTheCellGetsADate) {
  // A marker in the key list that stands for a mouse click on the check box, not a key.
  constexpr int kClickBox = -1;
  // The text a newly checked box puts into an empty cell.
  const QString today = EditorDateText(platform::ui::FromQDate(QDate::currentDate()));
  const QString date = EditorDateText(45000);
  struct Case {
    const char* name;
    TEditorType kind;
    QString start;
    std::vector<int> keys;
    QString committed;  // "?" for any date
  };
  const Case cases[] = {
      {"empty cell, Enter", TEditorType::edDateEdit, "", {Qt::Key_Return}, ""},
      {"empty cell, up-down, Enter", TEditorType::edDateEditUpDown, "", {Qt::Key_Return}, ""},
      {"date unchecked by Space", TEditorType::edDateEdit, date, {Qt::Key_Space, Qt::Key_Return}, ""},
      {"date unchecked by a click", TEditorType::edDateEditUpDown, date, {kClickBox, Qt::Key_Return}, ""},
      {"empty cell checked by Space", TEditorType::edDateEdit, "", {Qt::Key_Space, Qt::Key_Return}, today},
      {"empty cell, a stepped date checks it", TEditorType::edDateEditUpDown, "", {Qt::Key_Up, Qt::Key_Return}, "?"},
      {"Esc after unchecking keeps the date", TEditorType::edDateEdit, date, {Qt::Key_Space, Qt::Key_Escape}, date},
      {"time has no box", TEditorType::edTimeEdit, "10:15:30", {Qt::Key_Space, Qt::Key_Return}, "10:15:30"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    kind = c.kind;
    grid.SetCells(1, 1, c.start);
    QWidget* editor = Open();
    ASSERT_EQ(editor, &grid.DatePicker());
    // The check box is shown for every kind except the time kind.
    EXPECT_EQ(grid.DatePicker().CheckBox()->isVisible(), c.kind != TEditorType::edTimeEdit);
    for (const int key : c.keys) {
      if (key == kClickBox) QTest::mouseClick(grid.DatePicker().CheckBox(), Qt::LeftButton);
      else QTest::keyClick(editor, static_cast<Qt::Key>(key));
    }
    EXPECT_FALSE(grid.EditorShown());
    // "?" accepts any non-empty date, because the stepped date depends on today's date.
    if (c.committed == "?") EXPECT_FALSE(grid.Cells(1, 1).isEmpty());
    else EXPECT_EQ(grid.Cells(1, 1), c.committed);
  }
}

TEST_F(InplaceEditing, KindsWithoutAnEditorShowNothing) {
  // These kinds open nothing, so F2 leaves the focus on the grid and no editor shown.
  for (const TEditorType k : {TEditorType::edDataCheckBox, TEditorType::edCustom}) {
    kind = k;
    Open();
    EXPECT_FALSE(grid.EditorShown());
    EXPECT_FALSE(TextEditorShown());
    EXPECT_TRUE(grid.hasFocus());
  }
}

TEST_F(InplaceEditing, CheckBoxAndButtonNeverChangeTheCell) {
  for (const TEditorType k : {TEditorType::edCheckBox, TEditorType::edButton}) {
    kind = k;
    grid.SetCells(1, 1, "caption");
    QWidget* editor = Open();
    auto* button = qobject_cast<QAbstractButton*>(editor);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), "caption");
    // Space would toggle or press the control, yet the cell keeps its caption.
    QTest::keyClick(editor, Qt::Key_Space);
    grid.setFocus();  // the focus leaving ends the edit
    EXPECT_FALSE(grid.EditorShown());
    EXPECT_EQ(grid.Cells(1, 1), "caption");
  }
}

TEST_F(InplaceEditing, CheckBoxAndButtonHandTheNavigationKeysBack) {
  struct Case {
    TEditorType kind;
    Qt::Key key;
    bool leaves;
    int row;  // the current row afterwards
  } cases[] = {
      {TEditorType::edCheckBox, Qt::Key_Home, false, 2}, {TEditorType::edCheckBox, Qt::Key_End, true, 2},
      {TEditorType::edCheckBox, Qt::Key_Down, true, 3},  {TEditorType::edButton, Qt::Key_Down, true, 3},
      {TEditorType::edButton, Qt::Key_Escape, true, 2},
  };
  // Home on a check box keeps the edit going. End, Down and Esc end it, and Down also moves from
  // row 2 to row 3.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    kind = c.kind;
    grid.SetRow(2);
    QWidget* editor = Open();
    QTest::keyClick(editor, c.key);
    EXPECT_EQ(grid.EditorShown(), !c.leaves);
    EXPECT_EQ(grid.Row(), c.row);
    // Moving the focus back to the grid ends any edit still open before the next case.
    grid.setFocus();
  }
}

// A grid that notes each key its key-down sees, with the cell's text then.
class KeyWatchingGrid : public ProbeGrid {
 public:
  std::vector<std::pair<int, QString>> keysDown;

 protected:
  void KeyDown(int& key, TShiftState shift) override {
    keysDown.emplace_back(key, Cells(1, 1));
    ProbeGrid::KeyDown(key, shift);
  }
};

TEST(InplaceEditingButton, EscHidesTheButtonRestoresTheCellAndReachesTheGrid) {
  // Built outside the fixture because the grid must be this watching subclass.
  KeyWatchingGrid grid;
  Fill(grid, 4, 5);
  grid.SetOptions(grid.Options().With(TGridOption::goEditing, true));
  grid.SetCol(1);
  grid.SetRow(1);
  grid.OnGetEditorType = [](QObject*, int, int, TEditorType& editor) { editor = TEditorType::edButton; };
  ASSERT_TRUE(gridtest::ShowFocused(grid));
  grid.SetCells(1, 1, "caption");
  QTest::keyClick(&grid, Qt::Key_F2);
  auto* button = qobject_cast<QPushButton*>(grid.ShownEditorControl());
  ASSERT_NE(button, nullptr);
  // The cell changes while the button is shown, so Esc must bring back the caption saved when the
  // edit opened.
  grid.SetCells(1, 1, "changed meanwhile");
  // Keys from opening the editor are dropped, so only the Esc is counted.
  grid.keysDown.clear();

  QTest::keyClick(button, Qt::Key_Escape);
  EXPECT_FALSE(button->isVisible());
  EXPECT_FALSE(button->isEnabled());
  EXPECT_FALSE(grid.EditorShown());
  EXPECT_TRUE(grid.hasFocus());
  EXPECT_EQ(grid.Cells(1, 1), "caption");
  // The grid's key-down sees the Esc once, after the text went back.
  ASSERT_EQ(grid.keysDown.size(), 1u);
  EXPECT_EQ(grid.keysDown[0].first, Qt::Key_Escape);
  EXPECT_EQ(grid.keysDown[0].second, "caption");
}

TEST_F(InplaceEditing, AListComboFallsBackToTheFirstItemAndWritesOnlyWhileShown) {
  kind = TEditorType::edComboList;
  // A cell text matching no item selects the first item. SetDefaultComboIndex then picks another
  // fallback item.
  grid.Combobox().addItems({"alpha", "beta", "gamma"});
  grid.SetCells(1, 1, "none of them");
  QWidget* combo = Open();
  EXPECT_EQ(grid.Combobox().currentText(), "alpha");
  QTest::keyClick(combo, Qt::Key_Down);
  QTest::keyClick(combo, Qt::Key_Return);
  EXPECT_EQ(grid.Cells(1, 1), "beta");

  grid.SetDefaultComboIndex(2);
  grid.SetCells(1, 1, "none of them");
  Open();
  EXPECT_EQ(grid.Combobox().currentText(), "gamma");
}

TEST_F(InplaceEditing, BothCombosStepByTheWheelTellTheOwnerAndCompleteTypedText) {
  // Each case pairs a list kind and an edit kind that share one combo control, held by reference.
  struct Case {
    const char* name;
    TEditorType list, edit;
    TPSGComboBox& combo;
  } cases[] = {{"combo", TEditorType::edComboList, TEditorType::edComboEdit, grid.Combobox()},
               {"Unicode combo", TEditorType::edUniComboList, TEditorType::edUniComboEdit, grid.UniCombobox()}};
  std::vector<QString> changes;
  grid.OnComboChange = [&](QObject*, int, int, int, const QString& item) { changes.push_back(item); };
  grid.SetLookup(true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    changes.clear();
    c.combo.addItems({"alpha", "beta"});
    kind = c.list;
    grid.SetCells(1, 1, "alpha");
    Open();
    // Sends a wheel event straight to the combo; -120 is one notch down and 120 one notch up.
    auto wheel = [&](int delta) {
      QWheelEvent e(QPointF(5, 5), c.combo.mapToGlobal(QPointF(5, 5)), {}, {0, delta}, Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
      QCoreApplication::sendEvent(&c.combo, &e);
    };
    // Two notches down from alpha stop at beta, and two up stop at alpha. OnComboChange hears only
    // the two real changes, not the stopped steps.
    wheel(-120);
    wheel(-120);
    EXPECT_EQ(c.combo.currentText(), "beta") << "stops at the last item";
    wheel(120);
    wheel(120);
    EXPECT_EQ(c.combo.currentIndex(), 0) << "stops at the first item";
    EXPECT_EQ(changes, (std::vector<QString>{"beta", "alpha"}));
    QTest::keyClick(&c.combo, Qt::Key_Escape);

    kind = c.edit;
    grid.SetCells(1, 1, "");
    QWidget* combo = Open();
    // Typing "be" completes to beta and selects the added tail, so further typing replaces it.
    Type(combo, "be");
    ASSERT_NE(c.combo.lineEdit(), nullptr);
    EXPECT_EQ(c.combo.lineEdit()->text(), "beta");
    EXPECT_EQ(c.combo.lineEdit()->selectedText(), "ta") << "the completed tail is selected";
    QTest::keyClick(combo, Qt::Key_Escape);
  }
}

TEST_F(InplaceEditing, TheComboListCanOpenAtOnceAndFitItsWidestItem) {
  const QString wide = "a rather long item that no narrow cell shows";
  for (const TEditorType k : {TEditorType::edComboList, TEditorType::edUniComboList}) {
    for (const bool asked : {true, false}) {
      SCOPED_TRACE(testing::Message() << static_cast<int>(k) << (asked ? " asked" : " not asked"));
      kind = k;
      // Both switches are set together. When set, the list drops at once and widens to the widest
      // item plus 8 pixels; when clear, neither happens.
      grid.Navigation().AutoComboDropSize = asked;
      grid.MouseActions().DirectComboDrop = asked;
      TPSGComboBox& combo = k == TEditorType::edComboList ? static_cast<TPSGComboBox&>(grid.Combobox())
                                                          : grid.UniCombobox();
      combo.clear();
      combo.addItems({"a", wide});
      // Drop width and minimum width are reset each round, so the check sees only what this open
      // set.
      combo.SetDropWidth(0);
      combo.view()->setMinimumWidth(0);
      // A 40-pixel column is far too narrow for the wide item.
      grid.SetColWidths(1, 40);
      grid.SetCells(1, 1, "a");
      Open();
      EXPECT_EQ(combo.DroppedDown(), asked);
      const int needed = QFontMetrics(combo.font()).horizontalAdvance(wide) + 8;
      EXPECT_EQ(combo.view()->minimumWidth() >= needed, asked);
      combo.hidePopup();
      grid.setFocus();
    }
  }
}

TEST_F(InplaceEditing, TheComboTellsTheOwnerOfChosenItemsTypedTextAndTheClosedList) {
  platform::ui::TObject betaObject;
  std::vector<std::pair<int, QString>> changes;
  std::vector<std::pair<int, platform::ui::TObject*>> objects;
  std::vector<std::pair<int, int>> closed;
  // Item changes arrive with index and text, the object event carries the item's stored object,
  // and close-up carries row and column.
  grid.OnComboChange = [&](QObject*, int, int, int index, const QString& text) { changes.emplace_back(index, text); };
  grid.OnComboObjectChange = [&](QObject*, int, int, int index, const QString&, platform::ui::TObject* object) {
    objects.emplace_back(index, object);
  };
  grid.OnComboCloseUp = [&](QObject*, int row, int col) { closed.emplace_back(row, col); };
  grid.Combobox().addItem("alpha");
  // beta's item data holds a pointer to betaObject, which the object event is expected to hand
  // back.
  grid.Combobox().addItem("beta", QVariant::fromValue(static_cast<void*>(&betaObject)));

  kind = TEditorType::edComboList;
  grid.SetCells(1, 1, "alpha");
  QWidget* combo = Open();
  QTest::keyClick(combo, Qt::Key_Down);
  EXPECT_EQ(changes, (std::vector<std::pair<int, QString>>{{1, "beta"}}));
  EXPECT_EQ(objects, (std::vector<std::pair<int, platform::ui::TObject*>>{{1, &betaObject}}));
  // Showing once and hiding twice must give a single close-up, because a list that is already
  // closed does not close again.
  grid.Combobox().showPopup();
  grid.Combobox().hidePopup();
  grid.Combobox().hidePopup();
  EXPECT_EQ(closed, (std::vector<std::pair<int, int>>{{1, 1}})) << "only a list that was open closes";
  QTest::keyClick(combo, Qt::Key_Escape);

  kind = TEditorType::edComboEdit;
  changes.clear();
  objects.clear();
  combo = Open();
  // Text typed in an edit combo reports index -1 and no object event.
  TypeOver(combo, "x");
  EXPECT_EQ(changes, (std::vector<std::pair<int, QString>>{{-1, "x"}})) << "typed text has no item";
  EXPECT_TRUE(objects.empty());
}

TEST_F(InplaceEditing, RichTextGoesBackIntoTheCellAsRtf) {
  kind = TEditorType::edRichEdit;
  grid.SetCells(1, 1, "");
  QWidget* editor = Open();
  ASSERT_EQ(editor, static_cast<QWidget*>(&grid.RichEdit()));
  // Focus leaving the rich editor commits it as RTF text starting with the RTF header.
  QTest::keyClicks(editor, "rich");
  grid.setFocus();
  EXPECT_FALSE(grid.EditorShown());
  EXPECT_TRUE(grid.Cells(1, 1).startsWith("{\\rtf"));
  EXPECT_TRUE(grid.Cells(1, 1).contains("rich"));
  // Reopening reads the stored RTF back into plain text.
  Open();
  EXPECT_EQ(grid.RichEdit().toPlainText(), "rich") << "read back by the grid's RTF reader";
}

TEST_F(InplaceEditing, TheUnitEditSplitsNumberAndUnit) {
  kind = TEditorType::edUnitEditBtn;
  grid.SetCells(1, 1, "12.5 mm3");
  Open();
  // "12.5 mm3" splits into number and unit. The 3 after the letters joins the number as "12.53",
  // and the unit keeps its leading space.
  EXPECT_EQ(grid.UnitEditBtn().text(), "12.53") << "digits after the letters join the number";
  EXPECT_EQ(grid.UnitEditBtn().UnitID(), " mm");
}

// The button of both button editors reads "...", drawn on the button.
TEST_F(InplaceEditing, TheButtonEditorsShowAnEllipsisOnTheirButton) {
  for (const TEditorType k : {TEditorType::edEditBtn, TEditorType::edUnitEditBtn}) {
    SCOPED_TRACE(static_cast<int>(k));
    kind = k;
    grid.SetCells(1, 1, "12 mm");
    auto* edit = dynamic_cast<TPsgEditBtn*>(Open());
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->ButtonCaption(), "...");
    const QImage button = edit->Button()->grab().toImage();
    // Counts the pixels on the grabbed button that gridtest::Dark accepts; at least three stands
    // for the dots.
    int ink = 0;
    for (int y = 0; y < button.height(); ++y)
      for (int x = 0; x < button.width(); ++x) ink += gridtest::Dark(platform::ui::FromQColor(button.pixelColor(x, y)));
    EXPECT_GE(ink, 3) << "three dots on the button";
    QTest::keyClick(edit, Qt::Key_Escape);
  }
}

// ---------------------------------------------------------------- validation and the cell checker

struct UpperChecker : TProStringGridCheck {
  // Returns the text upper-cased. With AutoCorrect on, the grid is expected to store this instead
  // of what was typed.
  QString Correct(int, int, const QString& text) override { return text.toUpper(); }
};

TEST_F(InplaceEditing, TheCheckerCorrectsWhatAControlOrTheTextEditorCommits) {
  UpperChecker checker;
  checker.AutoCorrect = true;
  grid.SetCellChecker(&checker);
  for (const TEditorType k : {TEditorType::edNormal, TEditorType::edEditBtn, TEditorType::edUniEdit}) {
    SCOPED_TRACE(static_cast<int>(k));
    kind = k;
    grid.SetCells(1, 1, "");
    QWidget* editor = Open();
    TypeOver(editor, "abc");
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(grid.UnicodeCellText(1, 1), "ABC");
  }
}

TEST_F(InplaceEditing, ARefusedTextKeepsTheEditorOpenWithTheCellText) {
  // A refused value must leave the cell at 7 and keep the editor open with the cell's text put
  // back.
  grid.OnCellValidate = [](QObject*, int, int, QString& value, bool& valid) { valid = value != "bad"; };
  for (const TEditorType k : {TEditorType::edNormal, TEditorType::edEditBtn, TEditorType::edSpinEdit}) {
    SCOPED_TRACE(static_cast<int>(k));
    kind = k;
    grid.SetCells(1, 1, "7");
    QWidget* editor = Open();
    TypeOver(editor, k == TEditorType::edSpinEdit ? "" : "bad");
    // A spin editor cannot hold "bad", so the text is cleared instead and 3 is typed under a
    // validator that refuses 3.
    if (k == TEditorType::edSpinEdit) {
      grid.OnCellValidate = [](QObject*, int, int, QString& value, bool& valid) { valid = value != "3"; };
      TypeOver(editor, "3");
    }
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(grid.Cells(1, 1), "7");
    QWidget* open = FocusedEditor();
    ASSERT_NE(open, &grid) << "the editor is still open";
    EXPECT_EQ(EditorText(open), "7");
    QTest::keyClick(open, Qt::Key_Escape);
    // The spin case replaced the validator, so the one refusing "bad" is restored for the next
    // kind.
    grid.OnCellValidate = [](QObject*, int, int, QString& value, bool& valid) { valid = value != "bad"; };
  }
}

TEST_F(InplaceEditing, AnOwnersExceptionIsShownAndEditingGoesOn) {
  // The owner's exception reaches the application's one handler, which
  // tells the user.
  std::vector<QString> shown;
  // The running application is taken to be the platform Application. Its OnException is swapped
  // for a recorder and the old handler kept for restoring.
  auto& app = *dynamic_cast<platform::ui::Application*>(QCoreApplication::instance());
  const auto failTest =
      std::exchange(app.OnException, [&](const std::exception& error) { shown.push_back(QString::fromUtf8(error.what())); });
  bool fail = true;
  grid.OnCellValidate = [&](QObject*, int, int, QString&, bool&) {
    // The validator throws for as long as `fail` is set.
    if (fail) throw platform::Exception("owner failed");
  };
  for (const TEditorType k : {TEditorType::edNormal, TEditorType::edEditBtn}) {
    SCOPED_TRACE(static_cast<int>(k));
    kind = k;
    shown.clear();
    fail = true;
    QWidget* editor = Open();
    TypeOver(editor, "x");
    QTest::keyClick(editor, Qt::Key_Return);  // must not unwind through Qt
    EXPECT_EQ(shown, std::vector<QString>{"owner failed"});
    // The edit is cancelled through whatever widget holds the focus after the error was shown.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    fail = false;
    editor = Open();
    EXPECT_NE(editor, &grid) << "the grid still opens its editor";
    TypeOver(editor, "y");
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(grid.Cells(1, 1), "y");
  }
  // The recorder refers to the local `shown`, so the old handler goes back before `shown` goes out
  // of scope.
  app.OnException = failTest;
}

// ---------------------------------------------------------------- numeric editors

TEST_F(InplaceEditing, AnUnreadableNumberLeavesTheCellAndTellsTheUser) {
  std::vector<QString> messages;
  // Every message box text is collected instead of shown, so the count of messages can be checked.
  platform::ui::SetMessageBoxHook(
      [&](platform::ui::MessageKind, const QString&, const QString& text) { messages.push_back(text); });
  for (const TEditorType k : {TEditorType::edSpinEdit, TEditorType::edFloatSpinEdit, TEditorType::edDateSpinEdit}) {
    SCOPED_TRACE(static_cast<int>(k));
    kind = k;
    messages.clear();
    // The date spin keeps the cell's current text; the other kinds start from 4.
    grid.SetCells(1, 1, k == TEditorType::edDateSpinEdit ? grid.Cells(1, 1) : "4");
    const QString before = grid.Cells(1, 1);
    auto* spin = qobject_cast<QLineEdit*>(Open());
    ASSERT_NE(spin, nullptr);
    // An empty spin text cannot be read. Enter must leave the cell as it was and show exactly one
    // message.
    spin->clear();
    QTest::keyClick(spin, Qt::Key_Return);
    // Queued events run before the checks, so any deferred handling of the Enter has happened.
    QCoreApplication::processEvents();
    EXPECT_EQ(grid.Cells(1, 1), before) << "Enter";
    EXPECT_EQ(messages.size(), 1u);

    // The same when the focus simply leaves.
    spin->clear();
    grid.setFocus();
    QCoreApplication::processEvents();
    EXPECT_FALSE(grid.EditorShown());
    EXPECT_EQ(grid.Cells(1, 1), before) << "focus loss";
    EXPECT_EQ(messages.size(), 2u);
  }
}

TEST_F(InplaceEditing, ASpinValueBeyondItsLimitsIsClampedNotWrapped) {
  kind = TEditorType::edSpinEdit;
  QWidget* spin = Open();
  TypeOver(spin, "150");
  // 150 is expected to be stored as 100, the spin's upper limit, instead of wrapping round.
  QTest::keyClick(spin, Qt::Key_Return);
  EXPECT_EQ(grid.Cells(1, 1), "100");
}

TEST_F(InplaceEditing, GridSpinKeysWheelAndButtonsStopAtTheRangeEnds) {
  kind = TEditorType::edSpinEdit;
  std::vector<int> clicks;
  grid.OnSpinClick = [&](QObject*, int, int, int value, bool) { clicks.push_back(value); };
  grid.SetCells(1, 1, "95");
  // With steps of 10 from 95, PageUp would pass 100 and is refused. Home then jumps to 100, and
  // the up button and the wheel stay there.
  grid.SpinEdit().SetIncrement(10);
  QWidget* spin = Open();
  TGridSpin& edit = grid.SpinEdit();
  QTest::keyClick(spin, Qt::Key_PageUp);
  EXPECT_EQ(edit.text(), "95") << "a step past the maximum is not taken";
  QTest::keyClick(spin, Qt::Key_Home);
  EXPECT_EQ(edit.text(), "100");
  QTest::mouseClick(edit.SpinButton()->UpButton(), Qt::LeftButton);
  EXPECT_EQ(edit.text(), "100") << "the up button stays at the maximum";
  QWheelEvent up(QPointF(5, 5), edit.mapToGlobal(QPointF(5, 5)), {}, {0, 120}, Qt::NoButton, Qt::NoModifier,
                 Qt::NoScrollPhase, false);
  QCoreApplication::sendEvent(&edit, &up);
  EXPECT_EQ(edit.text(), "100");
  // End jumps to 0. PageDown, the down button and a wheel notch down must then not wrap to the
  // top.
  QTest::keyClick(spin, Qt::Key_End);
  EXPECT_EQ(edit.text(), "0");
  QTest::keyClick(spin, Qt::Key_PageDown);
  QTest::mouseClick(edit.SpinButton()->DownButton(), Qt::LeftButton);
  QWheelEvent down(QPointF(5, 5), edit.mapToGlobal(QPointF(5, 5)), {}, {0, -120}, Qt::NoButton, Qt::NoModifier,
                   Qt::NoScrollPhase, false);
  QCoreApplication::sendEvent(&edit, &down);
  EXPECT_EQ(edit.text(), "0") << "never wrapped to the maximum";
  // One up click from 0 gives 10, which is also the last value OnSpinClick reports.
  QTest::mouseClick(edit.SpinButton()->UpButton(), Qt::LeftButton);
  EXPECT_EQ(edit.text(), "10");
  EXPECT_EQ(clicks.front(), 95);
  EXPECT_EQ(clicks.back(), 10);
}

TEST_F(InplaceEditing, EachSpinTypeTellsItsOwnEventWhichButtonWasClicked) {
  std::vector<std::pair<std::string, bool>> events;
  // Each spin kind has its own click event; the recorder names the event and notes whether the up
  // button was clicked.
  grid.OnSpinClick = [&](QObject*, int, int, int, bool up) { events.emplace_back("integer", up); };
  grid.OnFloatSpinClick = [&](QObject*, int, int, double, bool up) { events.emplace_back("float", up); };
  grid.OnDateSpinClick = [&](QObject*, int, int, TDateTime, bool up) { events.emplace_back("date", up); };
  grid.OnTimeSpinClick = [&](QObject*, int, int, TDateTime, bool up) { events.emplace_back("time", up); };
  struct Case {
    TEditorType kind;
    const char* cell;
    std::string event;
  } cases[] = {{TEditorType::edSpinEdit, "5", "integer"},
               {TEditorType::edFloatSpinEdit, "5", "float"},
               {TEditorType::edDateSpinEdit, "", "date"},
               {TEditorType::edTimeSpinEdit, "10:00:00", "time"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.event);
    events.clear();
    kind = c.kind;
    grid.SetCells(1, 1, c.cell);
    QWidget* spin = Open();
    // All four kinds are expected to use the buttons of the SpinEdit control, and each click
    // reaches only its kind's event, up first and then down.
    QTest::mouseClick(grid.SpinEdit().SpinButton()->UpButton(), Qt::LeftButton);
    QTest::mouseClick(grid.SpinEdit().SpinButton()->DownButton(), Qt::LeftButton);
    EXPECT_EQ(events, (std::vector<std::pair<std::string, bool>>{{c.event, true}, {c.event, false}}));
    QTest::keyClick(spin, Qt::Key_Escape);
  }
}

TEST_F(InplaceEditing, CursorWalkLeavesTheTextAtItsEdgesForTheNeighbourCell) {
  // With CursorWalkEditor, Right at the end of the text or Left at its start moves to the
  // neighbour cell and keeps editing. Right with the caret inside the text only moves the caret.
  grid.Navigation().CursorWalkEditor = true;
  struct Case {
    Qt::Key key;
    int caret;   // -1: at the end
    int col;     // the current column afterwards
  } cases[] = {{Qt::Key_Right, -1, 2}, {Qt::Key_Left, 0, 0}, {Qt::Key_Right, 1, 1}};
  // No fixed columns, so Left from column 1 can reach column 0.
  grid.SetFixedCols(0);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.key << " at " << c.caret);
    grid.SetCol(1);
    grid.SetCells(1, 1, "ab");
    QWidget* editor = Open();
    auto* text = dynamic_cast<platform::ui::TInplaceEdit*>(editor);
    ASSERT_NE(text, nullptr);
    // -1 stands for the end of the two-character text.
    text->setCursorPosition(c.caret < 0 ? 2 : c.caret);
    QTest::keyClick(editor, c.key);
    EXPECT_EQ(grid.Col(), c.col);
    EXPECT_TRUE(TextEditorShown()) << "the editor stays shown";
    QTest::keyClick(FocusedEditor(), Qt::Key_Escape);
  }
}

TEST_F(InplaceEditing, LookupHistoryKeepsEveryTextTheEditorsLeftWith) {
  // With history on, each committed text is appended to the lookup items after the existing entry.
  grid.SetLookupHistory(true);
  grid.SetLookupItems({"Bern"});
  QWidget* editor = Open();
  TypeOver(editor, "Warsaw");
  QTest::keyClick(editor, Qt::Key_Return);
  EXPECT_EQ(grid.LookupItems(), (QStringList{"Bern", "Warsaw"}));

  kind = TEditorType::edUniComboEdit;
  QWidget* combo = Open();
  TypeOver(combo, "Wien");
  // Leaving the Unicode combo by focus is expected to add its text to the combo's own items.
  grid.setFocus();
  EXPECT_GE(grid.UniCombobox().Items().IndexOf("Wien"), 0) << "a Unicode combo keeps it among its items";
}

// ---------------------------------------------------------------- the controls' life

TEST_F(InplaceEditing, AnOpenControlGoesAwayWhenItsRowOrColumnDoes) {
  // Removing the edited row or column while an editor holds typed text must close the editor
  // without writing anything.
  for (const bool rows : {true, false}) {
    kind = TEditorType::edEditBtn;
    // The grid is refilled each round, because the previous round shrank it.
    Fill(grid, 4, 5);
    grid.SetCol(3);
    grid.SetRow(4);
    QWidget* editor = Open();
    ASSERT_TRUE(grid.EditorShown());
    TypeOver(editor, "typed");
    if (rows) grid.SetRowCount(3);
    else grid.SetColCount(2);
    EXPECT_FALSE(grid.EditorShown());
    EXPECT_FALSE(editor->isVisible());
    EXPECT_TRUE(grid.hasFocus());
    // Restoring the counts makes cell (3, 4) exist again, so it can be checked for the dropped
    // text.
    grid.SetRowCount(5);
    grid.SetColCount(4);
    EXPECT_NE(grid.Cells(3, 4), "typed") << "nothing written into a cell that was gone";
  }
}

TEST(InplaceEditingLife, TheGridFreesItsControlsEvenWithOneOpen) {
  // QPointer becomes null when the control is deleted, so it shows whether the grid's destruction
  // freed the open control.
  QPointer<QWidget> control;
  {
    ProbeGrid grid;
    Fill(grid, 3, 3);
    grid.SetOptions(grid.Options().With(TGridOption::goEditing, true));
    grid.OnGetEditorType = [](QObject*, int, int, TEditorType& editor) { editor = TEditorType::edComboEdit; };
    ASSERT_TRUE(gridtest::ShowFocused(grid));
    QTest::keyClick(&grid, Qt::Key_F2);
    control = grid.ShownEditorControl();
    ASSERT_TRUE(control);
  }
  EXPECT_TRUE(control.isNull());
}

// ---------------------------------------------------------------- custom editor link

class LineLink : public TEditLink {
 public:
  QWidget* GetEditControl() override { return edit_; }
  void CreateEditor(QWidget* parent) override {
    // The line edit is made once and reused on later opens. If it is deleted elsewhere, edit_
    // becomes null and the next call makes a new one.
    if (!edit_) edit_ = new QLineEdit(parent);
  }
  // Empty text while no edit exists.
  QString GetEditorValue() override { return edit_ ? edit_->text() : QString(); }
  void SetEditorValue(const QString& value) override {
    if (edit_) edit_->setText(value);
  }
  QPointer<QLineEdit> edit_;
};

// A link that notes the grid's calls in their order.
class RecordingLink : public LineLink {
 public:
  void CreateEditor(QWidget* parent) override {
    // Each override records its call and then does what LineLink does, so the call order becomes
    // visible without changing what the link does.
    calls.push_back("create");
    LineLink::CreateEditor(parent);
  }
  void SetRect(const platform::ui::TRect& r) override {
    calls.push_back("rect");
    LineLink::SetRect(r);
  }
  void SetVisible(bool value) override {
    calls.push_back(value ? "visible" : "hidden");
    LineLink::SetVisible(value);
  }
  void SetProperties() override { calls.push_back("properties"); }
  void SetCellProps() override { calls.push_back("cell properties"); }
  void SetEditorValue(const QString& value) override {
    calls.push_back("value " + value.toStdString());
    LineLink::SetEditorValue(value);
  }
  void SetFocus(bool value) override {
    calls.push_back(value ? "focus" : "grid focus");
    LineLink::SetFocus(value);
  }
  std::vector<std::string> calls;
};

TEST_F(InplaceEditing, TheGridDrivesALinkInItsOrderAndLetsTheOwnerSetItUp) {
  kind = TEditorType::edCustom;
  RecordingLink link;
  grid.SetEditLink(&link);
  grid.OnGetEditorProp = [&](QObject*, int col, int row, TEditLink* edited) {
    link.calls.push_back("owner " + std::to_string(col) + "," + std::to_string(row));
    EXPECT_EQ(edited, &link);
  };
  grid.SetCells(1, 1, "v");
  Open();
  // Expected order when opening: create, place, show, the link's own set-up, the owner's
  // OnGetEditorProp with column and row, the cell value, and last the focus.
  EXPECT_EQ(link.calls, (std::vector<std::string>{"create", "rect", "visible", "properties", "cell properties",
                                                   "owner 1,1", "value v", "focus"}));
  EXPECT_EQ(link.Grid(), &grid);
  EXPECT_EQ(link.EditCol(), 1);
  EXPECT_EQ(link.EditRow(), 1);
  link.calls.clear();
  grid.setFocus();
  EXPECT_EQ(link.calls, (std::vector<std::string>{"hidden"})) << "an in-place link is hidden when the edit ends";
  // The local link is detached before it is destroyed, so the grid keeps no pointer to it.
  grid.SetEditLink(nullptr);
}

TEST_F(InplaceEditing, ALinkEditorLeavesOnItsKeysUnlessItWantsThem) {
  kind = TEditorType::edCustom;
  LineLink link;
  grid.SetEditLink(&link);
  // AdvanceOnEnter is on, so a Return the link does not keep would commit and move on.
  grid.Navigation().AdvanceOnEnter = true;
  struct Case {
    Qt::Key key;
    bool LineLink::*want;  // the switch that keeps the key; null: none
    bool leaves;
  } cases[] = {
      {Qt::Key_Home, nullptr, false},       {Qt::Key_End, nullptr, true},
      {Qt::Key_End, &LineLink::WantKeyHomeEnd, false}, {Qt::Key_Return, &LineLink::WantKeyReturn, false},
      {Qt::Key_Up, nullptr, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    // Both switches are cleared each round, and then the case's own switch is set through the
    // member pointer.
    link.WantKeyHomeEnd = link.WantKeyReturn = false;
    if (c.want) link.*c.want = true;
    grid.SetCol(1);
    grid.SetRow(2);
    grid.SetCells(1, 2, "v");
    QWidget* editor = Open();
    ASSERT_EQ(editor, link.edit_.data());
    QTest::keyClick(editor, c.key);
    EXPECT_EQ(grid.EditorShown(), !c.leaves);
    // A key the link keeps leaves the edit open without advancing; moving the focus away then
    // writes the edit's text into the cell.
    if (!c.leaves) {
      EXPECT_EQ(grid.Col(), 1) << "no advance";
      link.edit_->setText("changed");
      grid.setFocus();  // leaving by focus writes the value
      EXPECT_EQ(grid.Cells(1, 2), "changed");
    }
  }
  grid.SetCol(1);
  grid.SetRow(2);
  grid.SetCells(1, 2, "kept");
  QWidget* editor = Open();
  // Text changed in the control is dropped by Esc.
  link.edit_->setText("dropped");
  QTest::keyClick(editor, Qt::Key_Escape);
  EXPECT_EQ(grid.Cells(1, 2), "kept") << "Esc puts the saved text back";
  grid.SetEditLink(nullptr);
}

TEST_F(InplaceEditing, APopupLinkOpensBelowTheCellAndWritesOnLeaving) {
  kind = TEditorType::edCustom;
  LineLink link;
  link.EditStyle = TEditStyle::esPopup;
  // AutoPopupWidth makes the popup as wide as the cell, and PopupHeight sets its height.
  link.AutoPopupWidth = true;
  link.PopupHeight = 40;
  grid.SetEditLink(&link);
  grid.SetCells(1, 1, "start");
  QWidget* editor = Open();
  ASSERT_NE(link.PopupForm(), nullptr);
  ASSERT_EQ(editor, link.edit_.data());
  EXPECT_TRUE(link.PopupForm()->isAncestorOf(editor));
  const TRect cell = grid.CellRect(1, 1);
  EXPECT_EQ(link.PopupForm()->width(), cell.Width());
  // The popup opens at the cell's bottom-left corner, mapped to global coordinates.
  EXPECT_EQ(link.PopupForm()->pos(), grid.viewport()->mapToGlobal(QPoint(cell.Left, cell.Bottom)));
  EXPECT_EQ(link.edit_->text(), "start");
  link.edit_->setText("popped");
  QTest::keyClick(editor, Qt::Key_Return);
  EXPECT_EQ(grid.Cells(1, 1), "popped");
  EXPECT_FALSE(grid.EditorShown());
  QPointer<QLineEdit> control = link.edit_;
  // Running deferred deletes removes the popup scheduled for deletion, together with the control
  // it owns.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(link.PopupForm(), nullptr);
  EXPECT_TRUE(control.isNull()) << "the popup went with its control";
  grid.SetEditLink(nullptr);
}

TEST_F(InplaceEditing, APopupLinkLosingTheActiveWindowHandsItsValueToTheGrid) {
  // The grid's text editor exists once a text cell was edited.
  QTest::keyClick(Open(), Qt::Key_Escape);
  ASSERT_NE(grid.InplaceEditor(), nullptr);
  kind = TEditorType::edCustom;
  LineLink link;
  link.EditStyle = TEditStyle::esPopup;
  link.PopupWidth = 80;
  link.PopupHeight = 40;
  grid.SetEditLink(&link);
  grid.SetCells(1, 1, "start");
  Open();
  ASSERT_NE(link.PopupForm(), nullptr);
  link.edit_->setText("popped");
  // Deactivating the popup window counts as leaving it: the value goes into the text editor and
  // the cell, and the edit ends.
  QEvent deactivate(QEvent::WindowDeactivate);
  QCoreApplication::sendEvent(link.PopupForm(), &deactivate);
  EXPECT_EQ(grid.InplaceEditor()->text(), "popped");
  EXPECT_EQ(grid.Cells(1, 1), "popped");
  EXPECT_FALSE(grid.EditorShown());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(link.PopupForm(), nullptr);
  grid.SetEditLink(nullptr);
}

// ---------------------------------------------------------------- Unicode

TEST_F(InplaceEditing, UnicodeTextsRoundTripThroughTheUnicodeEdit) {
  kind = TEditorType::edUniEdit;
  const QString texts[] = {QString::fromUtf8("Zażółć gęślą jaźń"), QString::fromUtf8("Καλημέρα κόσμε"),
                           QString::fromUtf8("Größe übermäßig")};
  for (const QString& text : texts) {
    grid.SetCells(1, 1, text);
    QWidget* editor = Open();
    EXPECT_EQ(grid.UniEdit().Text(), text);
    // End puts the caret after the text, so the typed characters are appended.
    QTest::keyClick(editor, Qt::Key_End);
    Type(editor, QString::fromUtf8(" ąΩß"));
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_TRUE(grid.Cells(1, 1).startsWith(QLatin1String("|\\"))) << "the edit is stored as a Unicode cell";
    EXPECT_EQ(grid.UnicodeCellText(1, 1), text + QString::fromUtf8(" ąΩß"));
  }
}

}  // namespace
}  // namespace grid

namespace grid {
namespace {

// ---------------------------------------------------------------- moving between cells

TEST_F(InplaceEditing, ChangingEventsCanRefuseAMove) {
  struct Case {
    const char* event;
    int toCol, toRow;
  } cases[] = {{"row", 1, 2}, {"col", 2, 1}, {"cell", 2, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.event);
    const std::string event = c.event;
    // The handlers capture `event` by reference and are replaced every round.
    grid.OnRowChanging = [&](QObject*, int, int, bool& allow) {
      if (event == "row") allow = false;
    };
    grid.OnColChanging = [&](QObject*, int, int, bool& allow) {
      if (event == "col") allow = false;
    };
    grid.OnCellChanging = [&](QObject*, int, int, int, int, bool& allow) {
      if (event == "cell") allow = false;
    };
    grid.SetRow(c.toRow);
    grid.SetCol(c.toCol);
    EXPECT_EQ(grid.Col(), 1);
    EXPECT_EQ(grid.Row(), 1);
  }
}

TEST_F(InplaceEditing, CanEditCellSwitchesEditingPerCell) {
  // OnCanEditCell is expected to switch the goEditing option off on a row that may not be edited
  // and back on where it may, so F2 opens nothing on row 2.
  grid.OnCanEditCell = [](QObject*, int row, int, bool& canEdit) { canEdit = row != 2; };
  grid.SetRow(2);
  EXPECT_FALSE(grid.Options().Contains(TGridOption::goEditing));
  QTest::keyClick(&grid, Qt::Key_F2);
  EXPECT_FALSE(TextEditorShown());
  grid.SetRow(3);
  EXPECT_TRUE(grid.Options().Contains(TGridOption::goEditing)) << "switched on again where editing is allowed";
}

TEST_F(InplaceEditing, LeavingATextEditByMouseValidatesIt) {
  grid.OnCellValidate = [](QObject*, int, int, QString& value, bool& valid) { valid = value != "bad"; };
  grid.SetCells(1, 1, "good");
  QWidget* editor = Open();
  TypeOver(editor, "bad");
  const TRect target = grid.CellRect(2, 3);
  // Clicking another cell with a refused text must keep the old text and keep the edited cell
  // current.
  QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, QPoint(target.Left + 5, target.Top + 5));
  EXPECT_EQ(grid.Cells(1, 1), "good");
  EXPECT_EQ(grid.Col(), 1) << "a refused text keeps the edited cell current";
  EXPECT_EQ(grid.Row(), 1);
}

struct LineFeedCase {
  bool lineFeedOnEnter;
  bool ctrl;
  TEditorType kind;
  bool sizeRows;      // SizeWhileTyping.Height with Multilinecells
  bool lineBreak;     // the key wrote a line break
  bool rowGrows;      // the row grew to show the new lines
};

TEST_F(InplaceEditing, EnterWritesALineBreakWhereTheGridAsksAndTheRowGrowsForIt) {
  // With LineFeedOnEnter on, Ctrl+Enter writes a break, even in a numeric edit. Plain Enter writes
  // one except in a numeric edit. A password edit never writes one, and with the option off Enter
  // never does. Rows grow only after Ctrl+Enter with sizing on.
  const LineFeedCase cases[] = {
      {true, true, TEditorType::edNormal, true, true, true},
      {true, true, TEditorType::edNormal, false, true, false},
      {true, true, TEditorType::edNumeric, true, true, true},
      {true, false, TEditorType::edNormal, true, true, false},
      {true, false, TEditorType::edUpperCase, true, true, false},
      {true, false, TEditorType::edNumeric, true, false, false},
      {true, true, TEditorType::edPassword, true, false, false},
      {false, true, TEditorType::edNormal, true, false, false},
      {false, false, TEditorType::edNormal, true, false, false},
  };
  const int lineHeight = QFontMetrics(grid.Font().ToQFont()).height();
  for (const LineFeedCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "line feed option " << c.lineFeedOnEnter << ", ctrl " << c.ctrl << ", kind "
                                    << static_cast<int>(c.kind) << ", sizing " << c.sizeRows);
    kind = c.kind;
    grid.Navigation().LineFeedOnEnter = c.lineFeedOnEnter;
    grid.SizeWhileTyping().Height = c.sizeRows;
    grid.SetMultilinecells(c.sizeRows);
    grid.SetCells(1, 1, "12");
    // Row height and the OnEndRowSize recorder are reset for each case, so growth is measured from
    // the default height.
    grid.SetRowHeights(1, grid.DefaultRowHeight());
    std::vector<int> sizedRows;
    grid.OnEndRowSize = [&sizedRows](QObject*, int row) { sizedRows.push_back(row); };
    QWidget* editor = Open();
    ASSERT_NE(editor, &grid);
    // Three Enters: when breaks are written, typing 3 afterwards gives four lines.
    for (int i = 0; i < 3; ++i) QTest::keyClick(editor, Qt::Key_Return, c.ctrl ? Qt::ControlModifier : Qt::NoModifier);
    if (c.lineBreak) {
      EXPECT_TRUE(editor->isVisible()) << "a line break keeps the edit going";
      QTest::keyClick(editor, '3');
      // The cell already holds the typed text, with CR LF breaks, while the edit is still open;
      // Esc then restores the start text.
      EXPECT_EQ(grid.Cells(1, 1), "12\r\n\r\n\r\n3");
      QTest::keyClick(editor, Qt::Key_Escape);
      EXPECT_EQ(grid.Cells(1, 1), "12") << "Esc brings the text back as it was";
    } else {
      EXPECT_EQ(grid.Cells(1, 1), "12");
      if (editor->isVisible()) QTest::keyClick(editor, Qt::Key_Escape);
    }
    EXPECT_FALSE(editor->isVisible());
    if (c.rowGrows) {
      EXPECT_GE(grid.RowHeights(1), 4 * lineHeight) << "four lines of text fit";
      // OnEndRowSize reports row 1 once for each Enter that grew it.
      EXPECT_EQ(sizedRows, std::vector<int>(3, 1)) << "the owner hears of each growth";
    } else {
      EXPECT_EQ(grid.RowHeights(1), grid.DefaultRowHeight());
      EXPECT_TRUE(sizedRows.empty());
    }
  }
}

TEST_F(InplaceEditing, AMultiLineTextIsCommittedByEnterOnceLineBreaksAreOff) {
  grid.Navigation().LineFeedOnEnter = true;
  grid.SetCells(1, 1, "");
  QWidget* editor = Open();
  Type(editor, "ab");
  // Ctrl+Enter writes the break while LineFeedOnEnter is still on.
  QTest::keyClick(editor, Qt::Key_Return, Qt::ControlModifier);
  Type(editor, "cd");
  // Switching the option off in the middle of the edit makes the next plain Enter commit the
  // two-line text and give the focus back to the grid.
  grid.Navigation().LineFeedOnEnter = false;
  QTest::keyClick(editor, Qt::Key_Return);
  EXPECT_FALSE(editor->isVisible());
  EXPECT_EQ(grid.Cells(1, 1), "ab\r\ncd");
  EXPECT_TRUE(grid.hasFocus());
}

}  // namespace
}  // namespace grid
