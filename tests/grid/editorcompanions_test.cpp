/*
 * Exercises the grid's editor companions: the spin edit, the edit with button, the unit edit, the
 * flat combo and its wide string list, the character filter for editor kinds, and the in-place
 * text editor of a probe grid. Most tests build a window, show it and drive the widget with QTest
 * key and mouse clicks. Context menus, drag and drop and input method commits are sent to it
 * directly as events, and then the text is checked. The TextEditor fixture answers OnGetEditorType
 * from its kind member, so each case sets kind before Open presses F2 on cell (1,1).
 */
#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMimeData>
#include <QElapsedTimer>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include "grid/editorcontrols.h"
#include "grid/editwithbutton.h"
#include "grid/flatcombo.h"
#include "grid/prostringgrid.h"
#include "grid/spinedit.h"
#include "grid/unicodeedit.h"
#include "platform/exception/exception.h"
#include "platform/ui/formatsettings.h"
#include "platform/ui/inplaceedit.h"
#include "progridprobe.h"

namespace grid {
namespace {

using platform::ui::TGridOption;

// ---------------------------------------------------------------- spin edit

TEST(SpinEdit, ValuesAreClampedUnlessTheLimitsAreEqual) {
  // From the clamps seen here, the default limits are 0 to 100: 150 becomes 100 and -3 becomes 0.
  // Setting the maximum to 0 makes both limits 0, and that lifts clamping.
  TPsgSpinEdit spin;
  spin.SetValue(150);
  EXPECT_EQ(spin.text(), "100");
  spin.SetValue(-3);
  EXPECT_EQ(spin.text(), "0");
  spin.SetMaxValue(0);
  spin.SetValue(150);
  EXPECT_EQ(spin.text(), "150") << "no limit when both are 0";
}

// For each text, TryValue gives an empty optional and Value raises EConvertError, while UpClick
// leaves the text untouched.
TEST(SpinEdit, AnUnreadableTextRaisesOnlyThroughTheRaisingReaders) {
  TPsgSpinEdit spin;
  for (const char* text : {"", "abc", "12x"}) {
    spin.setText(text);
    EXPECT_FALSE(spin.TryValue().has_value()) << text;
    EXPECT_THROW(spin.Value(), platform::EConvertError) << text;
    spin.UpClick();  // beeps, never raises
    EXPECT_EQ(spin.text(), text);
  }
}

TEST(SpinEdit, StepsByTypeAndCaretField) {
  TPsgSpinEdit spin;
  spin.SetSpinType(TPsgSpinType::sptFloat);
  spin.SetPrecision(2);
  spin.SetIncrementFloat(0.25);
  spin.setText("1.00");
  // Precision 2 formats the sum: 1.00 + 0.25 shows as "1.25".
  spin.UpClick();
  EXPECT_EQ(spin.text(), "1.25");

  spin.SetSpinType(TPsgSpinType::sptTime);
  spin.setText("10:15:30");
  struct {
    int caret;
    const char* up;
  } fields[] = {{1, "11:15:30"}, {4, "10:16:30"}, {7, "10:15:31"}};
  // The caret picks the time field that steps: position 1 is in the hours, 4 in the minutes and 7
  // in the seconds.
  for (const auto& f : fields) {
    spin.setText("10:15:30");
    spin.setCursorPosition(f.caret);
    spin.UpClick();
    EXPECT_EQ(spin.text(), f.up) << f.caret;
  }
  // Stepping the seconds carries: 23:59:59 plus one second goes through the minutes and hours to
  // 00:00:00.
  spin.setText("23:59:59");
  spin.setCursorPosition(7);
  spin.UpClick();
  EXPECT_EQ(spin.text(), "00:00:00") << "the time of day wraps at midnight";
}

TEST(SpinEdit, ADateStepsTheFieldUnderTheCaret) {
  TPsgSpinEdit spin;
  spin.SetSpinType(TPsgSpinType::sptDate);
  // Day + 1 on 2024-01-31 rolls over to 1 February. Month + 1 gives 29 February, the last day of
  // that month in 2024. Year + 1 gives 2025-01-31.
  const TDateTime start = *platform::ui::TryEncodeDate(2024, 1, 31);
  const QString format = EditorDateFormat();
  const QChar separator = platform::ui::LocaleFormatSettings().DateSeparator;
  // Which field a caret in each part of the text steps, by the format's field order.
  const QStringList parts = format.split(separator);
  ASSERT_EQ(parts.size(), 3);
  const QDate expected[] = {QDate(2024, 2, 1), QDate(2024, 2, 29), QDate(2025, 1, 31)};
  for (int part = 0; part < 3; ++part) {
    spin.SetDateValue(start);
    const QString text = spin.text();
    int caret = 0;
    // The caret goes just after the part-th separator: 0 for the first part, one past the first
    // separator for the second, and so on.
    for (int i = 0; i < part; ++i) caret = static_cast<int>(text.indexOf(separator, caret)) + 1;
    spin.setCursorPosition(caret);
    spin.UpClick();
    const QChar field = parts[part].front();
    // A part starting with neither 'd' nor 'M' is taken to be the year.
    const QDate want = field == QLatin1Char('d') ? expected[0] : field == QLatin1Char('M') ? expected[1] : expected[2];
    EXPECT_EQ(platform::ui::ToQDate(spin.DateValue()), want) << qPrintable(parts[part]);
  }
}

TEST(SpinEdit, SwitchingTypeRewritesTheValueInTheNewForm) {
  TPsgSpinEdit spin;
  spin.setText("5");
  spin.SetPrecision(2);
  // The current text "5" is rewritten in the new type's form, using the precision set just before:
  // "5.00".
  spin.SetSpinType(TPsgSpinType::sptFloat);
  EXPECT_EQ(spin.text(), "5.00");
}

TEST(SpinEdit, ALockedEditorRefusesTypingButStillSteps) {
  QWidget window;
  auto* spin = new TPsgSpinEdit(&window);
  window.show();
  spin->setFocus();
  spin->setText("5");
  // A locked editor drops the typed "7", but the Up key still steps 5 to 6.
  spin->SetEditorEnabled(false);
  QTest::keyClick(spin, Qt::Key_7);
  EXPECT_EQ(spin->text(), "5");
  QTest::keyClick(spin, Qt::Key_Up);
  EXPECT_EQ(spin->text(), "6");
  spin->SetEditorEnabled(true);
  spin->selectAll();
  // Typing over the selection keeps only the digit of "4x:".
  QTest::keyClicks(spin, "4x:");
  EXPECT_EQ(spin->text(), "4") << "letters and time separators do not go into an integer";
}

TEST(SpinEdit, LeavingWritesATypedValueBackClamped) {
  QWidget window;
  auto* layout = new QVBoxLayout(&window);
  auto* spin = new TPsgSpinEdit(&window);
  auto* other = new QLineEdit(&window);
  layout->addWidget(spin);
  layout->addWidget(other);
  window.show();
  // Qt sends focus events only within an active window, so the wait makes the later focus change
  // really leave the spin edit.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  spin->setFocus();
  spin->setText("250");
  other->setFocus();
  // Leaving the edit clamps the typed 250 to the maximum of 100.
  EXPECT_EQ(spin->text(), "100");
}

TEST(SpinEdit, ReturnIsTabMovesTheFocusOnAsTabDoes) {
  for (const bool returnIsTab : {true, false}) {
    SCOPED_TRACE(returnIsTab);
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* spin = new TPsgSpinEdit(&window);
    auto* other = new QLineEdit(&window);
    layout->addWidget(spin);
    layout->addWidget(other);
    spin->SetReturnIsTab(returnIsTab);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    spin->setFocus();
    QTest::keyClick(spin, Qt::Key_Return);
    // Lets any queued focus change run before the focus widget is checked.
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), returnIsTab ? static_cast<QWidget*>(other) : spin);
  }
}

