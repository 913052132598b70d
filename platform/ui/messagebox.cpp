#include "platform/ui/messagebox.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>
#include <algorithm>


namespace platform::ui {
namespace {

MessageBoxHook& Hook() {
  static MessageBoxHook hook;
  return hook;
}

QuestionBoxHook& QuestionHook() {
  static QuestionBoxHook hook;
  return hook;
}

QMessageBox::Icon IconOf(MessageKind kind) {
  switch (kind) {
    case MessageKind::Information: return QMessageBox::Information;
    case MessageKind::Warning: return QMessageBox::Warning;
    case MessageKind::Error: return QMessageBox::Critical;
    case MessageKind::Plain: break;
  }
  return QMessageBox::NoIcon;
}

QMessageBox::ButtonRole RoleOf(AnswerRole role) {
  switch (role) {
    case AnswerRole::Accept: return QMessageBox::AcceptRole;
    case AnswerRole::Destructive: return QMessageBox::DestructiveRole;
    case AnswerRole::Reject: break;
  }
  return QMessageBox::RejectRole;
}

// Room the window manager takes in a title bar beside the title: the
// window's icon, its buttons and the bar's padding.
constexpr int kTitleBarAllowance = 160;

// A box is as wide as its text, which for a short message is narrower than
// its title (the program's name and version); the window manager would then
// cut the title. The box keeps room for the title, drawn at most as wide as
// the box's own font in bold.
void KeepRoomForTitle(QMessageBox& box) {
  auto* grid = qobject_cast<QGridLayout*>(box.layout());
  if (!grid) return;
  QFont titleFont = box.font();
  titleFont.setBold(true);
  const int width = QFontMetrics(titleFont).horizontalAdvance(box.windowTitle()) + kTitleBarAllowance;
  grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                grid->columnCount());
}

}  // namespace

void ShowMessage(const QString& text) { ShowMessageBox(MessageKind::Plain, QApplication::applicationName(), text); }

void ShowMessageBox(MessageKind kind, const QString& caption, const QString& text) {
  if (Hook()) {
    Hook()(kind, caption, text);
    return;
  }
  QMessageBox box(IconOf(kind), caption, text, QMessageBox::Ok, QApplication::activeWindow());
  KeepRoomForTitle(box);
  box.exec();
}

void SetMessageBoxHook(MessageBoxHook hook) { Hook() = std::move(hook); }

int AskQuestion(const QString& text, const QString& detail, const std::vector<Answer>& answers, int defaultAnswer) {
  if (QuestionHook()) return QuestionHook()(text, detail, answers);
  QMessageBox box(QMessageBox::Question, QApplication::applicationName(), text, QMessageBox::NoButton,
                  QApplication::activeWindow());
  box.setInformativeText(detail);
  std::vector<QPushButton*> buttons;
  for (const Answer& answer : answers) buttons.push_back(box.addButton(answer.caption, RoleOf(answer.role)));
  if (defaultAnswer >= 0 && defaultAnswer < static_cast<int>(buttons.size()))
    box.setDefaultButton(buttons[static_cast<std::size_t>(defaultAnswer)]);
  KeepRoomForTitle(box);
  box.exec();
  // A box closed without a button (Esc, the close box) answers as its Reject button.
  const auto chosen = std::find(buttons.begin(), buttons.end(), box.clickedButton());
  if (chosen != buttons.end()) return static_cast<int>(chosen - buttons.begin());
  const auto reject =
      std::find_if(answers.begin(), answers.end(), [](const Answer& a) { return a.role == AnswerRole::Reject; });
  return static_cast<int>(reject - answers.begin());
}

void SetQuestionBoxHook(QuestionBoxHook hook) { QuestionHook() = std::move(hook); }

}  // namespace platform::ui
