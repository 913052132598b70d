/*
 * Exercises the gradient button TSwareCtl as a user meets it: its starting values, mouse and
 * keyboard pressing, the default-button role inside a container, and its painted look. Most checks
 * render the button and test single pixels (At), colour counts in an area (Count) or the box of
 * painted caption (Ink), so expected colours depend on the frame size and colours each test sets.
 * Widgets that need the focus or an active window sit on an ActiveForm, and each test first
 * asserts that the form really became active. Timed behaviour, the blinking, is polled with
 * qWaitFor and generous timeouts rather than fixed waits.
 */
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "controls/buttons/gradientbutton.h"
#include "tests/controls/widgettest.h"

namespace controls {
namespace {

using namespace platform::ui;
using controlstest::ActiveForm;
using controlstest::At;
using controlstest::BigFont;
using controlstest::Count;
using controlstest::Render;

TEST(SwareCtl, StartsWithTheConstructorValues) {
  // A default-constructed button, never shown, reports the values the constructor sets. The
  // constant colours are compared as raw values.
  TSwareCtl button;
  EXPECT_EQ(button.size(), QSize(75, 25));
  EXPECT_EQ(button.BeginColor(), 0x008000u);  // not the streaming default
  EXPECT_EQ(button.EndColor(), 0xFFFF00u);
  EXPECT_FALSE(button.SwapColors());
  EXPECT_TRUE(button.MouseDownEffect());
  EXPECT_EQ(button.GradientStyle(), TGradientStyle::gsNone);
  EXPECT_EQ(button.TextStyle(), TTextStyle::tsNormal);
  EXPECT_EQ(button.TextShadeType(), TShadeType::stLight);
  EXPECT_EQ(button.TextLayout(), gradientbutton::TTextLayout::tlLeftRight);
  EXPECT_EQ(button.FrameSize(), 3);
  EXPECT_EQ(button.BorderColor(), clBlack);
  EXPECT_EQ(button.BtnHiliteClr(), 0xFF000014u);
  EXPECT_EQ(button.BtnShadowClr(), 0xFF000010u);
  EXPECT_EQ(button.Font().Color, clYellow);
  EXPECT_FALSE(button.Blink());
  EXPECT_EQ(button.Interval(), 650);
  EXPECT_EQ(button.ResizeBorder(), 4);
  EXPECT_FALSE(button.Default());
  EXPECT_EQ(button.focusPolicy(), Qt::TabFocus);
}

TEST(SwareCtl, FrameSizeOutsideOneToTenBecomesThree) {
  // Each pair is the size written and the size read back. The values 1 to 10 are kept, and
  // anything outside that range, including 0 and negatives, is read back as 3.
  const struct { int written, stored; } cases[] = {{0, 3}, {11, 3}, {10, 10}, {1, 1}, {-4, 3}, {7, 7}};
  for (const auto& c : cases) {
    TSwareCtl button;
    button.SetFrameSize(c.written);
    EXPECT_EQ(button.FrameSize(), c.stored) << c.written;
  }
}

// A button in an active window, set up with a vertical black-to-white face.
struct ButtonFixture {
  // An 80 by 40 button at (10, 10), with a one-pixel frame so that the gradient fills almost the
  // whole face. Every mouse-down, click and mouse-up handler appends its name to `log`, so tests
  // can check the order of the events.
  ButtonFixture() {
    button = new TSwareCtl(&form.window);
    button->setGeometry(10, 10, 80, 40);
    button->SetGradientStyle(TGradientStyle::gsVertical);
    button->SetBeginColor(clBlack);
    button->SetEndColor(clWhite);
    button->SetFrameSize(1);
    button->show();
    button->OnMouseDown = [this](QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int, int) { log.push_back("down"); };
    button->OnClick = [this](QObject*) { log.push_back("click"); };
    button->OnMouseUp = [this](QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int, int) { log.push_back("up"); };
  }
  ActiveForm form;
  TSwareCtl* button;
  std::vector<std::string> log;
};

// A full click inside gives "down", "click", "up" in that order and focuses the button. A release
// at x = 200, outside the 80 pixels of width, gives no click.
TEST(SwareCtl, ClickComesBetweenMouseDownAndMouseUp) {
  ButtonFixture f;
  ASSERT_TRUE(f.form.active);
  QTest::mouseClick(f.button, Qt::LeftButton, {}, QPoint(20, 20));
  EXPECT_EQ(f.log, (std::vector<std::string>{"down", "click", "up"}));
  EXPECT_TRUE(f.button->hasFocus());

  f.log.clear();
  QTest::mousePress(f.button, Qt::LeftButton, {}, QPoint(20, 20));
  QTest::mouseRelease(f.button, Qt::LeftButton, {}, QPoint(200, 20));  // let go elsewhere
  EXPECT_EQ(f.log, (std::vector<std::string>{"down", "up"}));
}

// As desktop push buttons: Tab reaches the button, Space holds it down and
// its release clicks, Enter clicks; the keys fire no mouse events.
TEST(SwareCtl, TabReachesTheButtonAndSpaceOrEnterPressesIt) {
  ButtonFixture f;
  ASSERT_TRUE(f.form.active);
  auto* before = new QLineEdit(&f.form.window);
  before->setGeometry(10, 100, 80, 20);
  before->show();
  QWidget::setTabOrder(before, f.button);
  before->setFocus();
  QTest::keyClick(before, Qt::Key_Tab);
  ASSERT_TRUE(f.button->hasFocus());

  // With distinct frame colours, column 1 shows which colour the left side of the frame has.
  // Holding Space turns it to the shadow colour, the sunken look, and releasing turns it back to
  // the highlight. Only the release adds a "click", and no "down" or "up" is logged.
  f.button->SetBtnHiliteClr(clRed);
  f.button->SetBtnShadowClr(clBlue);
  f.button->SetFrameSize(3);
  QTest::keyPress(f.button, Qt::Key_Space);
  EXPECT_EQ(At(Render(*f.button), 1, 10), clBlue) << "held down, the frame sinks";
  EXPECT_TRUE(f.log.empty());
  QTest::keyRelease(f.button, Qt::Key_Space);
  EXPECT_EQ(At(Render(*f.button), 1, 10), clRed);
  EXPECT_EQ(f.log, (std::vector<std::string>{"click"}));

  // How many clicks each key gesture must produce. Plain Return and keypad Enter click. Return or
  // Space with Ctrl or Alt, a letter, and a Space released after the focus has moved away do not.
  const struct {
    const char* keys;
    std::function<void(QWidget*)> press;
    int clicks;
  } cases[] = {
      {"Return", [](QWidget* w) { QTest::keyClick(w, Qt::Key_Return); }, 1},
      {"keypad Enter", [](QWidget* w) { QTest::keyClick(w, Qt::Key_Enter, Qt::KeypadModifier); }, 1},
      {"Ctrl+Space", [](QWidget* w) { QTest::keyClick(w, Qt::Key_Space, Qt::ControlModifier); }, 0},
      {"Alt+Return", [](QWidget* w) { QTest::keyClick(w, Qt::Key_Return, Qt::AltModifier); }, 0},
      {"a letter", [](QWidget* w) { QTest::keyClick(w, Qt::Key_A); }, 0},
      {"Space let go after the focus left",
       [&](QWidget* w) {
         // The last case gives the focus back to the button, so the button is left as the other
         // cases found it.
         QTest::keyPress(w, Qt::Key_Space);
         before->setFocus();
         QTest::keyRelease(w, Qt::Key_Space);
         f.button->setFocus();
       },
       0},
  };
  for (const auto& c : cases) {
    f.log.clear();
    c.press(f.button);
    EXPECT_EQ(static_cast<int>(f.log.size()), c.clicks) << c.keys;
  }
  // Disabled, the button is skipped in the Tab order.
  f.button->setEnabled(false);
  before->setFocus();
  QTest::keyClick(before, Qt::Key_Tab);
  EXPECT_FALSE(f.button->hasFocus()) << "a disabled button is passed by";
}

// Enter that the focused control has no use for presses the default button
// of the widget holding it, and only that one, and only while it can be
// pressed. The focus mark stays with the focus: the field beside the
// default button has it, not the button.
TEST(SwareCtl, EnterNobodyTakesPressesTheDefaultButtonOfItsContainer) {
  // The panel holds a line edit and two buttons, and a second line edit sits outside it. `ok`
  // becomes the panel's default button.
  ActiveForm form;
  ASSERT_TRUE(form.active);
  auto* panel = new QWidget(&form.window);
  panel->setGeometry(0, 0, 300, 100);
  auto* inside = new QLineEdit(panel);
  inside->setGeometry(0, 0, 80, 20);
  auto* outside = new QLineEdit(&form.window);
  outside->setGeometry(0, 150, 80, 20);
  auto* ok = new TSwareCtl(panel);
  auto* other = new TSwareCtl(panel);
  ok->move(100, 0);
  other->move(200, 0);
  int okClicks = 0, otherClicks = 0;
  ok->OnClick = [&](QObject*) { ++okClicks; };
  other->OnClick = [&](QObject*) { ++otherClicks; };
  for (TSwareCtl* b : {ok, other}) {
    b->SetBeginColor(clWhite);
    b->SetFrameSize(1);
  }
  // With a white face and a frame of 1, a dotted focus mark shows a black dot at (2, 2) and a
  // white gap at (3, 2).
  auto marked = [](TSwareCtl* b) {
    const QImage image = Render(*b);
    return At(image, 2, 2) == clBlack && At(image, 3, 2) == clWhite;
  };
  panel->show();
  outside->show();
  ok->SetDefault(true);

  // Return and keypad Enter in the field inside the panel each press `ok`, which makes 2.
  // Shift+Return does not, and neither does Return in the field outside the panel.
  inside->setFocus();
  EXPECT_FALSE(marked(ok));
  QTest::keyClick(inside, Qt::Key_Return);
  QTest::keyClick(inside, Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_EQ(okClicks, 2);
  QTest::keyClick(inside, Qt::Key_Return, Qt::ShiftModifier);
  EXPECT_EQ(okClicks, 2) << "Shift+Enter is not Enter";

  outside->setFocus();
  EXPECT_FALSE(marked(ok)) << "Enter outside the panel is not the panel's";
  QTest::keyClick(outside, Qt::Key_Return);
  EXPECT_EQ(okClicks, 2);

  // The focused `other` button takes Return for itself, and `ok` stays at 2.
  other->setFocus();
  QTest::keyClick(other, Qt::Key_Return);
  EXPECT_EQ(otherClicks, 1) << "a focused button takes Enter itself";
  EXPECT_EQ(okClicks, 2);

  inside->setFocus();
  // Return is pressed once while `ok` is disabled and once after it stops being the default;
  // neither press counts.
  ok->setEnabled(false);
  EXPECT_FALSE(marked(ok));
  QTest::keyClick(inside, Qt::Key_Return);
  ok->setEnabled(true);
  ok->SetDefault(false);
  QTest::keyClick(inside, Qt::Key_Return);
  EXPECT_EQ(okClicks, 2);

  // Moved to another container, the default button takes that one's Enter.
  ok->setParent(&form.window);
  ok->SetDefault(true);
  ok->show();
  outside->setFocus();
  QTest::keyClick(outside, Qt::Key_Return);
  EXPECT_EQ(okClicks, 3);
}

// Disabled, the caption is grey with a light shadow, as desktop buttons show
// one that cannot be pressed, and a picture face is greyed.
TEST(SwareCtl, ADisabledButtonShowsAGreyCaptionAndAGreyedPicture) {
  // The navy caption has no navy pixels left when disabled; it is drawn in clGrayText instead, and
  // the navy comes back on enabling. The check area leaves out the frame.
  TSwareCtl button;
  button.resize(120, 50);
  button.SetBeginColor(clWhite);
  button.SetFrameSize(1);
  button.SetFont(BigFont(clNavy));
  button.SetCaption("IIII");
  const QRect caption(10, 5, 100, 40);
  EXPECT_GT(Count(Render(button), clNavy, caption), 0);
  button.setEnabled(false);
  QImage image = Render(button);
  EXPECT_EQ(Count(image, clNavy, caption), 0);
  EXPECT_GT(Count(image, ColorToRGB(clGrayText), caption), 0);
  button.setEnabled(true);
  EXPECT_GT(Count(Render(button), clNavy, caption), 0);

  // A red picture face shows red at its centre. Disabled, the same pixel has equal red, green and
  // blue above 127, so it is a light grey.
  TSwareCtl picture;
  picture.resize(60, 40);
  picture.SetGradientStyle(TGradientStyle::gsImage);
  QImage red(20, 20, QImage::Format_RGB32);
  red.fill(Qt::red);
  picture.SetImage(red);
  EXPECT_EQ(At(Render(picture), 30, 20), clRed);
  picture.setEnabled(false);
  const TColor greyed = At(Render(picture), 30, 20);
  EXPECT_EQ(GetRValue(greyed), GetGValue(greyed));
  EXPECT_EQ(GetGValue(greyed), GetBValue(greyed));
  EXPECT_GT(GetRValue(greyed), 127) << "paled";
}

TEST(SwareCtl, APressOnAButtonThatCannotTakeTheFocusIsDropped) {
  // Neither a left nor a right press on the never-shown button reaches OnMouseDown.
  TSwareCtl hidden;  // never shown: it cannot take the focus
  std::vector<std::string> log;
  hidden.OnMouseDown = [&](QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int, int) { log.push_back("down"); };
  for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton}) {
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), b, b, Qt::NoModifier);
    QApplication::sendEvent(&hidden, &press);
  }
  EXPECT_TRUE(log.empty());
}

