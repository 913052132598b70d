#include "editor/transferdialog.h"

#include <QCoreApplication>
#include <QLayout>
#include <QResizeEvent>
#include <QShowEvent>
#include <algorithm>
#include <string>
#include <vector>

#include "editor/transferdialogtexts.h"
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
      status(new TransferStatusLine(this)),
      uok(new controls::TSwareCtl(this)),
      ComboBox1(new serport::TSerialComboBox(this)),
      ProgressBar1(new controls::TQProgressBar(this)),
      lBar(new controls::TQProgressBar(this)),
      model_(model) {
  setModal(true);
  // The list's size follows its items, so a port's name can be shown whole.
  ComboBox1->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  uok->setFixedSize(kButtonWidth, kButtonHeight);
  uok->SetDefault(true);
  StyleBar(*ProgressBar1);
  StyleBar(*lBar);
  lBar->SetMaximum(kAttemptBarMaximum);
  // The attempt bar keeps its room while hidden, so the window needs no other
  // size when it comes.
  QSizePolicy keepRoom = lBar->sizePolicy();
  keepRoom.setRetainSizeWhenHidden(true);
  lBar->setSizePolicy(keepRoom);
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
  if (event->spontaneous()) return;
  FormShow();
  // The window takes the size of its largest state before it is mapped, and
  // keeps it through every state of a transfer.
  status->SetTextsToShow(StatusTexts() + portTexts_);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
  FitToContents();
}

bool TransferDialog::event(QEvent* event) {
  const bool handled = QDialog::event(event);
  // A new status text or another desktop font asks the layout again.
  if (event->type() == QEvent::LayoutRequest) FitToContents();
  return handled;
}

void TransferDialog::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  FitToContents();
}

void TransferDialog::FitToContents() {
  // A window takes its layout's minimum size, which does not know how many
  // lines a wrapped status text needs at the window's width: without this
  // the text is squeezed into too few lines and cut at its top and bottom.
  // The window's size is set here in full, so its width follows a long port
  // name in the list as well. It is the contents' size and no other: a
  // larger window would show nothing more, and a window manager frames a
  // window the user may resize with a grip strip under its bottom edge,
  // which reads as an empty band under the dialog's panel.
  QLayout* form = layout();
  if (!form) return;
  QSize fitted = form->totalMinimumSize();
  if (form->hasHeightForWidth()) fitted.setHeight(std::max(fitted.height(), form->totalHeightForWidth(fitted.width())));
  if (minimumSize() != fitted || maximumSize() != fitted) setFixedSize(fitted);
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
  // without one is shown whole rather than losing its first letter.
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
  portTexts_.clear();
  for (const std::string& port : ports) {
    ComboBox1->AddPort(port, platform::SerialDeviceProduct(port, PortDirs));
    for (const PortText problem : kPortProblemStates)
      portTexts_ << Text(problem, model_.UILanguage, model_.UnscrambleKey).arg(QString::fromStdString(port));
  }
  // A port's name beside its path is what tells the user which port is the
  // receiver's: the window grows to show it whole.
  ComboBox1->setMinimumWidth(ComboBox1->sizeHint().width());
  if (ports.empty()) {
    status->setText(Text(PortText::NoPorts, model_.UILanguage, model_.UnscrambleKey));
    return;
  }
  // The receiver hangs on a USB adapter far more often than on a port built
  // into the machine, which sorts first.
  const auto adapter = std::find_if(ports.begin(), ports.end(), platform::IsUsbSerialAdapter);
  const auto chosen = adapter != ports.end() ? adapter : ports.begin();
  ComboBox1->SetItemIndex(static_cast<int>(chosen - ports.begin()));
  Port().SetPort(*chosen);
  Port().SetBaudRate(serport::TBaudRate::br115200);
}

void TransferDialog::ShowIdle() {
  uok->SetCaption(IdleCaption());
  uok->setEnabled(CanStart());
  // The attempt bar counts a running handshake's attempts; left full after
  // one that found no receiver, it would read as a transfer done.
  lBar->hide();
  // Disabling the button handed the keyboard to the next control, which
  // the user never chose: the keyboard comes back, with the button's mark.
  if (keyboardBeforeBusy_ && keyboardBeforeBusy_->isEnabled() && isVisible())
    keyboardBeforeBusy_->setFocus(Qt::TabFocusReason);
  keyboardBeforeBusy_ = nullptr;
}

void TransferDialog::ShowBusy(const QString& caption) {
  keyboardBeforeBusy_ = focusWidget();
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
