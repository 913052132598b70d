// Reading the transponder table of another receiver make's 512 KiB list file
// into the model, with the built-in satellites beside it. Channels are not
// imported, and nothing of an import is ever written by a save.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "listcore/bytes.h"
#include "listcore/listmodel.h"

namespace listcore {

inline constexpr std::size_t kForeignListSize = 0x80000;
// Two more sizes of that make's files, accepted but not read.
inline constexpr std::size_t kForeignListSizeUnread1 = 327680;
inline constexpr std::size_t kForeignListSizeUnread2 = 458752;

// Layout marks: the u16 at 0 equal to 32 marks the importable layout, the
// u16 at 0x10000 equal to 32 a second layout that is not imported.
inline constexpr std::size_t kForeignLayoutMarkOffset = 0;
inline constexpr std::size_t kForeignSecondLayoutMarkOffset = 0x10000;
inline constexpr std::uint16_t kForeignLayoutMark = 32;

inline constexpr std::size_t kForeignTableLengthOffset = 0x10040;  // u16 byte length of the table
inline constexpr std::size_t kForeignTableOffset = 0x10044;

// Symbol rates in ksym/s by the record's code 0..14.
inline constexpr std::array<std::uint16_t, 15> ImportSymbolRates = {
    22000, 27195, 27500, 29900, 30000, 28000, 25550, 18056, 20000, 27800, 26000, 22500, 21100, 24500, 19540};

// One 12-byte transponder record of the foreign list.
struct TImportTransponderRec {
  static constexpr std::size_t Size = 12;
  std::array<std::uint8_t, Size> bytes{};

  std::uint32_t FrequencyHz() const {  // big-endian, unlike everything else here
    return (std::uint32_t{bytes[0]} << 24) | (std::uint32_t{bytes[1]} << 16) | (std::uint32_t{bytes[2]} << 8) | bytes[3];
  }
  std::uint8_t SymbolRateCode() const { return bytes[9]; }
  std::uint8_t FecCode() const { return bytes[10]; }
  bool HighBand() const { return bytes[11] & 0x01; }
  bool Horizontal() const { return bytes[11] & 0x02; }
  std::uint8_t SatelliteSelector() const { return (bytes[11] >> 3) & 0x03; }
};

enum class ImportStatus {
  Imported,        // ImportMode is set; Satellites and Transponders hold the import
  CannotRead,      // the file could not be opened or read; the result's error says why
  WrongSize,       // not one of the three sizes of that make's files
  NotRegularFile,  // a pipe, a device or a socket, not opened
  SecondLayout,    // the layout that is not imported (shown as "1530")
  UnknownLayout,   // neither layout ("Nieznany format pliku")
  NotRead,         // one of the two smaller sizes: accepted, nothing is read
};

struct ImportResult {
  ImportStatus status = ImportStatus::CannotRead;
  std::string error;    // why the file could not be read (CannotRead)
  int errorNumber = 0;  // the system's error number (an errno value) behind error
};

// Reads `fileName` and imports it as TakeForeignList does.
ImportResult ImportForeignList(ListModel& model, const std::string& fileName);

// Imports a foreign list already in memory. Only Imported changes the model:
// it keeps the file in ForeignListStream, sets ImportMode, loads the built-in
// satellites and imports the transponders.
ImportStatus TakeForeignList(ListModel& model, ByteStream file);

// Sets TransponderCount and the fields of records 1..count of Transponders
// from the foreign list in ForeignListStream, keeping every other byte of
// those records; the count is cut to the 2,000 records the table holds.
// False, with nothing changed, when no foreign list is held.
bool ImportTransponders(ListModel& model);

}  // namespace listcore
