/*
 * Builds the send dialog on TransferDialog in one column and ties the receiver link's callbacks to
 * its bars and status line. FormShow makes the check values of ListFileStream and warns when no
 * whole list file is there. uokClick uploads the list and then the check values through
 * RunTransfer. The receiver's progress and verdict reach the status line through ShowStatus before
 * the outcome is handled.
 */
#include "editor/senddialog.h"

#include <QCoreApplication>
#include <QGridLayout>

namespace editor {

namespace {

using receiverlink::TransferOutcome;
using receiverlink::TransferStatus;

constexpr int kMargin = 12;
// The form's least width; a long port name in the list widens it.
constexpr int kMinimumWidth = 380;

}  // namespace

template <PolaczdtText key>
void Tpolaczdt::ShowState(int percent) {
  // Found once per key at compile time; only the text and the percentage change from call to call.
  static constexpr TransferState<PolaczdtText> state = StateOf(kSendStates, key);
  ShowStateLine(state, Text(key), percent);
}

Tpolaczdt::Tpolaczdt(listcore::ListModel& model, QWidget* parent) : TransferDialog(model, parent) {
  // 380 − 2 × 12 = 356, so with the margins the form is at least 380 pixels wide.
  ProgressBar1->setMinimumWidth(kMinimumWidth - 2 * kMargin);
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
  grid->addWidget(ComboBox1, 0, 0);
  grid->addWidget(status, 1, 0);
  grid->addWidget(ProgressBar1, 2, 0);
  grid->addWidget(lBar, 3, 0);
  grid->addWidget(uok, 4, 0, Qt::AlignHCenter);

  link_.OnAttempt = [this](int attempt) { lBar->SetPosition(attempt); };
  // Unlike the receive dialog, the bar's scale is set in uokClick before the transfer, not on
  // connection.
  link_.OnConnected = [this] { lBar->hide(); };
  link_.OnBlock = [this](int block, int percent) {
    ProgressBar1->SetPosition(block);
    ShowState<PolaczdtText::Sending>(percent);
  };
  link_.OnChunk = [this](int chunk, int percent) {
    // Switches the bar to the check phase's scale. Setting it on every chunk makes the first chunk
    // already use that scale.
    ProgressBar1->SetMaximum(receiverlink::kChecksumChunkCount);
    ProgressBar1->SetPosition(chunk);
    ShowState<PolaczdtText::Checking>(percent);
  };
  link_.OnStatus = [this](TransferStatus value) { ShowStatus(value); };
  link_.OnProcessMessages = [] { QCoreApplication::processEvents(); };
}

QString Tpolaczdt::Text(PolaczdtText key) const {
  return editor::Text(key, model_.UILanguage, model_.UnscrambleKey);
}

QString Tpolaczdt::IdleCaption() const { return Text(PolaczdtText::IdleCaption); }

QStringList Tpolaczdt::StatusTexts() const {
  return StateLines(kSendStates, [this](PolaczdtText key) { return Text(key); });
}

void Tpolaczdt::FormShow() {
  lBar->hide();
  TakeMenuItemCaption();
  ProgressBar1->SetPosition(0);
  status->clear();
  FillPortList();
  // Made on each show, so the values match the list the main window saved just before showing the
  // dialog.
  BuildBlockChecksums();
  // The list file must be exactly kListFileSize bytes. Any other size, empty included, counts as
  // no list, and CanStart refuses to start.
  if (model_.ListFileStream.size() != listcore::kListFileSize) ShowState<PolaczdtText::NoList>();
  ShowIdle();
}

bool Tpolaczdt::CanStart() const {
  // A save that did not leave a whole list file gives nothing to send.
  return TransferDialog::CanStart() && model_.ListFileStream.size() == listcore::kListFileSize;
}

void Tpolaczdt::BuildBlockChecksums() { checks_ = receiverlink::BuildBlockChecksums(model_.ListFileStream); }

void Tpolaczdt::uokClick() {
  lBar->SetPosition(0);
  ShowState<PolaczdtText::Opening>();
  ShowBusy(Text(PolaczdtText::BusyCaption));
  model_.TransferFailed = false;
  // A previous run left the bar on the check phase's scale, so the block phase goes back to
  // kLastBlock.
  ProgressBar1->SetMaximum(receiverlink::kLastBlock);

  const auto result = RunTransfer([this] {
    // An open port (after a verdict) reopens on the newly chosen device.
    SerialPort12.SetPort(ComboBox1->Text());
    return link_.Upload(model_, checks_.ChecksumStream);
  });
  if (!result) return;
  switch (result->Outcome) {
    case TransferOutcome::Accepted:
    case TransferOutcome::Rejected:
      ShowIdle();  // the verdict is on show; the port stays open until the dialog closes
      return;
    case TransferOutcome::NoConnection:
      ShowIdle();
      ShowState<PolaczdtText::NoConnection>();
      return;
    case TransferOutcome::Failed:
      ShowIdle();
      ShowState<PolaczdtText::Failed>();
      // The failed run left the bar part filled; it starts empty for the next try.
      ProgressBar1->SetPosition(0);
      return;
    case TransferOutcome::VerdictTimedOut:
      ShowIdle();
      ShowState<PolaczdtText::VerdictTimedOut>();
      ProgressBar1->SetPosition(0);
      return;
    case TransferOutcome::Cancelled:
    case TransferOutcome::Received:
      return;  // closed by the user, or not an upload's end
  }
}

void Tpolaczdt::ShowStatus(TransferStatus value) {
  switch (value) {
    case TransferStatus::WaitingForVerdict:
      ShowState<PolaczdtText::Waiting>();
      // The bar empties while the verdict is awaited, since no more data goes out.
      ProgressBar1->SetPosition(0);
      return;
    case TransferStatus::ReceiverStatus1: ShowState<PolaczdtText::ReceiverStatus1>(); return;
    case TransferStatus::ReceiverStatus2: ShowState<PolaczdtText::ReceiverStatus2>(); return;
    // The start button comes back once the transfer has returned.
    case TransferStatus::Accepted: ShowState<PolaczdtText::Accepted>(); return;
    case TransferStatus::Rejected: ShowState<PolaczdtText::Rejected>(); return;
  }
}

void Tpolaczdt::FormClose() {
  ShowIdle();
  // A running transfer keeps its port open.
  if (!TransferRunning()) ClosePort();
}

}  // namespace editor
