/*
 * Fills a combo box with the choices of one port setting and keeps it in step with a bound port.
 * TSerialSelect does the list work: SetSerialProperty refills the items, SelectPortValue reads the
 * bound port's current value and selects the matching item, TakeValue turns an item's value into
 * the setting it stores, and Change stores the user's pick and, with AutoApply, writes it into the
 * port. TSerialComboBox owns the select, routes its activated signal to Change, and watches the
 * port's destroyed signal to unbind it. Items are matched by value, which for a port item is its
 * path rather than its shown text.
 */
#include "link/serialcombobox.h"

#include <QString>
#include <vector>

#include "link/serialport.h"
#include "link/serialtext.h"
#include "platform/ports/serialdevices.h"
#include "platform/ui/eventexception.h"

namespace serport {

namespace {

// A port item keeps its path here, apart from the text it shows.
constexpr int kValueRole = Qt::UserRole;

// Setting items carry no data of their own, so their shown text is also their value (see
// ItemValue).
void Fill(QComboBox& items, const std::vector<std::string>& texts) {
  for (const std::string& text : texts) items.addItem(QString::fromStdString(text));
}

// The path is kept as item data and shown with the product in brackets when one is known; for
// example path /dev/ttyUSB0 with product USB Serial shows "/dev/ttyUSB0 (USB Serial)", while its
// value stays /dev/ttyUSB0.
void AddPortItem(QComboBox& items, const std::string& path, const std::string& product) {
  const QString value = QString::fromStdString(path);
  const QString shown =
      product.empty() ? value : value + QStringLiteral(" (") + QString::fromStdString(product) + QLatin1Char(')');
  items.addItem(shown, value);
}

QString ItemValue(const QComboBox& items, int index) {
  const QVariant value = items.itemData(index, kValueRole);
  // Items added by Fill have no data, so their text stands in as the value.
  return value.isValid() ? value.toString() : items.itemText(index);
}

// The item whose value is value (matched as the list's own texts are,
// ignoring case), or -1.
int IndexOfValue(const QComboBox& items, const std::string& value) {
  const QString wanted = QString::fromStdString(value);
  for (int index = 0; index < items.count(); ++index)
    if (ItemValue(items, index).compare(wanted, Qt::CaseInsensitive) == 0) return index;
  return -1;
}

}  // namespace

void TSerialSelect::SetSerialProperty(TSerialProperty value) {
  serialProperty_ = value;
  // Clearing leaves no item selected; with no choices the list stays that way, since the early
  // return below skips any selection.
  items_.clear();
  switch (value) {
    case TSerialProperty::cpPort: {
      std::vector<std::string> ports;
      EnumSerialPorts(ports);
      for (const std::string& port : ports) AddPortItem(items_, port, platform::SerialDeviceProduct(port));
      break;
    }
    case TSerialProperty::cpBaudRate: Fill(items_, BaudRateTexts()); break;
    case TSerialProperty::cpDataBits: Fill(items_, DataBitsTexts()); break;
    case TSerialProperty::cpStopBits: Fill(items_, StopBitsTexts()); break;
    case TSerialProperty::cpParity: Fill(items_, ParityTexts()); break;
    case TSerialProperty::cpFlowControl: Fill(items_, FlowControlTexts()); break;
    case TSerialProperty::cpNone: break;
  }
  if (items_.count() == 0) return;
  // With a bound port the port's current value is selected, which leaves nothing selected when the
  // port holds a value the list lacks.
  if (port_)
    SelectPortValue();
  else
    items_.setCurrentIndex(0);
}

void TSerialSelect::SetSerialPort(TCustomSerialPort* value) {
  // Binding the same port again does nothing, so the user's selection is kept.
  if (port_ == value) return;
  port_ = value;
  if (port_) SelectPortValue();
}

void TSerialSelect::PortRemoved() {
  // Only the pointer is dropped; the values TakeValue stored stay as they were.
  port_ = nullptr;
  if (items_.count() > 0) items_.setCurrentIndex(0);
}

void TSerialSelect::SelectPortValue() {
  std::string text;
  switch (serialProperty_) {
    case TSerialProperty::cpPort: text = port_->Port(); break;
    case TSerialProperty::cpBaudRate: text = BaudRateToStr(port_->BaudRate()); break;
    case TSerialProperty::cpDataBits: text = DataBitsToStr(port_->DataBits()); break;
    case TSerialProperty::cpStopBits: text = StopBitsToStr(port_->StopBits()); break;
    case TSerialProperty::cpParity: text = ParityToStr(port_->Parity().Bits()); break;
    case TSerialProperty::cpFlowControl: text = FlowControlToStr(port_->FlowControl().FlowControl()); break;
    case TSerialProperty::cpNone: break;
  }
  // setCurrentIndex does not emit activated, so selecting the port's value here never runs Change
  // or writes into the port; an index of -1 clears the selection.
  const int index = IndexOfValue(items_, text);
  items_.setCurrentIndex(index);
  // Only a value found in the list is taken, so the stored setting stays unchanged when the port
  // holds something the list lacks.
  if (index >= 0) TakeValue(ItemValue(items_, index).toStdString());
}

void TSerialSelect::TakeValue(const std::string& text) {
  switch (serialProperty_) {
    case TSerialProperty::cpPort: portName_ = text; break;
    // The text goes through the StrTo converter of the current property; cpNone stores nothing.
    case TSerialProperty::cpBaudRate: baudRate_ = StrToBaudRate(text); break;
    case TSerialProperty::cpDataBits: dataBits_ = StrToDataBits(text); break;
    case TSerialProperty::cpStopBits: stopBits_ = StrToStopBits(text); break;
    case TSerialProperty::cpParity: parity_ = StrToParity(text); break;
    case TSerialProperty::cpFlowControl: flowControl_ = StrToFlowControl(text); break;
    case TSerialProperty::cpNone: break;
  }
}

void TSerialSelect::Change(const std::string& text) {
  TakeValue(text);
  // The choice is always stored but reaches the port only with AutoApply and a bound port; a
  // closed port keeps it for its next open, and an open one applies it at once and may raise
  // ESerialPort.
  if (!autoApply_ || !port_) return;
  switch (serialProperty_) {
    case TSerialProperty::cpPort: port_->SetPort(portName_); break;
    case TSerialProperty::cpBaudRate: port_->SetBaudRate(baudRate_); break;
    case TSerialProperty::cpDataBits: port_->SetDataBits(dataBits_); break;
    case TSerialProperty::cpStopBits: port_->SetStopBits(stopBits_); break;
    case TSerialProperty::cpParity: port_->Parity().SetBits(parity_); break;
    case TSerialProperty::cpFlowControl: port_->FlowControl().SetFlowControl(flowControl_); break;
    case TSerialProperty::cpNone: break;
  }
}

TSerialComboBox::TSerialComboBox(QWidget* parent)
    : QComboBox(parent), select_(std::make_unique<TSerialSelect>(*this)) {
  setEditable(false);  // a drop-down list: only the items can be chosen
  // activated comes only from the user's pick, not from setCurrentIndex, so selections made in
  // code never write into the port.
  connect(this, &QComboBox::activated, this, [this] { Change(); });
}

// The destroyed handler uses select_, which is destroyed before the QObject base that would
// otherwise cut the connection, so it is cut here first.
TSerialComboBox::~TSerialComboBox() { disconnect(removal_); }

void TSerialComboBox::SetSerialPort(TCustomSerialPort* value) {
  if (value == select_->SerialPort()) return;
  // The old port's destroyed signal must no longer reach this box once another port, or none, is
  // bound.
  disconnect(removal_);
  select_->SetSerialPort(value);
  if (value) removal_ = connect(value, &QObject::destroyed, this, [this] { select_->PortRemoved(); });
}

std::string TSerialComboBox::Text() const {
  if (currentIndex() < 0) return {};
  return ItemValue(*this, currentIndex()).toStdString();
}

void TSerialComboBox::SetText(const std::string& value) {
  const int index = IndexOfValue(*this, value);
  if (index >= 0) setCurrentIndex(index);
}

void TSerialComboBox::AddPort(const std::string& path, const std::string& product) {
  AddPortItem(*this, path, product);
}

void TSerialComboBox::Change() {
  // This runs for the user's pick: nothing may leave the Qt signal, and a
  // setting the open port refuses (the port keeps it stored) or a failing
  // handler is reported by the application as any event handler's fault.
  platform::ui::GuardEventHandler([this] { select_->Change(Text()); });
  // The user's handler runs in its own guard, so a setting the port refused does not keep OnChange
  // from running.
  platform::ui::GuardEventHandler([this] {
    if (OnChange) OnChange(this);
  });
}

}  // namespace serport
