// The check values an upload sends after the list file: the block check of
// every 256-byte block of the file, so the receiver can verify what it got.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "listcore/listfile.h"

namespace receiverlink {

struct UploadChecksums {
  std::vector<std::uint32_t> BlockChecksums;  // one value per block, in block order
  listcore::ByteStream ChecksumStream;        // the same values, four little-endian bytes each
};

// The check value of every 256-byte block of file in order; a shorter final
// block gets a value of its own. A whole list file gives 1,024 values, 4,096
// bytes of stream.
UploadChecksums BuildBlockChecksums(std::span<const std::uint8_t> file);

}  // namespace receiverlink
