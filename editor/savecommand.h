// The main window's Save command as an edit dialog sees it: a dialog that
// changes the list enables it, and one that takes its changes back puts it
// back as it was. The program object hands each dialog this, from the
// window (TForm1::SaveForDialogs), instead of the window itself.
#pragma once

#include <functional>
#include <utility>

namespace editor {

class SaveCommand {
 public:
  SaveCommand(std::function<bool()> enabled, std::function<void(bool)> setEnabled)
      : enabled_(std::move(enabled)), setEnabled_(std::move(setEnabled)) {}

  bool Enabled() const { return enabled_(); }
  void Enable() const { setEnabled_(true); }
  // Back to `wasEnabled`, as the command was before a dialog changed it.
  void PutBack(bool wasEnabled) const { setEnabled_(wasEnabled); }

 private:
  std::function<bool()> enabled_;
  std::function<void(bool)> setEnabled_;
};

}  // namespace editor
