// The enhanced edit's label, colours, marks, links and clipboard events.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <QTimer>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "controls/enhancededit/enhancededit.h"
#include "platform/exception/exception.h"
#include "platform/ui/application.h"
#include "tests/controls/widgettest.h"

namespace controls {
namespace {

using controlstest::ActiveForm;
using controlstest::Count;
using controlstest::Render;
using namespace platform::ui;

TColor BaseOf(const TProEdit& edit) { return FromQColor(edit.palette().color(QPalette::Base)); }
TColor TextOf(const TProEdit& edit) { return FromQColor(edit.palette().color(QPalette::Text)); }

TEST(ProEditLook, LabelFollowsItsPosition) {
  ActiveForm shown;
  QWidget& form = shown.window;
  auto* edit = new TProEdit(&form);
  edit->show();
  edit->setGeometry(100, 100, 80, 20);
  edit->SetLabelMargin(5);
  edit->SetLabelCaption("Name :");
  QLabel* label = edit->EditLabel();
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->parentWidget(), &form);
  const int w = label->fontMetrics().horizontalAdvance("Name :");
  const int lw = label->width();
  const int lh = label->height();
  // Each row gives the label's top-left corner for one position, worked from the edit at (100,
  // 100) sized 80 by 20, the margin of 5 and the caption's text width w. For example, lpLeftTop
  // puts the label's right end 5 pixels left of the edit (x = 100 - w - 5), top-aligned, and
  // lpBottomLeft puts it at y = 100 + 20 + 5 = 125.
  const struct {
    TLabelPosition position;
    QPoint at;
  } cases[] = {
      {TLabelPosition::lpLeftTop, {100 - w - 5, 100}},
      {TLabelPosition::lpLeftCenter, {100 - w - 5, 100 + (20 - lh) / 2}},
      {TLabelPosition::lpLeftBottom, {100 - w - 5, 120 - lh}},
      {TLabelPosition::lpTopLeft, {100, 100 - lh - 5}},
      {TLabelPosition::lpBottomLeft, {100, 125}},
      {TLabelPosition::lpLeftTopLeft, {95, 100}},
      {TLabelPosition::lpTopCenter, {100 + (80 - lw) / 2, 100 - lh - 5}},
      {TLabelPosition::lpBottomCenter, {100 + (80 - lw) / 2, 125}},
  };
  for (const auto& c : cases) {
    edit->SetLabelPosition(c.position);
    EXPECT_EQ(label->pos(), c.at) << static_cast<int>(c.position);
  }
  edit->SetLabelPosition(TLabelPosition::lpTopLeft);
  edit->move(10, 50);
  // Moving the edit must carry the label along: the left edges stay equal and the label stays lh +
  // 5 above the edit.
  EXPECT_EQ(label->pos(), QPoint(10, 50 - lh - 5)) << "moves with the edit";

