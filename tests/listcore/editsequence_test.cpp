// A long random run of moves, deletes and field writes, checked after every
// step against a plain reference model: a vector of channel records, and for
// each audio-track entry the channel it belongs to. The reference knows the
// rules only as the dialogs and grids state them, byte by byte.
#include <gtest/gtest.h>

#include <ostream>

#include <algorithm>
#include <functional>
#include <random>
#include <set>

#include "listcore/bytes.h"
#include "listcore/channeldeletes.h"
#include "listcore/channelmoves.h"
#include "listcore/fieldedits.h"

namespace listcore {
namespace {

using Record = std::array<std::uint8_t, TChannelRec::Size>;
using TrackBytes = std::array<std::uint8_t, TAudioTrackRec::Size>;

// An entry's channel index lives in bits 1-12 of its first two bytes.
void PutIndex(TrackBytes& e, std::uint32_t index) {
  // Keeps bit 0 of the first byte and the top three bits of the second; the index's low seven bits
  // fill bits 1-7 of the first byte and the rest the low five of the second. Index 300 gives 0x58
  // plus bit 0, and 2 in the second byte, which IndexOf reads back as (0x258 >> 1) & 0xFFF = 300.
  e[0] = static_cast<std::uint8_t>((e[0] & 0x01) | ((index & 0x7F) << 1));
  e[1] = static_cast<std::uint8_t>((e[1] & 0xE0) | (index >> 7));
}
std::uint32_t IndexOf(const TrackBytes& e) { return ((e[1] << 8 | e[0]) >> 1) & 0xFFF; }

// Holds the expected list as channels in table order, each with an id from its load position, and
// entries by owner id rather than by index; ExpectMatches turns each owner back into its current
// position, so moves and deletes here only reorder or drop channels.
class Reference {
 public:
  // An entry whose index is past the loaded count gets no owner and is expected to keep every
  // byte.
  explicit Reference(const ListModel& model) {
    for (std::size_t i = 0; i < model.ChannelCount; ++i)
      channels_.push_back({static_cast<int>(i), model.ChannelSlots[i].ToRecord().bytes});
    for (const TAudioTrackRec& track : model.AudioTracks) {
      const std::uint32_t index = IndexOf(track.bytes);
      tracks_.push_back({track.bytes, index < channels_.size() ? static_cast<int>(index) : kNoOwner});
    }
    favourites_ = model.FavouriteNames;
    // Only byte 3 of each satellite record is tracked, the byte the switch write sets.
    for (std::size_t n = 0; n < model.Satellites.size(); ++n) switches_[n] = model.Satellites[n].bytes[3];
  }

  std::uint32_t Count() const { return static_cast<std::uint32_t>(channels_.size()); }
  bool IsSlot(std::uint32_t slot) const { return slot >= 1 && slot <= Count(); }

  // Removing first and then inserting at to - 1 of the shorter vector puts the channel at slot
  // `to`: moving 9 to 3 of 10 leaves old slots 3-8 at 4-9.
  bool Move(std::uint32_t from, std::uint32_t to) {
    if (!IsSlot(from) || !IsSlot(to)) return false;
    const Channel moved = channels_[from - 1];
    channels_.erase(channels_.begin() + (from - 1));
    channels_.insert(channels_.begin() + (to - 1), moved);
    return true;
  }

  // The deleted channels' tracks are freed and go to the last channel left
  // (index 0 when none is left).
  bool Delete(const std::vector<std::uint32_t>& slots) {
    // Duplicates and any slot outside the table refuse the whole set before anything changes;
    // channels are collected by id, so every slot refers to the table before the delete.
    const std::set<std::uint32_t> unique(slots.begin(), slots.end());
    if (unique.size() != slots.size()) return false;
    for (std::uint32_t slot : slots)
      if (!IsSlot(slot)) return false;
    std::set<int> gone;
    for (std::uint32_t slot : slots) gone.insert(channels_[slot - 1].id);
    std::erase_if(channels_, [&](const Channel& c) { return gone.contains(c.id); });
    for (Track& track : tracks_) {
      if (track.owner == kNoOwner || !gone.contains(track.owner)) continue;
      // Clearing bit 0 frees the entry; with no channel left its index becomes 0 and it stops
      // following any owner.
      track.bytes[0] &= 0xFE;
      if (channels_.empty()) {
        PutIndex(track.bytes, 0);
        track.owner = kNoOwner;
      } else {
        track.owner = channels_.back().id;
      }
    }
    return true;
  }

