// The receive dialog: reads the receiver's list over a serial port. Only a
// whole file reaches the model; the main window loads it when the dialog
// closes with TransferSucceeded set.
#pragma once

#include <QLabel>

#include "controls/panels/gradientpanel.h"
#include "editor/receivedialogtexts.h"
#include "editor/transferdialog.h"
#include "link/receiverlink.h"
#include "link/serialport.h"

namespace editor {

class Tpolacz : public TransferDialog {
 public:
  // model must outlive the dialog.
  explicit Tpolacz(listcore::ListModel& model, QWidget* parent = nullptr);

  controls::TMMJPanel* MMJPanel1;
  QLabel* Label1;
  QLabel* Label2;
  serport::TSerialPort SerialPort1;

 protected:
  serport::TCustomSerialPort& Port() override { return SerialPort1; }
  receiverlink::ReceiverLink& Link() override { return link_; }
  QString IdleCaption() const override;
  QStringList StatusTexts() const override;
  void FormShow() override;
  void FormClose() override;
  void uokClick() override;

 private:
  QString Text(PolaczText key) const;
  // Shows the state of kReceiveStates whose text is `key`; a key that is no
  // state of the table does not compile.
  template <PolaczText key>
  void ShowState(int percent = 0);

  receiverlink::ReceiverLink link_{SerialPort1};
};

}  // namespace editor
