/*
 * Google Test checks for the cell editors. The first part covers TTextualEditor: defaults, typed
 * accessors built on the text conversions, the edit rectangle, the border, the reversed-arrow left
 * edge, Enter handling, the preview box, change events and exception reporting. The rest covers
 * TCustomButtonCellEditor's button and TExecuteButton's glyph. Most tests paint a widget with
 * Render and probe single pixels with At, comparing against system colours through ColorToRGB.
 * Tests that depend on focus or the mouse cursor first put the editor into an active window.
 */
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QKeyEvent>
#include <QTest>
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "controls/celleditor.h"
#include "controls/popupeditor.h"
#include "controls/smallbutton.h"
#include "platform/exception/exception.h"
#include "platform/theme/theme.h"
#include "platform/ui/application.h"
#include "platform/ui/datetime.h"
#include "platform/ui/frames.h"
#include "tests/controls/widgettest.h"

namespace controls {
namespace {

using namespace platform::ui;
using controlstest::ActiveForm;
using controlstest::At;
using controlstest::Render;

// Cursors are compared by their pictures, because a bitmap cursor is not identified by a Qt shape.
QImage CursorPicture(const QCursor& cursor) { return cursor.pixmap().toImage(); }

TEST(CellEditor, StartsWithTheConstructorValues) {
  TTextualEditor editor;
  EXPECT_EQ(editor.size(), QSize(121, 20));
  EXPECT_EQ(editor.Alignment(), TAlignment::taLeftJustify);
  EXPECT_EQ(editor.VerticalAlignment(), TVerticalAlignment::vaMiddle);
  EXPECT_EQ(editor.Margin(), 0);
  EXPECT_EQ(editor.BorderStyle(), TBorderStyle::bsSingle);
  EXPECT_EQ(editor.Color(), clWindow);
  EXPECT_FALSE(editor.AutoSelect());
  EXPECT_FALSE(editor.ReadOnly());
  EXPECT_FALSE(editor.ShowPreview());
  EXPECT_TRUE(editor.focusPolicy() & Qt::TabFocus);
  // The reversed arrow must have a real picture; otherwise the left-edge comparison later could
  // pass on two null images.
  EXPECT_FALSE(CursorPicture(ScreenCursor(crReversedArrow)).isNull());
}

TEST(CellEditor, ReadsAndWritesItsTextAsValues) {
  TTextualEditor editor;
  const struct {
    const char* text;
    int integer;
  } integers[] = {{"42", 42}, {" -7 ", -7}, {"+3", 3}};
  for (const auto& c : integers) {
    editor.SetText(c.text);
    EXPECT_EQ(editor.AsInteger(), c.integer) << c.text;
  }
  // An empty text, trailing letters and a decimal fraction are all refused.
  for (const char* wrong : {"abc", "", "4x", "1.5"}) {
    editor.SetText(wrong);
    EXPECT_THROW(editor.AsInteger(), platform::EConvertError) << wrong;
  }
  // The message is checked only if the call throws; the loop above already requires that it does.
  editor.SetText("abc");
  try {
    editor.AsInteger();
  } catch (const platform::EConvertError& error) {
    EXPECT_EQ(error.Message(), "'abc' is not a valid integer value");
  }

  // This case and the 0.125 case assume that the user's decimal separator is a point.
  editor.SetText("2.5e1");
  EXPECT_DOUBLE_EQ(editor.AsFloat(), 25.0);
  editor.SetAsFloat(0.125);
  EXPECT_EQ(editor.Text(), "0.125");
  editor.SetText("x");
  EXPECT_THROW(editor.AsFloat(), platform::EConvertError);

  const struct {
    const char* text;
    bool value;
  } booleans[] = {{"True", true}, {"false", false}, {"0", false}, {"-1", true}};
  for (const auto& c : booleans) {
    editor.SetText(c.text);
    EXPECT_EQ(editor.AsBoolean(), c.value) << c.text;
  }
  editor.SetText("yes");
  EXPECT_THROW(editor.AsBoolean(), platform::EConvertError);
  editor.SetAsBoolean(true);
  EXPECT_EQ(editor.Text(), "True");
  editor.SetAsBoolean(false);
  EXPECT_EQ(editor.AsString(), "False");

  editor.SetAsInteger(-12);
  EXPECT_EQ(editor.Text(), "-12");
  // 0.75 of a day is 18:00. The leap day also checks that the date reads back exactly.
  const TDateTime moment = FromQDate(QDate(2004, 2, 29)) + 0.75;  // 18:00
  editor.SetAsDateTime(moment);
  // The tolerance of 1e-6 days is about 86 ms, enough for a text that keeps whole seconds.
  EXPECT_NEAR(editor.AsDateTime(), moment, 1e-6) << editor.Text().toStdString();
  editor.SetAsDateTime(FromQDate(QDate(1999, 12, 31)));
  // Midnight is written without a time part.
  EXPECT_FALSE(editor.Text().contains(':'));
  EXPECT_DOUBLE_EQ(editor.AsDateTime(), FromQDate(QDate(1999, 12, 31)));
  // No short date format can read this, since both day and month would be 31.
  editor.SetText("31.31.2000");
  EXPECT_THROW(editor.AsDateTime(), platform::EConvertError);
}

TEST(CellEditor, TheEditRectangleHoldsOneLineWhereTheAlignmentPutsIt) {
  TTextualEditor editor;
  editor.resize(121, 40);
  const int t = QFontMetrics(editor.font()).height();
  // A 40-pixel height minus 2 pixels of sunken border on each side.
  const int client = 40 - 4;  // inside the sunken border
  const struct {
    TVerticalAlignment alignment;
    int margin;
    bool preview;
    TRect rect;
  } cases[] = {
      {TVerticalAlignment::vaTop, 0, false, Rect(2, 0, 116, t)},
      {TVerticalAlignment::vaTop, 3, false, Rect(5, 3, 113, 3 + t)},
      {TVerticalAlignment::vaMiddle, 0, false, Rect(2, (client - 1) / 2 - t / 2, 116, (client - 1) / 2 - t / 2 + t)},
      {TVerticalAlignment::vaBottom, 2, false, Rect(4, client - 2 - t, 114, client - 2)},
      {TVerticalAlignment::vaTop, 0, true, Rect(29, 0, 116, t)},
  };
  // Each case sets all three properties, so no case depends on the one before. With margin 3 the
  // left edge moves from 2 to 5 and the top from 0 to 3. The vaMiddle top is (36 - 1) / 2 = 17,
  // minus half the line height. With the preview shown, the text starts at x 29.
  for (const auto& c : cases) {
    editor.SetVerticalAlignment(c.alignment);
    editor.SetMargin(c.margin);
    editor.SetShowPreview(c.preview);
    EXPECT_EQ(editor.EditRect(), c.rect) << static_cast<int>(c.alignment) << " " << c.margin << " " << c.preview;
  }
  // Without a border the client area is the whole editor.
  editor.SetBorderStyle(TBorderStyle::bsNone);
  editor.SetShowPreview(false);
  editor.SetMargin(0);
  // Without a border the right edge moves out to the editor's last column, 120.
  EXPECT_EQ(editor.EditRect().Right, 121 - 1);
}

TEST(CellEditor, TheBorderIsASunkenEdgeOrTheThemesOwn) {
  TTextualEditor editor;
  EXPECT_EQ(editor.BorderWidth(), 2);
  const QImage image = Render(editor);
  // Shadow on the left and highlight on the right give the sunken look; x 100 is inside the field.
  EXPECT_EQ(At(image, 0, 10), ColorToRGB(clBtnShadow));
  EXPECT_EQ(At(image, 120, 10), ColorToRGB(clBtnHighlight));
  EXPECT_EQ(At(image, 100, 10), ColorToRGB(clWindow));
  editor.SetBorderStyle(TBorderStyle::bsNone);
  EXPECT_EQ(editor.BorderWidth(), 0);
  EXPECT_EQ(At(Render(editor), 0, 10), ColorToRGB(clWindow));

  // Clears the global theme flag when the test ends, so later tests see it off.
  struct ThemeOn {
    ThemeOn() { platform::theme::SetThemeLibraryLoaded(true); }
    ~ThemeOn() { platform::theme::SetThemeLibraryLoaded(false); }
  } on;
  editor.SetBorderStyle(TBorderStyle::bsSingle);
  // With a theme the border is 1 pixel, leaving a client area of 121 - 2 by 20 - 2.
  EXPECT_EQ(editor.BorderWidth(), 1);
  EXPECT_EQ(editor.ClientRect(), Rect(0, 0, 119, 18));
}

TEST(TextualEditor, TheLeftEdgeShowsTheReversedArrowAndSelectsAll) {
  ActiveForm form;
  ASSERT_TRUE(form.active);
  auto* editor = new TTextualEditor(&form.window);
  editor->SetText("some text");
  editor->show();
  QTest::mouseMove(editor, QPoint(60, 10));
  EXPECT_EQ(editor->cursor().shape(), Qt::IBeamCursor);
  // With the 2-pixel border, x 3 is client x 1, the strip that shows the reversed arrow.
  QTest::mouseMove(editor, QPoint(3, 10));  // client x 1
  EXPECT_EQ(CursorPicture(editor->cursor()), CursorPicture(ScreenCursor(crReversedArrow)));
  EXPECT_FALSE(editor->hasSelectedText());
  // A click on the left strip selects the whole text; a click inside the text clears the
  // selection.
  QTest::mouseClick(editor, Qt::LeftButton, {}, QPoint(3, 10));
  EXPECT_EQ(editor->selectedText(), "some text");
  QTest::mouseClick(editor, Qt::LeftButton, {}, QPoint(60, 10));
  EXPECT_FALSE(editor->hasSelectedText());
}

// A window that counts the keys its children pass on.
struct KeyCountingForm : QWidget {
  void keyPressEvent(QKeyEvent* event) override {
    ++keys;
    // Accepting the key stops it from travelling further up.
    event->accept();
  }
  int keys = 0;
};

// Enter types nothing into the field and goes on to the form, whose default
// button it presses.
TEST(TextualEditor, EnterTypesNothingAndReachesTheFormAndAutoSelectSelectsOnEntry) {
  KeyCountingForm form;
  form.resize(200, 100);
  auto* editor = new TTextualEditor(&form);
  auto* other = new TTextualEditor(&form);
  other->move(0, 40);
  form.show();
  form.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  editor->setFocus();
  editor->SetText("abc");
  QTest::keyClick(editor, Qt::Key_Return);
  QTest::keyClick(editor, Qt::Key_Enter);
  // Return and Enter each reach the form once, and the text stays "abc", so neither key typed
  // anything.
  EXPECT_EQ(form.keys, 2);
  EXPECT_EQ(editor->Text(), "abc");
  // F5 is passed on to the form as well.
  QTest::keyClick(editor, Qt::Key_F5);
  EXPECT_EQ(form.keys, 3);

  other->SetText("xyz");
  other->SetAutoSelect(true);
  // A mouse focus reason is used so that AutoSelect is shown to select on that kind of entry too.
  other->setFocus(Qt::MouseFocusReason);
  EXPECT_EQ(other->selectedText(), "xyz");
  other->CaretToEnd();
  EXPECT_EQ(other->cursorPosition(), 3);
  other->Clear();
  EXPECT_TRUE(other->Text().isEmpty());
}

TEST(TextualEditor, ThePreviewBoxIsFramedAndPaintedByItsEvent) {
  TTextualEditor editor;
  TRect painted;
  editor.OnCustomPreviewDraw = [&](QObject*, TCanvas& canvas, const TRect& rect) {
    painted = rect;
    canvas.Brush.Color = clRed;
    canvas.FillRect(rect);
  };
  editor.SetShowPreview(true);
  const QImage image = Render(editor);
  // The rectangle is in client coordinates, so the pixel probes below add the 2-pixel border.
  EXPECT_EQ(painted, Rect(2, 2, 20, 14));
  EXPECT_EQ(At(image, 2 + 1, 2 + 5), clBlack);   // the frame, one pixel in
  EXPECT_EQ(At(image, 2 + 20, 2 + 5), clBlack);
  EXPECT_EQ(At(image, 2 + 10, 2 + 8), clRed);
  // Client column 0 keeps the window colour, so the frame starts at client x 1.
  EXPECT_EQ(At(image, 2 + 0, 2 + 8), ColorToRGB(clWindow));
}

TEST(TextualEditor, ChangesAreReported) {
  TTextualEditor editor;
  int changes = 0, edits = 0;
  editor.OnChange = [&](QObject*) { ++changes; };
  editor.OnEdit = [&](QObject*) { ++edits; };
  editor.SetText("by program");
  // Setting the text in code fires OnChange only; typing fires both OnChange and OnEdit.
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(edits, 0);
  QTest::keyClick(&editor, Qt::Key_X);
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(edits, 1);
  // A read-only editor ignores the typed Y.
  editor.SetReadOnly(true);
  QTest::keyClick(&editor, Qt::Key_Y);
  EXPECT_EQ(editor.Text(), "by programx");
}

TEST(TextualEditor, AFailingEventIsReportedAndTheEditorGoesOn) {
  const struct {
    const char* how;
    std::function<void(TTextualEditor&)> act;
  } cases[] = {
      {"change",
       [](TTextualEditor& editor) {
         editor.OnChange = [](QObject*) { throw platform::Exception("change"); };
         editor.SetText("x");
       }},
      {"edit",
       [](TTextualEditor& editor) {
         editor.OnEdit = [](QObject*) { throw platform::Exception("edit"); };
         QTest::keyClick(&editor, Qt::Key_X);
       }},
      {"preview",
       [](TTextualEditor& editor) {
         editor.OnCustomPreviewDraw = [](QObject*, TCanvas&, const TRect&) { throw platform::Exception("preview"); };
         editor.SetShowPreview(true);
         Render(editor);
       }},
  };
  auto& app = *dynamic_cast<Application*>(QCoreApplication::instance());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    TTextualEditor editor;
    std::vector<std::string> heard;
    // The failing handler is swapped out and restored afterwards, so the other tests still fail on
    // an unexpected exception.
    const auto failTest =
        std::exchange(app.OnException, [&](const std::exception& error) { heard.push_back(error.what()); });
    // The thrown exception must not leave the editor; it must arrive at Application::OnException
    // instead.
    EXPECT_NO_THROW(c.act(editor));
    // Lets any queued report arrive before the handler is restored.
    QCoreApplication::processEvents();
    app.OnException = failTest;
    EXPECT_EQ(heard, std::vector<std::string>{c.how});
  }
}

TEST(ButtonCellEditor, ItsButtonSitsAtTheRightAndReportsClicks) {
  ActiveForm form;
  ASSERT_TRUE(form.active);
  auto* editor = new TCustomButtonCellEditor(&form.window);
  editor->resize(150, 24);
  editor->show();
  TSmallButton& button = editor->Button();
  // The client area is 150 - 4 = 146 wide; the 21-wide button sits flush at its right and is 24 -
  // 4 = 20 high.
  EXPECT_EQ(button.geometry(), QRect(2 + 146 - 21, 2, 21, 20));
  // The edit rectangle ends just left of the button.
  EXPECT_EQ(editor->EditRect().Right, 146 - 1 - 21);
  int clicks = 0;
  editor->OnButtonClick = [&](QObject* sender) {
    EXPECT_EQ(sender, editor);
    ++clicks;
  };
  QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_TRUE(button.Pressed());
  // Pressed: the button face with a shadow outline.
  const QImage pressed = Render(button);
  EXPECT_EQ(At(pressed, 0, 0), ColorToRGB(clBtnShadow));
  EXPECT_EQ(At(pressed, 10, 10), ColorToRGB(clBtnFace));
  QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_FALSE(button.Pressed());
  EXPECT_EQ(clicks, 1);
  // After release the button is drawn raised, with a light edge at the top left.
  EXPECT_EQ(At(Render(button), 0, 0), ColorToRGB(cl3DLight));

  // Entering the editor makes its button hot, and leaving clears that.
  QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
  QApplication::sendEvent(editor, &enter);
  EXPECT_TRUE(button.Hot());
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(editor, &leave);
  EXPECT_FALSE(button.Hot());
}

TEST(ButtonCellEditor, AGlyphIsDrawnInTheButtonsMiddle) {
  TExecuteButton button;
  button.resize(21, 20);
  // A 5 × 4 glyph in the 21 × 20 button starts at ((21 - 5) / 2, (20 - 4) / 2) = (8, 8). It covers
  // columns 8 to 12, so columns 7 and 13 stay unpainted.
  QImage glyph(5, 4, QImage::Format_RGB32);
  glyph.fill(Qt::red);
  button.SetGlyph(glyph);
  const QImage image = Render(button);
  EXPECT_EQ(At(image, 8, 8), clRed);
  EXPECT_EQ(At(image, 12, 10), clRed);
  EXPECT_NE(At(image, 7, 8), clRed);
  EXPECT_NE(At(image, 13, 8), clRed);
}

}  // namespace
}  // namespace controls
