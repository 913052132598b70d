/*
 * Carries out single-field edits of a ListModel. Channel edits go through EditChannel, which looks
 * up the 1-based slot with IsChannelSlot and runs a write lambda only when the slot names a
 * channel. Numeric fields first pass WriteChannelField's upper bound, so a refused value writes
 * nothing. Favourite names, satellite switches and extra-track PIDs check their own indexes before
 * writing.
 */
#include "listcore/fieldedits.h"

#include "listcore/channelmoves.h"
#include "listcore/extratracks.h"

namespace listcore {
namespace {

constexpr std::uint32_t kMaxPid = TChannelSlot::MaxPid;
// Sixteen bits, one per favourite group, so a mask of 0x10000 is refused.
constexpr std::uint32_t kMaxFavouriteMask = 0xFFFF;

// The channel of `slot`, or null when the slot names none.
TChannelSlot* ChannelIn(ListModel& model, std::uint32_t slot) {
  // Slot 1 is ChannelSlots[0]. The index is formed only after IsChannelSlot accepts the slot.
  return IsChannelSlot(model, slot) ? &model.ChannelSlots[slot - 1] : nullptr;
}

// Applies `write` to the channel of `slot`; false, and nothing written, when
// the slot names none.
template <class Write>
bool EditChannel(ListModel& model, std::uint32_t slot, Write write) {
  TChannelSlot* channel = ChannelIn(model, slot);
  if (!channel) return false;
  write(*channel);
  return true;
}

// Writes `value` into the channel's field with `setter`; refused when the
// value is above `max` as well.
bool WriteChannelField(ListModel& model, std::uint32_t slot, void (TChannelSlot::*setter)(std::uint32_t),
                       std::uint32_t value, std::uint32_t max) {
  // The bound is checked before the slot. A value over max is refused even for a slot with no
  // channel, and either refusal writes nothing.
  if (value > max) return false;
  // setter is a member-function pointer. For example, SetChannelAudioPid passes
  // &TChannelSlot::SetAudioPid with kMaxPid.
  return EditChannel(model, slot, [&](TChannelSlot& channel) { (channel.*setter)(value); });
}

}  // namespace

bool SetChannelName(ListModel& model, std::uint32_t slot, std::string_view name) {
  return EditChannel(model, slot, [&](TChannelSlot& channel) { channel.SetName(name); });
}

bool RestoreChannelName(ListModel& model, std::uint32_t slot, const TChannelSlot& earlier) {
  return EditChannel(model, slot, [&](TChannelSlot& channel) { channel.SetNameFieldOf(earlier); });
}

bool SetChannelFavourites(ListModel& model, std::uint32_t slot, std::uint32_t mask) {
  return WriteChannelField(model, slot, &TChannelSlot::SetFavouriteMask, mask, kMaxFavouriteMask);
}

bool SetChannelAudioPid(ListModel& model, std::uint32_t slot, std::uint32_t pid) {
  return WriteChannelField(model, slot, &TChannelSlot::SetAudioPid, pid, kMaxPid);
}

bool SetExtraTrackPid(ListModel& model, std::uint32_t slot, std::uint32_t track, std::uint32_t pid) {
  // ExtraTrackOf does not ask whether the slot names a channel, so that is checked here, together
  // with the PID bound.
  if (!IsChannelSlot(model, slot) || pid > kMaxPid) return false;
  const std::optional<std::size_t> entry = ExtraTrackOf(model, slot, track);
  if (!entry) return false;
  // The PID goes into the audio-track table entry, not into the channel record.
  model.AudioTracks[*entry].SetAudioPid(pid);
  return true;
}

bool SetChannelVideoPid(ListModel& model, std::uint32_t slot, std::uint32_t pid) {
  return WriteChannelField(model, slot, &TChannelSlot::SetVideoPid, pid, kMaxPid);
}

bool SetChannelPcrPid(ListModel& model, std::uint32_t slot, std::uint32_t pid) {
  return WriteChannelField(model, slot, &TChannelSlot::SetPcrPid, pid, kMaxPid);
}

bool SetChannelTeletextPid(ListModel& model, std::uint32_t slot, std::uint32_t pid) {
  return WriteChannelField(model, slot, &TChannelSlot::SetTeletextPidClearingAbove, pid, kMaxPid);
}

bool SetChannelPmtPid(ListModel& model, std::uint32_t slot, std::uint32_t pid) {
  return WriteChannelField(model, slot, &TChannelSlot::SetPmtPidClearingAbove, pid, kMaxPid);
}

bool SetChannelServiceId(ListModel& model, std::uint32_t slot, std::uint32_t serviceId) {
  return WriteChannelField(model, slot, &TChannelSlot::SetServiceId, serviceId, TChannelSlot::MaxServiceId);
}

bool SetChannelTrackSelection(ListModel& model, std::uint32_t slot, std::uint32_t track) {
  // No bound is checked here; the value goes to SetAudioTrackSelection as given.
  return EditChannel(model, slot, [&](TChannelSlot& channel) { channel.SetAudioTrackSelection(track); });
}

bool SetChannelLockAndSkip(ListModel& model, std::uint32_t slot, bool locked, bool skipped) {
  return EditChannel(model, slot, [&](TChannelSlot& channel) {
    // Both flags are combined in one local byte so that a single SetFlags writes them. Bits other
    // than the two flags come from Flags() unchanged.
    const std::uint8_t flags = TChannelSlot::WithFlag(channel.Flags(), TChannelSlot::LockedFlag, locked);
    channel.SetFlags(TChannelSlot::WithFlag(flags, TChannelSlot::SkippedFlag, skipped));
  });
}

bool SetFavouriteName(ListModel& model, std::uint32_t group, std::string_view name) {
  // group is 1-based: 0 and anything past the table's size are refused.
  if (group < 1 || group > model.FavouriteNames.size()) return false;
  FavouriteName& entry = model.FavouriteNames[group - 1];
  // Every byte of the entry is written: name bytes first, then zeros, and a longer name is cut.
  // For a 16-byte entry and "News", bytes 0..3 take the letters and 4..15 become zero.
  for (std::size_t i = 0; i < entry.size(); ++i) entry[i] = i < name.size() ? static_cast<std::uint8_t>(name[i]) : 0;
  return true;
}

bool SetSatelliteSwitch(ListModel& model, std::uint32_t satellite, bool twelveVolt, std::uint8_t input) {
  // The input is checked against MaxSwitchInput before anything is written.
  if (satellite < 1 || satellite > model.Satellites.size() || input > TSatelliteRec::MaxSwitchInput) return false;
  model.Satellites[satellite - 1].SetSwitchByte(twelveVolt, input);
  return true;
}

}  // namespace listcore
