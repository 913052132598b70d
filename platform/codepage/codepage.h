// Single-byte text of the list file (channel, group and satellite names) to
// and from Unicode, in the Windows Central European code page.
//
// The mapping is lossless for all 256 bytes: the five bytes the code page
// leaves undefined map to the C1 code points of the same number, so a name
// the user did not edit is written back byte for byte.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// UTF-8 text of the given code-page bytes.
std::string DecodeCentralEuropean(std::string_view bytes);

struct CentralEuropeanBytes {
  std::string bytes;                       // the encoded text when it could be encoded whole
  std::optional<char32_t> unencodable;     // else the first character the code page cannot hold
                                           // (U+FFFD for text that is not valid UTF-8)
  bool ok() const { return !unencodable.has_value(); }
};

// Code-page bytes of UTF-8 text; a character the code page cannot hold is
// refused, never replaced.
CentralEuropeanBytes EncodeCentralEuropean(std::string_view utf8);

}  // namespace platform
