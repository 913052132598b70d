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

  std::uint8_t Band() const { return bytes[0]; }
  // 0 = none, 1..4 = inputs A..D.
  std::uint8_t DiseqcInput() const { return bytes[3] & 0x07; }
  bool TwelveVoltOn() const { return bytes[3] & 0x20; }
  // Writes the whole switch byte: the 12 V bit and the input, every other bit cleared.
  void SetSwitchByte(bool twelveVolt, std::uint8_t input) {
    bytes[3] = static_cast<std::uint8_t>(((twelveVolt ? 1 : 0) << 5) + input);
  }
  std::uint16_t LnbLow() const { return ReadU16(bytes, 6); }
  std::uint16_t LnbHigh() const { return ReadU16(bytes, 8); }
  std::uint16_t BandSwitch() const { return ReadU16(bytes, 10); }
  // Name bytes before the first NUL.
  std::string Name() const { return TextBeforeNul(bytes, NameOffset, NameSize); }
  // Tenths of a degree: 0..1800 east, 3600 - x for x west.
  std::uint16_t Position() const { return ReadU16(bytes, 32); }
};

inline constexpr std::size_t DefaultSatelliteCount = 60;
extern const std::array<TSatelliteRec, DefaultSatelliteCount> DefaultSatellites;

}  // namespace listcore