  // Writes `rule` into the record of `slot` when the slot names a channel
  // and `value` is at most `max`.
  bool Write(std::uint32_t slot, std::uint32_t value, std::uint32_t max,
             const std::function<void(Record&, std::uint32_t)>& rule) {
    if (!IsSlot(slot) || value > max) return false;
    rule(channels_[slot - 1].record, value);
    return true;
  }

  // Finds the n-th used entry of the channel, counting from 1 in table order, and refuses when
  // there are fewer. The 13-bit PID puts its top six bits in byte 3 and its low seven in bits 1-7
  // of byte 2, keeping bit 0: 8191 gives 63 and 0xFE.
  bool WriteExtraTrackPid(std::uint32_t slot, std::uint32_t n, std::uint32_t pid) {
    if (!IsSlot(slot) || pid > 8191 || n < 1) return false;
    const int owner = channels_[slot - 1].id;
    std::uint32_t seen = 0;
    for (Track& track : tracks_) {
      // Short-circuiting means seen only counts entries that are both the channel's and used.
      if (track.owner != owner || (track.bytes[0] & 1) == 0 || ++seen != n) continue;
      track.bytes[3] = static_cast<std::uint8_t>(pid >> 7);
      track.bytes[2] = static_cast<std::uint8_t>(((pid & 127) << 1) | (track.bytes[2] & 1));
      return true;
    }
    return false;
  }

  // Groups run 1-16; the 16-byte name is cut to 16 characters or padded with zeros.
  bool WriteFavouriteName(std::uint32_t group, const std::string& name) {
    if (group < 1 || group > 16) return false;
    for (std::size_t i = 0; i < 16; ++i)
      favourites_[group - 1][i] = i < name.size() ? static_cast<std::uint8_t>(name[i]) : 0;
    return true;
  }

  // Satellites run 1-60 and inputs 0-7; the byte holds the twelveVolt flag in bit 5 plus the
  // input, so the flag with input 3 gives 0x23.
  bool WriteSwitch(std::uint32_t satellite, bool twelveVolt, std::uint32_t input) {
    if (satellite < 1 || satellite > 60 || input > 7) return false;
    switches_[satellite - 1] = static_cast<std::uint8_t>(((twelveVolt ? 1 : 0) << 5) + input);
    return true;
  }

  // Asserts the count in the model and in the image, each slot's record and number, each entry's
  // bytes with owned ones re-indexed to their owner's slot, the favourite names and the switch
  // bytes.
  void ExpectMatches(const ListModel& model) const {
    ASSERT_EQ(model.ChannelCount, Count());
    ASSERT_EQ(ReadU16(model.ImageStream, TListImage::ChannelCountOffset), Count());
    // Maps each id to its channel's current index; ids come from load positions, so they stay
    // below the table's capacity.
    std::vector<std::uint32_t> position(kMaxId, 0);
    for (std::size_t i = 0; i < channels_.size(); ++i) {
      position[static_cast<std::size_t>(channels_[i].id)] = static_cast<std::uint32_t>(i);
      ASSERT_EQ(model.ChannelSlots[i].ToRecord().bytes, channels_[i].record) << "slot " << i + 1;
      ASSERT_EQ(model.ChannelSlots[i].SlotNumber(), i + 1) << "slot " << i + 1;
    }
    for (std::size_t j = 0; j < tracks_.size(); ++j) {
      TrackBytes expected = tracks_[j].bytes;
      // Only owned entries get their index rewritten; the rest must match byte for byte.
      if (tracks_[j].owner != kNoOwner) PutIndex(expected, position[static_cast<std::size_t>(tracks_[j].owner)]);
      ASSERT_EQ(model.AudioTracks[j].bytes, expected) << "entry " << j;
    }
    ASSERT_EQ(model.FavouriteNames, favourites_);
    for (std::size_t n = 0; n < switches_.size(); ++n) ASSERT_EQ(model.Satellites[n].bytes[3], switches_[n]) << n;
  }