// With SwapColors set, the gradient runs the other way only while the mouse is held down. During
// the press BeginColor reads white, and it reads black again after the release. With swapping off,
// a press keeps the dark top.
TEST(SwareCtl, SwapColorsReversesTheGradientWhileHeldDown) {
  ButtonFixture f;
  ASSERT_TRUE(f.form.active);
  f.button->SetSwapColors(true);
  auto topDarkerThanBottom = [&] {
    const QImage image = Render(*f.button);
    return GetRValue(At(image, 40, 3)) < GetRValue(At(image, 40, 36));
  };
  EXPECT_TRUE(topDarkerThanBottom());
  QTest::mousePress(f.button, Qt::LeftButton, {}, QPoint(20, 20));
  EXPECT_FALSE(topDarkerThanBottom());
  EXPECT_EQ(f.button->BeginColor(), clWhite);
  QTest::mouseRelease(f.button, Qt::LeftButton, {}, QPoint(20, 20));
  EXPECT_TRUE(topDarkerThanBottom());
  EXPECT_EQ(f.button->BeginColor(), clBlack);

  f.button->SetSwapColors(false);
  QTest::mousePress(f.button, Qt::LeftButton, {}, QPoint(20, 20));
  EXPECT_TRUE(topDarkerThanBottom());
  QTest::mouseRelease(f.button, Qt::LeftButton, {}, QPoint(20, 20));
}

