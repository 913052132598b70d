// Port selection controls: TSerialComboBox, a drop-down list offering the
// choices of one port setting, and TSerialSelect, the list logic it owns.
// Bound to a port, the list shows the port's current value and, with
// AutoApply, writes the user's choice into the port. A port is listed by its
// path with what the system says it is beside it; the path is its value.
#pragma once

#include <QComboBox>
#include <QMetaObject>
#include <functional>
#include <memory>
#include <string>

#include "link/serialtypes.h"

namespace serport {

class TCustomSerialPort;

enum class TSerialProperty { cpNone, cpPort, cpBaudRate, cpDataBits, cpStopBits, cpParity, cpFlowControl };

class TSerialSelect {
 public:
  // items is the list to fill and select in; it outlives the select.
  explicit TSerialSelect(QComboBox& items) : items_(items) {}

  TSerialProperty SerialProperty() const { return serialProperty_; }
  // Refills the items with the choices of the property (cpPort: the ports
  // present) and selects the bound port's value, or the first item.
  void SetSerialProperty(TSerialProperty value);

  TCustomSerialPort* SerialPort() const { return port_; }
  // Binds (or with nullptr unbinds) a port and selects its value; the caller
  // arranges for PortRemoved when the port goes away.
  void SetSerialPort(TCustomSerialPort* value);
  void PortRemoved();

  bool AutoApply() const { return autoApply_; }
  void SetAutoApply(bool value) { autoApply_ = value; }

  // Takes text as the value of the property and, with AutoApply and a bound
  // port, writes it into the port (which may raise ESerialPort).
  void Change(const std::string& text);

 private:
  void SelectPortValue();
  void TakeValue(const std::string& text);

  QComboBox& items_;
  std::string portName_;
  TBaudRate baudRate_ = TBaudRate::brCustom;
  TDataBits dataBits_ = TDataBits::dbFive;
  TStopBits stopBits_ = TStopBits::sbOneStopBit;
  TParityBits parity_ = TParityBits::prNone;
  TFlowControl flowControl_ = TFlowControl::fcHardware;
  TSerialProperty serialProperty_ = TSerialProperty::cpNone;
  TCustomSerialPort* port_ = nullptr;
  bool autoApply_ = false;
};

class TSerialComboBox : public QComboBox {
 public:
  explicit TSerialComboBox(QWidget* parent = nullptr);
  ~TSerialComboBox() override;

  TCustomSerialPort* SerialPort() const { return select_->SerialPort(); }
  // Binds the port (not owned); when the port is destroyed the binding is
  // cleared and the first item selected.
  void SetSerialPort(TCustomSerialPort* value);
  TSerialProperty SerialProperty() const { return select_->SerialProperty(); }
  void SetSerialProperty(TSerialProperty value) { select_->SetSerialProperty(value); }
  bool AutoApply() const { return select_->AutoApply(); }
  void SetAutoApply(bool value) { select_->SetAutoApply(value); }

  int ItemIndex() const { return currentIndex(); }
  void SetItemIndex(int value) { setCurrentIndex(value); }
  // The value of the selected item (a port's path), or an empty text when
  // none is selected.
  std::string Text() const;
  // Selects the item whose value is value; a text not in the list changes
  // nothing.
  void SetText(const std::string& value);

  // Adds the port at path, shown with product (what the system calls the
  // device; nothing when empty) beside the path.
  void AddPort(const std::string& path, const std::string& product);

  // Runs after a choice of the user has been taken.
  std::function<void(TSerialComboBox* Sender)> OnChange;

 private:
  void Change();

  std::unique_ptr<TSerialSelect> select_;
  QMetaObject::Connection removal_;
};

}  // namespace serport
