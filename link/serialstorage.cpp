// The settings storage of TCustomSerialPort: the same named values in the
// same order, written to or read from the registry stand-in or an INI file.
#include <string>
#include <string_view>

#include "link/serialport.h"
#include "link/serialtext.h"
#include "platform/ini/inifile.h"
#include "platform/ini/registrykey.h"

namespace serport {

// Named values in one place; a read gets the current setting as its
// default, which the registry form ignores.
class SerialValueStore {
 public:
  // The interface that StoreSettings and LoadSettings use, so both storage forms share a single
  // list of names and one order.
  virtual ~SerialValueStore() = default;
  virtual void WriteString(std::string_view name, const std::string& value) = 0;
  virtual void WriteInteger(std::string_view name, int value) = 0;
  virtual std::string ReadString(std::string_view name, const std::string& current) = 0;
  virtual int ReadInteger(std::string_view name, int current) = 0;
};

namespace {

// Only write results pass through here: a nonzero platform status becomes an ESerialPort carrying
// kErrStoreSettings and that status. Reads return whatever the underlying call gives and never
// raise here.
void Check(int error) {
  if (error != 0) throw ESerialPort(kErrStoreSettings, error);
}

// Keeps every value under one section of the INI file. The file is held by reference, so it must
// outlive the store; each store is a local in one of the four methods below.
class IniStore final : public SerialValueStore {
 public:
  IniStore(platform::IniFile& file, std::string section) : file_(file), section_(std::move(section)) {}
  void WriteString(std::string_view name, const std::string& value) override {
    Check(file_.WriteString(section_, name, value));
  }
  void WriteInteger(std::string_view name, int value) override { Check(file_.WriteInteger(section_, name, value)); }
  std::string ReadString(std::string_view name, const std::string& current) override {
    return file_.ReadString(section_, name, current);
  }
  int ReadInteger(std::string_view name, int current) override { return file_.ReadInteger(section_, name, current); }

 private:
  platform::IniFile& file_;
  std::string section_;
};

// Writes names straight under the given key, with no section. Its reads drop the current value, so
// a missing name yields whatever RegistryKey returns for it.
class RegistryStore final : public SerialValueStore {
 public:
  explicit RegistryStore(platform::RegistryKey& key) : key_(key) {}
  void WriteString(std::string_view name, const std::string& value) override { Check(key_.WriteString(name, value)); }
  void WriteInteger(std::string_view name, int value) override { Check(key_.WriteInteger(name, value)); }
  std::string ReadString(std::string_view name, const std::string&) override { return key_.ReadString(name); }
  int ReadInteger(std::string_view name, int) override { return key_.ReadInteger(name); }

