#include "platform/locale/systemerror.h"

#include <libintl.h>

#include <cstring>

#include "platform/locale/messagecatalogue.h"

namespace platform {
namespace {

// The C library's text domain; its catalogues hold the error descriptions.
constexpr const char* kLibcDomain = "libc";

}  // namespace

std::string SystemErrorText(int errorNumber, std::string_view languageCode) {
  // Asking for the domain's folder without naming one changes nothing.
  const char* folder = bindtextdomain(kLibcDomain, nullptr);
  return SystemErrorText(errorNumber, languageCode, folder ? folder : "");
}

std::string SystemErrorText(int errorNumber, std::string_view languageCode, const std::string& catalogueFolder) {
  // The untranslated description: the catalogues' key.
  const char* english = strerrordesc_np(errorNumber);
  if (!english) return "Unknown error " + std::to_string(errorNumber);
  if (languageCode.empty() || languageCode.find('/') != std::string_view::npos || catalogueFolder.empty())
    return english;
  const std::string path = catalogueFolder + "/" + std::string(languageCode) + "/LC_MESSAGES/" + kLibcDomain + ".mo";
  const std::string translated = MessageCatalogue::FromFile(path).Translate(english);
  return translated.empty() ? std::string(english) : translated;
}

}  // namespace platform
