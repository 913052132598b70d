/*
 * Tests for the spin edit and the edit with button. For the spin edit they check transparent
 * buttons by reading pixels from a grab of the widget, whether entering selects the text under
 * each focus reason and mouse button, and where typing lands. For the edit with button they check
 * that its height never drops below a minimum worked out from the font metrics, including after a
 * font change.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QTest>
#include <QWidget>

#include "grid/editwithbutton.h"
#include "grid/spinedit.h"

namespace grid {
namespace {

// ---------------------------------------------------------------- spin edit

// The colour a corner of the up button shows, well away from its arrow.
QColor UpButtonCorner(TPsgSpinEdit& spin) {
  // The up button's geometry is relative to the spin button, so it is shifted by that button's
  // position to reach spin coordinates. The 3-pixel inset keeps the sample away from the arrow.
  const QImage image = spin.grab().toImage();
  const QRect up = spin.SpinButton()->UpButton()->geometry().translated(spin.SpinButton()->pos());
  return image.pixelColor(up.left() + 3, up.top() + 3);
}

// The magenta base and the green button colour differ, so a transparent button shows the base
// colour at its corner. SetSpinTransparent also sets the down button's flag.
TEST(SpinEdit, ATransparentSpinShowsTheEditBehindItsButtons) {
  QWidget window;
  auto* spin = new TPsgSpinEdit(&window);
  spin->resize(80, 40);
  QPalette palette = spin->palette();
  const QColor base(255, 0, 255);
  palette.setColor(QPalette::Base, base);
  palette.setColor(QPalette::Button, QColor(0, 160, 0));
  spin->setPalette(palette);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

  EXPECT_NE(UpButtonCorner(*spin), base) << "an opaque button paints its face";
  spin->SetSpinTransparent(true);
  EXPECT_TRUE(spin->SpinTransparent());
  EXPECT_TRUE(spin->SpinButton()->DownButton()->Transparent());
  EXPECT_EQ(UpButtonCorner(*spin), base);
  // The arrows are still drawn: some pixel of the button differs from the edit.
  const QImage image = spin->grab().toImage();
  const QRect up = spin->SpinButton()->UpButton()->geometry().translated(spin->SpinButton()->pos());
  bool arrow = false;
  // Stops scanning at the first pixel that differs from the base colour, which is taken as part of
  // the arrow.
  for (int y = up.top(); y <= up.bottom() && !arrow; ++y)
    for (int x = up.left(); x <= up.right() && !arrow; ++x) arrow = image.pixelColor(x, y) != base;
  EXPECT_TRUE(arrow);
  spin->SetSpinTransparent(false);
  EXPECT_NE(UpButtonCorner(*spin), base);
}

// AutoSelect selects "42" on tab, other-reason and right-button focus. A left press into an
// enabled editor places the caret instead, but selects when the editor is disabled. Without
// AutoSelect nothing is selected. The caret starts at 1, so nothing is selected beforehand, and
// the context menu is off so the right press only focuses.
TEST(SpinEdit, AutoSelectDecidesWhetherEnteringSelectsTheText) {
  // How the focus comes in: by a reason alone, or by a press of a button.
  struct Case {
    bool autoSelect;
    bool editorEnabled;
    Qt::FocusReason reason;
    Qt::MouseButton press;
    bool selected;
  };
  const Case cases[] = {
      {true, true, Qt::TabFocusReason, Qt::NoButton, true},
      {true, true, Qt::OtherFocusReason, Qt::NoButton, true},
      {true, true, Qt::MouseFocusReason, Qt::LeftButton, false},
      {true, true, Qt::MouseFocusReason, Qt::RightButton, true},
      {true, false, Qt::MouseFocusReason, Qt::LeftButton, true},
      {false, true, Qt::TabFocusReason, Qt::NoButton, false},
      {false, true, Qt::OtherFocusReason, Qt::NoButton, false},
      {false, true, Qt::MouseFocusReason, Qt::RightButton, false},
      {false, false, Qt::MouseFocusReason, Qt::LeftButton, false},
  };
  for (const Case& c : cases) {
    QWidget window;
    auto* other = new QLineEdit(&window);
    auto* spin = new TPsgSpinEdit(&window);
    spin->move(0, 40);
    spin->resize(80, 22);
    spin->setText("42");
    spin->setCursorPosition(1);
    spin->SetAutoSelect(c.autoSelect);
    spin->SetEditorEnabled(c.editorEnabled);
    spin->setContextMenuPolicy(Qt::NoContextMenu);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    other->setFocus();
    // Without a button the focus comes from setFocus with the reason alone; otherwise a press and
    // release at 5,11, inside the 22-pixel-high edit, bring it.
    if (c.press == Qt::NoButton) {
      spin->setFocus(c.reason);
    } else {
      QTest::mousePress(spin, c.press, Qt::NoModifier, QPoint(5, 11));
      QTest::mouseRelease(spin, c.press, Qt::NoModifier, QPoint(5, 11));
    }
    ASSERT_TRUE(spin->hasFocus());
    EXPECT_EQ(spin->selectedText(), c.selected ? "42" : "")
        << "AutoSelect " << c.autoSelect << ", editor " << c.editorEnabled << ", reason " << c.reason
        << ", button " << c.press;
  }
}

// The focus arrives without a press, so the later click with the editor disabled meets an edit
// that already has focus and selects nothing.
TEST(SpinEdit, APressIntoAnEditThatHasTheFocusKeepsItsCaret) {
  QWidget window;
  auto* spin = new TPsgSpinEdit(&window);
  spin->resize(80, 22);
  spin->setText("42");
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  spin->setFocus(Qt::MouseFocusReason);  // no press on the edit follows
  QTest::qWait(10);
  spin->SetEditorEnabled(false);
  QTest::mouseClick(spin, Qt::LeftButton, Qt::NoModifier, QPoint(5, 11));
  EXPECT_EQ(spin->selectedText(), "") << "only the press that brings the focus selects";
}

// Without AutoSelect, tabbing in keeps the caret at 1, so typing "5" gives "152". With AutoSelect
// the tab selects all the text, and "7" replaces it.
TEST(SpinEdit, WithoutAutoSelectTabbingInKeepsTheCaretAndTypingInserts) {
  QWidget window;
  auto* other = new QLineEdit(&window);
  auto* spin = new TPsgSpinEdit(&window);
  spin->move(0, 40);
  spin->SetAutoSelect(false);
  spin->setText("12");
  spin->setCursorPosition(1);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  other->setFocus();
  QTest::keyClick(other, Qt::Key_Tab);
  ASSERT_TRUE(spin->hasFocus());
  QTest::keyClicks(spin, "5");
  EXPECT_EQ(spin->text(), "152");

  spin->SetAutoSelect(true);
  other->setFocus();
  QTest::keyClick(other, Qt::Key_Tab);
  QTest::keyClicks(spin, "7");
  EXPECT_EQ(spin->text(), "7") << "the selected text is typed over";
}

// ---------------------------------------------------------------- edit with button

TEST(EditBtn, ATooLowEditGrowsToItsFontsHeight) {
  // The minimum is the font's height plus a quarter of the smaller of the system and font heights;
  // a font 20 high with a system font 16 high gives 20 + 4 = 24. Any smaller height asked for is
  // raised to that minimum, and a taller height is kept.
  for (const int points : {9, 20}) {
    QWidget window;
    auto* edit = new TPsgEditBtn(&window);
    QFont font = edit->font();
    font.setPointSize(points);
    edit->setFont(font);
    const int fontHeight = QFontMetrics(font).height();
    const int systemHeight = QFontMetrics(QApplication::font()).height();
    const int minimum = fontHeight + std::min(systemHeight, fontHeight) / 4;
    EXPECT_EQ(edit->MinimumEditHeight(), minimum) << points;
    for (const int asked : {4, minimum - 1}) {
      edit->resize(100, asked);
      EXPECT_EQ(edit->height(), minimum) << points << "pt asked " << asked;
    }
    edit->resize(100, minimum + 30);
    EXPECT_EQ(edit->height(), minimum + 30) << "a taller edit keeps its height";
  }
}

// Tripling the point size raises a 4-pixel edit to its new minimum height, and the button grows to
// at least 15 pixels with it.
TEST(EditBtn, ALargerFontGrowsAnEditThatIsTooLowForIt) {
  QWidget window;
  auto* edit = new TPsgEditBtn(&window);
  edit->resize(100, 4);
  const int small = edit->height();
  QFont font = edit->font();
  font.setPointSize(font.pointSize() * 3);
  edit->setFont(font);
  EXPECT_GT(edit->height(), small);
  EXPECT_EQ(edit->height(), edit->MinimumEditHeight());
  EXPECT_GE(edit->Button()->height(), 15) << "the button follows the edit's height";
}

}  // namespace
}  // namespace grid
