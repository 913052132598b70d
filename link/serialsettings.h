// The four settings objects a serial port owns: time-outs, flow control,
// parity and queue sizes. Each writer stores its value and has the owning
// port re-apply its group of settings, which reaches the device only while
// the port is open.
#pragma once

#include <cstdint>

#include "link/serialtypes.h"

namespace serport {

class TCustomSerialPort;

// Read and write time-outs in milliseconds; -1 means all ones.
class TSerialTimeouts {
 public:
  void SetOwner(TCustomSerialPort* owner) { owner_ = owner; }
  void Assign(const TSerialTimeouts& source);

  std::int32_t ReadInterval() const { return readInterval_; }
  std::int32_t ReadTotalMultiplier() const { return readTotalMultiplier_; }
  std::int32_t ReadTotalConstant() const { return readTotalConstant_; }
  std::int32_t WriteTotalMultiplier() const { return writeTotalMultiplier_; }
  std::int32_t WriteTotalConstant() const { return writeTotalConstant_; }
  void SetReadInterval(std::int32_t value);
  void SetReadTotalMultiplier(std::int32_t value);
  void SetReadTotalConstant(std::int32_t value);
  void SetWriteTotalMultiplier(std::int32_t value);
  void SetWriteTotalConstant(std::int32_t value);

 private:
  void Change(std::int32_t& field, std::int32_t value);

  TCustomSerialPort* owner_ = nullptr;
  std::int32_t readInterval_ = -1;
  std::int32_t readTotalMultiplier_ = 0;
  std::int32_t readTotalConstant_ = 0;
  std::int32_t writeTotalMultiplier_ = 100;
  std::int32_t writeTotalConstant_ = 1000;
};

class TSerialFlowControl {
 public:
  void SetOwner(TCustomSerialPort* owner) { owner_ = owner; }
  void Assign(const TSerialFlowControl& source);

  bool OutCTSFlow() const { return outCTSFlow_; }
  bool OutDSRFlow() const { return outDSRFlow_; }
  TDTRFlowControl ControlDTR() const { return controlDTR_; }
  TRTSFlowControl ControlRTS() const { return controlRTS_; }
  bool XonXoffOut() const { return xonXoffOut_; }
  bool XonXoffIn() const { return xonXoffIn_; }
  bool DSRSensitivity() const { return dsrSensitivity_; }
  bool TxContinueOnXoff() const { return txContinueOnXoff_; }
  unsigned char XonChar() const { return xonChar_; }
  unsigned char XoffChar() const { return xoffChar_; }
  void SetOutCTSFlow(bool value);
  void SetOutDSRFlow(bool value);
  void SetControlDTR(TDTRFlowControl value);
  void SetControlRTS(TRTSFlowControl value);
  void SetXonXoffOut(bool value);
  void SetXonXoffIn(bool value);
  void SetDSRSensitivity(bool value);
  void SetTxContinueOnXoff(bool value);
  void SetXonChar(unsigned char value);
  void SetXoffChar(unsigned char value);

  // The kind of flow control the fields add up to: hardware, software, none,
  // or custom for any other mix.
  TFlowControl FlowControl() const;
  // Sets the RTS, CTS and Xon/Xoff fields of the kind (custom changes
  // nothing), then re-applies even when nothing changed.
  void SetFlowControl(TFlowControl value);

 private:
  template <typename T>
  void Change(T& field, T value);

  TCustomSerialPort* owner_ = nullptr;
  bool outCTSFlow_ = false;
  bool outDSRFlow_ = false;
  TDTRFlowControl controlDTR_ = TDTRFlowControl::dtrDisable;
  TRTSFlowControl controlRTS_ = TRTSFlowControl::rtsDisable;
  bool xonXoffOut_ = false;
  bool xonXoffIn_ = false;
  bool dsrSensitivity_ = false;
  bool txContinueOnXoff_ = false;
  unsigned char xonChar_ = 17;
  unsigned char xoffChar_ = 19;
};

class TSerialParity {
 public:
  void SetOwner(TCustomSerialPort* owner) { owner_ = owner; }
  void Assign(const TSerialParity& source);

  TParityBits Bits() const { return bits_; }
  bool Check() const { return check_; }
  bool Replace() const { return replace_; }
  unsigned char ReplaceChar() const { return replaceChar_; }
  void SetBits(TParityBits value);
  void SetCheck(bool value);
  void SetReplace(bool value);
  void SetReplaceChar(unsigned char value);

 private:
  template <typename T>
  void Change(T& field, T value);

  TCustomSerialPort* owner_ = nullptr;
  TParityBits bits_ = TParityBits::prNone;
  bool check_ = false;
  bool replace_ = false;
  unsigned char replaceChar_ = 0;
};

// Queue sizes in bytes; a positive odd size is stored one lower.
class TSerialBuffer {
 public:
  void SetOwner(TCustomSerialPort* owner) { owner_ = owner; }
  void Assign(const TSerialBuffer& source);

  std::int32_t InputSize() const { return inputSize_; }
  std::int32_t OutputSize() const { return outputSize_; }
  void SetInputSize(std::int32_t value);
  void SetOutputSize(std::int32_t value);

 private:
  void Change(std::int32_t& field, std::int32_t value);

  TCustomSerialPort* owner_ = nullptr;
  std::int32_t inputSize_ = 1024;
  std::int32_t outputSize_ = 1024;
};

}  // namespace serport
