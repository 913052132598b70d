/*
 * Tests for TEwCheckBox that render the box to an image and compare pixels with pictures composed
 * from the bitmap resources, and that drive it with mouse, key, enter/leave and focus events.
 * Expected paints the 16 x 16 box picture with its mark over a background, and Shows compares that
 * with an area of a render. At, Count, Ink, Render and ActiveForm come from the shared widget test
 * helpers. BoxFixture puts one box in an active window and logs every event with the Checked state
 * at that moment, so the order of turning the box over and clicking can be checked.
 */
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QLineEdit>
#include <QPainter>
#include <QTest>
#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "controls/buttons/picturecheckbox.h"
#include "platform/exception/exception.h"
#include "platform/ui/application.h"
#include "platform/ui/resources.h"
#include "tests/controls/widgettest.h"

namespace controls {
namespace {

using namespace platform::ui;
using controlstest::ActiveForm;
using controlstest::At;
using controlstest::Count;
using controlstest::Render;
using picturecheckbox::TImageType;

// A default-constructed box, with no parent and never shown.
TEST(EwCheckBox, StartsWithTheConstructorValues) {
  TEwCheckBox box;
  EXPECT_EQ(box.size(), QSize(97, 19));
  EXPECT_EQ(box.HotColor(), clHighlight);
  EXPECT_TRUE(box.ShowFocused());
  EXPECT_EQ(box.Color(), clBtnFace);
  EXPECT_FALSE(box.Flat());
  EXPECT_FALSE(box.Round());
  EXPECT_FALSE(box.Transparent());
  EXPECT_FALSE(box.Checked());
  EXPECT_FALSE(box.Hot());
  EXPECT_EQ(box.Glyph(), TImageType::igCheck);
  EXPECT_EQ(box.Style(), TMargine::bmNone);
  EXPECT_EQ(box.Alignment(), TLeft::taRightJustify);
  EXPECT_EQ(box.focusPolicy(), Qt::TabFocus);
}

// The 16 x 16 pictures as the box should show them over `background`: the
// box picture, then the mark, each without its transparent colour; a greyed
// mark has its ink in the shadow colour.
QImage Expected(const QString& boxName, const QString& markName, TColor background, bool greyedMark = false) {
  // The box picture is drawn before the mark, so the mark lies over it.
  QImage expected(16, 16, QImage::Format_RGB32);
  expected.fill(ToQColor(background));
  QPainter painter(&expected);
  TCanvas canvas(painter);
  for (const QString& name : {boxName, markName}) {
    // Unchecked cases pass an empty mark name, which draws the box picture alone.
    if (name.isEmpty()) continue;
    // Converted to RGB32 so that pixel() and setPixel() below deal in plain QRgb values; a missing
    // resource is reported by name, but drawing goes on.
    QImage picture = LoadBitmapResource(name).convertToFormat(QImage::Format_RGB32);
    EXPECT_FALSE(picture.isNull()) << name.toStdString();
    if (greyedMark && name == markName) {
      // Pixel (0, 15) gives the transparent colour; every other pixel takes the shadow colour, so
      // the greyed mark keeps the shape of its ink.
      const QRgb transparent = picture.pixel(0, 15);
      for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
          if (picture.pixel(x, y) != transparent) picture.setPixel(x, y, ToQColor(ColorToRGB(clBtnShadow)).rgb());
    }
    canvas.DrawTransparent(0, 0, picture);
  }
  return expected;
}

// Whether the 16 x 16 area at (x, y) of `image` matches `expected`.
bool Shows(const QImage& image, int x, int y, const QImage& expected) {
  // All 256 pixels must match, and the first difference ends the check.
  for (int row = 0; row < 16; ++row)
    for (int col = 0; col < 16; ++col)
      if (image.pixelColor(x + col, y + row) != expected.pixelColor(col, row)) return false;
  return true;
}

// Every combination of flat, round and enabled is covered unchecked, and checked cases pair them
// with each glyph.
TEST(EwCheckBox, PicturesFollowFlatRoundEnabledCheckedAndGlyph) {
  const struct {
    bool flat, round, enabled, checked;
    TImageType glyph;
    const char* box;
    const char* mark;
  } cases[] = {
      {false, false, true, false, TImageType::igCheck, "Blank", ""},
      {true, false, true, false, TImageType::igCheck, "BlankFlat", ""},
      {false, true, true, false, TImageType::igCheck, "BlankRound", ""},
      {true, true, true, false, TImageType::igCheck, "BlankFlatRound", ""},
      {false, false, false, false, TImageType::igCheck, "Disabled", ""},
      {true, false, false, false, TImageType::igCheck, "DisabledFlat", ""},
      {false, true, false, false, TImageType::igCheck, "DisabledRound", ""},
      {true, true, false, false, TImageType::igCheck, "DisabledFlatRound", ""},
      {false, false, true, true, TImageType::igCheck, "Blank", "ImCheck"},
      {true, false, true, true, TImageType::igCross, "BlankFlat", "ImCross"},
      {false, true, true, true, TImageType::igRound, "BlankRound", "ImRound"},
      // Disabled, the box shows the glyph greyed, so that a checked box still
      // reads as checked.
      {false, false, false, true, TImageType::igRound, "Disabled", "ImRound"},
      {true, false, false, true, TImageType::igCheck, "DisabledFlat", "ImCheck"},
      {false, true, false, true, TImageType::igCross, "DisabledRound", "ImCross"},
      {true, true, false, true, TImageType::igRound, "DisabledFlatRound", "ImRound"},
  };
  for (const auto& c : cases) {
    TEwCheckBox box;
    box.SetColor(clWhite);
    box.SetFlat(c.flat);
    box.SetRound(c.round);
    box.setEnabled(c.enabled);
    box.SetChecked(c.checked);
    box.SetGlyph(c.glyph);
    // Centred in the 19-pixel height, two pixels from the left.
    EXPECT_TRUE(Shows(Render(box), 2, 1, Expected(c.box, c.mark, clWhite, !c.enabled))) << c.box << " + " << c.mark;
  }
  // No SetColor here, so the box keeps clBtnFace, and a disabled checked box must not match the
  // disabled unchecked picture.
  TEwCheckBox flatRound;
  flatRound.SetFlat(true);
  flatRound.SetRound(true);
  flatRound.SetChecked(true);
  flatRound.setEnabled(false);
  EXPECT_FALSE(Shows(Render(flatRound), 2, 1, Expected("DisabledFlatRound", "", clBtnFace)))
      << "a disabled checked box does not look unchecked";
}

TEST(EwCheckBox, LeftJustifyPutsTheBoxAtTheRightAndTheBevelShrinksTheInside) {
  TEwCheckBox box;
  box.SetColor(clWhite);
  box.SetAlignment(TLeft::taLeftJustify);
  // Left-justified, the picture sits at x 97 - 18 = 79 of the 97-pixel-wide box.
  EXPECT_TRUE(Shows(Render(box), 97 - 18, 1, Expected("Blank", "", clWhite)));

  const struct {
    TMargine style;
    TColor topLeft, bottomRight;
  } bevels[] = {{TMargine::bmLowered, ColorToRGB(clBtnShadow), ColorToRGB(clBtnHighlight)},
                {TMargine::bmRaised, ColorToRGB(clBtnHighlight), ColorToRGB(clBtnShadow)},
                {TMargine::bmNone, clWhite, clWhite}};
  // The corners (0, 0) and (96, 18) are the first and last pixels of the 97 x 19 box: lowered puts
  // the shadow colour top left and the highlight colour bottom right, raised the reverse, and no
  // bevel leaves the box colour.
  for (const auto& b : bevels) {
    TEwCheckBox bevelled;
    bevelled.SetColor(clWhite);
    bevelled.SetStyle(b.style);
    const QImage image = Render(bevelled);
    EXPECT_EQ(At(image, 0, 0), b.topLeft) << static_cast<int>(b.style);
    EXPECT_EQ(At(image, 96, 18), b.bottomRight) << static_cast<int>(b.style);
  }
  TEwCheckBox lowered;
  lowered.SetColor(clWhite);
  lowered.SetStyle(TMargine::bmLowered);
  EXPECT_TRUE(Shows(Render(lowered), 3, 1, Expected("Blank", "", clWhite)));  // inner left + 2
}

// A caption too wide for its box is shortened in its middle, so that two
// captions differing only at their end still look different, and the box's
// hint shows the caption whole, without its accelerator mark; a caption
// that fits has no hint.
TEST(EwCheckBox, ACaptionTooWideIsShortenedInItsMiddleAndHintedWhole) {
  TEwCheckBox first, second;
  first.SetCaption("Grupa szesnasciA");
  second.SetCaption("Grupa szesnasciB");
  // At width 90, the one-pixel bevel on each side and the 22-pixel caption offset leave 90 - 1 - 1
  // - 22 = 66 pixels, and each caption must be wider so that shortening happens.
  const int width = 90;
  for (TEwCheckBox* box : {&first, &second}) {
    box->SetColor(clWhite);
    box->SetStyle(TMargine::bmLowered);
    box->resize(width, 20);
    // The caption starts 22 pixels from the inner left edge.
    ASSERT_GT(QFontMetrics(box->Font().ToQFont()).horizontalAdvance(box->Caption()), width - 1 - 1 - 22);
  }
  // Shortening in the middle keeps the last characters, so the two renders still differ.
  EXPECT_NE(Render(first), Render(second));
  EXPECT_EQ(first.toolTip(), "Grupa szesnasciA");
  EXPECT_EQ(second.toolTip(), "Grupa szesnasciB");

  // A box shown in its window follows its width.
  first.show();
  first.resize(400, 20);
  // Processing events lets the resize take effect before the hint is read.
  QCoreApplication::processEvents();
  EXPECT_EQ(first.toolTip(), "") << "whole again when there is room";
  // At 400 pixels this caption fits, so it has no hint; once squeezed, the hint drops the
  // accelerator mark.
  first.SetCaption("&Zablokowany kanal telewizji");
  EXPECT_EQ(first.toolTip(), "");
  first.resize(width, 20);
  QCoreApplication::processEvents();
  EXPECT_EQ(first.toolTip(), "Zablokowany kanal telewizji");
}

TEST(EwCheckBox, TransparentShowsTheParentBehindIt) {
  QWidget parent;
  parent.resize(120, 40);
  // The parent fills itself in red, so any red in the box's area shows the parent through it.
  parent.setAutoFillBackground(true);
  QPalette palette = parent.palette();
  palette.setColor(QPalette::Window, Qt::red);
  parent.setPalette(palette);
  auto* box = new TEwCheckBox(&parent);
  box->move(10, 10);
  box->SetStyle(TMargine::bmLowered);
  box->SetCaption("Ab");
  // Before SetTransparent, the box's inside shows clBtnFace and its lowered bevel has the shadow
  // colour at its top-left corner.
  EXPECT_EQ(At(Render(parent), 10 + 90, 10 + 9), ColorToRGB(clBtnFace));
  EXPECT_EQ(At(Render(parent), 10, 10), ColorToRGB(clBtnShadow));
  box->SetTransparent(true);
  EXPECT_EQ(At(Render(parent), 10 + 90, 10 + 9), clRed);
  EXPECT_EQ(At(Render(parent), 10, 10), clRed);  // the bevel too
}

TEST(EwCheckBox, FocusFrameLeavesOutTheAmpersand) {
  ActiveForm form;
  ASSERT_TRUE(form.active);
  auto* box = new TEwCheckBox(&form.window);
  box->SetColor(clWhite);
  box->show();
  box->setFocus();
  ASSERT_TRUE(box->hasFocus());
  const int textHeight = QFontMetrics(box->Font().ToQFont()).height();
  // The frame runs one row above the vertically centred caption: a text height of 13 gives row (19
  // - 13) / 2 - 1 = 2.
  const int frameRow = (19 - textHeight) / 2 - 1;
  auto frame = [&](const QString& caption, TLeft side = TLeft::taRightJustify) {
    box->SetCaption(caption);
    box->SetAlignment(side);
    // The row through the frame's top edge, beside the box picture.
    const QRect row = side == TLeft::taRightJustify ? QRect(19, frameRow, 78, 1) : QRect(0, frameRow, 78, 1);
    return controlstest::Ink(Render(*box), clWhite, row);
  };
  const QRect plain = frame("Abc");
  EXPECT_EQ(plain.left(), 21);  // one pixel before the caption
  // The ampersand takes no room in the frame, while a longer caption changes it.
  EXPECT_EQ(frame("&Abc"), plain);
  EXPECT_NE(frame("Abcd"), plain);
  // With the picture on the right, the frame starts one pixel into the box.
  EXPECT_EQ(frame("Abc", TLeft::taLeftJustify).left(), 1);
  box->SetShowFocused(false);
  // With ShowFocused off, focus from a plain setFocus call gets no frame.
  EXPECT_EQ(frame("Abc"), QRect());
}

// Boxes that frame no focus by design still frame focus the keyboard or
// their window gave them (Tab, Shift+Tab, the accelerator, the window's
// focus when it comes to the front); a click takes that frame away again.
TEST(EwCheckBox, FocusFromTheKeyboardIsFramedWithoutShowFocused) {
  ActiveForm form;
  ASSERT_TRUE(form.active);
  std::array<TEwCheckBox*, 2> boxes{};
  for (int i = 0; i < 2; ++i) {
    boxes[i] = new TEwCheckBox(&form.window);
    boxes[i]->SetColor(clWhite);
    boxes[i]->SetCaption(i == 0 ? "&First" : "&Second");
    boxes[i]->SetShowFocused(false);
    // The boxes are 30 pixels apart vertically, so they do not overlap.
    boxes[i]->move(10, 10 + 30 * i);
    boxes[i]->show();
  }
  const int textHeight = QFontMetrics(boxes[0]->Font().ToQFont()).height();
  const QRect frameRow(19, (19 - textHeight) / 2 - 1, 78, 1);
  auto framed = [&](int i) { return !controlstest::Ink(Render(*boxes[i]), clWhite, frameRow).isEmpty(); };

  // A click at (5, 5) lands on the box picture and gives focus that must not be framed.
  QTest::mouseClick(boxes[0], Qt::LeftButton, {}, QPoint(5, 5));
  ASSERT_TRUE(boxes[0]->hasFocus());
  EXPECT_FALSE(framed(0)) << "clicked";
  QTest::keyClick(boxes[0], Qt::Key_Tab);
  ASSERT_TRUE(boxes[1]->hasFocus());
  EXPECT_TRUE(framed(1)) << "Tab";
  EXPECT_FALSE(framed(0)) << "no focus";
  QTest::keyClick(boxes[1], Qt::Key_Backtab, Qt::ShiftModifier);
  ASSERT_TRUE(boxes[0]->hasFocus());
  EXPECT_TRUE(framed(0)) << "Shift+Tab";
  // Alt+S is sent to the window and reaches the second box through its "&Second" caption.
  QTest::keyClick(&form.window, Qt::Key_S, Qt::AltModifier);
  ASSERT_TRUE(boxes[1]->hasFocus());
  EXPECT_TRUE(framed(1)) << "accelerator";
  QTest::mouseClick(boxes[0], Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_FALSE(framed(0)) << "clicked after the keyboard";
  // Focus given with the active-window reason is framed like keyboard focus.
  boxes[1]->setFocus(Qt::ActiveWindowFocusReason);
  EXPECT_TRUE(framed(1)) << "the window's focus";
}

// Only the box with the focus frames its caption: not one the focus left
// for a field beside it, and none while its window is not the active one;
// back in the window, the box with the focus is framed again.
TEST(EwCheckBox, OnlyTheBoxWithTheFocusIsFramed) {
  ActiveForm form;
  ASSERT_TRUE(form.active);
  auto* box = new TEwCheckBox(&form.window);
  box->SetColor(clWhite);
  box->SetCaption("&Lock");
  box->SetShowFocused(false);
  box->show();
  auto* edit = new QLineEdit(&form.window);
  edit->move(10, 100);
  edit->show();
  const int textHeight = QFontMetrics(box->Font().ToQFont()).height();
  const QRect frameRow(19, (19 - textHeight) / 2 - 1, 78, 1);
  auto framed = [&] { return !controlstest::Ink(Render(*box), clWhite, frameRow).isEmpty(); };
  // A second top-level window used to take the activation away.
  QWidget other;
  other.resize(100, 50);
  const struct {
    const char* step;
    std::function<void()> act;
    bool framed;
  } steps[] = {
      {"Tab to the box", [&] { box->setFocus(Qt::TabFocusReason); }, true},
      {"the field has the focus", [&] { edit->setFocus(Qt::TabFocusReason); }, false},
      {"Tab back", [&] { box->setFocus(Qt::BacktabFocusReason); }, true},
      {"another window active",
       [&] {
         other.show();
         other.activateWindow();
         // On failure ASSERT_TRUE only leaves this lambda; the loop goes on with the failure
         // recorded.
         ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
       },
       false},
      {"the window active again",
       [&] {
         form.window.activateWindow();
         ASSERT_TRUE(QTest::qWaitForWindowActive(&form.window));
       },
       true},
  };
  // The steps run in order, and each depends on the focus and activation the previous one left.
  for (const auto& s : steps) {
    s.act();
    EXPECT_EQ(framed(), s.framed) << s.step;
  }
}

// A box in an active window with its events logged, Checked as seen then.
struct BoxFixture {
  BoxFixture() {
    box = new TEwCheckBox(&form.window);
    box->SetCaption("&Lock");
    box->show();
    box->OnMouseDown = [this](QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int, int) { Log("down"); };
    box->OnClick = [this](QObject*) { Log("click"); };
    box->OnDblClick = [this](QObject*) { Log("dblclick"); };
  }
  // A "+" or "-" suffix records whether the box was checked when the event fired.
  void Log(const std::string& what) { log.push_back(what + (box->Checked() ? "+" : "-")); }
  // Declared first, so it is built before the constructor body creates the box in its window, and
  // the box goes with that window.
  ActiveForm form;
  TEwCheckBox* box;
  std::vector<std::string> log;
};

using Log = std::vector<std::string>;

TEST(EwCheckBox, PressTurnsTheBoxOverAndReleaseClicks) {
  BoxFixture f;
  ASSERT_TRUE(f.form.active);
  QTest::mouseClick(f.box, Qt::LeftButton, {}, QPoint(5, 5));
  // "down+" shows that the press has already turned the box over when OnMouseDown runs, and the
  // click follows on release.
  EXPECT_EQ(f.log, (Log{"down+", "click+"}));
  EXPECT_TRUE(f.box->hasFocus());

  f.log.clear();
  QTest::mouseClick(f.box, Qt::LeftButton, {}, QPoint(5, 5));
  QTest::mouseDClick(f.box, Qt::LeftButton, {}, QPoint(5, 5));
  QTest::mouseRelease(f.box, Qt::LeftButton, {}, QPoint(5, 5));
  // The second click turns the box back. The double click is reported while the box is still
  // unchecked, and the next logged press already sees it checked.
  EXPECT_EQ(f.log, (Log{"down-", "click-", "dblclick-", "down+", "click+"}));

  f.log.clear();
  QTest::mouseClick(f.box, Qt::RightButton, {}, QPoint(5, 5));
  // The right button fires OnMouseDown but neither turns the box over nor clicks.
  EXPECT_EQ(f.log, (Log{"down+"}));  // only the left button turns it over
}

TEST(EwCheckBox, EnterClicksWithoutTurningSpaceTurnsAndClicksAndTheAcceleratorDoesBoth) {
  BoxFixture f;
  ASSERT_TRUE(f.form.active);
  f.box->setFocus();
  QTest::keyClick(f.box, Qt::Key_Return);
  QTest::keyClick(f.box, Qt::Key_Enter);
  // Return and Enter click without turning the box over.
  EXPECT_EQ(f.log, (Log{"click-", "click-"}));

  // Space clicks as the mouse does, the box turned over first; a held Space
  // turns it once, and a chord with Space is no click.
  f.log.clear();
  QTest::keyClick(f.box, Qt::Key_Space);
  EXPECT_EQ(f.log, (Log{"click+"}));
  QTest::keyPress(f.box, Qt::Key_Space);
  // The last constructor argument marks this press as auto-repeat, so holding Space must still
  // turn the box over only once.
  QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true);
  QApplication::sendEvent(f.box, &repeat);
  QTest::keyRelease(f.box, Qt::Key_Space);
  QTest::keyClick(f.box, Qt::Key_Space, Qt::ControlModifier);
  // The Ctrl+Space chord added nothing to the log, and the held Space turned the box back to
  // unchecked.
  EXPECT_EQ(f.log, (Log{"click+", "click-"}));
  EXPECT_FALSE(f.box->Checked());

  f.log.clear();
  f.form.window.setFocus();
  // The accelerator reaches the box from its window and moves the focus to it.
  QTest::keyClick(&f.form.window, Qt::Key_L, Qt::AltModifier);
  EXPECT_EQ(f.log, (Log{"click-"}));  // clicked before the writer turns it over
  EXPECT_TRUE(f.box->Checked());
  EXPECT_TRUE(f.box->hasFocus());

  f.log.clear();
  f.box->SetCaption("Other");
  QTest::keyClick(&f.form.window, Qt::Key_L, Qt::AltModifier);
  // Without "&L" in the caption, Alt+L no longer reaches the box.
  EXPECT_TRUE(f.log.empty());
}

// Whether clicked by mouse, Enter or accelerator, an exception from OnClick is reported exactly
// once through Application::OnException and does not escape the event.
TEST(EwCheckBox, AFailingClickHandlerIsReportedOnceWhicheverWayItWasClicked) {
  const struct {
    const char* how;
    std::function<void(BoxFixture&)> click;
  } cases[] = {
      {"mouse", [](BoxFixture& f) { QTest::mouseClick(f.box, Qt::LeftButton, {}, QPoint(5, 5)); }},
      {"Enter",
       [](BoxFixture& f) {
         f.box->setFocus();
         QTest::keyClick(f.box, Qt::Key_Return);
       }},
      {"accelerator", [](BoxFixture& f) { QTest::keyClick(&f.form.window, Qt::Key_L, Qt::AltModifier); }},
  };
  auto& app = *dynamic_cast<Application*>(QCoreApplication::instance());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    BoxFixture f;
    ASSERT_TRUE(f.form.active);
    f.box->OnClick = [](QObject*) { throw platform::Exception("cannot lock"); };
    std::vector<std::string> heard;
    // The recording handler is swapped in for this case only and the previous one is restored
    // before the checks.
    const auto failTest =
        std::exchange(app.OnException, [&](const std::exception& error) { heard.push_back(error.what()); });
    EXPECT_NO_THROW(c.click(f));
    app.OnException = failTest;
    EXPECT_EQ(heard, std::vector<std::string>{"cannot lock"});
  }
}

// SetChecked never fires OnClick, and it schedules a repaint even when the value is unchanged, as
// with the repeated true and false.
TEST(EwCheckBox, WritingCheckedFiresNoClickButAlwaysRepaints) {
  BoxFixture f;
  ASSERT_TRUE(f.form.active);
  struct PaintCounter : QObject {
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override {
      if (event->type() == QEvent::Paint) ++paints;
      return false;
    }
  } counter;
  // Pending paints from showing the box are handled before the counter is installed, so they are
  // not counted.
  QApplication::processEvents();
  f.box->installEventFilter(&counter);
  for (bool value : {true, true, false, false}) {
    counter.paints = 0;
    f.box->SetChecked(value);
    EXPECT_EQ(f.box->Checked(), value);
    // Repaints are queued, so the test waits up to 1000 ms for one to arrive.
    EXPECT_TRUE(QTest::qWaitFor([&] { return counter.paints > 0; }, 1000)) << value;
  }
  EXPECT_TRUE(f.log.empty());
}

TEST(EwCheckBox, HotTextWhileThePointerIsOverAndEnterExitEvents) {
  TEwCheckBox box;
  box.resize(120, 30);
  box.SetColor(clWhite);
  // A 16-point font with "IIII" gives enough caption pixels to count.
  box.SetFont(controlstest::BigFont(clBlack, 16));
  box.SetCaption("IIII");
  box.SetHotColor(clRed);
  std::vector<std::string> log;
  box.OnMouseEnter = [&](QObject*) { log.push_back("enter"); };
  box.OnMouseExit = [&](QObject*) { log.push_back("exit"); };
  QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
  QEvent leave(QEvent::Leave);

  // Without Hot, entering fires OnMouseEnter but the caption keeps its normal colour.
  QApplication::sendEvent(&box, &enter);  // not Hot: events only
  EXPECT_EQ(Count(Render(box), clRed), 0);
  QApplication::sendEvent(&box, &leave);
  box.SetHot(true);
  QApplication::sendEvent(&box, &enter);
  EXPECT_GT(Count(Render(box), clRed), 0);
  // While hot, the whole caption is painted in the hot colour, with no black left.
  EXPECT_EQ(Count(Render(box), clBlack), 0);
  QApplication::sendEvent(&box, &leave);
  EXPECT_EQ(Count(Render(box), clRed), 0);
  EXPECT_EQ(log, (std::vector<std::string>{"enter", "exit", "enter", "exit"}));

  box.setEnabled(false);
  QApplication::sendEvent(&box, &enter);
  // The caption area from x 20 is searched, so that the box picture does not count.
  EXPECT_EQ(log.size(), 4u);  // a disabled box ignores the pointer
  // Disabled text: embossed, the shadow colour on top.
  EXPECT_GT(Count(Render(box), ColorToRGB(clBtnShadow), QRect(20, 0, 100, 30)), 0);
}

TEST(EwCheckBox, AFailingEnterOrExitHandlerIsReportedAndTheHotLookStillFollows) {
  TEwCheckBox box;
  box.resize(120, 30);
  box.SetColor(clWhite);
  box.SetFont(controlstest::BigFont(clBlack, 16));
  box.SetCaption("IIII");
  box.SetHotColor(clRed);
  box.SetHot(true);
  box.OnMouseEnter = [](QObject*) { throw platform::Exception("enter"); };
  box.OnMouseExit = [](QObject*) { throw platform::Exception("exit"); };
  auto& app = *dynamic_cast<Application*>(QCoreApplication::instance());
  std::vector<std::string> heard;
  const auto failTest =
      std::exchange(app.OnException, [&](const std::exception& error) { heard.push_back(error.what()); });
  QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
  EXPECT_NO_THROW(QApplication::sendEvent(&box, &enter));
  const int hot = Count(Render(box), clRed);
  QEvent leave(QEvent::Leave);
  EXPECT_NO_THROW(QApplication::sendEvent(&box, &leave));
  // Queued events are processed before the original handler is put back, so anything they report
  // still reaches the recording handler.
  QCoreApplication::processEvents();
  app.OnException = failTest;
  EXPECT_GT(hot, 0);
  // Despite the failing handlers, the hot look appears on enter and is gone after leave.
  EXPECT_EQ(Count(Render(box), clRed), 0);
  EXPECT_EQ(heard, (std::vector<std::string>{"enter", "exit"}));
}

}  // namespace
}  // namespace controls
