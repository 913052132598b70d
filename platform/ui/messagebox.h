// The simple modal message boxes of the class library, and a question box
// whose answers the caller names.
#pragma once

#include <QString>
#include <functional>
#include <vector>

class QWidget;

namespace platform::ui {

enum class MessageKind { Plain, Information, Warning, Error };

// A modal box with an OK button, titled with the application's name.
void ShowMessage(const QString& text);
// A modal box of the given kind and caption with an OK button.
void ShowMessageBox(MessageKind kind, const QString& caption, const QString& text);

// Replaces the modal box, for tests that must not block; an empty hook
// restores it. The hook receives what the box would have shown.
using MessageBoxHook = std::function<void(MessageKind kind, const QString& caption, const QString& text)>;
void SetMessageBoxHook(MessageBoxHook hook);

// What an answer of a question box does, which places its button where the
// desktop puts such buttons.
enum class AnswerRole { Accept, Destructive, Reject };
struct Answer {
  QString caption;  // may carry a "&" mnemonic
  AnswerRole role;
};

// A modal question titled with the application's name: `text`, then
// `detail` below it, and one button per answer. Enter presses answer
// `defaultAnswer`; Esc and the close box choose the Reject answer (there
// must be one). Returns the index of the answer chosen.
int AskQuestion(const QString& text, const QString& detail, const std::vector<Answer>& answers, int defaultAnswer);

// Replaces the question box, for tests that must not block; an empty hook
// restores it. The hook receives what the box would have shown and returns
// the index of the answer the user gives.
using QuestionBoxHook =
    std::function<int(const QString& text, const QString& detail, const std::vector<Answer>& answers)>;
void SetQuestionBoxHook(QuestionBoxHook hook);

}  // namespace platform::ui
