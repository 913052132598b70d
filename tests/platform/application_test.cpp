#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <stdexcept>
#include <utility>

#include "platform/exception/exception.h"
#include "platform/ui/application.h"
#include "platform/ui/eventexception.h"
#include "platform/ui/messagebox.h"

namespace platform::ui {
namespace {

// A widget whose event handler raises a component error, guarded at its
// edge as every handler of ours is.
class FailingWidget : public QWidget {
 public:
  bool inHandler = false;

 protected:
  bool event(QEvent* e) override {
    if (e->type() != QEvent::User) return QWidget::event(e);
    GuardEventHandler([&] {
      inHandler = true;
      const auto leave = qScopeGuard([&] { inHandler = false; });
      throw Exception("Invalid row accessed");
    });
    return true;
  }
};

Application& App() { return *dynamic_cast<Application*>(QCoreApplication::instance()); }

TEST(MessageBox, TheHookReceivesWhatTheBoxWouldShow) {
  MessageKind kind{};
  QString caption, text;
  SetMessageBoxHook([&](MessageKind k, const QString& c, const QString& t) {
    kind = k;
    caption = c;
    text = t;
  });
  ShowMessageBox(MessageKind::Information, "Szukaj", "Nie znaleziono");
  SetMessageBoxHook({});
  EXPECT_EQ(kind, MessageKind::Information);
  EXPECT_EQ(caption, "Szukaj");
  EXPECT_EQ(text, "Nie znaleziono");
}

// The question box as a user meets it: the text, the detail and a button
// per answer; the answer is the button pressed, Enter presses the default
// one and Esc chooses the Reject answer.
TEST(MessageBox, AQuestionAnswersTheButtonTheUserPresses) {
  const std::vector<Answer> answers = {{"&Save", AnswerRole::Accept},
                                       {"&Don't save", AnswerRole::Destructive},
                                       {"Cancel", AnswerRole::Reject}};
  struct Case {
    const char* how;
    std::function<void(QMessageBox&)> press;
    int answer;
  };
  auto click = [](const char* caption) {
    return [caption](QMessageBox& box) {
      for (QAbstractButton* button : box.buttons())
        if (button->text() == QString::fromUtf8(caption)) button->click();
    };
  };
  const Case cases[] = {
      {"Save clicked", click("&Save"), 0},
      {"Don't save clicked", click("&Don't save"), 1},
      {"Cancel clicked", click("Cancel"), 2},
      {"Enter", [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Return); }, 0},
      {"Esc", [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); }, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    QString text, detail;
    QStringList captions;
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box) return;
      text = box->text();
      detail = box->informativeText();
      for (QAbstractButton* button : box->buttons()) captions << button->text();
      c.press(*box);
    });
    EXPECT_EQ(AskQuestion("Save the changes?", "They are lost otherwise.", answers, 0), c.answer);
    EXPECT_EQ(text, "Save the changes?");
    EXPECT_EQ(detail, "They are lost otherwise.");
    captions.sort();
    EXPECT_EQ(captions, (QStringList{"&Don't save", "&Save", "Cancel"}));
  }
}

