#include "listcore/channeldeletes.h"

#include <algorithm>
#include <functional>

#include "listcore/bytes.h"
#include "listcore/channelmoves.h"

namespace listcore {
namespace {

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
    std::copy_n(model.ChannelSlots[next - 1].words.begin(), TChannelRec::Size,
                model.ChannelSlots[next - 2].words.begin());
  for (TAudioTrackRec& track : model.AudioTracks) {
    const std::uint32_t index = track.ChannelIndex();
    if (index == target - 1) track.Free();
    else if (index >= target && index <= count - 1u) track.SetChannelIndex(index - 1);
  }

  // The lowered count, in the model and in the image.
  model.ChannelCount = static_cast<std::uint16_t>(count - 1);
  if (model.ImageStream.size() >= TListImage::ChannelCountOffset + 2)
    WriteU16(model.ImageStream, TListImage::ChannelCountOffset, model.ChannelCount);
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
  // The last slot first: each slot still names the channel it named.
  for (std::uint32_t slot : toDelete) DeleteTableChannel(model, slot);
  return true;
}

}  // namespace listcore
