/*
 * Tests BuildBlockChecksums, which cuts a file into 256-byte blocks. For each block it gives one
 * listcore::BlockCheck value, both as a list and as a 4-byte entry in a stream. A short last block
 * gets its own value, and an empty file gives an empty stream.
 */
#include "link/blockchecksums.h"

#include <gtest/gtest.h>

#include <numeric>

#include "listcore/blockcheck.h"
#include "listcore/bytes.h"

namespace receiverlink {
namespace {

// The byte counter wraps at 256, which would make every block the same. XORing every seventh byte
// with i >> 8 makes blocks differ: i = 280 lies in block 1 and is XORed with 1.
listcore::ByteStream Counting(std::size_t size) {
  listcore::ByteStream bytes(size);
  std::iota(bytes.begin(), bytes.end(), std::uint8_t{0});
  for (std::size_t i = 0; i < size; i += 7) bytes[i] ^= static_cast<std::uint8_t>(i >> 8);
  return bytes;
}

TEST(BuildBlockChecksums, GivesOneValuePerBlockOfAWholeFile) {
  const listcore::ByteStream file = Counting(listcore::kListFileSize);
  const UploadChecksums checks = BuildBlockChecksums(file);
  // A whole list file is exactly 1024 blocks of 256 bytes, so it leaves no partial block at the
  // end.
  ASSERT_EQ(checks.BlockChecksums.size(), 1024u);  // no partial block
  ASSERT_EQ(checks.ChecksumStream.size(), 4096u);
  for (std::size_t k = 0; k < 1024; ++k) {
    const std::uint32_t expected = listcore::BlockCheck(std::span(file).subspan(k * 256, 256));
    EXPECT_EQ(checks.BlockChecksums[k], expected) << k;
    // Entry k of the stream sits at byte offset k * 4, so entry 1023 ends at byte 4096.
    EXPECT_EQ(listcore::ReadU32(checks.ChecksumStream, k * 4), expected) << k;
  }
}

TEST(BuildBlockChecksums, GivesAShortLastBlockItsOwnValue) {
  // 600 bytes make two whole blocks and a last block of 88 bytes, which starts at offset 512.
  const listcore::ByteStream file = Counting(600);
  const UploadChecksums checks = BuildBlockChecksums(file);
  ASSERT_EQ(checks.BlockChecksums.size(), 3u);
  EXPECT_EQ(checks.BlockChecksums[2], listcore::BlockCheck(std::span(file).subspan(512, 88)));
  EXPECT_EQ(checks.ChecksumStream.size(), 12u);
  // An empty file yields no blocks at all rather than one empty block.
  EXPECT_TRUE(BuildBlockChecksums({}).ChecksumStream.empty());
}

}  // namespace
}  // namespace receiverlink
