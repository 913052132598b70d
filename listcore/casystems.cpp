/*
 * Maps a conditional-access code to a fixed system name: codes below 39 index a table, and the few
 * codes above that are picked out by a switch.
 */
#include "listcore/casystems.h"

#include <array>

namespace listcore {

std::string_view CaSystemName(int code) {
  // The index is the code itself; entry 0 is empty because code 0 means no system, and that code
  // never reaches the lookup anyway.
  static constexpr std::array<std::string_view, 39> kFirst = {
      "",
      "Seca",
      "CCETT",
      "MSG MediaServices GmBH",
      "Eurodec",
      "Viaccess",
      "Irdeto",
      "Jerrold/GI",
      "Matra Communication",
      "NDS",
      "Nokia",
      "Conax",
      "NTL",
      "CryptoWorks",
      "PowerVu",
      "Sony",
      "Tandberg Television",
      "Thomson",
      "TV/Com",
      "HPT-Croatian Post and Telecommunication",
      "HPT-Croatian Radio and Television",
      "IBM",
      "Nera",
      "BetaCrypt",
      "Nagra",
      "Titan Information Systems",
      "Sky",
      "Sky",
      "Sky",
      "Sky",
      "Sky",
      "Sky",  // 26..31
      "Telefonica Servicios Audiovisuales",
      "STENTOR (France Telecom, CNES \xE2\x80\xA6)",
      "Tadiran Scopus",
      "Barco AS",
      "StarGuide Digital Networks",
      "Mentor Data System, Inc",
      "European",
  };
  if (!ShowsCaSystem(code) || code == CaUnknownCode) return {};
  if (code < static_cast<int>(kFirst.size())) return kFirst[static_cast<std::size_t>(code)];
  // Only codes 39..73 get here, because 74 and anything outside 1..74 already returned empty
  // above.
  switch (code) {
    case 71: return "General Instruments";
    case 72: return "Teleman";
    default: return "Sky";  // 39..70 and 73
  }
}

}  // namespace listcore