  // The label takes the edit's enabled state unless SetLabelAlwaysEnabled overrides it; hiding the
  // edit hides the label too.
  edit->setEnabled(false);
  EXPECT_FALSE(label->isEnabled());
  edit->SetLabelAlwaysEnabled(true);
  EXPECT_TRUE(label->isEnabled());
  edit->hide();
  EXPECT_TRUE(label->isHidden());
}

TEST(ProEditLook, ColoursFollowTheState) {
  ActiveForm form;
  ASSERT_TRUE(form.active);
  auto* edit = new TProEdit(&form.window);
  auto* other = new TProEdit(&form.window);
  other->move(0, 40);
  edit->show();
  other->show();
  edit->SetColor(clWhite);
  edit->SetFocusColor(clYellow);
  edit->SetFocusFontColor(clNavy);
  edit->SetShowModified(true);
  edit->SetModifiedColor(clGreen);
  // With focus, the focus colours replace the plain colour and the default text colour.
  edit->setFocus();
  EXPECT_EQ(BaseOf(*edit), clYellow);
  EXPECT_EQ(TextOf(*edit), clNavy);
  QTest::keyClicks(edit, "a");
  // Once the value is changed, the modified colour wins over the focus font colour for the text.
  EXPECT_EQ(TextOf(*edit), clGreen) << "modified";
  other->setFocus();
  // Losing focus gives back the plain base colour, but the text stays green because the edit is
  // still modified.
  EXPECT_EQ(BaseOf(*edit), clWhite);
  EXPECT_EQ(TextOf(*edit), clGreen);

  // The error look shows while the value does not validate.
  edit->OnValueValidate = [](QObject*, const QString& value, bool& valid) { valid = value != "bad"; };
  edit->SetShowError(true);
  edit->SetText("bad");
  // The error look sets red on white no matter which colours were chosen, and it clears as soon as
  // the value validates again.
  EXPECT_EQ(BaseOf(*edit), clRed);
  EXPECT_EQ(TextOf(*edit), clWhite);
  edit->SetText("good");
  EXPECT_EQ(BaseOf(*edit), clWhite);

  edit->SetDisabledColor(clSilver);
  edit->setEnabled(false);
  // The disabled colour applies only while disabled; enabling brings back the plain colour.
  EXPECT_EQ(BaseOf(*edit), clSilver);
  edit->setEnabled(true);
  EXPECT_EQ(BaseOf(*edit), clWhite);
}

TEST(ProEditLook, ValidationRunsOnFocusLossAndIsNotReentered) {
  ActiveForm form;
  ASSERT_TRUE(form.active);
  auto* edit = new TProEdit(&form.window);
  auto* other = new TProEdit(&form.window);
  edit->show();
  other->show();
  int calls = 0;
  bool inner = false;
  // The hook calls Validate from inside itself; the guard makes that inner call return true
  // without running the hook again.
  edit->OnValueValidate = [&](QObject*, const QString&, bool& valid) {
    ++calls;
    inner = edit->Validate();  // re-entered: answers true at once
    valid = false;
  };
  edit->setFocus();
  other->setFocus();
  // One focus change ran the hook exactly once, so the nested call did not count. A later direct
  // Validate reports the hook's false.
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(inner);
  EXPECT_FALSE(edit->Validate());
}

TEST(ProEditLook, LinksShowAndOpenOnlyWhenAllowed) {
  ActiveForm form;
  ASSERT_TRUE(form.active);
  auto* edit = new TProEdit(&form.window);
  edit->resize(200, 24);
  edit->show();
  edit->SetShowURL(true);
  edit->SetURLColor(clBlue);
  const struct {
    const char* text;
    bool link;
  } texts[] = {{"http://x.org", true}, {"me@x.org", true}, {"WWW.x.org", true}, {"@x", false}, {"plain", false}};
  for (const auto& t : texts) {
    edit->SetText(t.text);
    EXPECT_EQ(edit->IsURL(), t.link) << t.text;
    EXPECT_EQ(edit->font().underline(), t.link) << t.text;
    EXPECT_EQ(TextOf(*edit) == clBlue, t.link) << t.text;
  }
  edit->SetText("https://x.org/a");
  edit->setFocus();
  QString clicked;
  edit->OnURLClick = [&](QObject*, const QString& url, bool& open) {
    clicked = url;
    // Setting open to false keeps the click from handing the address on further.
    open = false;  // nothing reaches the desktop in a test
  };
  QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(10, 12));
  EXPECT_EQ(clicked, "https://x.org/a");
}

TEST(ProEditLook, FlatLineErrorMarkerAndEmptyText) {
  TProEdit edit;
  edit.resize(120, 24);
  edit.SetColor(clWhite);
  edit.SetFlatParentColor(false);
  EXPECT_EQ(edit.textMargins(), QMargins());
  edit.SetFlat(true);
  // The text keeps clear of the flat line: 2 and 4 pixels from the sides.
  EXPECT_EQ(edit.textMargins(), QMargins(2, 4, 2, 4));
  edit.SetFlatLineColor(clBlue);
  QImage image = Render(edit);
  // At a height of 24 the bottom row is y = 23. A flat edit draws only that row, and the soft
  // border adds the top row to make an outline.
  EXPECT_EQ(Count(image, clBlue, QRect(0, 23, 120, 1)), 120) << "a line along the bottom";
  EXPECT_EQ(Count(image, clBlue, QRect(0, 0, 120, 1)), 0);
  edit.SetSoftBorder(true);
  image = Render(edit);
  EXPECT_EQ(Count(image, clBlue, QRect(0, 0, 120, 1)), 120) << "an outline";

  edit.SetText("abcdef");
  // No red pixels show until a marker range is set; position 1 with length 3 then marks part of
  // "abcdef".
  EXPECT_EQ(Count(Render(edit), clRed), 0);
  edit.SetErrorMarkerPos(1);
  edit.SetErrorMarkerLen(3);
  EXPECT_GT(Count(Render(edit), clRed), 10);

  edit.SetText("");
  edit.SetEmptyText("type here");
  // Pixels in 0x808080 appear once the value is empty and an empty text is set.
  EXPECT_GT(Count(Render(edit), 0x808080), 0);
  edit.SetFlat(false);
  EXPECT_EQ(edit.textMargins(), QMargins());
}

