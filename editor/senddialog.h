// The send dialog: writes the list in ListFileStream to the receiver over a
// serial port, then its check values, and shows the receiver's verdict. The
// main window saves the model into ListFileStream before showing it.
#pragma once

#include "editor/senddialogtexts.h"
#include "editor/transferdialog.h"
#include "link/blockchecksums.h"
#include "link/receiverlink.h"
#include "link/serialport.h"

namespace editor {

class Tpolaczdt : public TransferDialog {
 public:
  // model must outlive the dialog.
  explicit Tpolaczdt(listcore::ListModel& model, QWidget* parent = nullptr);

  serport::TSerialPort SerialPort12;

  // The check values of the list being sent, made when the dialog is shown.
  const std::vector<std::uint32_t>& BlockChecksums() const { return checks_.BlockChecksums; }
  const listcore::ByteStream& ChecksumStream() const { return checks_.ChecksumStream; }

 protected:
  serport::TCustomSerialPort& Port() override { return SerialPort12; }
  receiverlink::ReceiverLink& Link() override { return link_; }
  QString IdleCaption() const override;
  QStringList StatusTexts() const override;
  void FormShow() override;
  void FormClose() override;
  void uokClick() override;
  // Also needs a whole list file to send.
  bool CanStart() const override;

 private:
  QString Text(PolaczdtText key) const;
  // Shows the state of kSendStates whose text is `key`; a key that is no
  // state of the table does not compile.
  template <PolaczdtText key>
  void ShowState(int percent = 0);
  // The check values of every block of ListFileStream, for the next start.
  void BuildBlockChecksums();
  void ShowStatus(receiverlink::TransferStatus value);

  receiverlink::UploadChecksums checks_;
  receiverlink::ReceiverLink link_{SerialPort12};
};

}  // namespace editor
