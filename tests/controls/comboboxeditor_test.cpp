#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include "controls/celleditors/comboboxeditor.h"
#include "tests/controls/widgettest.h"

namespace controls {
namespace {

using namespace platform::ui;
using controlstest::ActiveForm;
using controlstest::At;
using controlstest::Render;

TEST(ComboBoxEditor, StartsWithTheConstructorValues) {
  TComboBoxEditor editor;
  EXPECT_TRUE(editor.Items().isEmpty());
  EXPECT_EQ(editor.ItemIndex(), 0);
  EXPECT_EQ(editor.DropDownCount(), 8);
  EXPECT_EQ(editor.ItemHeight(), 16);
  EXPECT_EQ(editor.Images(), nullptr);
  EXPECT_EQ(editor.Style(), TDropDownStyle::dsDropDown);
  EXPECT_FALSE(editor.HideFocus());
  EXPECT_TRUE(editor.PopupWindow().isHidden());
  EXPECT_EQ(editor.Button().width(), 16);
}

TEST(ComboBoxEditor, ItemIndexStaysAmongTheItems) {
  const struct {
    int write, index;
    const char* text;
  } cases[] = {{1, 1, "b"}, {5, 2, "c"}, {-1, 0, "a"}, {2, 2, "c"}};
  for (const auto& c : cases) {
    TComboBoxEditor editor;
    editor.Items() = {"a", "b", "c"};
    editor.SetItemIndex(c.write);
    EXPECT_EQ(editor.ItemIndex(), c.index) << c.write;
    EXPECT_EQ(editor.Text(), c.text) << c.write;
  }
  TComboBoxEditor empty;
  empty.SetText("kept");
  empty.SetItemIndex(3);
  EXPECT_EQ(empty.Text(), "kept");
  EXPECT_EQ(empty.ItemIndex(), 0);
}

TEST(ComboBoxEditor, UpDownAndTheWheelStepThroughTheItems) {
  TComboBoxEditor editor;
  editor.Items() = {"a", "b", "c"};
  int changes = 0;
  editor.OnChange = [&](QObject*) { ++changes; };
  const struct {
    Qt::Key key;
    int index;
  } keys[] = {{Qt::Key_Down, 1}, {Qt::Key_Down, 2}, {Qt::Key_Down, 2}, {Qt::Key_Up, 1}, {Qt::Key_Up, 0}, {Qt::Key_Up, 0}};
  for (const auto& k : keys) {
    QTest::keyClick(&editor, k.key);
    EXPECT_EQ(editor.ItemIndex(), k.index);
  }
  EXPECT_EQ(editor.Text(), "a");
  EXPECT_EQ(changes, 4);

  const struct {
    int turn, index;
  } turns[] = {{-120, 1}, {-120, 2}, {-120, 2}, {120, 1}};
  for (const auto& t : turns) {
    QWheelEvent wheel(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, t.turn), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(&editor, &wheel);
    EXPECT_EQ(editor.ItemIndex(), t.index) << t.turn;
  }
  EXPECT_EQ(editor.Text(), "b");
}

// A combo editor in a shown window, with `count` items "Item 0"...
struct ComboForm {
  explicit ComboForm(int count) {
    editor = new TComboBoxEditor(&form.window);
    editor->setGeometry(20, 30, 150, 22);
    for (int i = 0; i < count; ++i) editor->Items() << QStringLiteral("Item %1").arg(i);
    editor->show();
  }
  TPopupList& List() { return static_cast<TPopupList&>(editor->PopupWindow()); }
  ActiveForm form;
  TComboBoxEditor* editor;
};

TEST(ComboBoxEditor, TheButtonDropsTheListDownUnderTheEditor) {
  ComboForm f(12);
  ASSERT_TRUE(f.form.active);
  f.editor->SetItemIndex(3);
  QTest::mousePress(&f.editor->Button(), Qt::LeftButton, {}, QPoint(5, 5));
  TPopupList& list = f.List();
  ASSERT_TRUE(list.isVisible());
  EXPECT_TRUE(f.editor->Button().Pressed());
  const QPoint corner = f.editor->mapToGlobal(QPoint(0, f.editor->height()));
  EXPECT_EQ(list.pos(), corner - QPoint(1, 0));
  EXPECT_EQ(list.size(), QSize(150, 2 + 8 * 16 + 2));
  EXPECT_EQ(list.Items(), f.editor->Items());
  EXPECT_EQ(list.HotIndex(), 3);
  EXPECT_EQ(list.VertScrollBar().Position(), 0);
  EXPECT_FALSE(list.ShowImages());

  // The release of the pressing click goes to the list, which holds the
  // mouse, and leaves it open; a click on a row takes that item.
  QTest::mouseRelease(&list, Qt::LeftButton, {}, list.mapFromGlobal(f.editor->Button().mapToGlobal(QPoint(5, 5))));
  EXPECT_TRUE(list.isVisible());
  QTest::mouseClick(&list, Qt::LeftButton, {}, list.ClientArea().topLeft() + QPoint(10, 5 * 16 + 3));
  EXPECT_FALSE(list.isVisible());
  EXPECT_EQ(f.editor->ItemIndex(), 5);
  EXPECT_EQ(f.editor->Text(), "Item 5");
  EXPECT_FALSE(f.editor->Button().Pressed());
  EXPECT_FALSE(f.editor->Button().Hot());
}

TEST(ComboBoxEditor, AShortListIsAsHighAsItsItemsAndEscapeClosesIt) {
  ComboForm f(3);
  ASSERT_TRUE(f.form.active);
  f.editor->setFocus();
  f.editor->SetText("no such item");
  f.editor->DropDown();
  TPopupList& list = f.List();
  ASSERT_TRUE(list.isVisible());
  EXPECT_EQ(list.height(), 2 + 3 * 16 + 2);
  EXPECT_EQ(list.HotIndex(), -1);
  // While the list is open, Enter is no key of the form's.
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(f.editor, &enter);
  EXPECT_TRUE(enter.isAccepted());
  QTest::keyClick(f.editor, Qt::Key_Escape);
  EXPECT_FALSE(list.isVisible());
  EXPECT_TRUE(list.Closed());
  EXPECT_EQ(f.editor->Text(), "no such item");
}

// The list's own vertical scroll bar widget.
const QScrollBar* VerticalBar(const TPopupList& list) {
  for (const QScrollBar* bar : list.findChildren<QScrollBar*>())
    if (bar->orientation() == Qt::Vertical) return bar;
  return nullptr;
}

// Opens the list with a click on the button, as a user does.
void ClickOpen(ComboForm& f) {
  const QPoint button = f.editor->Button().rect().center();
  QTest::mousePress(&f.editor->Button(), Qt::LeftButton, {}, button);
  QTest::mouseRelease(&f.List(), Qt::LeftButton, {}, f.List().mapFromGlobal(f.editor->Button().mapToGlobal(button)));
}

// Up to the drop-down count (8), the open list shows every item whole from
// the first one, with no scroll bar; a longer one scrolls no further than
// it takes to show the chosen item. The chosen item is highlighted in view.
TEST(ComboBoxEditor, TheOpenListShowsTheChosenItemAndFromTheFirstAsFarAsTheyFit) {
  const struct {
    int count, chosen;
    int top;  // the item in the list's first row
  } cases[] = {{1, 0, 0}, {3, 2, 0}, {8, 7, 0}, {12, 3, 0}, {12, 7, 0}, {12, 8, 1}, {12, 11, 4}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.count << " items, item " << c.chosen << " chosen");
    ComboForm f(c.count);
    ASSERT_TRUE(f.form.active);
    f.editor->SetItemIndex(c.chosen);
    ClickOpen(f);
    TPopupList& list = f.List();
    ASSERT_TRUE(list.isVisible());
    const QRect client = list.ClientArea();
    EXPECT_EQ(client.height() % 16, 0) << "a row is cut";
    EXPECT_EQ(client.height() / 16, std::min(c.count, 8));
    const QScrollBar* bar = VerticalBar(list);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->isVisible(), c.count > 8);
    EXPECT_EQ(client.right(), bar->isVisible() ? bar->geometry().left() - 1 : list.width() - 3);
    EXPECT_EQ(list.VertScrollBar().Position(), c.top);
    if (bar->isVisible()) {
      EXPECT_EQ(bar->value(), c.top);
    }
    EXPECT_EQ(list.HotIndex(), c.chosen);
    // The chosen row is painted highlighted, and the row above the list's
    // first is the frame, not an item.
    const QImage shown = Render(list);
    EXPECT_EQ(At(shown, client.right() - 2, client.top() + (c.chosen - c.top) * 16 + 8), ColorToRGB(clHighlight));
    EXPECT_EQ(At(shown, client.right() - 2, client.bottom()),
              ColorToRGB(c.chosen - c.top == std::min(c.count, 8) - 1 ? clHighlight : clWindow));
    list.Close();
  }
}