// With a frame of 3, column 1 is the left side of the frame and column 78 the right side of an
// 80-pixel button. A press swaps their colours. With MouseDownEffect off, a press leaves the frame
// as it was.
TEST(SwareCtl, PressedFrameSinksOnlyWithTheMouseDownEffect) {
  ButtonFixture f;
  ASSERT_TRUE(f.form.active);
  f.button->SetBtnHiliteClr(clRed);
  f.button->SetBtnShadowClr(clBlue);
  f.button->SetFrameSize(3);
  // The outline covers the outermost ring; the frame shows inside it.
  EXPECT_EQ(At(Render(*f.button), 1, 10), clRed);
  EXPECT_EQ(At(Render(*f.button), 78, 10), clBlue);
  QTest::mousePress(f.button, Qt::LeftButton, {}, QPoint(20, 20));
  EXPECT_EQ(At(Render(*f.button), 1, 10), clBlue);
  EXPECT_EQ(At(Render(*f.button), 78, 10), clRed);
  QTest::mouseRelease(f.button, Qt::LeftButton, {}, QPoint(20, 20));
  f.button->SetMouseDownEffect(false);
  QTest::mousePress(f.button, Qt::LeftButton, {}, QPoint(20, 20));
  EXPECT_EQ(At(Render(*f.button), 1, 10), clRed);
  QTest::mouseRelease(f.button, Qt::LeftButton, {}, QPoint(20, 20));
}

