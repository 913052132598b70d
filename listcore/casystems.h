// The names of the conditional-access systems a channel record codes in its
// bytes 36-39 (0 = none). Code 74 says "unknown", which the program words in
// its interface language; codes above it name nothing.
#pragma once

#include <string_view>

namespace listcore {

inline constexpr int CaUnknownCode = 74;

// Whether `code` is shown at all: 1..CaUnknownCode.
constexpr bool ShowsCaSystem(int code) { return code >= 1 && code <= CaUnknownCode; }

// The name (UTF-8) of a shown code below CaUnknownCode; empty for any other.
std::string_view CaSystemName(int code);

}  // namespace listcore