// With the list open, the wheel moves its highlight as Up and Down do, over
// the list and over the box alike, and the rows shown follow it; the box
// keeps its item until Enter takes the highlighted one.
TEST(ComboBoxEditor, TheWheelMovesTheOpenListsHighlightAndTheRowsFollow) {
  ComboForm f(12);
  ASSERT_TRUE(f.form.active);
  f.editor->SetItemIndex(0);
  f.editor->setFocus();
  ClickOpen(f);
  TPopupList& list = f.List();
  ASSERT_TRUE(list.isVisible());
  auto wheel = [](QWidget* target, int turn, int times) {
    for (int i = 0; i < times; ++i) {
      const QPointF at(target->rect().center());
      QWheelEvent event(at, target->mapToGlobal(at), QPoint(), QPoint(0, turn), Qt::NoButton, Qt::NoModifier,
                        Qt::NoScrollPhase, false);
      QApplication::sendEvent(target, &event);
    }
  };
  const struct {
    QWidget* target;
    int turn, times, hot, top;
  } steps[] = {{&list, -120, 9, 9, 2}, {&list, 120, 1, 8, 2}, {f.editor, 120, 7, 1, 1}, {f.editor, -120, 10, 11, 4}};
  for (const auto& s : steps) {
    wheel(s.target, s.turn, s.times);
    EXPECT_EQ(list.HotIndex(), s.hot) << s.turn << " x" << s.times;
    EXPECT_EQ(list.VertScrollBar().Position(), s.top) << s.turn << " x" << s.times;
    EXPECT_TRUE(list.isVisible());
    EXPECT_EQ(f.editor->ItemIndex(), 0);
  }
  QTest::keyClick(f.editor, Qt::Key_Return);
  EXPECT_FALSE(list.isVisible());
  EXPECT_EQ(f.editor->Text(), "Item 11");
}