TEST(SwareCtl, BlinkAlternatesTheCaptionColourAndStoppingRestoresIt) {
  TSwareCtl button;
  button.resize(120, 50);
  button.SetBeginColor(clNavy);  // gsNone fills with it: a blinking caption vanishes
  button.SetFont(BigFont(clYellow));
  button.SetCaption("IIII");
  // An interval of 10 ms keeps the test short. Waiting for off, on and off again shows that the
  // caption alternates rather than changing once. Stopping the blink shows the yellow caption
  // again.
  button.SetInterval(10);
  EXPECT_GT(Count(Render(button), clYellow), 0);
  button.SetBlink(true);
  EXPECT_TRUE(button.Blink());
  EXPECT_TRUE(QTest::qWaitFor([&] { return Count(Render(button), clYellow) == 0; }, 2000));
  EXPECT_TRUE(QTest::qWaitFor([&] { return Count(Render(button), clYellow) > 0; }, 2000));
  EXPECT_TRUE(QTest::qWaitFor([&] { return Count(Render(button), clYellow) == 0; }, 2000));
  button.SetBlink(false);
  EXPECT_FALSE(button.Blink());
  EXPECT_GT(Count(Render(button), clYellow), 0);
}

// A probe timer renders every millisecond for about 60 ms and counts each render without yellow.
// With an interval of 0 none occur, while Blink still reads true and the interval stays 0.
TEST(SwareCtl, ABlinkIntervalOfZeroNeverTicks) {
  TSwareCtl button;
  button.resize(120, 50);
  button.SetBeginColor(clNavy);
  button.SetFont(BigFont(clYellow));
  button.SetCaption("IIII");
  button.SetInterval(0);
  button.SetBlink(true);
  EXPECT_TRUE(button.Blink());
  int ticks = 0;
  QTimer probe;
  QObject::connect(&probe, &QTimer::timeout, [&] { ticks += Count(Render(button), clYellow) == 0; });
  probe.start(1);
  QTest::qWait(60);
  probe.stop();
  EXPECT_EQ(ticks, 0) << "the caption never left its colour";
  EXPECT_EQ(button.Interval(), 0);

  // The blink asked for earlier starts as soon as the interval becomes 10.
  button.SetInterval(10);  // a real interval starts the blinking that was asked for
  EXPECT_TRUE(QTest::qWaitFor([&] { return Count(Render(button), clYellow) == 0; }, 2000));
  button.SetBlink(false);
  EXPECT_GT(Count(Render(button), clYellow), 0);
}

