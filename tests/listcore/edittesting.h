// Models for the tests of the list's edits: a channel table of named
// channels whose other bytes hold junk, an audio-track table whose entries
// refer to chosen channel indexes, and the image the count is written into.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "listcore/listmodel.h"

namespace edittesting {

// A channel index beyond every table.
inline constexpr std::uint32_t kNoChannel = 0xFFF;

struct Track {
  std::uint32_t channelIndex = 0;  // 0-based
  bool used = true;
};

// `count` channels named "C1".."C<count>" in slots 1..count, each slot
// numbered as loaded; `tracks` as the first entries of the track table, the
// rest unused and referring to no channel. Every byte no field under test
// names holds junk, so that an edit that touches it shows.
inline listcore::ListModel ModelWith(int count, const std::vector<Track>& tracks = {}) {
  listcore::ListModel model;
  model.ImageStream.assign(listcore::TListImage::Size, 0);
  model.ChannelCount = static_cast<std::uint16_t>(count);
  for (int i = 0; i < count; ++i) {
    listcore::TChannelRec record;
    for (std::size_t k = 0; k < record.bytes.size(); ++k)
      record.bytes[k] = static_cast<std::uint8_t>(i * 31 + k * 7 + 5);
    record.bytes[listcore::TChannelRec::NameOffset + listcore::TChannelRec::NameSize - 1] = 0;
    record.SetName("C" + std::to_string(i + 1));
    model.ChannelSlots[static_cast<std::size_t>(i)] =
        listcore::TChannelSlot::FromRecord(record, static_cast<std::uint16_t>(i + 1));
  }
  for (std::size_t j = 0; j < model.AudioTracks.size(); ++j) {
    listcore::TAudioTrackRec& entry = model.AudioTracks[j];
    for (std::size_t k = 0; k < entry.bytes.size(); ++k)
      entry.bytes[k] = static_cast<std::uint8_t>(j * 13 + k * 29 + 1);
    const Track track = j < tracks.size() ? tracks[j] : Track{kNoChannel, false};
    entry.bytes[0] = static_cast<std::uint8_t>((entry.bytes[0] & ~1) | (track.used ? 1 : 0));
    entry.SetChannelIndex(track.channelIndex);
  }
  return model;
}

// The names of slots 1..ChannelCount.
inline std::vector<std::string> SlotNames(const listcore::ListModel& model) {
  std::vector<std::string> names;
  for (std::size_t i = 0; i < model.ChannelCount; ++i) names.push_back(model.ChannelSlots[i].Name());
  return names;
}

// "C<n>" for each n.
inline std::vector<std::string> Names(const std::vector<int>& numbers) {
  std::vector<std::string> names;
  for (int n : numbers) names.push_back("C" + std::to_string(n));
  return names;
}

}  // namespace edittesting
