// The system's description of an error number (an errno value) in a
// language of the program's choosing, whatever the process's locale is.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// The C library's description of `errorNumber` in the language of
// `languageCode` ("pl", "de", ...; ISO 639-1), from the C library's own
// message catalogue of that language, found in the folder the C library
// reads its catalogues from. The English description where the system has
// no catalogue of that language or the catalogue has no translation of it;
// "Unknown error N" for a number the C library does not know. UTF-8.
std::string SystemErrorText(int errorNumber, std::string_view languageCode);
// The same with the catalogues looked up under `catalogueFolder` (as
// <folder>/<language>/LC_MESSAGES/libc.mo).
std::string SystemErrorText(int errorNumber, std::string_view languageCode, const std::string& catalogueFolder);

}  // namespace platform