// Timers only fire late, so the bounds are one-sided. At least one repeat must happen, and at most
// one more than the whole repeat intervals that fit after the first pause, (elapsed − first pause)
// / repeat interval + 1.
TEST(SpinEdit, AHeldButtonRepeatsAfterItsFirstPauseUntilReleased) {
  QWidget window;
  auto* spin = new TPsgSpinEdit(&window);
  spin->resize(80, 22);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  spin->SetMaxValue(0);  // no limit, so that every click counts
  spin->setText("0");
  QToolButton* up = spin->SpinButton()->UpButton();
  QElapsedTimer held;
  QTest::mousePress(up, Qt::LeftButton);
  held.start();
  // Timers only ever run late, so these bounds hold on a busy machine too.
  QTest::qWait(300);
  // If the 300 ms wait overran the first pause, no repeat can be ruled out, so the check is
  // skipped.
  if (held.elapsed() < TProTimerSpeedButton::kFirstRepeatMs) {
    EXPECT_EQ(spin->text(), "0") << "no repeat before the first pause is over";
  }
  QTest::qWait(700);
  const qint64 elapsed = held.elapsed();
  const int repeats = spin->text().toInt();
  EXPECT_GE(repeats, 1);
  EXPECT_LE(repeats, (elapsed - TProTimerSpeedButton::kFirstRepeatMs) / TProTimerSpeedButton::kRepeatMs + 1)
      << "then one click every 100 ms at the most";
  // After release, a further 300 ms wait must add no steps.
  QTest::mouseRelease(up, Qt::LeftButton);
  const int released = spin->text().toInt();
  QTest::qWait(300);
  EXPECT_EQ(spin->text().toInt(), released) << "the release stops the repeat";
}

