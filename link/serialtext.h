// Text forms of the serial settings (for storage and the selection
// controls), and the list of serial ports present.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "link/serialtypes.h"
#include "platform/ports/serialdevices.h"

namespace serport {

std::string BaudRateToStr(TBaudRate value);
std::string StopBitsToStr(TStopBits value);
std::string DataBitsToStr(TDataBits value);
std::string ParityToStr(TParityBits value);
std::string FlowControlToStr(TFlowControl value);
std::string DTRToStr(TDTRFlowControl value);
std::string RTSToStr(TRTSFlowControl value);
std::string BoolToStr(bool value);         // "Yes" or "No"
std::string CharToStr(unsigned char value);  // 33..127 as itself, else "#" and the code

// Text to setting: the first table text equal to it ignoring case; a text
// in no table gives br9600, sbOneStopBit, dbEight, prNone, fcCustom,
// dtrDisable, rtsDisable.
TBaudRate StrToBaudRate(std::string_view text);
TStopBits StrToStopBits(std::string_view text);
TDataBits StrToDataBits(std::string_view text);
TParityBits StrToParity(std::string_view text);
TFlowControl StrToFlowControl(std::string_view text);
TDTRFlowControl StrToDTR(std::string_view text);
TRTSFlowControl StrToRTS(std::string_view text);
bool StrToBool(std::string_view text);  // true only for "Yes" in any case
// "#" and a number is that code; any other text its first character; an
// empty text 0. "#" and no number raises platform::EConvertError.
unsigned char StrToChar(std::string_view text);

// The table texts of each setting, by value.
const std::vector<std::string>& BaudRateTexts();
const std::vector<std::string>& StopBitsTexts();
const std::vector<std::string>& DataBitsTexts();
const std::vector<std::string>& ParityTexts();
const std::vector<std::string>& FlowControlTexts();

// Replaces the list with the serial devices present, sorted ignoring case
// (so ttyS10 comes before ttyS2). Raises code 23 with the errno when the
// devices cannot be listed; the list is then unchanged.
void EnumSerialPorts(std::vector<std::string>& list, const platform::SerialDeviceDirs& dirs = {});

}  // namespace serport
