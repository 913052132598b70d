// The LZO1X codec of the list image: the bounds-checking decompressor for
// streams that come from a file or the receiver, and the compressors for what
// a save writes: the fast LZO1X-1 and the tighter LZO1X-999, whose streams
// have the same format and are read by the same decompressor.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "listcore/listfile.h"

namespace listcore {

// The work memory LZO1X-1 needs; a save gives it a buffer at least this big.
std::size_t CompressWorkMemoryNeeded();

// Decompresses `stream` into `image`. True only when the stream is well formed
// and yields exactly image.size() bytes; nothing is ever written outside `image`.
bool DecompressImage(std::span<const std::uint8_t> stream, std::span<std::uint8_t> image);

// Compresses `image` with LZO1X-1, using `workMemory` (at least
// CompressWorkMemoryNeeded() bytes). Returns the stream, sized to its length.
ByteStream CompressImage(std::span<const std::uint8_t> image, std::span<std::uint8_t> workMemory);

// Compresses `image` with LZO1X-999 (much slower, noticeably shorter), with
// work memory of its own. Returns the stream, sized to its length.
ByteStream CompressImageTightly(std::span<const std::uint8_t> image);

}  // namespace listcore
