// What the receive and send dialogs share: the port list, the start button,
// the status line and the two progress bars, and the rules of a transfer
// that runs inside the start button's click while the window stays live.
// Closing the dialog while a transfer runs cancels it; the port is closed as
// the transfer unwinds.
#pragma once

#include <QDialog>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "controls/buttons/gradientbutton.h"
#include "controls/shadedprogressbar.h"
#include "editor/transferstates.h"
#include "editor/transferstatusline.h"
#include "link/receiverlink.h"
#include "link/serialcombobox.h"
#include "link/serialport.h"
#include "listcore/listmodel.h"
#include "platform/ports/serialdevices.h"
#include "platform/ui/modalrun.h"

namespace editor {

class TransferDialog : public QDialog {
 public:
  // Runs the dialog modally and returns its result.
  int ShowModal() { return platform::ui::ShowModal(*this); }

  // Where the list of serial ports is looked up; tests point it at a tree of
  // their own.
  platform::SerialDeviceDirs PortDirs;
  // The caption of the main window's menu item that opens the dialog.
  std::function<QString()> MenuItemCaption;

  // Components, as the form lays them out.
  TransferStatusLine* status;
  controls::TSwareCtl* uok;
  serport::TSerialComboBox* ComboBox1;
  controls::TQProgressBar* ProgressBar1;
  controls::TQProgressBar* lBar;

  // True while the start button's transfer runs.
  bool TransferRunning() const { return running_; }

 protected:
  // Makes the components; the dialog lays them out.
  TransferDialog(listcore::ListModel& model, QWidget* parent);

  virtual serport::TCustomSerialPort& Port() = 0;
  virtual receiverlink::ReceiverLink& Link() = 0;
  virtual QString IdleCaption() const = 0;
  // Every text the status line shows in the current language over a
  // transfer, the port's problems apart: the lines of the dialog's states,
  // a percentage at its widest.
  virtual QStringList StatusTexts() const = 0;
  virtual void FormShow() = 0;
  virtual void FormClose() = 0;
  virtual void uokClick() = 0;
  // Whether a transfer can start: the list offers a port.
  virtual bool CanStart() const { return ComboBox1->count() > 0; }

  // Dialog caption := the menu item's caption without its accelerator mark.
  void TakeMenuItemCaption();
  // Fills ComboBox1 with the serial ports present, each with what the
  // system calls it, selects the first USB adapter (or the first port) and
  // sets the port to it at 115,200 baud. Without a port the status says so
  // instead.
  void FillPortList();
  // The start button's idle state (enabled when CanStart) with the attempt
  // bar put away, or its busy state. The keyboard, which the busy state
  // takes from a start button that had it, comes back to the button in the
  // idle state.
  void ShowIdle();
  void ShowBusy(const QString& caption);
  // Shows a state of the dialog's table, whose text in the current language
  // is `text`: the status line, with `percent` after the text when the
  // state takes one, and the attempt bar when the state counts attempts.
  template <typename TextKey>
  void ShowStateLine(const TransferState<TextKey>& state, const QString& text, int percent) {
    status->setText(StateLine(text, state.percent, percent));
    lBar->setVisible(state.attempts);
  }
  // Runs transfer with the window kept responsive. An error of the port is
  // shown in words, the port is closed and the dialog made ready for another
  // start; nothing is returned then. A cancelled transfer also leaves the
  // port closed.
  std::optional<receiverlink::TransferResult> RunTransfer(
      const std::function<receiverlink::TransferResult()>& transfer);
  // Closes the port; nothing it raises leaves the caller.
  void ClosePort();

  listcore::ListModel& model_;

 private:
  void showEvent(QShowEvent* event) override;
  bool event(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void done(int result) override;
  // Gives the window the size of its contents: wide enough for its port
  // list and tall enough for its wrapped texts at that width.
  void FitToContents();

  bool running_ = false;
  // The control that had the keyboard when the busy state began.
  QPointer<QWidget> keyboardBeforeBusy_;
  // What the status line may say of the ports in the list.
  QStringList portTexts_;
};

}  // namespace editor
