/*
 * Finds a channel's extra audio tracks by one linear pass over the whole audio-track table, so
 * results keep table order.
 */
#include "listcore/extratracks.h"

namespace listcore {
namespace {

bool BelongsTo(const TAudioTrackRec& track, std::uint32_t slot) {
  // Slot 0 matches nothing, and the check keeps slot - 1 from wrapping around. Slot 3 matches
  // ChannelIndex 2.
  return track.IsUsed() && slot >= 1 && track.ChannelIndex() == slot - 1;
}

}  // namespace

std::vector<std::size_t> ExtraTracksOf(const ListModel& model, std::uint32_t slot) {
  std::vector<std::size_t> entries;
  for (std::size_t entry = 0; entry < model.AudioTracks.size(); ++entry)
    if (BelongsTo(model.AudioTracks[entry], slot)) entries.push_back(entry);
  return entries;
}

std::optional<std::size_t> ExtraTrackOf(const ListModel& model, std::uint32_t slot, std::uint32_t n) {
  if (n < 1) return std::nullopt;
  std::uint32_t counted = 0;
  for (std::size_t entry = 0; entry < model.AudioTracks.size(); ++entry)
    if (BelongsTo(model.AudioTracks[entry], slot) && ++counted == n) return entry;
  return std::nullopt;
}

}  // namespace listcore
