#include "listcore/channelmoves.h"

#include <algorithm>
#include <vector>

namespace listcore {
namespace {

// Words 0-39 of a slot are the record; word 40, the slot number given at
// load, is no part of a move.
void CopyRecord(const TChannelSlot& from, TChannelSlot& to) {
  std::copy_n(from.words.begin(), TChannelRec::Size, to.words.begin());
}

// The channel references of the audio-track table during one move. Each
// entry is renumbered at most once: an entry already given its channel's
// new index is never compared again, so it cannot be taken for another
// channel that the move shifts onto that index.
class TrackReferences {
 public:
  explicit TrackReferences(const std::vector<TAudioTrackRec>& tracks) {
    index_.reserve(tracks.size());
    for (const TAudioTrackRec& track : tracks) index_.push_back(track.ChannelIndex());
    renumbered_.assign(tracks.size(), false);
  }

  // Every entry referring to an index in first..last refers to index + delta.
  void Renumber(std::int64_t first, std::int64_t last, std::int64_t delta) {
    for (std::size_t i = 0; i < index_.size(); ++i) {
      if (renumbered_[i] || index_[i] < first || index_[i] > last) continue;
      index_[i] = static_cast<std::uint32_t>(index_[i] + delta);
      renumbered_[i] = true;
    }
  }

  // Writes the renumbered references back. The used flag and the other bits
  // that share the reference's bytes stay as they were.
  void WriteBack(std::vector<TAudioTrackRec>& tracks) const {
    for (std::size_t i = 0; i < index_.size(); ++i)
      if (renumbered_[i]) tracks[i].SetChannelIndex(index_[i]);
  }

 private:
  std::vector<std::uint32_t> index_;
  std::vector<bool> renumbered_;
};

}  // namespace

bool IsChannelSlot(const ListModel& model, std::uint32_t slot) {
  return slot >= 1 && slot <= model.ChannelCount && slot <= model.ChannelSlots.size();
}

bool MoveChannel(ListModel& model, std::uint32_t from, std::uint32_t to) {
  if (!IsChannelSlot(model, from) || !IsChannelSlot(model, to)) return false;
  std::vector<TChannelSlot>& table = model.ChannelSlots;
  const auto src = static_cast<std::int64_t>(from), dst = static_cast<std::int64_t>(to);

  // The references as they stand before the move.
  TrackReferences references(model.AudioTracks);

  // The record that moves.
  TChannelSlot moved;
  CopyRecord(table[from - 1], moved);

  // Its tracks follow it to index dst - 1.
  references.Renumber(src - 1, src - 1, dst - src);

  // The channels in between shift one slot, their tracks with them.
  if (src >= dst) {
    for (std::uint32_t slot = from; slot > to; --slot) CopyRecord(table[slot - 2], table[slot - 1]);
    references.Renumber(dst - 1, src - 2, +1);
  } else {
    for (std::uint32_t slot = from; slot < to; ++slot) CopyRecord(table[slot], table[slot - 1]);
    references.Renumber(src, dst - 1, -1);
  }
  CopyRecord(moved, table[to - 1]);

  // Every reference written back at once.
  references.WriteBack(model.AudioTracks);
  return true;
}

}  // namespace listcore
