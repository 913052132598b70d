/*
 * Computes the check table of a data area, and reads the fields of a list file through TListFile
 * using the offsets derived from the bank and from the area class its compressed length falls in.
 */
#include "listcore/listfile.h"

#include "listcore/blockcheck.h"
#include "listcore/bytes.h"

namespace listcore {

std::vector<std::uint32_t> ComputeCheckTable(std::span<const std::uint8_t> area) {
  std::vector<std::uint32_t> table;
  table.reserve(area.size() / kCheckBlockSize + 1);
  std::size_t offset = 0;
  // Full 256-byte blocks come first, then one more value for any shorter rest: a small area of
  // 61352 bytes gives 239 full blocks and a 168-byte tail, so 240 values.
  for (; offset + kCheckBlockSize <= area.size(); offset += kCheckBlockSize)
    table.push_back(BlockCheck(area.subspan(offset, kCheckBlockSize)));
  if (offset < area.size()) table.push_back(BlockCheck(area.subspan(offset)));
  return table;
}

std::string TListFile::VersionText() const {
  std::string text;
  for (std::uint8_t b : bytes_.subspan(kVersionOffset, kVersionSize))
    if (b != 0) text.push_back(static_cast<char>(b));
  return text;
}

Bank TListFile::SelectedBank() const {
  // Only the exact value 1 selects bank A; any other value, zero included, selects B.
  return ReadU32(bytes_, kBankSelectorOffset) == kBankASelectorValue ? Bank::A : Bank::B;
}

std::int32_t TListFile::CompressedLength(Bank bank) const {
  return static_cast<std::int32_t>(ReadU32(bytes_, LayoutOf(bank).lengthOffset));
}

std::span<const std::uint8_t> TListFile::DataArea(Bank bank) const {
  const std::int32_t length = CompressedLength(bank);
  if (!IsStorableLength(length)) return {};
  return bytes_.subspan(LayoutOf(bank).areaOffset, AreaSize(AreaClassFor(length)));
}

std::vector<std::uint32_t> TListFile::StoredCheckTable(Bank bank) const {
  const std::int32_t length = CompressedLength(bank);
  if (!IsStorableLength(length)) return {};
  const AreaClass area = AreaClassFor(length);
  // The table is sized by the class, not by the length: 240 entries for a small area, 496 for a
  // large one.
  std::vector<std::uint32_t> table(CheckValueCount(area));
  const std::size_t offset = TableOffset(bank, area);
  for (std::size_t k = 0; k < table.size(); ++k) table[k] = ReadU32(bytes_, offset + k * kCheckValueSize);
  return table;
}

}  // namespace listcore
