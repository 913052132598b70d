/*
 * Builds the receive dialog on TransferDialog and wires the receiver link's callbacks to its bars
 * and status line. FormShow resets the dialog and fills the port list. uokClick runs the download
 * through RunTransfer and turns its outcome into a closed dialog or a status line.
 */
#include "editor/receivedialog.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QVBoxLayout>

namespace editor {

namespace {

using receiverlink::TransferOutcome;

constexpr int kMargin = 12;
// The form's least width; a long port name in the list widens it.
constexpr int kMinimumWidth = 380;

}  // namespace

template <PolaczText key>
void Tpolacz::ShowState(int percent) {
  // Looked up once per key when compiled; each call only draws the line with the current
  // language's text.
  static constexpr TransferState<PolaczText> state = StateOf(kReceiveStates, key);
  ShowStateLine(state, Text(key), percent);
}

Tpolacz::Tpolacz(listcore::ListModel& model, QWidget* parent)
    : TransferDialog(model, parent),
      MMJPanel1(new controls::TMMJPanel(this)),
      Label1(new QLabel(QStringLiteral("COM: "), MMJPanel1)),
      Label2(new QLabel(QStringLiteral("Status: "), MMJPanel1)) {
  // Subtracts both side margins: 380 − 2 × 12 = 356 pixels of bar, so the panel is at least 380
  // wide.
  ProgressBar1->setMinimumWidth(kMinimumWidth - 2 * kMargin);
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->addWidget(MMJPanel1);
  auto* grid = new QGridLayout(MMJPanel1);
  grid->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
  grid->addWidget(Label1, 0, 0);
  grid->addWidget(ComboBox1, 0, 1);
  grid->addWidget(Label2, 1, 0, Qt::AlignTop);
  grid->addWidget(status, 1, 1);
  grid->addWidget(ProgressBar1, 2, 0, 1, 2);
  grid->addWidget(lBar, 3, 0, 1, 2);
  grid->addWidget(uok, 4, 0, 1, 2, Qt::AlignHCenter);
  grid->setColumnStretch(1, 1);

  link_.OnAttempt = [this](int attempt) { lBar->SetPosition(attempt); };
  link_.OnConnected = [this] {
    lBar->hide();
    // From here on the bar counts received blocks, on a scale that ends at kLastBlock.
    ProgressBar1->SetMaximum(receiverlink::kLastBlock);
  };
  link_.OnBlock = [this](int block, int percent) {
    ProgressBar1->SetPosition(block);
    ShowState<PolaczText::Receiving>(percent);
  };
  // Lets the window repaint and take input while the download blocks the click handler.
  link_.OnProcessMessages = [] { QCoreApplication::processEvents(); };
}

QString Tpolacz::Text(PolaczText key) const {
  return editor::Text(key, model_.UILanguage, model_.UnscrambleKey);
}

QString Tpolacz::IdleCaption() const { return Text(PolaczText::IdleCaption); }

QStringList Tpolacz::StatusTexts() const {
  return StateLines(kReceiveStates, [this](PolaczText key) { return Text(key); });
}

void Tpolacz::FormShow() {
  // The loaded list stays as it is: the download gathers the receiver's file
  // apart and replaces the list only once the whole file has come.
  model_.TransferSucceeded = false;
  lBar->hide();
  TakeMenuItemCaption();
  Label2->setText(Text(PolaczText::StatusLabel));
  ProgressBar1->SetPosition(0);
  status->clear();
  FillPortList();
  ShowIdle();
}

void Tpolacz::uokClick() {
  lBar->SetPosition(0);
  ShowState<PolaczText::Opening>();
  ShowBusy(Text(PolaczText::BusyCaption));
  // Cleared before each run so that a failure flag from an earlier attempt does not outlast this
  // one.
  model_.TransferFailed = false;

  const auto result = RunTransfer([this] {
    // The port is set from the combo's current text inside the transfer call, so each start uses
    // the device chosen at that moment.
    SerialPort1.SetPort(ComboBox1->Text());
    return link_.Download(model_);
  });
  // An empty result gives no outcome to show; the dialog is left as RunTransfer left it.
  if (!result) return;
  switch (result->Outcome) {
    case TransferOutcome::Received:
      accept();
      return;
    case TransferOutcome::NoConnection:
      ShowIdle();
      ShowState<PolaczText::NoConnection>();
      return;
    case TransferOutcome::Failed:
    case TransferOutcome::VerdictTimedOut:
      ShowIdle();
      ShowState<PolaczText::Failed>();
      // Back to zero, so the bar does not keep the blocks of the failed run.
      ProgressBar1->SetPosition(0);
      return;
    case TransferOutcome::Cancelled:
    case TransferOutcome::Accepted:
    case TransferOutcome::Rejected:
      return;  // closed by the user, or not a download's end
  }
}

void Tpolacz::FormClose() {
  ShowIdle();
  if (!TransferRunning()) ClosePort();
}

}  // namespace editor
