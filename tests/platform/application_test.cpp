#include <gtest/gtest.h>

#include <QEvent>
#include <QWidget>

#include "platform/exception/exception.h"
#include "platform/ui/application.h"
#include "platform/ui/messagebox.h"

namespace platform::ui {
namespace {

// A widget whose event handler raises a component error.
class FailingWidget : public QWidget {
 protected:
  bool event(QEvent* e) override {
    if (e->type() == QEvent::User) throw Exception("Invalid row accessed");
    return QWidget::event(e);
  }
};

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

TEST(Application, AnExceptionFromAnEventHandlerIsShownNotFatal) {
  ASSERT_NE(dynamic_cast<Application*>(QCoreApplication::instance()), nullptr);
  QString shown;
  SetMessageBoxHook([&](MessageKind, const QString&, const QString& t) { shown = t; });
  FailingWidget widget;
  QEvent event(QEvent::User);
  EXPECT_TRUE(QCoreApplication::sendEvent(&widget, &event));
  SetMessageBoxHook({});
  EXPECT_EQ(shown, "Invalid row accessed");
}

}  // namespace
}  // namespace platform::ui