// ---------------------------------------------------------------- edit with button, unit edit

TEST(EditBtn, F4AndTheButtonFireTheHandlerEvenWhenLocked) {
  // While locked, neither typing "ab" nor a paste changes the text from its initial "0". F4 and a
  // press on the button each call OnClickBtn, so clicks ends at 2.
  QWidget window;
  auto* edit = new TPsgEditBtn(&window);
  edit->resize(120, 22);
  int clicks = 0;
  edit->OnClickBtn = [&](QObject*) { ++clicks; };
  window.show();
  edit->setFocus();
  edit->SetEditorEnabled(false);
  QTest::keyClicks(edit, "ab");
  QApplication::clipboard()->setText("pasted");
  QTest::keySequence(edit, QKeySequence::Paste);
  EXPECT_EQ(edit->text(), "0");
  QTest::keyClick(edit, Qt::Key_F4);
  QTest::mousePress(edit->Button(), Qt::LeftButton);
  QTest::mouseRelease(edit->Button(), Qt::LeftButton);
  EXPECT_EQ(clicks, 2) << "the press clicks, the release does not";
}

// The ways besides the keys to change an edit's text: every action of its
// context menu, a drop and an input method's commit.
TEST(LockedEditors, NeitherTheMenuNorADropNorAnInputMethodChangesTheText) {
  QWidget window;
  auto* spin = new TPsgSpinEdit(&window);
  auto* button = new TPsgEditBtn(&window);
  spin->SetEditorEnabled(false);
  button->SetEditorEnabled(false);
  window.show();
  for (QLineEdit* edit : {static_cast<QLineEdit*>(spin), static_cast<QLineEdit*>(button)}) {
    SCOPED_TRACE(edit == spin ? "spin edit" : "edit with button");
    // Each action the menu offers, taken alone on the selected text.
    auto openMenu = [&] {
      edit->setText("5");
      edit->selectAll();
      QApplication::clipboard()->setText("77");
      QContextMenuEvent menuEvent(QContextMenuEvent::Keyboard, QPoint(5, 5), edit->mapToGlobal(QPoint(5, 5)));
      QCoreApplication::sendEvent(edit, &menuEvent);
      return qobject_cast<QMenu*>(QApplication::activePopupWidget());
    };
    int offered = 0;
    // The menu is reopened for each index i, so every action runs alone on a fresh state. The loop
    // ends once i passes the number of actions.
    for (int i = 0;; ++i) {
      QMenu* menu = openMenu();
      ASSERT_NE(menu, nullptr);
      const QList<QAction*> actions = menu->actions();
      if (i >= actions.size()) {
        menu->close();
        break;
      }
      QAction* action = actions[i];
      const QString name = action->text();
      // Separators and disabled actions are skipped. Every other action is triggered, and
      // afterwards the text must still be "5".
      if (!action->isSeparator() && action->isEnabled()) {
        ++offered;
        action->trigger();
      }
      menu->close();
      EXPECT_EQ(edit->text(), "5") << "by the menu's " << qPrintable(name);
    }
    EXPECT_GT(offered, 0) << "the menu still offers copying";

    QMimeData mime;
    mime.setText("88");
    // A full enter, move and drop sequence is sent, so a drop that needs an accepted drag enter is
    // tried too.
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(edit, &enter);
    QDragMoveEvent move(QPoint(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(edit, &move);
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(edit, &drop);
    EXPECT_EQ(edit->text(), "5") << "by a drop";

    // A commit string with no preedit text is what an input method sends when it finishes typing.
    QInputMethodEvent commit;
    commit.setCommitString("99");
    QCoreApplication::sendEvent(edit, &commit);
    EXPECT_EQ(edit->text(), "5") << "by an input method";
  }
}

TEST(UnitEditBtn, ChoosingAUnitShowsItAfterTheValue) {
  TPsgUnitEditBtn edit;
  edit.SetUnits({"mm", "cm"});
  QStringList offered;
  // RunMenu replaces the popup. It receives the units and returns the chosen index, so 1 selects
  // "cm" and -1 stands for a menu closed without a choice.
  edit.RunMenu = [&](const QStringList& units, QPoint) {
    offered = units;
    return 1;
  };
  edit.ClickButton();
  EXPECT_EQ(offered, (QStringList{"mm", "cm"}));
  EXPECT_EQ(edit.UnitID(), "cm");
  edit.RunMenu = [](const QStringList&, QPoint) { return -1; };
  edit.ClickButton();
  EXPECT_EQ(edit.UnitID(), "cm") << "closing the menu changes nothing";
}

// ---------------------------------------------------------------- flat combo

TEST(FlatCombo, ButtonWidthTakesOnlySensibleValues) {
  TPSGComboBox combo;
  // A width of 40 is refused and the old width stays, while 20 is taken.
  const int before = combo.ButtonWidth();
  combo.SetButtonWidth(40);
  EXPECT_EQ(combo.ButtonWidth(), before);
  combo.SetButtonWidth(20);
  EXPECT_EQ(combo.ButtonWidth(), 20);
}

TEST(FlatCombo, ADisabledComboShowsItsParentsColourUntilEnabled) {
  QWidget parent;
  QPalette palette = parent.palette();
  palette.setColor(QPalette::Window, Qt::darkCyan);
  parent.setPalette(palette);
  auto* combo = new TPSGComboBox(&parent);
  QPalette own = combo->palette();
  own.setColor(QPalette::Base, Qt::yellow);
  combo->setPalette(own);
  // A disabled combo's Base colour reads as the parent's Window colour. Enabling it again brings
  // back its own yellow, so that colour must be kept while disabled.
  combo->setEnabled(false);
  EXPECT_EQ(combo->palette().color(QPalette::Base), QColor(Qt::darkCyan));
  combo->setEnabled(true);
  EXPECT_EQ(combo->palette().color(QPalette::Base), QColor(Qt::yellow));
}

TEST(FlatCombo, TheFrameLightsUpWithTheMouseWhenFocusBorderIsSet) {
  TPSGComboBox combo;
  combo.SetFocusBorder(true);
  // With FocusBorder set, FrameHot follows the mouse: it is on after an enter event and off after
  // a leave event.
  QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
  QCoreApplication::sendEvent(&combo, &enter);
  EXPECT_TRUE(combo.FrameHot());
  QEvent leave(QEvent::Leave);
  QCoreApplication::sendEvent(&combo, &leave);
  EXPECT_FALSE(combo.FrameHot());
}

// ---------------------------------------------------------------- wide strings

TEST(WideStrings, TextSplitsAtEveryLineBreakKind) {
  QComboBox combo;
  TComboBoxStrings list(combo);
  // SetText splits at CRLF, LF, CR, U+2028, U+2029 and vertical tab. Text joins the items again
  // with CRLF, including one after the last item.
  list.SetText(QString::fromUtf8("a\r\nb\nc\rd\u2028e\u2029f\x0B" "g"));
  EXPECT_EQ(list.ToStringList(), (QStringList{"a", "b", "c", "d", "e", "f", "g"}));
  EXPECT_EQ(list.Text(), "a\r\nb\r\nc\r\nd\r\ne\r\nf\r\ng\r\n");
}

TEST(WideStrings, IndexOfIgnoresCaseBeyondLatin) {
  QComboBox combo;
  TComboBoxStrings list(combo);
  list.AddStrings(QStringList{QString::fromUtf8("Źdźbło"), QString::fromUtf8("ΩΜΕΓΑ"), QString::fromUtf8("STRASSE")});
  // IndexOf ignores case for Polish and Greek letters too, and returns -1 when nothing matches.
  EXPECT_EQ(list.IndexOf(QString::fromUtf8("źdźbło")), 0);
  EXPECT_EQ(list.IndexOf(QString::fromUtf8("ωμεγα")), 1);
  EXPECT_EQ(list.IndexOf("none"), -1);
}

TEST(WideStrings, MovesAndExchangesCarryTheObjects) {
  QComboBox combo;
  TComboBoxStrings list(combo);
  int a = 0, b = 0, c = 0;
  list.AddObject("a", &a);
  list.AddObject("b", &b);
  list.AddObject("c", &c);
  // Moving item 0 to index 2 gives b, c, a, and the object of "a" moves with it. Exchange swaps
  // both texts and objects.
  list.Move(0, 2);
  EXPECT_EQ(list.ToStringList(), (QStringList{"b", "c", "a"}));
  EXPECT_EQ(list.GetObject(2), &a);
  list.Exchange(0, 1);
  EXPECT_EQ(list.ToStringList(), (QStringList{"c", "b", "a"}));
  EXPECT_EQ(list.GetObject(0), &c);
  EXPECT_EQ(list.GetObject(1), &b);
  list.Put(1, "B");
  EXPECT_EQ(list.GetObject(1), &b) << "Put keeps the object";
}

TEST(WideStrings, ClearingAnEditableComboKeepsItsText) {
  TPSGUniComboBox combo;
  combo.setEditable(true);
  combo.Items().Add(QString::fromUtf8("Ärger"));
  combo.SetText(QString::fromUtf8("Öl"));
  combo.Items().Clear();
  EXPECT_EQ(combo.Items().Count(), 0);
  EXPECT_EQ(combo.Text(), QString::fromUtf8("Öl"));
}

// ---------------------------------------------------------------- the text editor's kinds

TEST(EditorCharFilter, NumericAndFloatKindsTakeTheirCharactersOnly) {
  struct Case {
    TEditorType kind;
    char ch;
    const char* text;
    int caret, selStart, selLength;
    bool accepted, beeps;
  } cases[] = {
      {TEditorType::edNumeric, '5', "12", 2, 0, 0, true, false},
      {TEditorType::edNumeric, 'a', "12", 2, 0, 0, false, true},
      {TEditorType::edNumeric, '-', "12", 0, 0, 0, true, false},
      {TEditorType::edNumeric, '-', "12", 1, 0, 0, false, true},
      {TEditorType::edNumeric, '-', "-12", 0, 0, 0, false, true},
      {TEditorType::edPositiveNumeric, '-', "", 0, 0, 0, false, true},
      {TEditorType::edFloat, '.', "1.5", 3, 0, 0, false, false},
      {TEditorType::edFloat, '.', "1.5", 3, 1, 1, true, false},
      {TEditorType::edFloat, ',', "1", 1, 0, 0, false, false},
      {TEditorType::edFloat, 'x', "1", 1, 0, 0, false, false},
      {TEditorType::edFloat, '-', "1", 1, 0, 0, false, true},
      {TEditorType::edFloat, '-', "-1", 1, 0, 1, true, false},
      {TEditorType::edNormal, 'x', "", 0, 0, 0, true, false},
  };
  for (const Case& c : cases) {
    bool beep = false;
    // The arguments are the kind, the character, the current text, the caret, the selection start
    // and the selection length. '-' is taken only at caret 0 when the text has no '-' yet, or when
    // the selection covers the one that is there. A second '.' in a float is taken only when the
    // selection covers the first. Float refuses ',' and 'x' without a beep, but beeps at a
    // misplaced '-'.
    EXPECT_EQ(AcceptsEditorChar(c.kind, QLatin1Char(c.ch), c.text, c.caret, c.selStart, c.selLength, beep), c.accepted)
        << static_cast<int>(c.kind) << " '" << c.ch << "' in " << c.text;
    EXPECT_EQ(beep, c.beeps) << static_cast<int>(c.kind) << " '" << c.ch << "' in " << c.text;
  }
}

class TextEditor : public testing::Test {
 protected:
  // The grid is filled 3 by 3 with editing on, cell (1,1) is made current and emptied, and the
  // editor kind is read from kind each time an editor opens.
  void SetUp() override {
    gridtest::Fill(grid, 3, 3);
    grid.SetOptions(grid.Options().With(TGridOption::goEditing, true));
    grid.SetCol(1);
    grid.SetRow(1);
    grid.SetCells(1, 1, "");
    grid.OnGetEditorType = [this](QObject*, int, int, TEditorType& editor) { editor = kind; };
    ASSERT_TRUE(gridtest::ShowFocused(grid));
  }
  // F2 opens the editor on the current cell, and the grid's in-place editor is returned.
  platform::ui::TInplaceEdit* Open() {
    QTest::keyClick(&grid, Qt::Key_F2);
    return grid.InplaceEditor();
  }
  gridtest::ProbeGrid grid;
  TEditorType kind = TEditorType::edNormal;
};

TEST_F(TextEditor, AtTheLengthLimitTypingStopsButBackspaceWorks) {
  // A limit of 3 cuts "abcd" to "abc", and Backspace still removes characters.
  grid.SetMaxEditLength(3);
  platform::ui::TInplaceEdit* editor = Open();
  QTest::keyClicks(editor, "abcd");
  EXPECT_EQ(editor->text(), "abc");
  QTest::keyClick(editor, Qt::Key_Backspace);
  EXPECT_EQ(editor->text(), "ab");
}

TEST_F(TextEditor, LookupCompletesFromTheFirstMatchingItem) {
  grid.SetLookup(true);
  grid.SetLookupItems({"Berlin", "Bern", "Bonn"});
  platform::ui::TInplaceEdit* editor = Open();
  // "ber" matches "Berlin", the first item that starts with it. The typed case is kept and "lin"
  // is added and selected, so typing on replaces it.
  QTest::keyClicks(editor, "ber");
  EXPECT_EQ(editor->text(), "berlin");
  EXPECT_EQ(editor->selectedText(), "lin") << "the completed tail is selected";
}

TEST_F(TextEditor, PastedTextMustSuitTheKind) {
  struct Case {
    TEditorType kind;
    const char* pasted;
    const char* result;
  } cases[] = {
      {TEditorType::edNumeric, "12a", ""},
      {TEditorType::edNumeric, "-12", "-12"},
      {TEditorType::edFloat, "1,234.5", "1,234.5"},
      {TEditorType::edUpperCase, "ab", "AB"},
      {TEditorType::edMixedCase, "jan nowak", "Jan Nowak"},
  };
  // A paste with any unsuitable character is refused whole: "12a" leaves the numeric editor empty.
  // Upper case converts the text, and mixed case capitalises each word. Escape closes the editor
  // so the next Open reads the new kind.
  for (const Case& c : cases) {
    kind = c.kind;
    grid.SetCells(1, 1, "");
    platform::ui::TInplaceEdit* editor = Open();
    QApplication::clipboard()->setText(c.pasted);
    QTest::keySequence(editor, QKeySequence::Paste);
    EXPECT_EQ(editor->text(), c.result) << c.pasted;
    QTest::keyClick(editor, Qt::Key_Escape);
  }
}

TEST_F(TextEditor, TheContextMenusClipboardActionsKeepTheClipboardRules) {
  struct Case {
    TEditorType kind;  // edPassword edits in a one-line window, the others in a window of lines
    const char* start;
    const char* clipboard;
    const char* action;
    bool refused;  // OnClipboardPaste or OnClipboardCut says no
    const char* result;
  } cases[] = {
      {TEditorType::edNumeric, "", "12a", "&Paste", false, ""},
      {TEditorType::edUpperCase, "", "ab", "&Paste", false, "AB"},
      {TEditorType::edPassword, "", "secret", "&Paste", true, ""},
      {TEditorType::edNormal, "keep", "", "Cu&t", true, "keep"},
  };
  bool refused = false;
  // Both handlers read refused by reference, so each case sets it before opening the menu.
  grid.OnClipboardPaste = [&](QObject*, bool& allow) { allow = !refused; };
  grid.OnClipboardCut = [&](QObject*, bool& allow) { allow = !refused; };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.clipboard);
    kind = c.kind;
    refused = c.refused;
    grid.SetCells(1, 1, c.start);
    platform::ui::TInplaceEdit* editor = Open();
    editor->selectAll();
    QApplication::clipboard()->setText(c.clipboard);
    QWidget* window = QApplication::focusWidget();
    // The focus widget is the editor's inner window, so the menu is opened on that window and not
    // on the editor itself.
    ASSERT_TRUE(editor->isAncestorOf(window));
    QContextMenuEvent menuEvent(QContextMenuEvent::Keyboard, QPoint(5, 5), window->mapToGlobal(QPoint(5, 5)));
    QCoreApplication::sendEvent(window, &menuEvent);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    bool triggered = false;
    for (QAction* action : menu->actions()) {
      // Only the part before a tab is compared, so shortcut text shown after the action name does
      // not stop a match.
      if (action->text().section('\t', 0, 0) != c.action || !action->isEnabled()) continue;
      action->trigger();
      triggered = true;
    }
    menu->close();
    EXPECT_TRUE(triggered) << c.action;
    EXPECT_EQ(editor->text(), c.result);
    QTest::keyClick(editor, Qt::Key_Escape);
  }
}