// Items may read alike (two audio tracks in one language): the list opens
// at the chosen one of them, and Enter keeps it.
TEST(ComboBoxEditor, AmongItemsThatReadAlikeTheListOpensAtTheChosenOne) {
  ComboForm f(0);
  ASSERT_TRUE(f.form.active);
  f.editor->Items() = {"pol", "eng", "eng"};
  f.editor->setFocus();
  TPopupList& list = f.List();
  for (const int chosen : {2, 1}) {
    f.editor->SetItemIndex(chosen);
    QTest::keyClick(f.editor, Qt::Key_F4);
    ASSERT_TRUE(list.isVisible());
    EXPECT_EQ(list.HotIndex(), chosen);
    QTest::keyClick(f.editor, Qt::Key_Return);
    EXPECT_FALSE(list.isVisible());
    EXPECT_EQ(f.editor->ItemIndex(), chosen);
  }
}

// Opened with the mouse, the list is worked from the keyboard: Up and Down
// move its highlight (scrolled into view) and leave the box alone until
// Enter takes the highlighted item; Esc leaves the old choice.
TEST(ComboBoxEditor, EnterTakesTheItemHighlightedInTheOpenListAndEscKeepsTheOldOne) {
  ComboForm f(12);
  ASSERT_TRUE(f.form.active);
  f.editor->SetItemIndex(3);
  int changes = 0;
  f.editor->OnChange = [&](QObject*) { ++changes; };
  TPopupList& list = f.List();
  auto open = [&] {
    const QPoint button = f.editor->Button().rect().center();
    QTest::mousePress(&f.editor->Button(), Qt::LeftButton, {}, button);
    QTest::mouseRelease(&list, Qt::LeftButton, {}, list.mapFromGlobal(f.editor->Button().mapToGlobal(button)));
    ASSERT_TRUE(list.isVisible());
  };
  open();
  ASSERT_TRUE(f.editor->hasFocus());
  QTest::keyClick(f.editor, Qt::Key_Down);
  QTest::keyClick(f.editor, Qt::Key_Down);
  EXPECT_EQ(list.HotIndex(), 5);
  EXPECT_EQ(f.editor->Text(), "Item 3");
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(f.editor, &enter);
  EXPECT_TRUE(enter.isAccepted()) << "Enter on the open list is no key of the form's";
  EXPECT_FALSE(list.isVisible());
  EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
  EXPECT_EQ(f.editor->ItemIndex(), 5);
  EXPECT_EQ(f.editor->Text(), "Item 5");
  EXPECT_EQ(changes, 1);
  EXPECT_FALSE(f.editor->Button().Pressed());

  open();
  QTest::keyClick(f.editor, Qt::Key_Up);
  EXPECT_EQ(list.HotIndex(), 4);
  QTest::keyClick(f.editor, Qt::Key_Escape);
  EXPECT_FALSE(list.isVisible());
  EXPECT_EQ(f.editor->ItemIndex(), 5);
  EXPECT_EQ(f.editor->Text(), "Item 5");
  EXPECT_EQ(changes, 1);

  // Eight whole rows of twelve: the highlight keeps within the rows shown.
  open();
  ASSERT_EQ(list.ScrollRange(), 4);
  EXPECT_EQ(list.VertScrollBar().Position(), 0);
  for (int i = 0; i < 10; ++i) QTest::keyClick(f.editor, Qt::Key_Down);
  EXPECT_EQ(list.HotIndex(), 11);
  EXPECT_EQ(list.VertScrollBar().Position(), 4);
  for (int i = 0; i < 9; ++i) QTest::keyClick(f.editor, Qt::Key_Up);
  EXPECT_EQ(list.HotIndex(), 2);
  EXPECT_EQ(list.VertScrollBar().Position(), 2);
  QTest::keyClick(f.editor, Qt::Key_Enter);
  EXPECT_EQ(f.editor->Text(), "Item 2");
}

