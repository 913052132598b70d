// Names typed by the user reach the code-page encoder as arbitrary UTF-8;
// names read from a list reach the decoder as arbitrary bytes. Decoding any
// bytes and encoding the result must give the same bytes back.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/codepage/codepage.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  platform::EncodeCentralEuropean(input);

  const auto roundTrip = platform::EncodeCentralEuropean(platform::DecodeCentralEuropean(input));
  if (!roundTrip.ok() || roundTrip.bytes != input) std::abort();
  return 0;
}
