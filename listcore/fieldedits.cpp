#include "listcore/fieldedits.h"

#include "listcore/channelmoves.h"
#include "listcore/extratracks.h"

namespace listcore {
namespace {

constexpr std::uint32_t kMaxPid = TChannelSlot::MaxPid;
constexpr std::uint32_t kMaxFavouriteMask = 0xFFFF;

// The channel of `slot`, or null when the slot names none.
TChannelSlot* ChannelIn(ListModel& model, std::uint32_t slot) {
  return IsChannelSlot(model, slot) ? &model.ChannelSlots[slot - 1] : nullptr;
}

}  // namespace

bool SetChannelName(ListModel& model, std::uint32_t slot, std::string_view name) {
  TChannelSlot* channel = ChannelIn(model, slot);
  if (!channel) return false;
  channel->SetName(name);
  return true;
}

bool SetChannelFavourites(ListModel& model, std::uint32_t slot, std::uint32_t mask) {
  TChannelSlot* channel = ChannelIn(model, slot);
  if (!channel || mask > kMaxFavouriteMask) return false;
  channel->SetFavouriteMask(mask);
  return true;
}

bool SetChannelAudioPid(ListModel& model, std::uint32_t slot, std::uint32_t pid) {
  TChannelSlot* channel = ChannelIn(model, slot);
  if (!channel || pid > kMaxPid) return false;
  channel->SetAudioPid(pid);
  return true;
}

bool SetExtraTrackPid(ListModel& model, std::uint32_t slot, std::uint32_t track, std::uint32_t pid) {
  if (!IsChannelSlot(model, slot) || pid > kMaxPid) return false;
  const std::optional<std::size_t> entry = ExtraTrackOf(model, slot, track);
  if (!entry) return false;
  model.AudioTracks[*entry].SetAudioPid(pid);
  return true;
}

bool SetChannelVideoPid(ListModel& model, std::uint32_t slot, std::uint32_t pid) {
  TChannelSlot* channel = ChannelIn(model, slot);
  if (!channel || pid > kMaxPid) return false;
  channel->SetVideoPid(pid);
  return true;
}

bool SetChannelPcrPid(ListModel& model, std::uint32_t slot, std::uint32_t pid) {
  TChannelSlot* channel = ChannelIn(model, slot);
  if (!channel || pid > kMaxPid) return false;
  channel->SetPcrPid(pid);
  return true;
}

bool SetChannelTeletextPid(ListModel& model, std::uint32_t slot, std::uint32_t pid) {
  TChannelSlot* channel = ChannelIn(model, slot);
  if (!channel || pid > kMaxPid) return false;
  channel->SetTeletextPidClearingAbove(pid);
  return true;
}

bool SetChannelPmtPid(ListModel& model, std::uint32_t slot, std::uint32_t pid) {
  TChannelSlot* channel = ChannelIn(model, slot);
  if (!channel || pid > kMaxPid) return false;
  channel->SetPmtPidClearingAbove(pid);
  return true;
}

bool SetChannelServiceId(ListModel& model, std::uint32_t slot, std::uint32_t serviceId) {
  TChannelSlot* channel = ChannelIn(model, slot);
  if (!channel || serviceId > TChannelSlot::MaxServiceId) return false;
  channel->SetServiceId(serviceId);
  return true;
}

bool SetChannelTrackSelection(ListModel& model, std::uint32_t slot, std::uint32_t track) {
  TChannelSlot* channel = ChannelIn(model, slot);
  if (!channel) return false;
  channel->SetAudioTrackSelection(track);
  return true;
}

bool SetChannelLockAndSkip(ListModel& model, std::uint32_t slot, bool locked, bool skipped) {
  TChannelSlot* channel = ChannelIn(model, slot);
  if (!channel) return false;
  const std::uint8_t flags = TChannelSlot::WithFlag(channel->Flags(), TChannelSlot::LockedFlag, locked);
  channel->SetFlags(TChannelSlot::WithFlag(flags, TChannelSlot::SkippedFlag, skipped));
  return true;
}

bool SetFavouriteName(ListModel& model, std::uint32_t group, std::string_view name) {
  if (group < 1 || group > model.FavouriteNames.size()) return false;
  FavouriteName& entry = model.FavouriteNames[group - 1];
  for (std::size_t i = 0; i < entry.size(); ++i) entry[i] = i < name.size() ? static_cast<std::uint8_t>(name[i]) : 0;
  return true;
}

bool SetSatelliteSwitch(ListModel& model, std::uint32_t satellite, bool twelveVolt, std::uint8_t input) {
  if (satellite < 1 || satellite > model.Satellites.size() || input > TSatelliteRec::MaxSwitchInput) return false;
  model.Satellites[satellite - 1].SetSwitchByte(twelveVolt, input);
  return true;
}

}  // namespace listcore
