// The class library's open and save dialogs on Qt's file dialogs: a filter
// in the "Description|*.ext;*.ext2" form, the chosen file name, the folder
// to start in, a default extension and the overwrite question.
#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace platform::ui {

class TFileDialog {
 public:
  enum class Kind { Open, Save };

  explicit TFileDialog(Kind kind) : kind_(kind) {}

  Kind DialogKind() const { return kind_; }
  // "Description|patterns" pairs, each separated by "|".
  QString Filter;
  // The chosen file; Execute clears it when the user cancels.
  QString FileName;
  // The folder the dialog starts in when FileName names no folder; empty:
  // the folder of the last file chosen in a file dialog of the program (at
  // first the working folder).
  QString InitialDir;
  // Added (after a dot) to a saved name that has no extension.
  QString DefaultExt;
  // Whether the save dialog asks before replacing an existing file.
  bool OverwritePrompt = false;

  // Shows the dialog modally; true and FileName set when a file was chosen.
  bool Execute(QWidget* parent);

  // Replaces every dialog's run, for tests that must not block: the hook
  // gets the dialog, may set its FileName, and answers for Execute. An empty
  // hook restores the real dialogs.
  using ExecuteHook = std::function<bool(TFileDialog& dialog)>;
  static void SetExecuteHook(ExecuteHook hook);

 private:
  Kind kind_;
};

// The Qt name filter of a class-library filter: "Lista|*.bin" gives "Lista (*.bin)".
QString QtNameFilter(const QString& filter);

}  // namespace platform::ui
