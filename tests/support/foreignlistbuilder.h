// Test fixture: builds the 512 KiB list files of the other receiver make
// whose transponder table the editor imports. Every byte the import does not
// read is seeded junk.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "listcore/listfile.h"

namespace listbuilder {

struct DescribedForeignTransponder {
  std::uint32_t frequencyHz = 1950000000;
  std::uint8_t symbolRateCode = 2;  // 27500
  std::uint8_t fecCode = 2;
  bool highBand = true;
  bool horizontal = false;
  std::uint8_t satelliteSelector = 0;  // 0..3
};

struct DescribedForeignList {
  std::vector<DescribedForeignTransponder> transponders;
  // The table's byte length; by default 12 bytes per record given.
  std::optional<std::uint16_t> tableLength;
  std::uint16_t layoutMark = 32;        // u16 at 0
  std::uint16_t secondLayoutMark = 0;   // u16 at 0x10000
  std::size_t size = 0x80000;
  std::uint32_t seed = 1;
};

listcore::ByteStream BuildForeignList(const DescribedForeignList& described);

}  // namespace listbuilder
