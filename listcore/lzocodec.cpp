#include "listcore/lzocodec.h"

#include <lzo/lzo1x.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace listcore {
namespace {

// A library that does not match its headers cannot decode a single list;
// there is nothing sensible to go on with.
[[noreturn]] void LibraryBroken(const char* what) {
  std::fprintf(stderr, "liblzo2: %s\n", what);
  std::abort();
}

void EnsureInitialised() {
  static const bool initialised = lzo_init() == LZO_E_OK;
  if (!initialised) LibraryBroken("lzo_init failed");
}

// The LZO1X worst case: incompressible input grows by a sixteenth plus a little.
constexpr std::size_t CompressBound(std::size_t size) { return size + size / 16 + 64 + 3; }

}  // namespace

std::size_t CompressWorkMemoryNeeded() { return LZO1X_1_MEM_COMPRESS; }

bool DecompressImage(std::span<const std::uint8_t> stream, std::span<std::uint8_t> image) {
  EnsureInitialised();
  lzo_uint produced = image.size();
  const int result = lzo1x_decompress_safe(stream.data(), stream.size(), image.data(), &produced, nullptr);
  // A stream that ends before its stated length still gave a whole image:
  // the bytes behind it are not ours to judge.
  const bool decoded = result == LZO_E_OK || result == LZO_E_INPUT_NOT_CONSUMED;
  return decoded && produced == image.size();
}

ByteStream CompressImage(std::span<const std::uint8_t> image, std::span<std::uint8_t> workMemory) {
  EnsureInitialised();
  if (workMemory.size() < CompressWorkMemoryNeeded()) LibraryBroken("work memory too small for LZO1X-1");
  ByteStream stream(CompressBound(image.size()));
  lzo_uint length = 0;
  if (lzo1x_1_compress(image.data(), image.size(), stream.data(), &length, workMemory.data()) != LZO_E_OK)
    LibraryBroken("lzo1x_1_compress failed");
  stream.resize(length);
  return stream;
}

ByteStream CompressImageTightly(std::span<const std::uint8_t> image) {
  EnsureInitialised();
  std::vector<std::uint8_t> workMemory(LZO1X_999_MEM_COMPRESS);
  ByteStream stream(CompressBound(image.size()));
  lzo_uint length = 0;
  if (lzo1x_999_compress(image.data(), image.size(), stream.data(), &length, workMemory.data()) != LZO_E_OK)
    LibraryBroken("lzo1x_999_compress failed");
  stream.resize(length);
  return stream;
}

}  // namespace listcore
