/*
 * Cuts the file into transfer blocks, checks each, then writes the values into one stream, each at
 * its index times the check size.
 */
#include "link/blockchecksums.h"

#include <algorithm>

#include "link/transfertokens.h"
#include "listcore/blockcheck.h"
#include "listcore/bytes.h"

namespace receiverlink {

UploadChecksums BuildBlockChecksums(std::span<const std::uint8_t> file) {
  UploadChecksums result;
  // A 300-byte file gives blocks of 256 and 44 bytes, so two values.
  for (std::size_t offset = 0; offset < file.size(); offset += kTransferBlockSize)
    result.BlockChecksums.push_back(
        listcore::BlockCheck(file.subspan(offset, std::min(kTransferBlockSize, file.size() - offset))));
  result.ChecksumStream.resize(result.BlockChecksums.size() * kBlockChecksumSize);
  for (std::size_t k = 0; k < result.BlockChecksums.size(); ++k)
    listcore::WriteU32(result.ChecksumStream, k * kBlockChecksumSize, result.BlockChecksums[k]);
  return result;
}

}  // namespace receiverlink
