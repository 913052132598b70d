#include "listcore/channeldeletes.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "listcore/bytes.h"
#include "listcore/channelmoves.h"

namespace listcore {
namespace {

// Words 0-39 of a slot are the record; word 40, the slot number given at
// load, stays with the slot.
void CopyRecord(const TChannelSlot& from, TChannelSlot& to) {
  std::copy_n(from.words.begin(), TChannelRec::Size, to.words.begin());
}

// The lowered count, in the model and in the image.
void LowerChannelCount(ListModel& model, std::size_t deleted) {
  model.ChannelCount = static_cast<std::uint16_t>(model.ChannelCount - deleted);
  if (model.ImageStream.size() >= TListImage::ChannelCountOffset + 2)
    WriteU16(model.ImageStream, TListImage::ChannelCountOffset, model.ChannelCount);
}

// DeleteChannel of a slot known to name a channel.
void DeleteTableChannel(ListModel& model, std::uint32_t slot) {
  const std::uint16_t count = model.ChannelCount;

  // The channel moves next to the end, renumbering the tracks of the
  // channels it passes; with one channel left it stays in slot 1. Both
  // slots are in the table, so the move takes place.
  const std::uint32_t target = std::max<std::uint32_t>(count - 1u, 1u);
  static_cast<void>(MoveChannel(model, slot, target));

  // The channels after it move up one slot, dropping it. Their audio tracks
  // follow them, and the deleted channel's tracks are freed: left in use they
  // would belong to whichever channel takes the index.
  for (std::uint32_t next = target + 1; next <= count; ++next)
    CopyRecord(model.ChannelSlots[next - 1], model.ChannelSlots[next - 2]);
  for (TAudioTrackRec& track : model.AudioTracks) {
    const std::uint32_t index = track.ChannelIndex();
    if (index == target - 1) track.Free();
    else if (index >= target && index <= count - 1u) track.SetChannelIndex(index - 1);
  }

  LowerChannelCount(model, 1);
}

// The slots `descending` (distinct channel slots, the last first) deleted
// from the table at once, leaving what deleting them one after another
// leaves: the kept channels close up in their order, and each slot the
// count gives up keeps the record the delete that gave it up left there.
// That delete ran on the table as the deletes before it (all of higher
// slots) had left it: when it took the table's last channel, the slot keeps
// the channel before that one (the only channel keeps itself); otherwise the
// last channel moved down one slot and its old place keeps a copy of it.
void CloseUpTable(ListModel& model, const std::vector<std::uint32_t>& descending) {
  std::vector<TChannelSlot>& table = model.ChannelSlots;
  const std::uint32_t count = model.ChannelCount;
  const std::uint32_t lowest = descending.back();
  // The records from the one before the lowest deleted slot up, as they
  // stood; the slots below that are left as they are.
  const std::uint32_t from = std::max<std::uint32_t>(lowest - 1, 1);
  const std::vector<TChannelSlot> stood(table.begin() + (from - 1), table.begin() + count);
  const auto recordOf = [&](std::uint32_t slot) -> const TChannelSlot& { return stood[slot - from]; };

  // The slots given up, from the top one down.
  std::uint32_t last = count;  // the last channel left in the table at each turn
  for (std::size_t turn = 0; turn < descending.size(); ++turn) {
    const std::uint32_t slot = descending[turn];
    const std::uint32_t givenUp = count - static_cast<std::uint32_t>(turn);
    if (slot == last) {
      CopyRecord(recordOf(givenUp >= 2 ? slot - 1 : slot), table[givenUp - 1]);
      last = slot - 1;
    } else {
      CopyRecord(recordOf(last), table[givenUp - 1]);
    }
  }

  // The kept channels, closed up from the lowest deleted slot on.
  std::uint32_t to = lowest;
  auto next = descending.rbegin();
  for (std::uint32_t slot = lowest; slot <= count; ++slot) {
    if (next != descending.rend() && *next == slot) {
      ++next;
      continue;
    }
    CopyRecord(recordOf(slot), table[to - 1]);
    ++to;
  }
}

// The audio tracks after the deletes of `descending`: a kept channel's
// tracks follow it to its new slot, a deleted channel's tracks are freed and
// refer to the last slot left (index 0 when none is left), and an entry
// that refers to no channel of the table is left alone.
void RenumberTracks(ListModel& model, const std::vector<std::uint32_t>& descending) {
  const std::uint32_t count = model.ChannelCount;
  const auto left = static_cast<std::uint32_t>(count - descending.size());
  const std::uint32_t lastLeft = left >= 1 ? left - 1 : 0;
  // For each index of the table, how many deleted channels lie at or
  // below it; a deleted index is marked apart.
  std::vector<std::uint32_t> deletedUpTo(count, 0);
  std::vector<bool> deleted(count, false);
  for (std::uint32_t slot : descending) deleted[slot - 1] = true;
  std::uint32_t seen = 0;
  for (std::uint32_t index = 0; index < count; ++index) deletedUpTo[index] = seen += deleted[index];

  for (TAudioTrackRec& track : model.AudioTracks) {
    const std::uint32_t index = track.ChannelIndex();
    if (index >= count) continue;
    if (deleted[index]) {
      track.Free();
      track.SetChannelIndex(lastLeft);
    } else if (deletedUpTo[index] > 0) {
      track.SetChannelIndex(index - deletedUpTo[index]);
    }
  }
}

}  // namespace

bool DeleteChannel(ListModel& model, std::uint32_t slot) {
  if (!IsChannelSlot(model, slot)) return false;
  DeleteTableChannel(model, slot);
  return true;
}

bool DeleteChannels(ListModel& model, std::vector<std::uint32_t> toDelete) {
  std::sort(toDelete.begin(), toDelete.end(), std::greater<>());
  if (std::adjacent_find(toDelete.begin(), toDelete.end()) != toDelete.end()) return false;
  for (std::uint32_t slot : toDelete)
    if (!IsChannelSlot(model, slot)) return false;
  if (toDelete.empty()) return true;
  CloseUpTable(model, toDelete);
  RenumberTracks(model, toDelete);
  LowerChannelCount(model, toDelete.size());
  return true;
}

}  // namespace listcore
