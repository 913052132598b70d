// The serial library's enumerations and sets: line settings, flow control,
// synchronisation of the event handlers, line events, line errors and modem
// signals. The numeric values are the stored ones.
#pragma once

#include "platform/ui/enumset.h"

namespace serport {

using platform::ui::EnumSet;

enum class TBaudRate {
  brCustom, br110, br300, br600, br1200, br2400, br4800, br9600, br14400, br19200, br38400, br56000, br57600,
  br115200, br128000, br256000
};
enum class TStopBits { sbOneStopBit, sbOne5StopBits, sbTwoStopBits };
enum class TDataBits { dbFive, dbSix, dbSeven, dbEight };
enum class TParityBits { prNone, prOdd, prEven, prMark, prSpace };
enum class TDTRFlowControl { dtrDisable, dtrEnable, dtrHandshake };
enum class TRTSFlowControl { rtsDisable, rtsEnable, rtsHandshake, rtsToggle };
enum class TFlowControl { fcHardware, fcSoftware, fcNone, fcCustom };
enum class TSyncMethod { smThreadSync, smWindowSync, smNone };

enum class TSerialEvent { evRxChar, evTxEmpty, evRxFlag, evRing, evBreak, evCTS, evDSR, evError, evRLSD, evRx80Full };
using TSerialEvents = EnumSet<TSerialEvent>;

enum class TSerialError { ceFrame, ceRxParity, ceOverrun, ceBreak, ceIO, ceMode, ceRxOver, ceTxFull };
using TSerialErrors = EnumSet<TSerialError>;

// The modem lines, in the bit order CTS, DSR, ring, RLSD.
enum class TSerialSignal { ssCTS, ssDSR, ssRing, ssRLSD };
using TSerialSignals = EnumSet<TSerialSignal>;

inline constexpr TSerialEvents AllSerialEvents{
    TSerialEvent::evRxChar, TSerialEvent::evTxEmpty, TSerialEvent::evRxFlag, TSerialEvent::evRing,
    TSerialEvent::evBreak,  TSerialEvent::evCTS,     TSerialEvent::evDSR,    TSerialEvent::evError,
    TSerialEvent::evRLSD,   TSerialEvent::evRx80Full};

}  // namespace serport
