// The 36-byte satellite record of the list image, and the table of 60
// built-in satellites used when a foreign list is imported.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "listcore/bytes.h"

namespace listcore {

struct TSatelliteRec {
  static constexpr std::size_t Size = 36;
  static constexpr std::size_t NameOffset = 12;
  static constexpr std::size_t NameSize = 18;
  static constexpr std::uint8_t BandKu = 2;
  static constexpr std::uint8_t BandC = 0;
  static constexpr std::uint32_t FullCircle = 3600;  // a western position x is stored as 3600 - x
  std::array<std::uint8_t, Size> bytes{};

  static constexpr std::uint8_t NoDiseqcInput = 0;
  static constexpr std::uint8_t LastDiseqcInput = 4;  // D
  static constexpr std::uint8_t MaxSwitchInput = 7;   // the input's three bits

  std::uint8_t Band() const { return bytes[0]; }
  // 0 = none, 1..4 = inputs A..D (5..7 name no input).
  std::uint8_t DiseqcInput() const { return bytes[3] & kInputMask; }
  bool TwelveVoltOn() const { return bytes[3] & 0x20; }
  // Bits 5-7 of the switch byte, of which only 001 counts as the 12 V output
  // switched on where the switch is edited.
  std::uint8_t TwelveVoltBits() const { return bytes[3] >> kTwelveVoltShift; }
  static constexpr std::uint8_t TwelveVoltOnBits = 1;
  // Writes the whole switch byte: the 12 V bit and the input (0..7), every
  // other bit cleared.
  void SetSwitchByte(bool twelveVolt, std::uint8_t input) {
    bytes[3] = static_cast<std::uint8_t>(((twelveVolt ? 1 : 0) << kTwelveVoltShift) + (input & kInputMask));
  }
  std::uint16_t LnbLow() const { return ReadU16(bytes, 6); }
  std::uint16_t LnbHigh() const { return ReadU16(bytes, 8); }
  std::uint16_t BandSwitch() const { return ReadU16(bytes, 10); }
  // Every non-zero byte of the name field, in order: a zero byte inside the
  // name does not end it.
  std::string Name() const {
    std::string name;
    for (std::size_t i = 0; i < NameSize; ++i)
      if (bytes[NameOffset + i] != 0) name.push_back(static_cast<char>(bytes[NameOffset + i]));
    return name;
  }
  // Tenths of a degree: 0..1800 east, 3600 - x for x west.
  std::uint16_t Position() const { return ReadU16(bytes, 32); }

 private:
  static constexpr std::uint8_t kInputMask = 0x07;
  static constexpr unsigned kTwelveVoltShift = 5;
};

inline constexpr std::size_t DefaultSatelliteCount = 60;
extern const std::array<TSatelliteRec, DefaultSatelliteCount> DefaultSatellites;

}  // namespace listcore