// The window manager draws a box's title beside the window's icon and its
// buttons; a box narrower than that cuts the title, however short its text.
TEST(MessageBox, AShortMessageShowsItsWholeTitle) {
  // What a window manager takes beside the title: openbox gives a 147-pixel
  // box 40 pixels of title.
  constexpr int kTitleBarButtons = 112;
  const QString title = QStringLiteral("Darevi 1.07");
  const QString savedName = QApplication::applicationName();
  QApplication::setApplicationName(title);
  const auto restore = qScopeGuard([&] { QApplication::setApplicationName(savedName); });
  const struct {
    const char* name;
    std::function<void()> show;
  } cases[] = {
      {"message", [] { ShowMessage("No file was chosen."); }},
      {"information", [&] { ShowMessageBox(MessageKind::Information, title, "No file was chosen."); }},
      {"question", [] { AskQuestion("Go on?", QString(), {{"&Yes", AnswerRole::Accept}, {"No", AnswerRole::Reject}}, 0); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    int width = 0;
    int titleWidth = 0;
    QTimer::singleShot(0, [&] {
      QWidget* box = QApplication::activeModalWidget();
      if (!box) return;
      QFont bold = box->font();
      bold.setBold(true);
      titleWidth = QFontMetrics(bold).horizontalAdvance(box->windowTitle());
      width = box->width();
      QTest::keyClick(box, Qt::Key_Escape);
    });
    c.show();
    ASSERT_GT(titleWidth, 0);
    EXPECT_GE(width, titleWidth + kTitleBarButtons) << "box " << width << " title " << titleWidth;
  }
}

TEST(MessageBox, TheQuestionHookAnswersInsteadOfTheUser) {
  std::vector<Answer> shown;
  SetQuestionBoxHook([&](const QString& text, const QString& detail, const std::vector<Answer>& answers) {
    EXPECT_EQ(text, "Question");
    EXPECT_EQ(detail, "Detail");
    shown = answers;
    return 1;
  });
  const auto restore = qScopeGuard([] { SetQuestionBoxHook({}); });
  EXPECT_EQ(AskQuestion("Question", "Detail", {{"Yes", AnswerRole::Accept}, {"No", AnswerRole::Reject}}, 0), 1);
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[1].caption, "No");
}

// The user's path: no OnException, so the message box shows the error, but
// only once the handler has finished, and once for a fault raised again
// before its box came up.
TEST(Application, AnExceptionFromAnEventHandlerIsShownOnceAfterTheHandler) {
  const auto failTest = std::exchange(App().OnException, nullptr);
  FailingWidget widget;
  QStringList shown;
  bool shownInHandler = false;
  SetMessageBoxHook([&](MessageKind kind, const QString&, const QString& text) {
    EXPECT_EQ(kind, MessageKind::Error);
    shown << text;
    shownInHandler = shownInHandler || widget.inHandler;
  });
  QEvent event(QEvent::User);
  EXPECT_TRUE(QCoreApplication::sendEvent(&widget, &event));
  EXPECT_TRUE(QCoreApplication::sendEvent(&widget, &event));
  EXPECT_TRUE(shown.isEmpty());
  QCoreApplication::processEvents();
  EXPECT_EQ(shown, QStringList{"Invalid row accessed"});
  EXPECT_FALSE(shownInHandler);

  // Once shown, the same fault is reported again when it happens again.
  EXPECT_TRUE(QCoreApplication::sendEvent(&widget, &event));
  QCoreApplication::processEvents();
  EXPECT_EQ(shown.size(), 2);
  SetMessageBoxHook({});
  App().OnException = failTest;
}

TEST(Application, OnExceptionHearsOfEveryExceptionAtOnce) {
  std::vector<std::string> heard;
  const auto failTest =
      std::exchange(App().OnException, [&](const std::exception& error) { heard.push_back(error.what()); });
  GuardEventHandler([] { throw Exception("Invalid row accessed"); });
  GuardEventHandler([] { throw std::out_of_range("index 7"); });
  GuardEventHandler([] { throw 42; });
  GuardEventHandler([] {});
  App().OnException = failTest;
  EXPECT_EQ(heard, (std::vector<std::string>{"Invalid row accessed", "index 7", "Unknown error"}));
}

// event() and event filters answer Qt: the body's answer, or the one given
// for a raise, which the application hears of.
TEST(Application, TheAnsweringGuardGivesTheBodysAnswerOrTheOneForARaise) {
  std::vector<std::string> heard;
  const auto failTest =
      std::exchange(App().OnException, [&](const std::exception& error) { heard.push_back(error.what()); });
  EXPECT_FALSE(GuardEventHandler([] { return false; }, true));
  EXPECT_TRUE(GuardEventHandler([]() -> bool { throw Exception("Invalid row accessed"); }, true));
  EXPECT_EQ(GuardEventHandler([]() -> int { throw std::out_of_range("index 7"); }, -1), -1);
  App().OnException = failTest;
  EXPECT_EQ(heard, (std::vector<std::string>{"Invalid row accessed", "index 7"}));
}

// A receiver whose member slot raises.
class RaisingReceiver : public QObject {
 public:
  QString named;
  void Rename(const QString& name) {
    named = name;
    throw Exception("member slot");
  }
};

// Signals and timers reach our slots through the guarded connect: each
// slot gets the signal's leading arguments it takes, and what it raises
// stops there instead of unwinding through the signal's emitter.
TEST(Application, AGuardedConnectStopsWhatItsSlotRaises) {
  std::vector<std::string> heard;
  const auto failTest =
      std::exchange(App().OnException, [&](const std::exception& error) { heard.push_back(error.what()); });
  QObject sender;
  RaisingReceiver receiver;
  QString lambdaGot;
  GuardedConnect(&sender, &QObject::objectNameChanged, &receiver, [&](const QString& name) {
    lambdaGot = name;
    throw Exception("lambda with the argument");
  });
  GuardedConnect(&sender, &QObject::objectNameChanged, &receiver, [] { throw Exception("lambda without it"); });
  GuardedConnect(&sender, &QObject::objectNameChanged, &receiver, &RaisingReceiver::Rename);
  EXPECT_NO_THROW(sender.setObjectName("kan"));
  EXPECT_EQ(lambdaGot, "kan");
  EXPECT_EQ(receiver.named, "kan");

  QTimer timer;
  timer.setSingleShot(true);
  bool ticked = false;
  GuardedConnect(&timer, &QTimer::timeout, &receiver, [&] {
    ticked = true;
    throw Exception("timer");
  });
  timer.start(0);
  EXPECT_TRUE(QTest::qWaitFor([&] { return ticked; }));
  App().OnException = failTest;
  EXPECT_EQ(heard, (std::vector<std::string>{"lambda with the argument", "lambda without it", "member slot", "timer"}));
}

}  // namespace
}  // namespace platform::ui
