// Sections of the 258,048-byte list image that the editor interprets. Every
// byte between them is carried through unchanged.
#pragma once

#include <cstddef>

#include "listcore/listfile.h"

namespace listcore {

// Offsets here count into the decompressed image of Size bytes, not into the list file.
struct TListImage {
  static constexpr std::size_t Size = kListImageSize;

  static constexpr std::size_t SatellitesOffset = 0x00000;
  static constexpr std::size_t SatelliteRecordSize = 36;
  static constexpr std::size_t SatelliteCapacity = 60;

  static constexpr std::size_t TransponderCountOffset = 0x01000;
  // The records start 0x7C bytes after the count field, not directly behind it.
  static constexpr std::size_t TranspondersOffset = 0x0107C;
  static constexpr std::size_t TransponderRecordSize = 20;
  static constexpr std::size_t TransponderCapacity = 2000;

  static constexpr std::size_t TerrTransponderCountOffset = 0x0B404;
  static constexpr std::size_t TerrTranspondersOffset = 0x0B410;
  static constexpr std::size_t TerrTransponderRecordSize = 20;
  static constexpr std::size_t TerrTransponderCapacity = 1000;

  static constexpr std::size_t ChannelCountOffset = 0x10800;
  // The channel count, the 16 group names of 16 bytes and the channel records are contiguous:
  // 0x10804 + 256 = 0x10904.
  static constexpr std::size_t FavouriteNamesOffset = 0x10804;
  static constexpr std::size_t FavouriteNameSize = 16;
  static constexpr std::size_t FavouriteGroupCount = 16;
  static constexpr std::size_t ChannelsOffset = 0x10904;
  static constexpr std::size_t ChannelRecordSize = 40;
  static constexpr std::size_t ChannelCapacity = 4000;

  static constexpr std::size_t AudioTracksOffset = 0x37A04;
  static constexpr std::size_t AudioTrackRecordSize = 8;
  static constexpr std::size_t AudioTrackCapacity = 1000;

  // Offset of record `index` (1-based, as the model counts) of a section.
  static constexpr std::size_t RecordOffset(std::size_t sectionOffset, std::size_t recordSize, std::size_t index) {
    // index must be at least 1, as 0 would wrap below the section start; for example, channel 3
    // lies at 0x10904 + 2 * 40 = 0x10954.
    return sectionOffset + (index - 1) * recordSize;
  }
};

// Each assert pins the end of a section at capacity; for example, the channels end where the audio
// tracks begin: 0x10904 + 160000 = 0x37A04.
static_assert(TListImage::SatellitesOffset + 60 * 36 == 0x870);
static_assert(TListImage::TranspondersOffset + 2000 * 20 == 0xACBC);
static_assert(TListImage::TerrTranspondersOffset + 1000 * 20 == 0x10230);
static_assert(TListImage::FavouriteNamesOffset + 16 * 16 == TListImage::ChannelsOffset);
static_assert(TListImage::ChannelsOffset + 4000 * 40 == TListImage::AudioTracksOffset);
static_assert(TListImage::AudioTracksOffset + 1000 * 8 == 0x39944);

}  // namespace listcore