TEST(SwareCtl, ACaptionLongerThan255CharactersIsCut) {
  // The button is 3200 pixels wide so that a long caption fits. The frame, border and face are all
  // white, so only the black caption differs from white in the ink box. Captions of 255 and 300
  // characters give the same box and 254 does not, so the caption is cut at 255.
  TSwareCtl button;
  button.resize(3200, 25);
  button.SetBeginColor(clWhite);
  button.SetFrameSize(1);
  button.SetBorderColor(clWhite);
  button.SetBtnHiliteClr(clWhite);
  button.SetBtnShadowClr(clWhite);
  TFont font;
  font.Color = clBlack;
  button.SetFont(font);
  auto inkOf = [&](int length) {
    button.SetCaption(QString(length, 'W'));
    return controlstest::Ink(Render(button), clWhite);
  };
  const QRect cut = inkOf(255);
  EXPECT_EQ(inkOf(300), cut);
  EXPECT_NE(inkOf(254), cut);
}

TEST(SwareCtl, UpDownLayoutBreaksTheCaptionIntoLines) {
  // In a 75-pixel-wide button the left-to-right caption fits in one line's height. In the up-down
  // layout its ink is more than two line heights tall, so the caption is broken into at least
  // three lines.
  TSwareCtl button;
  button.resize(75, 120);
  button.SetBeginColor(clWhite);
  button.SetFrameSize(1);
  button.SetBorderColor(clWhite);
  button.SetBtnHiliteClr(clWhite);
  button.SetBtnShadowClr(clWhite);
  TFont font;
  font.Color = clBlack;
  button.SetFont(font);
  button.SetCaption("Alpha Beta Gamma");
  const int lineHeight = QFontMetrics(font.ToQFont()).height();
  EXPECT_LT(controlstest::Ink(Render(button), clWhite).height(), lineHeight + 1);
  button.SetTextLayout(gradientbutton::TTextLayout::tlUpDown);
  EXPECT_GT(controlstest::Ink(Render(button), clWhite).height(), 2 * lineHeight);
}