 private:
  static constexpr int kNoOwner = -1;
  static constexpr std::size_t kMaxId = TListImage::ChannelCapacity;
  struct Channel {
    int id;
    Record record;
  };
  struct Track {
    TrackBytes bytes;
    int owner;  // a channel's id, or kNoOwner: the entry keeps its bytes
  };
  std::vector<Channel> channels_;
  std::vector<Track> tracks_;
  std::array<FavouriteName, 16> favourites_{};
  std::array<std::uint8_t, 60> switches_{};
};

// A channel field as the channel dialog writes it: the model's edit, the
// largest value it takes (all: it takes the bits it needs), and the rule
// byte by byte.
struct FieldWrite {
  const char* name;
  // Given the model, the 1-based slot and the value, returns whether the edit took.
  bool (*edit)(ListModel&, std::uint32_t, std::uint32_t);
  std::uint32_t max;
  std::function<void(Record&, std::uint32_t)> rule;
};

// Built once on first use. Track selection takes bits 2-7 of byte 15 from v * 4, leaving the audio
// PID's two bits; lock and skip are bits 6 and 7 of byte 0.
const std::vector<FieldWrite>& FieldWrites() {
  static const std::vector<FieldWrite> writes = {
      {"favourites", SetChannelFavourites, 0xFFFF,
       [](Record& r, std::uint32_t v) { r[16] = v & 0xFF, r[17] = v >> 8; }},
      {"audio PID", SetChannelAudioPid, 8191,
       [](Record& r, std::uint32_t v) {
         // The 13-bit audio PID is spread over three bytes: top two bits into bits 0-1 of byte 15,
         // bits 3-10 into byte 14, low three bits into bits 5-7 of byte 13, whose low five bits
         // hold the video PID. 8191 gives 3, 0xFF and 0xE0 there.
         r[15] = (r[15] & 0xFC) | (v >> 11), r[14] = (v >> 3) & 0xFF, r[13] = (r[13] & 0x1F) | ((v & 7) << 5);
       }},
      {"video PID", SetChannelVideoPid, 8191,
       [](Record& r, std::uint32_t v) { r[13] = (r[13] & 0xE0) | ((v >> 8) & 31), r[12] = v & 0xFF; }},
      {"PCR PID", SetChannelPcrPid, 8191,
       [](Record& r, std::uint32_t v) { r[9] = (r[9] & 0xE0) | ((v >> 8) & 31), r[8] = v & 0xFF; }},
      {"teletext PID", SetChannelTeletextPid, 8191,
       [](Record& r, std::uint32_t v) {
         // The teletext PID writes all of byte 11 from its top two bits, bits 3-10 into byte 10
         // and its low three bits into bits 5-7 of byte 9, above the PCR PID's low five bits.
         r[11] = v >> 11, r[10] = (v >> 3) & 0xFF, r[9] = (r[9] & 0x1F) | ((v & 7) << 5);
       }},
      {"PMT PID", SetChannelPmtPid, 8191, [](Record& r, std::uint32_t v) { r[19] = (v >> 8) & 31, r[18] = v & 0xFF; }},
      {"service ID", SetChannelServiceId, 65535, [](Record& r, std::uint32_t v) { r[7] = v >> 8, r[6] = v & 0xFF; }},
      {"track selection", SetChannelTrackSelection, 0xFFFFFFFF,
       [](Record& r, std::uint32_t v) { r[15] = (r[15] & 3) | ((v * 4) & 0xFF); }},
      {"lock and skip",
       [](ListModel& m, std::uint32_t s, std::uint32_t v) { return SetChannelLockAndSkip(m, s, v & 1, v & 2); },
       0xFFFFFFFF, [](Record& r, std::uint32_t v) { r[0] = (r[0] & 0x3F) | ((v & 1) << 6) | ((v & 2) << 6); }},
  };
  return writes;
}

struct SequenceCase {
  const char* name;
  int channels;
  int steps;
  std::uint32_t seed;
};
void PrintTo(const SequenceCase& c, std::ostream* out) { *out << c.name; }

// The generator is seeded from the case, so a failing run repeats with the same steps.
class EditSequence : public ::testing::TestWithParam<SequenceCase> {
 protected:
  std::mt19937 random{GetParam().seed};

