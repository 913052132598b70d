/*
 * Holds the setters of the four settings objects a port owns: time-outs, flow control, parity and
 * queue sizes. Each setter stores a changed value and, when the object has an owner, calls that
 * port's re-apply method for its group (ApplyTimeouts, ApplyDCB or ApplyBuffer), which does
 * nothing while the port is closed. Assign copies the fields without re-applying, leaving that to
 * the port's own setters. Flow control can also read its fields back as a preset and set them from
 * one.
 */
#include "link/serialsettings.h"

#include "link/serialport.h"

namespace serport {
namespace {

// Stores a changed setting and has the owning port re-apply its group.
template <typename T>
void ChangeAndReapply(T& field, T value, TCustomSerialPort* owner, void (TCustomSerialPort::*reapply)()) {
  // An unchanged value returns here, so writing the value already held never makes the port
  // re-apply its settings.
  if (field == value) return;
  field = value;
  // With no owner the value is only stored, with no port to reach.
  if (owner) (owner->*reapply)();
}

}  // namespace

// Copies the setting fields only: owner_ is not touched, so the object keeps reporting to its own
// port, and nothing is re-applied here.
void TSerialTimeouts::Assign(const TSerialTimeouts& source) {
  readInterval_ = source.readInterval_;
  readTotalMultiplier_ = source.readTotalMultiplier_;
  readTotalConstant_ = source.readTotalConstant_;
  writeTotalMultiplier_ = source.writeTotalMultiplier_;
  writeTotalConstant_ = source.writeTotalConstant_;
}

void TSerialTimeouts::Change(std::int32_t& field, std::int32_t value) {
  ChangeAndReapply(field, value, owner_, &TCustomSerialPort::ApplyTimeouts);
}

void TSerialTimeouts::SetReadInterval(std::int32_t value) { Change(readInterval_, value); }
void TSerialTimeouts::SetReadTotalMultiplier(std::int32_t value) { Change(readTotalMultiplier_, value); }
void TSerialTimeouts::SetReadTotalConstant(std::int32_t value) { Change(readTotalConstant_, value); }
void TSerialTimeouts::SetWriteTotalMultiplier(std::int32_t value) { Change(writeTotalMultiplier_, value); }
void TSerialTimeouts::SetWriteTotalConstant(std::int32_t value) { Change(writeTotalConstant_, value); }

void TSerialFlowControl::Assign(const TSerialFlowControl& source) {
  outCTSFlow_ = source.outCTSFlow_;
  outDSRFlow_ = source.outDSRFlow_;
  controlDTR_ = source.controlDTR_;
  controlRTS_ = source.controlRTS_;
  xonXoffOut_ = source.xonXoffOut_;
  xonXoffIn_ = source.xonXoffIn_;
  dsrSensitivity_ = source.dsrSensitivity_;
  txContinueOnXoff_ = source.txContinueOnXoff_;
  xonChar_ = source.xonChar_;
  xoffChar_ = source.xoffChar_;
}

template <typename T>
void TSerialFlowControl::Change(T& field, T value) {
  ChangeAndReapply(field, value, owner_, &TCustomSerialPort::ApplyDCB);
}

void TSerialFlowControl::SetOutCTSFlow(bool value) { Change(outCTSFlow_, value); }
void TSerialFlowControl::SetOutDSRFlow(bool value) { Change(outDSRFlow_, value); }
void TSerialFlowControl::SetControlDTR(TDTRFlowControl value) { Change(controlDTR_, value); }
void TSerialFlowControl::SetControlRTS(TRTSFlowControl value) { Change(controlRTS_, value); }
void TSerialFlowControl::SetXonXoffOut(bool value) { Change(xonXoffOut_, value); }
void TSerialFlowControl::SetXonXoffIn(bool value) { Change(xonXoffIn_, value); }
void TSerialFlowControl::SetDSRSensitivity(bool value) { Change(dsrSensitivity_, value); }
void TSerialFlowControl::SetTxContinueOnXoff(bool value) { Change(txContinueOnXoff_, value); }
void TSerialFlowControl::SetXonChar(unsigned char value) { Change(xonChar_, value); }
void TSerialFlowControl::SetXoffChar(unsigned char value) { Change(xoffChar_, value); }

// A preset needs an exact match of the four fields it checks. For example, rtsHandshake with CTS
// flow but XON/XOFF input on gives fcCustom. DTR, DSR and the XON and XOFF characters play no part
// in the result.
TFlowControl TSerialFlowControl::FlowControl() const {
  if (controlRTS_ == TRTSFlowControl::rtsHandshake && outCTSFlow_ && !xonXoffIn_ && !xonXoffOut_)
    return TFlowControl::fcHardware;
  if (controlRTS_ == TRTSFlowControl::rtsDisable && !outCTSFlow_ && xonXoffIn_ && xonXoffOut_)
    return TFlowControl::fcSoftware;
  if (controlRTS_ == TRTSFlowControl::rtsDisable && !outCTSFlow_ && !xonXoffIn_ && !xonXoffOut_)
    return TFlowControl::fcNone;
  return TFlowControl::fcCustom;
}

// fcCustom leaves every field as it is. Any other preset first puts the four deciding fields into
// the fcNone state, then turns on those of the chosen preset. Unlike the other setters, this one
// re-applies even when nothing changed.
void TSerialFlowControl::SetFlowControl(TFlowControl value) {
  if (value != TFlowControl::fcCustom) {
    controlRTS_ = TRTSFlowControl::rtsDisable;
    outCTSFlow_ = false;
    xonXoffIn_ = false;
    xonXoffOut_ = false;
    if (value == TFlowControl::fcHardware) {
      controlRTS_ = TRTSFlowControl::rtsHandshake;
      outCTSFlow_ = true;
    } else if (value == TFlowControl::fcSoftware) {
      xonXoffIn_ = true;
      xonXoffOut_ = true;
    }
  }
  if (owner_) owner_->ApplyDCB();
}

void TSerialParity::Assign(const TSerialParity& source) {
  bits_ = source.bits_;
  check_ = source.check_;
  replace_ = source.replace_;
  replaceChar_ = source.replaceChar_;
}

template <typename T>
void TSerialParity::Change(T& field, T value) {
  ChangeAndReapply(field, value, owner_, &TCustomSerialPort::ApplyDCB);
}

void TSerialParity::SetBits(TParityBits value) { Change(bits_, value); }
void TSerialParity::SetCheck(bool value) { Change(check_, value); }
void TSerialParity::SetReplace(bool value) { Change(replace_, value); }
void TSerialParity::SetReplaceChar(unsigned char value) { Change(replaceChar_, value); }

void TSerialBuffer::Assign(const TSerialBuffer& source) {
  inputSize_ = source.inputSize_;
  outputSize_ = source.outputSize_;
}

void TSerialBuffer::Change(std::int32_t& field, std::int32_t value) {
  // The comparison happens before rounding. With 1024 stored, setting 1025 stores 1024 again and
  // still re-applies. Zero and negative values are stored as given.
  if (field == value) return;
  // The queues are kept in even sizes.
  field = value > 0 && value % 2 != 0 ? value - 1 : value;
  if (owner_) owner_->ApplyBuffer();
}

void TSerialBuffer::SetInputSize(std::int32_t value) { Change(inputSize_, value); }
void TSerialBuffer::SetOutputSize(std::int32_t value) { Change(outputSize_, value); }

}  // namespace serport