// Highlight passes are lime and shadow passes red, on a navy face with a yellow caption. The check
// area is inset by 4 pixels to keep out the frame.
TEST(SwareCtl, RaisedAndInsetCaptionsAddTheirShadowPasses) {
  TSwareCtl button;
  button.resize(160, 50);
  button.SetBeginColor(clNavy);
  button.SetFont(BigFont(clYellow));
  button.SetCaption("IIII");
  button.SetTxtHiliteClr(clLime);
  button.SetTxtShadowClr(clRed);
  const QRect inside(4, 4, 152, 42);
  // A normal style draws no extra passes whatever the shade. Raised and inset draw the highlight
  // pass with a light shade, and both passes with a heavy one. The yellow caption is there in
  // every case.
  const struct {
    TTextStyle style;
    TShadeType shade;
    bool hilite, shadow;
  } cases[] = {
      {TTextStyle::tsNormal, TShadeType::stHeavy, false, false},
      {TTextStyle::tsRaised, TShadeType::stLight, true, false},
      {TTextStyle::tsRaised, TShadeType::stHeavy, true, true},
      {TTextStyle::tsInset, TShadeType::stLight, true, false},
      {TTextStyle::tsInset, TShadeType::stHeavy, true, true},
  };
  for (const auto& c : cases) {
    button.SetTextStyle(c.style);
    button.SetTextShadeType(c.shade);
    const QImage image = Render(button);
    EXPECT_EQ(Count(image, clLime, inside) > 0, c.hilite)
        << static_cast<int>(c.style) << "/" << static_cast<int>(c.shade);
    EXPECT_EQ(Count(image, clRed, inside) > 0, c.shadow)
        << static_cast<int>(c.style) << "/" << static_cast<int>(c.shade);
    EXPECT_GT(Count(image, clYellow, inside), 0);
  }
}

// Only the button with the focus shows the focus mark: not the default
// button while the field beside it has the focus (the search box and its
// button), not a button clicked before, and none while the window is not
// the active one.
TEST(SwareCtl, OnlyTheButtonWithTheFocusShowsTheFocusMark) {
  ActiveForm form;
  ASSERT_TRUE(form.active);
  auto* edit = new QLineEdit(&form.window);
  edit->setGeometry(0, 100, 80, 20);
  auto* first = new TSwareCtl(&form.window);
  auto* second = new TSwareCtl(&form.window);
  first->move(0, 0);
  second->move(100, 0);
  for (TSwareCtl* b : {first, second}) {
    b->SetBeginColor(clWhite);
    b->SetFrameSize(1);  // the mark is inset by round(1 * 1.6) = 2
    b->SetDefault(b == first);
  }
  edit->show();
  first->show();
  second->show();
  // The mark is dotted: (2, 2) is a dot, (3, 2) a gap.
  auto marked = [](TSwareCtl* b) {
    const QImage image = Render(*b);
    return At(image, 2, 2) == clBlack && At(image, 3, 2) == clWhite;
  };
  // A separate top-level window, used to take the activation away from the form.
  QWidget other;
  other.resize(100, 50);
  // Steps run in order, and each leaves the state the next one starts from. Clicking `second`
  // marks it. Going back to the field clears every mark, even though `first` is the default
  // button. Tabbing to `first` marks it. Another active window clears the mark, and reactivating
  // the form shows it on `first` again, since `first` kept the focus.
  const struct {
    const char* step;
    std::function<void()> act;
    bool first, second;
  } steps[] = {
      {"the field has the focus", [&] { edit->setFocus(); }, false, false},
      {"the other button clicked", [&] { QTest::mouseClick(second, Qt::LeftButton); }, false, true},
      {"back in the field", [&] { edit->setFocus(); }, false, false},
      {"Tab to the default button", [&] { first->setFocus(Qt::TabFocusReason); }, true, false},
      {"another window active",
       [&] {
         other.show();
         other.activateWindow();
         ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
       },
       false, false},
      {"the window active again",
       [&] {
         form.window.activateWindow();
         ASSERT_TRUE(QTest::qWaitForWindowActive(&form.window));
       },
       true, false},
  };
  for (const auto& s : steps) {
    s.act();
    EXPECT_EQ(marked(first), s.first) << s.step;
    EXPECT_EQ(marked(second), s.second) << s.step;
  }
}

