// The 8-byte extra audio track entry of the list image.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "listcore/bytes.h"

namespace listcore {

struct TAudioTrackRec {
  static constexpr std::size_t Size = 8;
  static constexpr std::uint8_t UsedFlag = 0x01;  // bit 0 of e0
  std::array<std::uint8_t, Size> bytes{};

  bool IsUsed() const { return bytes[0] & UsedFlag; }
  // Clears the used bit only; the entry keeps its other bits.
  void Free() { bytes[0] = static_cast<std::uint8_t>(bytes[0] & ~UsedFlag); }
  // 0-based index of the owning channel slot (slot s has index s - 1).
  std::uint32_t ChannelIndex() const { return GetField(bytes, kChannelIndex); }
  void SetChannelIndex(std::uint32_t v) { SetField(bytes, kChannelIndex, v); }
  std::uint32_t AudioPid() const { return GetField(bytes, kAudioPid); }
  // The receiver's own rule for a PID of at most 13 bits: e3 takes the PID's high bits whole, e2 keeps its bit 0.
  void SetAudioPid(std::uint32_t pid) {
    bytes[3] = static_cast<std::uint8_t>(pid >> 7);
    bytes[2] = static_cast<std::uint8_t>((pid & 127) * 2 + (bytes[2] & 1));
  }
  std::string Language() const { return {static_cast<char>(bytes[4]), static_cast<char>(bytes[5]), static_cast<char>(bytes[6])}; }

 private:
  static constexpr ByteField kChannelIndex{0, 2, 1, 0xFFF};
  static constexpr ByteField kAudioPid{2, 2, 1, 0x1FFF};
};

}  // namespace listcore