// F4 and Alt+Down open the list from the keyboard; with no click behind
// it, the first click in the list already takes an item, and the opening
// key again takes the highlighted one. Tab away closes an open list.
TEST(ComboBoxEditor, TheKeyboardOpensTheListAndLeavingTheFieldClosesIt) {
  ComboForm f(5);
  ASSERT_TRUE(f.form.active);
  auto* next = new QLineEdit(&f.form.window);
  next->move(20, 100);
  next->show();
  f.editor->SetItemIndex(0);
  f.editor->setFocus();
  TPopupList& list = f.List();

  QTest::keyClick(f.editor, Qt::Key_F4);
  ASSERT_TRUE(list.isVisible());
  EXPECT_EQ(list.HotIndex(), 0);
  EXPECT_TRUE(f.editor->Button().Pressed());
  QTest::mouseClick(&list, Qt::LeftButton, {}, list.ClientArea().topLeft() + QPoint(10, 3 * 16 + 3));
  EXPECT_FALSE(list.isVisible());
  EXPECT_EQ(f.editor->Text(), "Item 3");

  QTest::keyClick(f.editor, Qt::Key_Down, Qt::AltModifier);
  ASSERT_TRUE(list.isVisible());
  QTest::keyClick(f.editor, Qt::Key_Down);
  QTest::keyClick(f.editor, Qt::Key_Up, Qt::AltModifier);
  EXPECT_FALSE(list.isVisible());
  EXPECT_EQ(f.editor->Text(), "Item 4");

  f.editor->SetStyle(TDropDownStyle::dsDropDownList);
  QTest::keyClick(f.editor, Qt::Key_F4);
  ASSERT_TRUE(list.isVisible());
  QTest::keyClick(f.editor, Qt::Key_Up);
  QTest::keyClick(f.editor, Qt::Key_Tab);
  EXPECT_TRUE(next->hasFocus());
  EXPECT_FALSE(list.isVisible());
  EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
  EXPECT_FALSE(f.editor->Button().Pressed());
  EXPECT_EQ(f.editor->Text(), "Item 4");
}