TEST(SwareCtl, DesignModeDragsTheButtonAndReportsTheNewPlace) {
  ButtonFixture f;
  ASSERT_TRUE(f.form.active);
  std::vector<QPoint> moves;
  f.button->OnPosChanged = [&](QObject*, int left, int top) { moves.push_back(QPoint(left, top)); };
  // In design mode the mouse entering the button selects it for editing, and a blue dotted frame
  // is drawn with pixels 1 and 3 of the top row on and pixel 4 off.
  f.button->SetDesignMode(true);
  QEnterEvent enter(QPointF(5, 5), QPointF(15, 15), QPointF(15, 15));
  QApplication::sendEvent(f.button, &enter);
  EXPECT_TRUE(f.button->EditSelected());
  EXPECT_EQ(At(Render(*f.button), 1, 1), clBlue);  // dotted selection frame: three on, three off
  EXPECT_EQ(At(Render(*f.button), 3, 1), clBlue);
  EXPECT_NE(At(Render(*f.button), 4, 1), clBlue);

  // Dragging from (10, 10) to (30, 15) moves the button by (20, 5), from (10, 10) to (30, 15), and
  // keeps its size. OnPosChanged reports that place once. No mouse-down or mouse-up event fires
  // while it is dragged.
  QTest::mousePress(f.button, Qt::LeftButton, {}, QPoint(10, 10));
  QTest::mouseMove(f.button, QPoint(30, 15));
  QTest::mouseRelease(f.button, Qt::LeftButton, {}, QPoint(10, 10));
  EXPECT_EQ(f.button->pos(), QPoint(30, 15));
  EXPECT_EQ(f.button->size(), QSize(80, 40));
  EXPECT_EQ(moves, std::vector<QPoint>{QPoint(30, 15)});
  EXPECT_EQ(std::count(f.log.begin(), f.log.end(), "down") + std::count(f.log.begin(), f.log.end(), "up"), 0);

  // Leaving the button ends the edit selection.
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(f.button, &leave);
  EXPECT_FALSE(f.button->EditSelected());
}

TEST(SwareCtl, ImageAndEllipticFaces) {
  // At the default 75 by 25 size, a 10 by 10 red picture covers the centre (37, 12). Outside it at
  // (5, 5) the face shows clBtnFace, and the corner pixel is the black border. After setting a
  // null image, the centre shows the face colour.
  TSwareCtl button;
  QImage picture(10, 10, QImage::Format_RGB32);
  picture.fill(Qt::red);
  button.SetImage(picture);
  button.SetGradientStyle(TGradientStyle::gsImage);
  QImage image = Render(button);
  EXPECT_EQ(At(image, 37, 12), clRed);
  EXPECT_EQ(At(image, 5, 5), ColorToRGB(clBtnFace));
  EXPECT_EQ(At(image, 0, 0), clBlack);
  button.SetImage(QImage());
  EXPECT_TRUE(button.Image().isNull());
  EXPECT_EQ(At(Render(button), 37, 12), ColorToRGB(clBtnFace));

  // In the elliptic face the centre of a 100 by 60 button is near the end colour, white, and the
  // corner stays near the begin colour, black.
  TSwareCtl elliptic;
  elliptic.resize(100, 60);
  elliptic.SetGradientStyle(TGradientStyle::gsElliptic);
  elliptic.SetBeginColor(clBlack);
  elliptic.SetEndColor(clWhite);
  image = Render(elliptic);
  EXPECT_GT(GetRValue(At(image, 50, 30)), 240);  // the centre takes the end colour
  EXPECT_LT(GetRValue(At(image, 0, 0)), 40);     // the corners keep near the begin colour
}

}  // namespace
}  // namespace controls
