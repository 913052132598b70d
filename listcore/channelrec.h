// The 40-byte channel record of the list image (TChannelRec) and its form in
// memory (TChannelSlot: the same 40 bytes each widened to a 16-bit word, plus
// the slot number the record had when the list was loaded).
//
// Both forms share one set of field accessors, so the bit rules exist once.
// Writers change only their own bits; bytes not named here are untouched.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "listcore/bytes.h"

namespace listcore {

template <class Record>
class ChannelFields {
 public:
  static constexpr std::size_t NameOffset = 20;
  static constexpr std::size_t NameSize = 16;
  // The bytes a name is written into; the last byte of the field only ends
  // a name that fills them.
  static constexpr std::size_t NameWritableSize = 15;
  static constexpr std::size_t CaOffset = 36;
  static constexpr std::size_t CaCount = 4;
  // The largest value a PID field and the service ID hold.
  static constexpr std::uint32_t MaxPid = 0x1FFF;
  static constexpr std::uint32_t MaxServiceId = 0xFFFF;

  // Bits of the flags byte.
  static constexpr std::uint8_t RadioFlag = 0x02;
  static constexpr std::uint8_t FreeToAirFlag = 0x04;
  static constexpr std::uint8_t LockedFlag = 0x40;
  static constexpr std::uint8_t SkippedFlag = 0x80;
  // `flags` with `flag` set or cleared.
  static constexpr std::uint8_t WithFlag(std::uint8_t flags, std::uint8_t flag, bool on) {
    return static_cast<std::uint8_t>(on ? flags | flag : flags & ~flag);
  }

  std::uint8_t Flags() const { return Byte(0); }
  void SetFlags(std::uint8_t flags) { SetByte(0, flags); }
  bool IsRadio() const { return Flags() & RadioFlag; }
  bool IsFreeToAir() const { return Flags() & FreeToAirFlag; }
  bool IsLocked() const { return Flags() & LockedFlag; }
  bool IsSkipped() const { return Flags() & SkippedFlag; }

  std::uint32_t TransponderIndex() const { return Get(kTransponderIndex); }
  void SetTransponderIndex(std::uint32_t v) { Set(kTransponderIndex, v); }

  // The channel's own audio language: three characters.
  std::string AudioLanguage() const {
    return {static_cast<char>(Get(kLanguageFirst)), static_cast<char>(Byte(4)), static_cast<char>(Byte(5))};
  }
  void SetAudioLanguage(std::string_view code) {
    Set(kLanguageFirst, code.size() > 0 ? static_cast<std::uint8_t>(code[0]) : 0);
    SetByte(4, code.size() > 1 ? static_cast<std::uint8_t>(code[1]) : 0);
    SetByte(5, code.size() > 2 ? static_cast<std::uint8_t>(code[2]) : 0);
  }

  bool InSatelliteLists() const { return Byte(3) & 0x20; }
  bool InTerrestrialLists() const { return Byte(3) & 0x40; }

  std::uint32_t ServiceId() const { return Get(kServiceId); }
  void SetServiceId(std::uint32_t v) { Set(kServiceId, v); }
  std::uint32_t PcrPid() const { return Get(kPcrPid); }
  void SetPcrPid(std::uint32_t v) { Set(kPcrPid, v); }
  std::uint32_t TeletextPid() const { return Get(kTeletextPid); }
  void SetTeletextPid(std::uint32_t v) { Set(kTeletextPid, v); }
  std::uint32_t VideoPid() const { return Get(kVideoPid); }
  void SetVideoPid(std::uint32_t v) { Set(kVideoPid, v); }
  std::uint32_t AudioPid() const { return Get(kAudioPid); }
  void SetAudioPid(std::uint32_t v) { Set(kAudioPid, v); }
  // 0 = the channel's own audio PID; n >= 1 = its n-th extra audio track.
  std::uint32_t AudioTrackSelection() const { return Get(kAudioTrackSelection); }
  void SetAudioTrackSelection(std::uint32_t v) { Set(kAudioTrackSelection, v); }
  // The mask of the favourite groups (1..16) the channel is in: group g is
  // bit g-1.
  std::uint32_t FavouriteMask() const { return Get(kFavouriteMask); }
  void SetFavouriteMask(std::uint32_t v) { Set(kFavouriteMask, v); }
  static constexpr std::uint32_t FavouriteGroupBit(int group) { return 1u << (group - 1); }
  bool InFavouriteGroup(int group) const { return (FavouriteMask() & FavouriteGroupBit(group)) != 0; }
  std::uint32_t PmtPid() const { return Get(kPmtPid); }
  void SetPmtPid(std::uint32_t v) { Set(kPmtPid, v); }
  // The channel dialog writes the last byte of the teletext PID (byte 11)
  // and of the PMT PID (byte 19) whole: the bits above the PID there, which
  // belong to no field, are cleared with it.
  void SetTeletextPidClearingAbove(std::uint32_t v) {
    Set(kTeletextPid, v);
    Set(kAboveTeletextPid, 0);
  }
  void SetPmtPidClearingAbove(std::uint32_t v) {
    Set(kPmtPid, v);
    Set(kAbovePmtPid, 0);
  }

