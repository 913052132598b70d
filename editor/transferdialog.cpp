#include "editor/transferdialog.h"

#include <QShowEvent>
#include <string>
#include <vector>

#include "editor/transfertexts.h"
#include "link/serialtext.h"
#include "platform/ui/eventexception.h"
#include "platform/ui/messagebox.h"

namespace editor {

namespace {

constexpr int kAttemptBarMaximum = receiverlink::ReceiverLink::MaxAttempts;
constexpr int kBarHeight = 18;
constexpr int kButtonWidth = 120;
constexpr int kButtonHeight = 30;

// The bars show progress as drawn cylinders with no number of their own.
void StyleBar(controls::TQProgressBar& bar) {
  bar.SetBarKind(controls::TQBarKind::bkCylinder);
  bar.SetBarLook(controls::TQBarLook::blGlass);
  bar.SetShaped(true);
  bar.SetAutoCaption(false);
  bar.setFixedHeight(kBarHeight);
}

}  // namespace

TransferDialog::TransferDialog(listcore::ListModel& model, QWidget* parent)
    : QDialog(parent),
      status(new QLabel(this)),
      uok(new controls::TSwareCtl(this)),
      ComboBox1(new serport::TSerialComboBox(this)),
      ProgressBar1(new controls::TQProgressBar(this)),
      lBar(new controls::TQProgressBar(this)),
      model_(model) {
  setModal(true);
  status->setWordWrap(true);
  uok->setFixedSize(kButtonWidth, kButtonHeight);
  uok->SetDefault(true);
  StyleBar(*ProgressBar1);
  StyleBar(*lBar);
  lBar->SetMaximum(kAttemptBarMaximum);
  lBar->hide();
  uok->OnClick = [this](QObject*) {
    // The click runs the whole transfer, during which the window keeps
    // working; a second click must not start another inside it, and nothing
    // raised may leave the mouse event.
    if (running_) return;
    platform::ui::GuardEventHandler([this] { uokClick(); });
  };
}

void TransferDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!event->spontaneous()) FormShow();
}

void TransferDialog::done(int result) {
  // The transfer, if one runs, stops at its next wait and closes the port as
  // it unwinds; the dialog must not close the port beneath it.
  if (running_) Link().Cancel();
  FormClose();
  QDialog::done(result);
}

void TransferDialog::TakeMenuItemCaption() {
  if (!MenuItemCaption) return;
  // The leading character dropped is the item's accelerator mark; a caption
  // without one (the transfer items have none) is shown whole rather than
  // losing its first letter.
  const QString caption = MenuItemCaption();
  setWindowTitle(caption.startsWith(QLatin1Char('&')) ? caption.mid(1) : caption);
}

void TransferDialog::FillPortList() {
  std::vector<std::string> ports;
  try {
    serport::EnumSerialPorts(ports, PortDirs);
  } catch (const serport::ESerialPort&) {
    ports.clear();  // a machine whose devices cannot be listed offers none
  }
  ComboBox1->clear();
  for (const std::string& port : ports) ComboBox1->addItem(QString::fromStdString(port));
  if (ports.empty()) {
    status->setText(Text(PortText::NoPorts, model_.UILanguage, model_.UnscrambleKey));
    return;
  }
  ComboBox1->SetItemIndex(0);
  Port().SetPort(ports.front());
  Port().SetBaudRate(serport::TBaudRate::br115200);
}

void TransferDialog::ShowIdle() {
  uok->SetCaption(IdleCaption());
  uok->setEnabled(CanStart());
}

void TransferDialog::ShowBusy(const QString& caption) {
  uok->SetCaption(caption);
  uok->setEnabled(false);
}

void TransferDialog::ClosePort() {
  platform::ui::GuardEventHandler([this] { Port().Close(); });
}

std::optional<receiverlink::TransferResult> TransferDialog::RunTransfer(
    const std::function<receiverlink::TransferResult()>& transfer) {
  std::optional<receiverlink::TransferResult> result;
  QString problem;
  running_ = true;
  try {
    result = transfer();
  } catch (const std::exception& error) {
    problem = PortProblemText(error, QString::fromStdString(Port().Port()), model_.UILanguage, model_.UnscrambleKey);
  }
  running_ = false;
  if (!result || result->Outcome == receiverlink::TransferOutcome::Cancelled) ClosePort();
  if (!problem.isEmpty() && isVisible()) {
    // The user may pick another port or mend this one and start again.
    ShowIdle();
    status->setText(problem);
    platform::ui::ShowMessageBox(platform::ui::MessageKind::Error, windowTitle(), problem);
  }
  return result;
}

}  // namespace editor
