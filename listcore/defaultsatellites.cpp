/*
 * Turns a fixed table of default satellites into the array of satellite records, once, during
 * static initialisation. Each row gives a name, a position, a band and a DiSEqC input, and one
 * routine writes each row into the bytes of a record. The band chooses both the band byte and the
 * set of oscillator values. Row i becomes record i.
 */
#include <string_view>

#include "listcore/satelliterec.h"

namespace listcore {
namespace {

enum class SatBand { Ku, C };

struct DefaultSatellite {
  std::string_view name;
  std::uint16_t position;  // tenths of a degree
  SatBand band;
  std::uint8_t diseqc;  // 0 = none, 1..4 = A..D
};

constexpr std::uint8_t A = 1, B = 2, C = 3, D = 4, None = 0;

// The array type fixes the row count at DefaultSatelliteCount, so a row beyond that count fails to
// compile. The last five rows all repeat the same placeholder name and position.
constexpr std::array<DefaultSatellite, DefaultSatelliteCount> kTable{{
    {"Sirius2_3", 50, SatBand::Ku, C},      {"EutelSatW3", 70, SatBand::Ku, None},
    {"EutelSatW1", 100, SatBand::Ku, None},  {"Hotbird", 130, SatBand::Ku, B},
    {"EutelSatW2", 160, SatBand::Ku, None},  {"Astra1B", 192, SatBand::Ku, A},
    {"Eutelsat2F3", 215, SatBand::Ku, None}, {"Arab2A3A", 260, SatBand::Ku, None},
    {"Astra2A2B", 282, SatBand::Ku, None},   {"ArabSat2B", 305, SatBand::Ku, None},
    {"TurkSat1B", 313, SatBand::Ku, None},   {"EutelSeSatW4", 360, SatBand::Ku, None},
    {"ExpressA1R", 400, SatBand::Ku, None},  {"TurkSat1C", 420, SatBand::Ku, None},
    {"Eutelsat2F2", 480, SatBand::Ku, None}, {"Most1", 560, SatBand::Ku, None},
    {"Intel904", 600, SatBand::Ku, None},    {"Intel902", 620, SatBand::Ku, None},
    {"Intel704", 660, SatBand::C, None},     {"PanSat7_10", 685, SatBand::C, None},
    {"PanSat4", 720, SatBand::Ku, None},     {"Insat 3C", 740, SatBand::C, None},
    {"LMI1Ku", 750, SatBand::Ku, None},      {"Apstar2R", 765, SatBand::Ku, None},
    {"ThaiCom2_3C", 785, SatBand::Ku, None}, {"Express6A", 800, SatBand::Ku, None},
    {"InSat2E3B", 830, SatBand::C, None},    {"ST1", 880, SatBand::C, None},
    {"Yamal102", 900, SatBand::C, None},     {"MEASAT1 C", 915, SatBand::C, None},
    {"MEASAT1 Ku", 915, SatBand::Ku, None},  {"Asiasat2", 1005, SatBand::C, None},
    {"AsiaSat3S", 1050, SatBand::C, None},   {"Cakrawarta1", 1077, SatBand::C, None},
    {"TELKOM1", 1080, SatBand::C, None},     {"SinoSat1", 1105, SatBand::Ku, None},
    {"Palapa_c2", 1130, SatBand::C, None},   {"Thaicom 1A", 1200, SatBand::C, None},
    {"JCSat3", 1280, SatBand::C, None},      {"ApStar1A", 1340, SatBand::C, None},
    {"SuperbirdC", 1440, SatBand::Ku, None}, {"AGILA2 C", 1460, SatBand::C, None},
    {"AGILA2 Ku", 1460, SatBand::Ku, None},  {"Panamsat8", 1660, SatBand::C, None},
    {"Panamsat2", 1690, SatBand::C, None},   {"Intel903", 3255, SatBand::Ku, None},
    {"Intel801", 3285, SatBand::Ku, None},   {"HispaSat", 3300, SatBand::Ku, D},
    {"NSS7", 3385, SatBand::Ku, None},       {"Intel901", 3420, SatBand::Ku, None},
    {"TelStar12", 150, SatBand::Ku, None},   {"Express3A", 3490, SatBand::Ku, None},
    {"NileSat", 3530, SatBand::Ku, None},    {"Amos1", 3560, SatBand::Ku, None},
    {"Thor1_2_3", 3592, SatBand::Ku, None},  {"Satellite", 10, SatBand::Ku, None},
    {"Satellite", 10, SatBand::Ku, None},    {"Satellite", 10, SatBand::Ku, None},
    {"Satellite", 10, SatBand::Ku, None},    {"Satellite", 10, SatBand::Ku, None},
}};

// Three values per band, written in this order into bytes 6-11; every C-band value is the same.
constexpr std::uint16_t kKuOscillators[3] = {9750, 10600, 11700};
constexpr std::uint16_t kCOscillators[3] = {5150, 5150, 5150};

// Sets only the bytes named below; every other byte keeps the value a newly constructed
// TSatelliteRec holds.
TSatelliteRec MakeRecord(const DefaultSatellite& sat) {
  const bool ku = sat.band == SatBand::Ku;
  TSatelliteRec rec;
  auto& b = rec.bytes;
  b[0] = ku ? TSatelliteRec::BandKu : TSatelliteRec::BandC;
  b[1] = 1;
  b[2] = ku ? 2 : 0;
  // A C-band record always gets 0 here, whatever input its row names.
  b[3] = ku ? sat.diseqc : 0;
  b[4] = 1;
  b[5] = 0xFF;
  const std::uint16_t* oscillators = ku ? kKuOscillators : kCOscillators;
  // Little-endian at offsets 6, 8 and 10: the Ku value 9750 is stored as 16 26.
  for (std::size_t i = 0; i < 3; ++i) WriteU16(b, 6 + 2 * i, oscillators[i]);
  // Copies only the name's own characters from NameOffset on and writes no terminator of its own;
  // the longest name, EutelSeSatW4, takes 12 bytes.
  for (std::size_t i = 0; i < sat.name.size(); ++i) b[TSatelliteRec::NameOffset + i] = static_cast<std::uint8_t>(sat.name[i]);
  b[30] = 0x00;
  b[31] = 0xFF;
  // Little-endian in bytes 32-33, in tenths of a degree: Astra1B's 192 is stored as C0 00.
  WriteU16(b, 32, sat.position);
  b[34] = 0xFF;
  b[35] = 0xFF;
  return rec;
}

std::array<TSatelliteRec, DefaultSatelliteCount> MakeDefaultSatellites() {
  std::array<TSatelliteRec, DefaultSatelliteCount> records;
  // The rows are converted in table order, so the order of the rows is the order of the records.
  for (std::size_t i = 0; i < DefaultSatelliteCount; ++i) records[i] = MakeRecord(kTable[i]);
  return records;
}

}  // namespace

const std::array<TSatelliteRec, DefaultSatelliteCount> DefaultSatellites = MakeDefaultSatellites();

}  // namespace listcore
