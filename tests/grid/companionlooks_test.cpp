#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QTest>
#include <QWidget>

#include "grid/editbtn.h"
#include "grid/spinedit.h"

namespace grid {
namespace {

// ---------------------------------------------------------------- spin edit

// The colour a corner of the up button shows, well away from its arrow.
QColor UpButtonCorner(TPsgSpinEdit& spin) {
  const QImage image = spin.grab().toImage();
  const QRect up = spin.SpinButton()->UpButton()->geometry().translated(spin.SpinButton()->pos());
  return image.pixelColor(up.left() + 3, up.top() + 3);
}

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
  for (int y = up.top(); y <= up.bottom() && !arrow; ++y)
    for (int x = up.left(); x <= up.right() && !arrow; ++x) arrow = image.pixelColor(x, y) != base;
  EXPECT_TRUE(arrow);
  spin->SetSpinTransparent(false);
  EXPECT_NE(UpButtonCorner(*spin), base);
}

TEST(SpinEdit, AutoSelectDecidesWhetherEnteringSelectsTheText) {
  struct Case {
    bool autoSelect;
    Qt::FocusReason reason;
    bool selected;
  };
  const Case cases[] = {
      {true, Qt::TabFocusReason, true},    {true, Qt::OtherFocusReason, true},
      {true, Qt::MouseFocusReason, false}, {false, Qt::TabFocusReason, false},
      {false, Qt::OtherFocusReason, false},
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
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    other->setFocus();
    spin->setFocus(c.reason);
    ASSERT_TRUE(spin->hasFocus());
    EXPECT_EQ(spin->selectedText(), c.selected ? "42" : "") << c.autoSelect << " " << c.reason;
  }
}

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
