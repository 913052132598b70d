/*
 * Imports another receiver's list file. ImportForeignList reads the file, accepting three sizes,
 * and hands the bytes to TakeForeignList. That function checks size and layout, then keeps the
 * bytes in the model, sets import mode, loads the built-in satellites and calls
 * ImportTransponders. ImportTransponders converts each 12-byte record of the kept bytes into the
 * model's transponder record, using the tables here. It depends on that order: it does nothing
 * unless a file of the full size is already in ForeignListStream.
 */
#include "listcore/foreignlist.h"

#include <algorithm>

#include "listcore/filestore.h"
#include "listcore/sectionreaders.h"

namespace listcore {
namespace {

// Satellite codes by the record's selector 0..3: the satellites that carry
// DiSEqC inputs A, B, C and D in the built-in table (6, 4, 1 and 48).
constexpr std::array<std::uint8_t, 4> kSatelliteCodeBySelector = {
    TTransponderRec::SatelliteCodeOf(6), TTransponderRec::SatelliteCodeOf(4), TTransponderRec::SatelliteCodeOf(1),
    TTransponderRec::SatelliteCodeOf(48)};
// Our FEC codes by the record's FEC code 0..5; any other code gives 0 ("Auto").
constexpr std::array<std::uint8_t, 6> kFecByCode = {1, 2, 3, 4, 6, 7};
// Added to the record's frequency by its band bit: a low-band record of 1,200,000,000 Hz gives
// 1200 + 9750 = 10950 MHz.
constexpr std::uint32_t kLowBandOffsetMHz = 9750;
constexpr std::uint32_t kHighBandOffsetMHz = 10600;
constexpr std::uint32_t kHzPerMHz = 1000000;
constexpr std::uint8_t kVerticalBit = 0x02;  // byte 6 bit 1

}  // namespace

ImportResult ImportForeignList(ListModel& model, const std::string& fileName) {
  FileReadResult read = ReadFileOfSize(fileName, {kForeignListSize, kForeignListSizeUnread1, kForeignListSizeUnread2});
  if (read.status == FileReadStatus::CannotRead)
    return {ImportStatus::CannotRead, std::move(read.error), read.errorNumber};
  if (read.status == FileReadStatus::WrongSize) return {ImportStatus::WrongSize, {}, 0};
  if (read.status == FileReadStatus::NotRegularFile) return {ImportStatus::NotRegularFile, {}, 0};
  return {TakeForeignList(model, std::move(read.bytes)), {}, 0};
}

ImportStatus TakeForeignList(ListModel& model, ByteStream file) {
  // Tested before the general size check so that these sizes report NotRead rather than WrongSize.
  if (file.size() == kForeignListSizeUnread1 || file.size() == kForeignListSizeUnread2) return ImportStatus::NotRead;
  if (file.size() != kForeignListSize) return ImportStatus::WrongSize;
  // The second mark is read only when the first is missing.
  if (ReadU16(file, kForeignLayoutMarkOffset) != kForeignLayoutMark)
    return ReadU16(file, kForeignSecondLayoutMarkOffset) == kForeignLayoutMark ? ImportStatus::SecondLayout
                                                                               : ImportStatus::UnknownLayout;
  // Must come before ImportTransponders, which reads the table from this stream and not from
  // `file`.
  model.ForeignListStream = std::move(file);
  model.ImportMode = true;
  LoadDefaultSatellites(model);
  ImportTransponders(model);
  return ImportStatus::Imported;
}

bool ImportTransponders(ListModel& model) {
  const ByteStream& file = model.ForeignListStream;
  if (file.size() != kForeignListSize) return false;

  // A table longer than ours brings its first 2,000 records.
  const std::size_t count = std::min<std::size_t>(ReadU16(file, kForeignTableLengthOffset) / TImportTransponderRec::Size,
                                                  TListImage::TransponderCapacity);
  // A partial record is dropped: a length of 605 bytes gives 605 / 12 = 50 records, and 30,000
  // bytes would give 2,500, cut to the capacity.
  model.TransponderCount = static_cast<std::uint16_t>(count);
  // Records already present keep their bytes; only the fields set below change.
  model.Transponders.resize(TListImage::TransponderCapacity);

  for (std::size_t i = 1; i <= count; ++i) {
    TImportTransponderRec source;
    const auto first = file.begin() + static_cast<std::ptrdiff_t>(kForeignTableOffset + (i - 1) * TImportTransponderRec::Size);
    std::copy_n(first, TImportTransponderRec::Size, source.bytes.begin());
    TTransponderRec& target = model.Transponders[i - 1];

    // The selector is two bits wide, so it always indexes within the four entries.
    target.SetSatelliteCode(kSatelliteCodeBySelector[source.SatelliteSelector()]);
    // Overwrites all of byte 6, clearing its other bits too.
    target.bytes[6] = source.Horizontal() ? 0 : kVerticalBit;
    if (source.FecCode() < kFecByCode.size()) target.SetFec(kFecByCode[source.FecCode()]);
    // Integer division drops any part below 1 MHz before the band offset is added.
    target.SetFrequency(source.FrequencyHz() / kHzPerMHz + (source.HighBand() ? kHighBandOffsetMHz : kLowBandOffsetMHz));
    // A code with no rate leaves the record's own rate.
    if (source.SymbolRateCode() < ImportSymbolRates.size()) target.SetSymbolRate(ImportSymbolRates[source.SymbolRateCode()]);
  }
  return true;
}

}  // namespace listcore
