// The fields the edit dialogs write: a channel's name, PIDs, service ID,
// favourite groups, audio track and lock and skip flags, an extra audio
// track's PID, a favourite group's name and a satellite's DiSEqC switch.
// Each edit writes its field through the record's accessors and nothing
// else; one that is refused (a slot, group or satellite that does not exist,
// a value the field cannot hold) writes nothing and answers false.
#pragma once

#include <cstdint>
#include <string_view>

#include "listcore/listmodel.h"

namespace listcore {

// The channel in `slot` (1-based, within 1..ChannelCount) takes the first
// 15 bytes of `name` (single-byte list text) as its name, zero after them;
// the name field's last byte is zeroed when the name fills those 15 bytes
// (so that it ends there) and kept otherwise.
[[nodiscard]] bool SetChannelName(ListModel& model, std::uint32_t slot, std::string_view name);
// The channel in `slot` takes the whole name field (all 16 bytes) of
// `earlier`: a name put back as it was, 16th character and all.
[[nodiscard]] bool RestoreChannelName(ListModel& model, std::uint32_t slot, const TChannelSlot& earlier);
// Bit g-1 of `mask` (at most 16 bits) set = member of favourite group g.
[[nodiscard]] bool SetChannelFavourites(ListModel& model, std::uint32_t slot, std::uint32_t mask);
// The channel's own audio PID (at most 8191).
[[nodiscard]] bool SetChannelAudioPid(ListModel& model, std::uint32_t slot, std::uint32_t pid);
// The PID (at most 8191) of extra track `track` (1-based) of the channel;
// refused when the channel has no such track.
[[nodiscard]] bool SetExtraTrackPid(ListModel& model, std::uint32_t slot, std::uint32_t track, std::uint32_t pid);
// The video and PCR PIDs (at most 8191).
[[nodiscard]] bool SetChannelVideoPid(ListModel& model, std::uint32_t slot, std::uint32_t pid);
[[nodiscard]] bool SetChannelPcrPid(ListModel& model, std::uint32_t slot, std::uint32_t pid);
// The teletext and PMT PIDs (at most 8191); the last byte of each is written
// whole, clearing the bits above the PID.
[[nodiscard]] bool SetChannelTeletextPid(ListModel& model, std::uint32_t slot, std::uint32_t pid);
[[nodiscard]] bool SetChannelPmtPid(ListModel& model, std::uint32_t slot, std::uint32_t pid);
// The service ID (at most 65535).
[[nodiscard]] bool SetChannelServiceId(ListModel& model, std::uint32_t slot, std::uint32_t serviceId);
// The selected audio track: 0 = the channel's own, n = its n-th extra
// track; cut to the field's 6 bits, as the channel dialog writes it.
[[nodiscard]] bool SetChannelTrackSelection(ListModel& model, std::uint32_t slot, std::uint32_t track);
// The lock and skip flags; the other bits of the flags byte are kept.
[[nodiscard]] bool SetChannelLockAndSkip(ListModel& model, std::uint32_t slot, bool locked, bool skipped);

// Group `group` (1..16) takes the first 16 bytes of `name` as its name, zero
// after them.
[[nodiscard]] bool SetFavouriteName(ListModel& model, std::uint32_t group, std::string_view name);

// Satellite `satellite` (1..60) takes the DiSEqC switch byte made of the
// 12 V output and `input` (0 none, 1..4 A..D; 5..7 as a list may hold them),
// every other bit of the byte cleared.
[[nodiscard]] bool SetSatelliteSwitch(ListModel& model, std::uint32_t satellite, bool twelveVolt, std::uint8_t input);

}  // namespace listcore
