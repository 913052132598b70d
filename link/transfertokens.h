// What travels over the cable between the editor and the receiver: the
// 9-byte ASCII tokens, compared byte for byte, and the 256-byte blocks that
// carry the list file and, on an upload, its check values.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "listcore/listfile.h"

namespace receiverlink {

inline constexpr std::size_t kTokenSize = 9;

// Download: the editor's request to start. Upload: the receiver's answer to TokenSendStart.
inline constexpr std::string_view TokenReceiveReady = "@HXCDXNAB";
// Download: the receiver's answer, followed by block 0. Upload: the editor's request to start.
inline constexpr std::string_view TokenSendStart = "@RWUGYBLV";
// Download: the editor asks for the next block. Upload: the receiver acknowledges one block.
inline constexpr std::string_view TokenNextBlock = "@IQSQVJYR";
// Upload verdicts and the receiver's progress reports while it decides.
inline constexpr std::string_view TokenUploadOk = "@IXGCANIU";
inline constexpr std::string_view TokenUploadStatus1 = "@AVLYFIHZ";
inline constexpr std::string_view TokenUploadStatus2 = "@WXDWALPF";
inline constexpr std::string_view TokenUploadFailed = "@QNAEVXIU";

// The list file travels exactly as stored, one block at a time.
using TransferBlock = std::array<std::uint8_t, 256>;
inline constexpr std::size_t kTransferBlockSize = sizeof(TransferBlock);
inline constexpr int kBlockCount = static_cast<int>(listcore::kListFileSize / kTransferBlockSize);  // 1,024
inline constexpr int kLastBlock = kBlockCount - 1;

// An upload ends with the check value of every block, four bytes each,
// sent as further blocks.
inline constexpr std::size_t kBlockChecksumSize = 4;
inline constexpr std::size_t kChecksumStreamSize = kBlockCount * kBlockChecksumSize;  // 4,096
inline constexpr int kChecksumChunkCount = static_cast<int>(kChecksumStreamSize / kTransferBlockSize);  // 16

static_assert(kBlockCount * kTransferBlockSize == listcore::kListFileSize);
static_assert(kChecksumChunkCount * kTransferBlockSize == kChecksumStreamSize);

}  // namespace receiverlink