TEST(ProEditLook, ClipboardEventsDecide) {
  TProEdit edit;
  edit.SetPrefix("#");
  edit.SetText("hello");
  edit.selectAll();
  QString seen;
  bool allow = false;
  edit.OnClipboardCopy = [&](QObject*, const QString& text, bool& a) {
    seen = text;
    a = allow;
  };
  QApplication::clipboard()->setText("before");
  QTest::keyClick(&edit, Qt::Key_C, Qt::ControlModifier);
  // The handler sees only the value, without the "#" prefix. While it refuses, the clipboard keeps
  // "before".
  EXPECT_EQ(seen, "hello") << "the value only, not the prefix";
  EXPECT_EQ(QApplication::clipboard()->text(), "before");
  allow = true;
  QTest::keyClick(&edit, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text(), "hello");

  // The raw text is "#hello", so a start of 1 and a length of 2 select "he". Cutting that leaves
  // "#llo" and puts "he" on the clipboard; the cut here is not gated by the copy handler's
  // refusal.
  edit.setSelection(1, 2);
  QTest::keyClick(&edit, Qt::Key_X, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text(), "he");
  EXPECT_EQ(edit.QLineEdit::text(), "#llo");

  bool allowPaste = false;
  QString pasteSeen;
  edit.OnClipboardPaste = [&](QObject*, const QString& text, bool& a) {
    pasteSeen = text;
    a = allowPaste;
  };
  QApplication::clipboard()->setText("X");
  edit.setCursorPosition(1);
  QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
  // The cursor sits after the prefix, so the handler is shown the value the paste would give, "X"
  // + "llo". Refusing leaves the value at "llo".
  EXPECT_EQ(pasteSeen, "Xllo") << "the value the paste would make";
  EXPECT_EQ(edit.Text(), "llo");
  allowPaste = true;
  edit.setCursorPosition(1);
  QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(edit.Text(), "Xllo");

  TProEdit password;
  password.SetEditType(TProEditType::etPassword);
  password.SetText("secret");
  password.selectAll();
  QTest::keyClick(&password, Qt::Key_C, Qt::ControlModifier);
  // The clipboard still holds the "X" from the paste test, so copying from a password edit changed
  // nothing.
  EXPECT_EQ(QApplication::clipboard()->text(), "X") << "a password never leaves the edit";
}

// Opens the edit's context menu and picks the command named `name`.
void PickFromContextMenu(TProEdit& edit, const QString& name) {
  // The timer is armed before the event is sent so that it runs later from the event loop. At that
  // point it looks for whichever menu is visible, triggers the matching action only if it is
  // enabled, and closes the menu.
  QTimer::singleShot(0, [name] {
    for (QWidget* top : QApplication::topLevelWidgets()) {
      auto* menu = qobject_cast<QMenu*>(top);
      if (!menu || !menu->isVisible()) continue;
      for (QAction* action : menu->actions())
        if (action->text() == name && action->isEnabled()) action->trigger();
      menu->close();
    }
  });
  // A mouse-style context event at (5, 5), with its global position mapped from the edit.
  QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), edit.mapToGlobal(QPoint(5, 5)));
  QApplication::sendEvent(&edit, &event);
}

TEST(ProEditLook, ContextMenuPasteMeetsTheRules) {
  ActiveForm form;
  ASSERT_TRUE(form.active);
  auto* edit = new TProEdit(&form.window);
  edit->show();
  edit->SetEditType(TProEditType::etNumeric);
  edit->SetText("12");
  edit->setCursorPosition(2);
  QApplication::clipboard()->setText("3a");
  PickFromContextMenu(*edit, "&Paste");
  // A numeric edit turns down a menu paste that would make "123a", but it takes "3" and gives
  // "123".
  EXPECT_EQ(edit->Text(), "12");
  QApplication::clipboard()->setText("3");
  PickFromContextMenu(*edit, "&Paste");
  EXPECT_EQ(edit->Text(), "123");
  edit->selectAll();
  PickFromContextMenu(*edit, "Cu&t");
  EXPECT_EQ(QApplication::clipboard()->text(), "123");
}