TEST_F(TextEditor, DroppedTextFollowsThePasteRules) {
  struct Case {
    TEditorType kind;
    const char* dropped;
    const char* result;
  } cases[] = {
      {TEditorType::edNumeric, "12a", ""},
      {TEditorType::edNumeric, "12", "12"},
      {TEditorType::edUpperCase, "ab", "AB"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dropped);
    kind = c.kind;
    grid.SetCells(1, 1, "");
    platform::ui::TInplaceEdit* editor = Open();
    // The drop goes to the viewport of the focused scroll area, because a window of lines receives
    // drops there and not on its frame.
    auto* window = qobject_cast<QAbstractScrollArea*>(QApplication::focusWidget());
    ASSERT_NE(window, nullptr) << "a window of lines";
    QWidget* target = window->viewport();
    QMimeData mime;
    mime.setText(c.dropped);
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &enter);
    QDragMoveEvent move(QPoint(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &move);
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &drop);
    EXPECT_EQ(editor->text(), c.result);
    QTest::keyClick(editor, Qt::Key_Escape);
  }
}

TEST_F(TextEditor, ComposedAndTypedTextFollowTheKindsRules) {
  struct Case {
    TEditorType kind;
    const char* entered;
    bool composed;  // by an input method, else as the text of one key each
    QString result;
  } cases[] = {
      {TEditorType::edUpperCase, "ąb", true, QString::fromUtf8("ĄB")},
      {TEditorType::edNumeric, "1a2", true, "12"},
      {TEditorType::edPassword, "pw", true, "pw"},
      {TEditorType::edNormal, "x📺", true, QString::fromUtf8("x📺")},
      {TEditorType::edUpperCase, "x📺", false, QString::fromUtf8("X📺")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entered);
    kind = c.kind;
    grid.SetCells(1, 1, "");
    platform::ui::TInplaceEdit* editor = Open();
    const QString entered = QString::fromUtf8(c.entered);
    QWidget* window = QApplication::focusWidget();
    // Composed text is sent as a preedit followed by a commit. Typed text is sent as two key
    // presses, the first character and then the rest. For "x📺" the second press carries the
    // emoji's surrogate pair as a single key's text.
    if (c.composed) {
      QInputMethodEvent composing(entered, {});
      QCoreApplication::sendEvent(window, &composing);
      QInputMethodEvent commit;
      commit.setCommitString(entered);
      QCoreApplication::sendEvent(window, &commit);
    } else {
      for (const QString& key : {entered.left(1), entered.mid(1)}) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, key);
        QCoreApplication::sendEvent(window, &press);
      }
    }
    // A committed "1a2" in a numeric editor keeps "12", so only the letter is dropped. A paste of
    // the same text is refused whole.
    EXPECT_EQ(editor->text(), c.result);
    EXPECT_EQ(grid.Cells(1, 1), c.result) << "the cell hears of it";
    QTest::keyClick(editor, Qt::Key_Escape);
  }
}

