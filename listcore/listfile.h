// Layout of the 262,144-byte list file: signature, version text, bank
// selector and two banks, each holding the compressed length L, the data area
// that starts with the LZO1X stream, and the check table behind the area.
//
// TListFile is a read-only view of such a file. The size of a bank's data
// area follows from L alone (small or large class), so every position below
// is derived from the bank and the class, never stored twice.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace listcore {

// An in-memory byte stream: a whole file, an image or a work buffer.
using ByteStream = std::vector<std::uint8_t>;

inline constexpr std::size_t kListFileSize = 262144;
inline constexpr std::size_t kListImageSize = kListFileSize - 4096;  // the decompressed image

inline constexpr std::string_view FileSignature = "Deviviv Uviv Torvex 1.07 by Vorel";
inline constexpr std::size_t kSignatureOffset = 0;
inline constexpr std::size_t kVersionOffset = 40;
inline constexpr std::size_t kVersionSize = 8;
inline constexpr std::size_t kBankSelectorOffset = 80;
inline constexpr std::uint32_t kBankASelectorValue = 1;  // every other value selects bank B

enum class Bank { A, B };

struct BankLayout {
  std::size_t lengthOffset;  // signed 32-bit compressed length L
  std::size_t areaOffset;    // the data area directly follows L
};
inline constexpr BankLayout kBankALayout{84, 88};
inline constexpr BankLayout kBankBLayout{131156, 131160};
constexpr const BankLayout& LayoutOf(Bank bank) { return bank == Bank::A ? kBankALayout : kBankBLayout; }

// Both area sizes are a whole number of 256-byte blocks plus a 168-byte tail.
inline constexpr std::size_t kCheckBlockSize = 256;
inline constexpr std::size_t kTailBlockSize = 168;
inline constexpr std::size_t kSmallAreaSize = 61352;  // also the threshold: L equal to it is still small
inline constexpr std::size_t kLargeAreaSize = 126888;
inline constexpr std::size_t kCheckValueSize = 4;

enum class AreaClass { Small, Large };

constexpr AreaClass AreaClassFor(std::int64_t compressedLength) {
  return compressedLength <= static_cast<std::int64_t>(kSmallAreaSize) ? AreaClass::Small : AreaClass::Large;
}
constexpr std::size_t AreaSize(AreaClass area) { return area == AreaClass::Small ? kSmallAreaSize : kLargeAreaSize; }
constexpr std::size_t FullBlockCount(AreaClass area) { return AreaSize(area) / kCheckBlockSize; }
constexpr std::size_t CheckValueCount(AreaClass area) { return FullBlockCount(area) + 1; }
constexpr std::size_t TableSize(AreaClass area) { return CheckValueCount(area) * kCheckValueSize; }
constexpr std::size_t TableOffset(Bank bank, AreaClass area) { return LayoutOf(bank).areaOffset + AreaSize(area); }

// A length the layout can hold: the stream must fit in the large area.
constexpr bool IsStorableLength(std::int64_t compressedLength) {
  return compressedLength >= 0 && compressedLength <= static_cast<std::int64_t>(kLargeAreaSize);
}

static_assert(FullBlockCount(AreaClass::Small) * kCheckBlockSize + kTailBlockSize == kSmallAreaSize);
static_assert(FullBlockCount(AreaClass::Large) * kCheckBlockSize + kTailBlockSize == kLargeAreaSize);
static_assert(TableSize(AreaClass::Small) == 960 && TableSize(AreaClass::Large) == 1984);
static_assert(TableOffset(Bank::A, AreaClass::Small) == 0xF000 && TableOffset(Bank::A, AreaClass::Large) == 0x1F000);
static_assert(TableOffset(Bank::B, AreaClass::Small) == 0x2F000 && TableOffset(Bank::B, AreaClass::Large) == 0x3F000);
static_assert(TableOffset(Bank::B, AreaClass::Large) + TableSize(AreaClass::Large) <= kListFileSize);

// The check value of every block of a data area in block order: one per full
// 256-byte block, then one for the 168-byte tail.
std::vector<std::uint32_t> ComputeCheckTable(std::span<const std::uint8_t> area);

// Read-only view of a whole list file. The caller keeps the bytes alive and
// guarantees they are exactly kListFileSize long.
class TListFile {
 public:
  explicit TListFile(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  // The version text: every non-zero byte of the 8-byte field, in order.
  std::string VersionText() const;
  Bank SelectedBank() const;
  std::int32_t CompressedLength(Bank bank) const;

  // The data area of the bank, sized by its L; empty when L cannot be stored.
  std::span<const std::uint8_t> DataArea(Bank bank) const;
  // The check table stored behind the data area; empty when L cannot be stored.
  std::vector<std::uint32_t> StoredCheckTable(Bank bank) const;

  std::span<const std::uint8_t> Bytes() const { return bytes_; }

 private:
  std::span<const std::uint8_t> bytes_;
};

}  // namespace listcore