TEST(ProEditLook, AFailingHandlerIsReportedAndTheEditGoesOn) {
  struct Fixture : ActiveForm {
    Fixture() {
      edit = new TProEdit(&window);
      other = new TProEdit(&window);
      other->move(0, 100);
      edit->show();
      other->show();
    }
    TProEdit* edit;
    TProEdit* other;
  };
  // Each case pairs a hook that throws with the action that fires it. The exception's message is
  // the case name, so the report can be matched against `how`.
  auto fail = [](const char* what) { throw platform::Exception(what); };
  const struct {
    const char* how;
    std::function<void(Fixture&)> arm;
    std::function<void(Fixture&)> act;
  } cases[] = {
      {"typed key", [&](Fixture& f) { f.edit->OnKeyPress = [&](QObject*, QChar&) { fail("typed key"); }; },
       [](Fixture& f) {
         f.edit->setFocus();
         QTest::keyClick(f.edit, Qt::Key_A);
       }},
      {"focus loss",
       [&](Fixture& f) {
         // The width is widened on focus and must be given back on focus loss, even when the
         // validation hook throws.
         f.edit->SetFocusWidthInc(10);
         f.edit->OnValueValidate = [&](QObject*, const QString&, bool&) { fail("focus loss"); };
       },
       [](Fixture& f) {
         const int width = f.edit->width();
         f.edit->setFocus();
         f.other->setFocus();
         EXPECT_EQ(f.edit->width(), width) << "the focus width is given back";
       }},
      {"copy key",
       [&](Fixture& f) { f.edit->OnClipboardCopy = [&](QObject*, const QString&, bool&) { fail("copy key"); }; },
       [](Fixture& f) {
         f.edit->SetText("abc");
         f.edit->setFocus();
         f.edit->selectAll();
         QTest::keySequence(f.edit, QKeySequence::Copy);
       }},
      {"copy from the menu",
       [&](Fixture& f) {
         f.edit->OnClipboardCopy = [&](QObject*, const QString&, bool&) { fail("copy from the menu"); };
       },
       [](Fixture& f) {
         f.edit->SetText("abc");
         f.edit->selectAll();
         PickFromContextMenu(*f.edit, "&Copy");
       }},
      {"label click", [&](Fixture& f) { f.edit->OnLabelClick = [&](QObject*) { fail("label click"); }; },
       [](Fixture& f) {
         f.edit->SetLabelCaption("Name");
         QWidget* label = f.edit->EditLabel();
         ASSERT_NE(label, nullptr);
         QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(2, 2));
       }},
      {"drop",
       [&](Fixture& f) {
         // With the error look on, the dropped text "x" goes through validation, and only that
         // value throws.
         f.edit->SetShowError(true);
         f.edit->OnValueValidate = [&](QObject*, const QString& value, bool&) {
           if (value == "x") fail("drop");
         };
       },
       [](Fixture& f) {
         f.edit->SetOleDropTarget(true);
         QMimeData data;
         data.setText("x");
         QDragEnterEvent enter(QPoint(2, 5), Qt::CopyAction, &data, Qt::LeftButton, {});
         QApplication::sendEvent(f.edit, &enter);
         QDropEvent drop(QPoint(2, 5), Qt::CopyAction, &data, Qt::LeftButton, {});
         QApplication::sendEvent(f.edit, &drop);
       }},
  };
  // The exception reporter is swapped out for one that records messages, and the old reporter is
  // put back after each case.
  auto& app = *dynamic_cast<Application*>(QCoreApplication::instance());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    Fixture f;
    ASSERT_TRUE(f.active);
    c.arm(f);
    std::vector<std::string> heard;
    const auto failTest =
        std::exchange(app.OnException, [&](const std::exception& error) { heard.push_back(error.what()); });
    // The exception must not escape the action. processEvents flushes queued work, such as the
    // menu timer, before the recorded messages are checked.
    EXPECT_NO_THROW(c.act(f));
    QApplication::processEvents();
    app.OnException = failTest;
    // Each case must report exactly one exception, carrying its own name.
    EXPECT_EQ(heard, std::vector<std::string>{c.how});
  }
}

TEST(ProEditLook, AFailingValidationHookStillRunsTheNextTime) {
  TProEdit edit;
  int calls = 0;
  edit.OnValueValidate = [&](QObject*, const QString&, bool&) {
    ++calls;
    throw platform::Exception("no");
  };
  // A direct Validate call passes the exception on to its caller. The second call running the hook
  // again shows the re-entry guard is released after a throw.
  EXPECT_THROW(edit.Validate(), platform::Exception);
  EXPECT_THROW(edit.Validate(), platform::Exception);
  EXPECT_EQ(calls, 2);
}

TEST(ProEditLook, Version) {
  TProEdit edit;
  // The number form must agree with the version string.
  EXPECT_EQ(edit.Version(), "2.6.2.1");
  EXPECT_EQ(edit.GetVersionNr(), 0x02060201);
}

}  // namespace
}  // namespace controls