TEST_F(TextEditor, TheControlsTypeComposedTextByTheirOwnRules) {
  struct Case {
    TEditorType kind;
    const char* composed;
    const char* result;
  } cases[] = {
      {TEditorType::edSpinEdit, "1a2", "12"},
      {TEditorType::edNumericEditBtn, "1a2", "12"},
      {TEditorType::edEditBtn, "ab", "ab"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.composed);
    kind = c.kind;
    grid.SetCells(1, 1, "");
    Open();
    auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(edit, nullptr);
    // The line edit is cleared first, so the result is only the committed text run through the
    // control's own filter.
    edit->clear();
    QInputMethodEvent commit;
    commit.setCommitString(c.composed);
    QCoreApplication::sendEvent(edit, &commit);
    EXPECT_EQ(edit->text(), c.result);
    QTest::keyClick(edit, Qt::Key_Escape);
  }
}

TEST_F(TextEditor, EscShowsTheTextTheCellHadWhenEntered) {
  grid.SetCells(1, 1, "first");
  platform::ui::TInplaceEdit* editor = Open();
  editor->selectAll();
  QTest::keyClicks(editor, "second");
  EXPECT_EQ(grid.Cells(1, 1), "second") << "typing reaches the cell at once";
  // Escape brings back the text the cell had when editing began, in both the editor and the cell,
  // and it hides the editor.
  QTest::keyClick(editor, Qt::Key_Escape);
  EXPECT_EQ(editor->text(), "first");
  EXPECT_EQ(grid.Cells(1, 1), "first");
  EXPECT_FALSE(editor->isVisible());
}

TEST_F(TextEditor, TheColumnGrowsWhileTypingWhenAsked) {
  // With Width on, the column widens as text is typed, and the editor widens with it to at least
  // the column width less 2.
  grid.SizeWhileTyping().Width = true;
  const int before = grid.ColWidths(1);
  platform::ui::TInplaceEdit* editor = Open();
  QTest::keyClicks(editor, "a rather long text for this column");
  EXPECT_GT(grid.ColWidths(1), before);
  EXPECT_GE(editor->width(), grid.ColWidths(1) - 2) << "the editor follows the column";
}

TEST_F(TextEditor, PasswordCellsHideTheirText) {
  kind = TEditorType::edPassword;
  EXPECT_TRUE(Open()->Style().Password);
  EXPECT_FALSE(grid.InplaceEditor()->Style().MultiLine) << "a password stays on one line";
  // A password cell edits in a QLineEdit whose echo mode is Password.
  auto* line = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->echoMode(), QLineEdit::Password);
}

}  // namespace
}  // namespace grid
