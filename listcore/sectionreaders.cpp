/*
 * Each reader first checks that ImageStream has the full image size, then copies a section's
 * fixed-size records from their offsets into the model's tables. CopyRecords takes its stride from
 * the size of each table entry's bytes array. ReadChannels instead turns each record into a
 * channel slot numbered by its position.
 */
#include "listcore/sectionreaders.h"

#include <algorithm>
#include <span>

#include "listcore/bytes.h"

namespace listcore {
namespace {

// Every reader checks this before reading any offset, so a short or empty stream leaves the model
// untouched.
bool HoldsImage(const ListModel& model) { return model.ImageStream.size() == TListImage::Size; }

// Copies `count` consecutive raw records of a section into a table of
// records that keep their bytes in a `bytes` array.
template <class Table>
void CopyRecords(const ByteStream& image, std::size_t sectionOffset, Table& table, std::size_t count) {
  // Record i starts at sectionOffset + i * bytes.size(); for 36-byte satellites, record 2 starts
  // 72 bytes in. The table must already hold at least count entries.
  for (std::size_t i = 0; i < count; ++i) {
    auto& bytes = table[i].bytes;
    const auto first = image.begin() + static_cast<std::ptrdiff_t>(sectionOffset + i * bytes.size());
    std::copy(first, first + static_cast<std::ptrdiff_t>(bytes.size()), bytes.begin());
  }
}

}  // namespace

bool ReadSatellites(ListModel& model) {
  if (!HoldsImage(model)) return false;
  CopyRecords(model.ImageStream, TListImage::SatellitesOffset, model.Satellites, TListImage::SatelliteCapacity);
  return true;
}

void LoadDefaultSatellites(ListModel& model) {
  // Needs no loaded image and overwrites the first 60 satellite entries.
  std::copy(DefaultSatellites.begin(), DefaultSatellites.end(), model.Satellites.begin());
}

bool ReadTransponders(ListModel& model) {
  if (!HoldsImage(model)) return false;
  model.TransponderCount = ReadU16(model.ImageStream, TListImage::TransponderCountOffset);
  // CopyRecords does not grow the table, so the table is sized first. Records above
  // TransponderCount are copied as well.
  model.Transponders.resize(TListImage::TransponderCapacity);
  CopyRecords(model.ImageStream, TListImage::TranspondersOffset, model.Transponders, TListImage::TransponderCapacity);
  return true;
}

bool ReadTerrTransponders(ListModel& model) {
  if (!HoldsImage(model)) return false;
  CopyRecords(model.ImageStream, TListImage::TerrTranspondersOffset, model.TerrTransponders,
              TListImage::TerrTransponderCapacity);
  return true;
}

std::uint16_t TerrTransponderCountOf(const ListModel& model) {
  // Gives 0 when there is no whole image, the same as an empty count.
  return HoldsImage(model) ? ReadU16(model.ImageStream, TListImage::TerrTransponderCountOffset) : 0;
}

bool ReadFavouriteNames(ListModel& model) {
  if (!HoldsImage(model)) return false;
  for (std::size_t g = 0; g < TListImage::FavouriteGroupCount; ++g) {
    const auto first = model.ImageStream.begin() +
                       static_cast<std::ptrdiff_t>(TListImage::FavouriteNamesOffset + g * TListImage::FavouriteNameSize);
    // Group g is taken 0-based here, at FavouriteNamesOffset + g * FavouriteNameSize.
    std::copy(first, first + TListImage::FavouriteNameSize, model.FavouriteNames[g].begin());
  }
  return true;
}

bool ReadChannels(ListModel& model) {
  if (!HoldsImage(model)) return false;
  const std::uint16_t count = ReadU16(model.ImageStream, TListImage::ChannelCountOffset);
  // The count is refused before ChannelCount changes, so a bad count leaves the model as it was.
  if (count > TListImage::ChannelCapacity) return false;
  model.ChannelCount = count;
  // One buffer is reused, and each pass overwrites all of its Size bytes.
  TChannelRec record;
  for (std::size_t i = 1; i <= count; ++i) {
    const auto first = model.ImageStream.begin() +
                       static_cast<std::ptrdiff_t>(TListImage::RecordOffset(TListImage::ChannelsOffset, TChannelRec::Size, i));
    std::copy(first, first + TChannelRec::Size, record.bytes.begin());
    // The slot number is the 1-based position i, so slot k holds record k.
    model.ChannelSlots[i - 1] = TChannelSlot::FromRecord(record, static_cast<std::uint16_t>(i));
  }
  return true;
}

bool ReadAudioTracks(ListModel& model) {
  if (!HoldsImage(model)) return false;
  CopyRecords(model.ImageStream, TListImage::AudioTracksOffset, model.AudioTracks, TListImage::AudioTrackCapacity);
  return true;
}

}  // namespace listcore
