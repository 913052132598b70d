// The 20-byte satellite and terrestrial transponder records of the list image.
// Bytes not named here are carried through unchanged.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "listcore/bytes.h"

namespace listcore {

// A transponder's FEC by its 3-bit code.
inline constexpr std::array<std::string_view, 8> FecNames = {"Auto", "1/2", "2/3", "3/4", "5/6", "6/7", "7/8", "8/9"};

struct TTransponderRec {
  static constexpr std::size_t Size = 20;
  static constexpr std::uint8_t EmptySatelliteCode = 0;
  std::array<std::uint8_t, Size> bytes{};

  // Satellite n (1-based) of the satellite table has code 2n - 1; 0 = empty.
  static constexpr std::uint8_t SatelliteCodeOf(int satelliteNumber) { return static_cast<std::uint8_t>(2 * satelliteNumber - 1); }
  static constexpr int SatelliteNumberOf(std::uint8_t code) { return (code + 1) / 2; }

  std::uint8_t SatelliteCode() const { return bytes[4]; }
  void SetSatelliteCode(std::uint8_t code) { bytes[4] = code; }
  int SatelliteNumber() const { return SatelliteNumberOf(SatelliteCode()); }

  static constexpr std::uint32_t Horizontal = 0;
  static constexpr std::uint32_t Vertical = 1;
  std::uint32_t Polarisation() const { return GetField(bytes, kPolarisation); }
  void SetPolarisation(std::uint32_t v) { SetField(bytes, kPolarisation, v); }
  // 0..7, named by FecNames.
  std::uint32_t Fec() const { return GetField(bytes, kFec); }
  void SetFec(std::uint32_t v) { SetField(bytes, kFec, v); }
  std::string_view FecName() const { return FecNames[Fec()]; }
  std::uint32_t SymbolRate() const { return GetField(bytes, kSymbolRate); }  // ksym/s
  void SetSymbolRate(std::uint32_t v) { SetField(bytes, kSymbolRate, v); }
  std::uint32_t Frequency() const { return GetField(bytes, kFrequency); }  // MHz
  void SetFrequency(std::uint32_t v) { SetField(bytes, kFrequency, v); }

 private:
  static constexpr ByteField kPolarisation{6, 1, 1, 0x1};
  static constexpr ByteField kFec{6, 1, 3, 0x7};
  static constexpr ByteField kSymbolRate{8, 3, 2, 0x7FFF};
  static constexpr ByteField kFrequency{10, 2, 2, 0x3FFF};
};

struct TTerrTransponderRec {
  static constexpr std::size_t Size = 20;
  static constexpr std::uint8_t UsedMark = 1;
  std::array<std::uint8_t, Size> bytes{};

  bool IsUsed() const { return bytes[4] == UsedMark; }
  std::uint32_t Frequency() const { return GetField(bytes, kFrequency); }  // shown followed by " Hz"
  std::uint8_t ChannelNumber() const { return bytes[12]; }

 private:
  static constexpr ByteField kFrequency{8, 3, 0, 0xFFFFFF};
};

}  // namespace listcore
