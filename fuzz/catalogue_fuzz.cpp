// The C library's message catalogues are read by our own reader: any bytes
// must give a catalogue or none, and a lookup in it must stay inside them.
#include <cstdint>
#include <string_view>

#include "platform/locale/messagecatalogue.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const platform::MessageCatalogue catalogue = platform::MessageCatalogue::FromBytes(input);
  catalogue.Translate("Permission denied");
  catalogue.Translate(input.substr(0, 32));
  return 0;
}
