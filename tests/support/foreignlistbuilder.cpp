/*
 * Builds a foreign list file byte by byte: the whole file is first filled with mt19937 junk from
 * the seed, then the two layout marks, the table length and one 12-byte record per described
 * transponder are written from the table offset on. Within each record only the frequency,
 * symbol-rate code, FEC code and the used bits of byte 11 are set.
 */
#include "tests/support/foreignlistbuilder.h"

#include <random>

#include "listcore/bytes.h"
#include "listcore/foreignlist.h"
#include "tests/support/listbuilder.h"

namespace listbuilder {

listcore::ByteStream BuildForeignList(const DescribedForeignList& described) {
  listcore::ByteStream file(described.size);
  std::mt19937 junk(described.seed);
  for (auto& b : file) b = static_cast<std::uint8_t>(junk());
  // A file too short to hold the table is returned as junk alone.
  if (described.size < listcore::kForeignTableOffset) return file;

  listcore::WriteU16(file, listcore::kForeignLayoutMarkOffset, described.layoutMark);
  listcore::WriteU16(file, listcore::kForeignSecondLayoutMarkOffset, described.secondLayoutMark);
  const std::size_t recordSize = listcore::TImportTransponderRec::Size;
  listcore::WriteU16(file, listcore::kForeignTableLengthOffset,
                     described.tableLength.value_or(static_cast<std::uint16_t>(described.transponders.size() * recordSize)));
  for (std::size_t i = 0; i < described.transponders.size(); ++i) {
    const DescribedForeignTransponder& t = described.transponders[i];
    const std::size_t offset = listcore::kForeignTableOffset + i * recordSize;
    if (offset + recordSize > file.size()) throw BuildError("foreign table longer than the file");
    // Big-endian: 1950000000 (0x743AA380) is written as 74 3A A3 80; bytes 4 to 8 keep their junk.
    for (std::size_t k = 0; k < 4; ++k) file[offset + k] = static_cast<std::uint8_t>(t.frequencyHz >> (24 - 8 * k));
    file[offset + 9] = t.symbolRateCode;
    file[offset + 10] = t.fecCode;
    // Bit 2 and bits 5-7 of byte 11 are not read: keep the junk there.
    file[offset + 11] = static_cast<std::uint8_t>((file[offset + 11] & 0xE4) | (t.highBand ? 0x01 : 0) |
                                                  (t.horizontal ? 0x02 : 0) | ((t.satelliteSelector & 0x03) << 3));
  }
  return file;
}

}  // namespace listbuilder