 private:
  platform::RegistryKey& key_;
};

}  // namespace

void TCustomSerialPort::StoreRegistry(platform::RegistryKey& Reg) {
  RegistryStore store(Reg);
  StoreSettings(store);
}

// The section is the port object's name, so two ports with the same name share one section and
// overwrite each other's values.
void TCustomSerialPort::StoreIniFile(platform::IniFile& IniFile) {
  IniStore store(IniFile, objectName().toStdString());
  StoreSettings(store);
}

void TCustomSerialPort::LoadRegistry(platform::RegistryKey& Reg) {
  RegistryStore store(Reg);
  LoadSettings(store);
}

void TCustomSerialPort::LoadIniFile(platform::IniFile& IniFile) {
  IniStore store(IniFile, objectName().toStdString());
  LoadSettings(store);
}

// Each group is written only when its flag is in storedProps_; a group that is left out leaves any
// earlier values in the store untouched.
void TCustomSerialPort::StoreSettings(SerialValueStore& s) {
  if (storedProps_.Contains(TStoredProp::spBasic)) {
    s.WriteString("Port", port_);
    s.WriteString("BaudRate", BaudRateToStr(baudRate_));
    // The rate itself is written only for brCustom, and LoadSettings reads it back only in that
    // case.
    if (baudRate_ == TBaudRate::brCustom) s.WriteInteger("CustomBaudRate", customBaudRate_);
    s.WriteString("StopBits", StopBitsToStr(stopBits_));
    s.WriteString("DataBits", DataBitsToStr(dataBits_));
    s.WriteString("Parity", ParityToStr(parity_.Bits()));
    // Only the summary kind is written here, so a mixed setup is saved as "Custom"; the separate
    // fields are saved under spFlowControl.
    s.WriteString("FlowControl", FlowControlToStr(flowControl_.FlowControl()));
  }
  if (storedProps_.Contains(TStoredProp::spOthers)) {
    s.WriteString("EventChar", CharToStr(eventChar_));
    s.WriteString("DiscardNull", BoolToStr(discardNull_));
  }
  if (storedProps_.Contains(TStoredProp::spParity)) {
    s.WriteString("Parity.Check", BoolToStr(parity_.Check()));
    s.WriteString("Parity.Replace", BoolToStr(parity_.Replace()));
    s.WriteString("Parity.ReplaceChar", CharToStr(parity_.ReplaceChar()));
  }
  if (storedProps_.Contains(TStoredProp::spBuffer)) {
    s.WriteInteger("Buffer.OutputSize", buffer_.OutputSize());
    s.WriteInteger("Buffer.InputSize", buffer_.InputSize());
  }
  if (storedProps_.Contains(TStoredProp::spTimeouts)) {
    s.WriteInteger("Timeouts.ReadInterval", timeouts_.ReadInterval());
    s.WriteInteger("Timeouts.ReadTotalConstant", timeouts_.ReadTotalConstant());
    s.WriteInteger("Timeouts.ReadTotalMultiplier", timeouts_.ReadTotalMultiplier());
    s.WriteInteger("Timeouts.WriteTotalConstant", timeouts_.WriteTotalConstant());
    s.WriteInteger("Timeouts.WriteTotalMultiplier", timeouts_.WriteTotalMultiplier());
  }
  if (storedProps_.Contains(TStoredProp::spFlowControl)) {
    const TSerialFlowControl& f = flowControl_;
    s.WriteString("FlowControl.ControlRTS", RTSToStr(f.ControlRTS()));
    s.WriteString("FlowControl.ControlDTR", DTRToStr(f.ControlDTR()));
    s.WriteString("FlowControl.DSRSensitivity", BoolToStr(f.DSRSensitivity()));
    s.WriteString("FlowControl.OutCTSFlow", BoolToStr(f.OutCTSFlow()));
    s.WriteString("FlowControl.OutDSRFlow", BoolToStr(f.OutDSRFlow()));
    s.WriteString("FlowControl.TxContinueOnXoff", BoolToStr(f.TxContinueOnXoff()));
    s.WriteString("FlowControl.XonXoffIn", BoolToStr(f.XonXoffIn()));
    s.WriteString("FlowControl.XonXoffOut", BoolToStr(f.XonXoffOut()));
    s.WriteString("FlowControl.XoffChar", CharToStr(f.XoffChar()));
    s.WriteString("FlowControl.XonChar", CharToStr(f.XonChar()));
  }
}

// Each setter stores its value and has the port re-apply its group, so loading reconfigures an
// open port one value at a time. A throw partway through, for example from StrToChar on "#x",
// leaves the values already read in effect.
void TCustomSerialPort::LoadSettings(SerialValueStore& s) {
  // For INI reads, a missing CustomBaudRate gets 9600 and not the current customBaudRate_.
  constexpr int kDefaultCustomRate = 9600;
  if (storedProps_.Contains(TStoredProp::spBasic)) {
    SetPort(s.ReadString("Port", port_));
    // Text outside the table gives br9600; "custom" in any case matches brCustom.
    SetBaudRate(StrToBaudRate(s.ReadString("BaudRate", BaudRateToStr(baudRate_))));
    // baudRate_ is tested after the SetBaudRate call above, so it sees whatever that call left in
    // the member.
    if (baudRate_ == TBaudRate::brCustom) SetCustomBaudRate(s.ReadInteger("CustomBaudRate", kDefaultCustomRate));
    SetStopBits(StrToStopBits(s.ReadString("StopBits", StopBitsToStr(stopBits_))));
    SetDataBits(StrToDataBits(s.ReadString("DataBits", DataBitsToStr(dataBits_))));
    parity_.SetBits(StrToParity(s.ReadString("Parity", ParityToStr(parity_.Bits()))));
    // This runs before the spFlowControl group, so when both groups are stored, the separate
    // fields read there replace what this kind set.
    flowControl_.SetFlowControl(
        StrToFlowControl(s.ReadString("FlowControl", FlowControlToStr(flowControl_.FlowControl()))));
  }
  if (storedProps_.Contains(TStoredProp::spOthers)) {
    SetEventChar(StrToChar(s.ReadString("EventChar", CharToStr(eventChar_))));
    // Any text but "yes" in some case loads false, so "true" loads as false.
    SetDiscardNull(StrToBool(s.ReadString("DiscardNull", BoolToStr(discardNull_))));
  }
  if (storedProps_.Contains(TStoredProp::spParity)) {
    parity_.SetCheck(StrToBool(s.ReadString("Parity.Check", BoolToStr(parity_.Check()))));
    parity_.SetReplace(StrToBool(s.ReadString("Parity.Replace", BoolToStr(parity_.Replace()))));
    parity_.SetReplaceChar(StrToChar(s.ReadString("Parity.ReplaceChar", CharToStr(parity_.ReplaceChar()))));
  }
  if (storedProps_.Contains(TStoredProp::spBuffer)) {
    // The sizes go through TSerialBuffer's setters, so a stored 1025 comes back as 1024.
    buffer_.SetOutputSize(s.ReadInteger("Buffer.OutputSize", buffer_.OutputSize()));
    buffer_.SetInputSize(s.ReadInteger("Buffer.InputSize", buffer_.InputSize()));
  }
  if (storedProps_.Contains(TStoredProp::spTimeouts)) {
    TSerialTimeouts& t = timeouts_;
    // The default ReadInterval of -1 is written and read as an ordinary int, so it survives a
    // round trip unchanged.
    t.SetReadInterval(s.ReadInteger("Timeouts.ReadInterval", t.ReadInterval()));
    t.SetReadTotalConstant(s.ReadInteger("Timeouts.ReadTotalConstant", t.ReadTotalConstant()));
    t.SetReadTotalMultiplier(s.ReadInteger("Timeouts.ReadTotalMultiplier", t.ReadTotalMultiplier()));
    t.SetWriteTotalConstant(s.ReadInteger("Timeouts.WriteTotalConstant", t.WriteTotalConstant()));
    t.SetWriteTotalMultiplier(s.ReadInteger("Timeouts.WriteTotalMultiplier", t.WriteTotalMultiplier()));
  }
  if (storedProps_.Contains(TStoredProp::spFlowControl)) {
    TSerialFlowControl& f = flowControl_;
    // An unknown RTS or DTR text falls back to the disabled setting and does not keep the current
    // one.
    f.SetControlRTS(StrToRTS(s.ReadString("FlowControl.ControlRTS", RTSToStr(f.ControlRTS()))));
    f.SetControlDTR(StrToDTR(s.ReadString("FlowControl.ControlDTR", DTRToStr(f.ControlDTR()))));
    f.SetDSRSensitivity(StrToBool(s.ReadString("FlowControl.DSRSensitivity", BoolToStr(f.DSRSensitivity()))));
    f.SetOutCTSFlow(StrToBool(s.ReadString("FlowControl.OutCTSFlow", BoolToStr(f.OutCTSFlow()))));
    f.SetOutDSRFlow(StrToBool(s.ReadString("FlowControl.OutDSRFlow", BoolToStr(f.OutDSRFlow()))));
    f.SetTxContinueOnXoff(StrToBool(s.ReadString("FlowControl.TxContinueOnXoff", BoolToStr(f.TxContinueOnXoff()))));
    f.SetXonXoffIn(StrToBool(s.ReadString("FlowControl.XonXoffIn", BoolToStr(f.XonXoffIn()))));
    f.SetXonXoffOut(StrToBool(s.ReadString("FlowControl.XonXoffOut", BoolToStr(f.XonXoffOut()))));
    // The characters are read in the form CharToStr wrote them, for example "#17" for the default
    // Xon and "#19" for Xoff.
    f.SetXoffChar(StrToChar(s.ReadString("FlowControl.XoffChar", CharToStr(f.XoffChar()))));
    f.SetXonChar(StrToChar(s.ReadString("FlowControl.XonChar", CharToStr(f.XonChar()))));
  }
}

}  // namespace serport