// PageUp and PageDown move the choice by the rows the list shows (the
// drop-down count), Home and End to the first and the last item: on the
// closed box its item, in the open list its highlight, which Enter takes.
TEST(ComboBoxEditor, PageKeysHomeAndEndMoveTheChoiceClosedAndOpen) {
  ComboForm f(20);
  ASSERT_TRUE(f.form.active);
  f.editor->SetStyle(TDropDownStyle::dsDropDownList);
  f.editor->SetItemIndex(3);
  f.editor->setFocus();
  int changes = 0;
  f.editor->OnChange = [&](QObject*) { ++changes; };
  const struct {
    Qt::Key key;
    int index;
  } closed[] = {{Qt::Key_PageDown, 11}, {Qt::Key_PageDown, 19}, {Qt::Key_PageDown, 19}, {Qt::Key_PageUp, 11},
                {Qt::Key_Home, 0},      {Qt::Key_PageUp, 0},    {Qt::Key_End, 19},      {Qt::Key_PageUp, 11}};
  for (const auto& k : closed) {
    QTest::keyClick(f.editor, k.key);
    EXPECT_EQ(f.editor->ItemIndex(), k.index) << QKeySequence(k.key).toString().toStdString();
    EXPECT_EQ(f.editor->Text(), QStringLiteral("Item %1").arg(k.index));
  }
  EXPECT_EQ(changes, 6);

  TPopupList& list = f.List();
  QTest::keyClick(f.editor, Qt::Key_F4);
  ASSERT_TRUE(list.isVisible());
  const struct {
    Qt::Key key;
    int hot, top;  // the highlighted item and the item in the list's first row
  } open[] = {{Qt::Key_PageDown, 19, 12}, {Qt::Key_PageUp, 11, 11}, {Qt::Key_Home, 0, 0},
              {Qt::Key_PageUp, 0, 0},     {Qt::Key_PageDown, 8, 1}, {Qt::Key_End, 19, 12}};
  for (const auto& k : open) {
    QTest::keyClick(f.editor, k.key);
    EXPECT_EQ(list.HotIndex(), k.hot) << QKeySequence(k.key).toString().toStdString();
    EXPECT_EQ(list.VertScrollBar().Position(), k.top);
    EXPECT_TRUE(list.isVisible());
    EXPECT_EQ(f.editor->ItemIndex(), 11);
  }
  QTest::keyClick(f.editor, Qt::Key_Home);
  QTest::keyClick(f.editor, Qt::Key_Escape);
  EXPECT_FALSE(list.isVisible());
  EXPECT_EQ(f.editor->ItemIndex(), 11);
  QTest::keyClick(f.editor, Qt::Key_F4);
  QTest::keyClick(f.editor, Qt::Key_End);
  QTest::keyClick(f.editor, Qt::Key_Return);
  EXPECT_FALSE(list.isVisible());
  EXPECT_EQ(f.editor->ItemIndex(), 19);
  EXPECT_EQ(f.editor->Text(), "Item 19");

  // In a text that is typed, Home and End move the caret; the page keys
  // still move the choice.
  f.editor->SetStyle(TDropDownStyle::dsDropDown);
  f.editor->SetItemIndex(5);
  QTest::keyClick(f.editor, Qt::Key_Home);
  EXPECT_EQ(f.editor->ItemIndex(), 5);
  EXPECT_EQ(f.editor->cursorPosition(), 0);
  QTest::keyClick(f.editor, Qt::Key_End);
  EXPECT_EQ(f.editor->ItemIndex(), 5);
  EXPECT_EQ(f.editor->cursorPosition(), 6);
  QTest::keyClick(f.editor, Qt::Key_PageDown);
  EXPECT_EQ(f.editor->ItemIndex(), 13);
}

// Sets how soon a letter must follow the one before to spell on, for the
// life of the object.
class LetterInterval {
 public:
  explicit LetterInterval(int ms) : saved_(QApplication::keyboardInputInterval()) {
    QApplication::setKeyboardInputInterval(ms);
  }
  ~LetterInterval() { QApplication::setKeyboardInputInterval(saved_); }

 private:
  int saved_;
};

// Types `letters` into `target` after a pause, one quickly after the other.
void TypeAfterAPause(QWidget* target, const QString& letters) {
  {
    LetterInterval none(0);
    QTest::qWait(5);
    QTest::keyClicks(target, letters.left(1));
  }
  LetterInterval long_(60 * 60 * 1000);
  QTest::keyClicks(target, letters.mid(1));
}