  // The name bytes before the first NUL (single-byte text of the list).
  std::string Name() const { return TextBeforeNul(Storage(), NameOffset, NameSize); }
  // Byte `i` (0..NameSize-1) of the name field, for a reader that stops at
  // the first NUL itself and needs no string for the name.
  std::uint8_t NameByte(std::size_t i) const { return Byte(NameOffset + i); }
  // Writes at most 15 bytes and zero-fills the rest of bytes 20-34. A name
  // that fills all 15 ends with a NUL in byte 35, or the byte an older name
  // left there would read as its 16th character; a shorter name ends at its
  // own NUL, and byte 35 keeps its value.
  void SetName(std::string_view name) {
    bool fills = true;
    for (std::size_t i = 0; i < NameWritableSize; ++i) {
      const std::uint8_t byte = i < name.size() ? static_cast<std::uint8_t>(name[i]) : 0;
      SetByte(NameOffset + i, byte);
      fills = fills && byte != 0;
    }
    if (fills) SetByte(NameOffset + NameWritableSize, 0);
  }
  // Takes the whole name field of `other`: all 16 bytes, what follows its
  // first NUL included.
  void SetNameFieldOf(const Record& other) {
    for (std::size_t i = 0; i < NameSize; ++i) SetByte(NameOffset + i, other.NameByte(i));
  }

  // Conditional-access system code 0..74 of position 0..3 (0 = none).
  std::uint8_t CaSystem(std::size_t position) const { return Byte(CaOffset + position); }
  void SetCaSystem(std::size_t position, std::uint8_t code) { SetByte(CaOffset + position, code); }

 private:
  static constexpr ByteField kTransponderIndex{1, 2, 1, 0xFFF};
  static constexpr ByteField kLanguageFirst{2, 2, 5, 0x7F};
  static constexpr ByteField kServiceId{6, 2, 0, 0xFFFF};
  static constexpr ByteField kPcrPid{8, 2, 0, 0x1FFF};
  static constexpr ByteField kTeletextPid{9, 3, 5, 0x1FFF};
  static constexpr ByteField kVideoPid{12, 2, 0, 0x1FFF};
  static constexpr ByteField kAudioPid{13, 3, 5, 0x1FFF};
  static constexpr ByteField kAudioTrackSelection{15, 1, 2, 0x3F};
  static constexpr ByteField kFavouriteMask{16, 2, 0, 0xFFFF};
  static constexpr ByteField kPmtPid{18, 2, 0, 0x1FFF};
  static constexpr ByteField kAboveTeletextPid{11, 1, 2, 0x3F};
  static constexpr ByteField kAbovePmtPid{19, 1, 5, 0x07};

  const auto& Storage() const { return static_cast<const Record&>(*this).Storage(); }
  auto& Storage() { return static_cast<Record&>(*this).Storage(); }
  std::uint8_t Byte(std::size_t i) const { return static_cast<std::uint8_t>(Storage()[i] & 0xFF); }
  void SetByte(std::size_t i, std::uint8_t v) { Storage()[i] = v; }
  std::uint32_t Get(ByteField f) const { return GetField(Storage(), f); }
  void Set(ByteField f, std::uint32_t v) { SetField(Storage(), f, v); }
};

struct TChannelRec : ChannelFields<TChannelRec> {
  static constexpr std::size_t Size = 40;
  std::array<std::uint8_t, Size> bytes{};

  const auto& Storage() const { return bytes; }
  auto& Storage() { return bytes; }
};

struct TChannelSlot : ChannelFields<TChannelSlot> {
  static constexpr std::size_t WordCount = 41;
  static constexpr std::size_t SlotNumberWord = 40;
  // Words 0..39 are the record's bytes; word 40 is the 1-based slot number
  // the record had at load time.
  std::array<std::uint16_t, WordCount> words{};

  const auto& Storage() const { return words; }
  auto& Storage() { return words; }

  std::uint16_t SlotNumber() const { return words[SlotNumberWord]; }

  // Widens each byte of the record into its word; the slot number is set apart.
  static TChannelSlot FromRecord(const TChannelRec& record, std::uint16_t slotNumber);
  // The low byte of words 0..39; the slot number is dropped.
  TChannelRec ToRecord() const;
};

inline TChannelSlot TChannelSlot::FromRecord(const TChannelRec& record, std::uint16_t slotNumber) {
  TChannelSlot slot;
  for (std::size_t i = 0; i < TChannelRec::Size; ++i) slot.words[i] = record.bytes[i];
  slot.words[SlotNumberWord] = slotNumber;
  return slot;
}

inline TChannelRec TChannelSlot::ToRecord() const {
  TChannelRec record;
  for (std::size_t i = 0; i < TChannelRec::Size; ++i) record.bytes[i] = static_cast<std::uint8_t>(words[i] & 0xFF);
  return record;
}

}  // namespace listcore
