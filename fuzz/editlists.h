// The lists the edit fuzzer edits: valid list files of a few sizes, from an
// empty table to a full one, with audio tracks spread over their channels
// (used and unused, and some referring past the table). Shared by the
// target and its seed writer.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "tests/support/listbuilder.h"

namespace editfuzz {

inline constexpr std::array<int, 6> kChannelCounts = {0, 1, 2, 7, 60, 4000};

inline listbuilder::BuiltList BuildList(std::size_t which) {
  const int channels = kChannelCounts[which % kChannelCounts.size()];
  listbuilder::ListSpec list = listbuilder::SampleList(channels, 20);
  for (int j = 0; j < 300; ++j) {
    listbuilder::AudioTrackSpec track;
    track.channelIndex = static_cast<std::uint32_t>(j * 7 % (channels + 3));
    track.pid = static_cast<std::uint32_t>(0x200 + j);
    track.used = j % 4 != 3;
    list.audioTracks.push_back(track);
  }
  list.area.reset();  // whichever area the stream needs
  return listbuilder::Build(list);
}

}  // namespace editfuzz