// A typed letter goes to the next item that starts with it (case aside),
// round from the last to the first; letters typed quickly one after the
// other spell a longer beginning, one letter again walks on. On the closed
// box the item moves, in the open list its highlight.
TEST(ComboBoxEditor, TypedLettersGoToTheNextItemThatStartsWithThem) {
  ComboForm f(0);
  ASSERT_TRUE(f.form.active);
  f.editor->Items() = {"pol", "eng", "spa", "swe", "slk", "ell", "deu"};
  f.editor->SetStyle(TDropDownStyle::dsDropDownList);
  f.editor->SetItemIndex(0);
  f.editor->setFocus();
  const struct {
    const char* typed;
    int index;
  } steps[] = {{"s", 2},  {"s", 3},  {"s", 4},   {"s", 2}, {"E", 5},  {"e", 1},
               {"sl", 4}, {"ss", 3}, {"sss", 3}, {"x", 3}, {"sx", 4}, {"d", 6}};
  for (const auto& step : steps) {
    TypeAfterAPause(f.editor, step.typed);
    EXPECT_EQ(f.editor->ItemIndex(), step.index) << step.typed;
    EXPECT_EQ(f.editor->Text(), f.editor->Items()[step.index]) << step.typed;
  }
  QTest::keyClick(f.editor, Qt::Key_P, Qt::ControlModifier);
  QTest::keyClick(f.editor, Qt::Key_P, Qt::AltModifier);
  EXPECT_EQ(f.editor->ItemIndex(), 6) << "chords are no letters";

  TPopupList& list = f.List();
  QTest::keyClick(f.editor, Qt::Key_F4);
  ASSERT_TRUE(list.isVisible());
  const struct {
    const char* typed;
    int hot;
  } open[] = {{"p", 0}, {"s", 2}, {"sw", 3}, {"e", 5}};
  for (const auto& step : open) {
    TypeAfterAPause(f.editor, step.typed);
    EXPECT_EQ(list.HotIndex(), step.hot) << step.typed;
    EXPECT_EQ(f.editor->ItemIndex(), 6);
  }
  QTest::keyClick(f.editor, Qt::Key_Return);
  EXPECT_EQ(f.editor->Text(), "ell");

  // A box whose text is typed takes the letters as text.
  f.editor->SetStyle(TDropDownStyle::dsDropDown);
  f.editor->SetText(QString());
  TypeAfterAPause(f.editor, "sw");
  EXPECT_EQ(f.editor->Text(), "sw");
  EXPECT_EQ(f.editor->ItemIndex(), 5);
}

TEST(ComboBoxEditor, APickOnlyListShowsItsTextOnAFaceAndOpensOnAnyClick) {
  ComboForm f(3);
  ASSERT_TRUE(f.form.active);
  f.editor->SetStyle(TDropDownStyle::dsDropDownList);
  f.editor->SetItemIndex(1);
  EXPECT_TRUE(f.editor->EditRect().IsEmpty());
  EXPECT_FALSE(f.editor->TextEditable());
  QTest::keyClick(f.editor, Qt::Key_X);
  EXPECT_EQ(f.editor->Text(), "Item 1");
  // Typing is swallowed, Esc is not: it still leaves the dialog.
  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(f.editor, &escape);
  EXPECT_FALSE(escape.isAccepted());

  EXPECT_EQ(At(Render(*f.editor), 100, 4), ColorToRGB(clWindow));
  f.editor->setFocus();
  ASSERT_TRUE(f.editor->hasFocus());
  const QImage focused = Render(*f.editor);
  EXPECT_EQ(At(focused, 100, 4), ColorToRGB(clHighlight));
  EXPECT_NE(At(focused, 150 - 2 - 8, 10), ColorToRGB(clHighlight));  // the button is no part of the face
  f.editor->SetHideFocus(true);
  EXPECT_EQ(At(Render(*f.editor), 100, 4), ColorToRGB(clWindow));

  QTest::mouseMove(f.editor, QPoint(40, 10));
  EXPECT_EQ(f.editor->cursor().shape(), Qt::ArrowCursor);
  QTest::mousePress(f.editor, Qt::LeftButton, {}, QPoint(40, 10));
  EXPECT_TRUE(f.List().isVisible());
  EXPECT_TRUE(f.editor->Button().Pressed());
  f.List().Close();
  EXPECT_FALSE(f.editor->Button().Pressed());
}

TEST(ComboBoxEditor, ThePreviewShowsThePictureOfTheItem) {
  TImageList images(16, 16);
  for (const Qt::GlobalColor color : {Qt::red, Qt::blue}) {
    QImage picture(16, 16, QImage::Format_RGB32);
    picture.fill(color);
    images.Add(picture);
  }
  TComboBoxEditor editor;
  editor.Items() = {"red", "blue"};
  editor.SetImages(&images);
  editor.SetShowPreview(true);
  editor.SetItemIndex(1);
  EXPECT_EQ(At(Render(editor), 2 + 2 + 3, 2 + 2 + 3), clBlue);
  editor.SetItemIndex(0);
  EXPECT_EQ(At(Render(editor), 2 + 2 + 3, 2 + 2 + 3), clRed);
}

}  // namespace
}  // namespace controls