  // Inclusive at both ends.
  std::uint32_t Uniform(std::uint32_t low, std::uint32_t high) {
    return std::uniform_int_distribution<std::uint32_t>(low, high)(random);
  }
  bool Chance(int percent) { return Uniform(1, 100) <= static_cast<std::uint32_t>(percent); }
  // A random length up to maxLength, any byte value, zero included.
  std::string Bytes(std::size_t maxLength) {
    std::string text(Uniform(0, static_cast<std::uint32_t>(maxLength)), '\0');
    for (char& c : text) c = static_cast<char>(Uniform(0, 255));
    return text;
  }

  // A slot of the table, now and then one outside it.
  std::uint32_t Slot(std::uint32_t count) {
    // About 4 picks in 100, and every pick on an empty table, fall outside: half the time slot 0,
    // otherwise one to three past the count.
    if (count == 0 || Chance(4)) return Chance(50) ? 0 : count + Uniform(1, 3);
    return Uniform(1, count);
  }

  // A list of `channels` random records, each audio-track entry referring to
  // one of them or, now and then, to an index past the table.
  ListModel RandomModel(int channels) {
    ListModel model;
    // A zeroed image of full size with the count written in, so the count checks read a real
    // value.
    model.ImageStream.assign(TListImage::Size, 0);
    model.ChannelCount = static_cast<std::uint16_t>(channels);
    WriteU16(model.ImageStream, TListImage::ChannelCountOffset, model.ChannelCount);
    for (int i = 0; i < channels; ++i) {
      TChannelRec record;
      for (std::uint8_t& b : record.bytes) b = static_cast<std::uint8_t>(Uniform(0, 255));
      model.ChannelSlots[static_cast<std::size_t>(i)] =
          TChannelSlot::FromRecord(record, static_cast<std::uint16_t>(i + 1));
    }
    for (TAudioTrackRec& track : model.AudioTracks) {
      for (std::uint8_t& b : track.bytes) b = static_cast<std::uint8_t>(Uniform(0, 255));
      // About one entry in ten, and every entry of an empty table, gets an index from the count up
      // to 0xFFF and so refers to no channel.
      const bool inTable = channels > 0 && !Chance(10);
      track.SetChannelIndex(inTable ? Uniform(0, static_cast<std::uint32_t>(channels - 1))
                                    : Uniform(static_cast<std::uint32_t>(channels), 0xFFF));
    }
    for (FavouriteName& name : model.FavouriteNames)
      for (std::uint8_t& b : name) b = static_cast<std::uint8_t>(Uniform(0, 255));
    for (TSatelliteRec& satellite : model.Satellites)
      for (std::uint8_t& b : satellite.bytes) b = static_cast<std::uint8_t>(Uniform(0, 255));
    return model;
  }
};

TEST_P(EditSequence, EveryStepLeavesTheModelTheReferenceHolds) {
  ListModel model = RandomModel(GetParam().channels);
  Reference reference(model);
  for (int step = 0; step < GetParam().steps; ++step) {
    // The count is taken before each step, so slots are drawn against the table as it stands.
    const std::uint32_t count = reference.Count();
    const std::uint32_t kind = Uniform(0, 99);
    std::string what;
    bool done = false, expected = false;
    // Of 100, 30 pick a move, 15 a single delete, 5 a set delete, 35 a field write, 5 a name, 5 an
    // extra track's PID, 3 a group name and 2 a switch.
    if (kind < 30) {
      const std::uint32_t from = Slot(count), to = Slot(count);
      what = "move " + std::to_string(from) + " to " + std::to_string(to);
      done = MoveChannel(model, from, to);
      expected = reference.Move(from, to);
    } else if (kind < 45) {
      const std::uint32_t slot = Slot(count);
      what = "delete " + std::to_string(slot);
      done = DeleteChannel(model, slot);
      expected = reference.Delete({slot});
    } else if (kind < 50) {
      std::vector<std::uint32_t> slots;
      const std::uint32_t size = Uniform(1, 40);
      for (std::uint32_t i = 0; i < size; ++i) slots.push_back(Slot(count));
      // Otherwise the raw draw stays, which may hold duplicates or slots outside the table, and
      // then both sides must refuse it.
      if (!Chance(10)) {  // mostly a set the table has
        std::sort(slots.begin(), slots.end());
        slots.erase(std::unique(slots.begin(), slots.end()), slots.end());
        std::erase_if(slots, [&](std::uint32_t s) { return s < 1 || s > count; });
      }
      what = "delete " + std::to_string(slots.size()) + " channels";
      done = DeleteChannels(model, slots);
      expected = reference.Delete(slots);
    } else if (kind < 85) {
      const FieldWrite& write = FieldWrites()[Uniform(0, static_cast<std::uint32_t>(FieldWrites().size() - 1))];
      const std::uint32_t slot = Slot(count);
      // Fields taking any value get small values or all ones; bounded fields get values up to
      // about 2% past their largest, so some writes are refused: 8191 allows draws up to 8355.
      const std::uint32_t value = write.max == 0xFFFFFFFF ? (Chance(10) ? 0xFFFFFFFF : Uniform(0, 70))
                                                          : Uniform(0, write.max + write.max / 50 + 1);
      what = std::string(write.name) + " " + std::to_string(value) + " of " + std::to_string(slot);
      done = write.edit(model, slot, value);
      expected = reference.Write(slot, value, write.max, write.rule);
    } else if (kind < 90) {
      const std::uint32_t slot = Slot(count);
      // Up to 17 bytes, more than the 15 the rule keeps.
      const std::string name = Bytes(17);
      what = "name of " + std::to_string(slot);
      done = SetChannelName(model, slot, name);
      // Value and max are both 0, so only the slot decides; the rule writes the first 15 bytes
      // into bytes 20-34, padding with zeros.
      expected = reference.Write(slot, 0, 0, [&](Record& r, std::uint32_t) {
        for (std::size_t i = 0; i < 15; ++i) r[20 + i] = i < name.size() ? static_cast<std::uint8_t>(name[i]) : 0;
        // A name of 15 characters ends in the field's last byte.
        if (std::all_of(r.begin() + 20, r.begin() + 35, [](std::uint8_t b) { return b != 0; })) r[35] = 0;
      });
    } else if (kind < 95) {
      // Track 0 and PIDs above 8191 are drawn too, and both must be refused.
      const std::uint32_t slot = Slot(count), track = Uniform(0, 4), pid = Uniform(0, 8300);
      what = "PID of extra track " + std::to_string(track) + " of " + std::to_string(slot);
      done = SetExtraTrackPid(model, slot, track, pid);
      expected = reference.WriteExtraTrackPid(slot, track, pid);
    } else if (kind < 98) {
      // Group 0 and 17 lie just outside the range, as do satellites 0 and 61 and input 8 below, so
      // refusals get tested.
      const std::uint32_t group = Uniform(0, 17);
      const std::string name = Bytes(17);
      what = "name of group " + std::to_string(group);
      done = SetFavouriteName(model, group, name);
      expected = reference.WriteFavouriteName(group, name);
    } else {
      const std::uint32_t satellite = Uniform(0, 61), input = Uniform(0, 8);
      const bool twelveVolt = Chance(50);
      what = "switch of satellite " + std::to_string(satellite);
      done = SetSatelliteSwitch(model, satellite, twelveVolt, static_cast<std::uint8_t>(input));
      expected = reference.WriteSwitch(satellite, twelveVolt, input);
    }
    // Names this step in every failure below.
    SCOPED_TRACE(::testing::Message() << "step " << step << ": " << what);
    ASSERT_EQ(done, expected);
    reference.ExpectMatches(model);
    // ExpectMatches asserts inside a helper, which only leaves the helper, so the run stops here
    // after the first fatal failure.
    if (HasFatalFailure()) return;
  }
}

INSTANTIATE_TEST_SUITE_P(Lists, EditSequence,
                         ::testing::Values(SequenceCase{"FourThousandChannels", 4000, 400, 32},
                                           SequenceCase{"OneChannel", 1, 200, 7}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace listcore
