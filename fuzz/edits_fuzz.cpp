// The list's edits decide what a save writes. Whatever edits a list takes, in
// whatever order and with whatever values, an edit that is refused leaves the
// model as it was, the count in the image follows the table, and the list
// saved and read back is the list the model held.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "fuzz/editlists.h"
#include "listcore/bytes.h"
#include "listcore/channeldeletes.h"
#include "listcore/channelmoves.h"
#include "listcore/fieldedits.h"
#include "listcore/listload.h"
#include "listcore/listsave.h"

namespace {

using listcore::ListModel;

void Require(bool condition) {
  if (!condition) std::abort();
}

// Each edit takes a record of this many of the fuzzer's bytes: the slot, the
// kind of edit and its values.
constexpr std::size_t kEditSize = 24;
// A run makes at most this many edits (the target's MAX_LEN allows them all).
constexpr std::size_t kMostEdits = 64;

// Bytes read in order; zeros once used up.
class Script {
 public:
  explicit Script(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
  std::uint32_t Byte() { return next_ < bytes_.size() ? bytes_[next_++] : 0; }
  std::uint32_t Word() { return Byte() | Byte() << 8; }
  std::uint32_t Long() { return Word() | Word() << 16; }
  std::string Text() {
    std::string text(Byte() % 18, '\0');
    for (char& c : text) c = static_cast<char>(Byte());
    return text;
  }

 private:
  std::span<const std::uint8_t> bytes_;
  std::size_t next_ = 0;
};

// What an edit may change and a save writes. Taken again and again into the
// same storage, so that a run does not spend its time allocating.
struct Tables {
  std::vector<listcore::TChannelSlot> channels;
  std::uint16_t count = 0;
  std::vector<listcore::TAudioTrackRec> tracks;
  std::array<listcore::FavouriteName, 16> favourites{};
  std::array<listcore::TSatelliteRec, 60> satellites{};
  std::uint16_t imageCount = 0;

  void Take(const ListModel& m) {
    channels.assign(m.ChannelSlots.begin(), m.ChannelSlots.end());
    count = m.ChannelCount;
    tracks.assign(m.AudioTracks.begin(), m.AudioTracks.end());
    favourites = m.FavouriteNames;
    satellites = m.Satellites;
    imageCount = listcore::ReadU16(m.ImageStream, listcore::TListImage::ChannelCountOffset);
  }

  // Whether `m` holds these tables, its channel slots word for word.
  bool Held(const ListModel& m) const {
    return std::equal(channels.begin(), channels.end(), m.ChannelSlots.begin(), m.ChannelSlots.end(),
                      [](const auto& x, const auto& y) { return x.words == y.words; }) &&
           HeldBesideChannels(m);
  }

  // The same for every table but the channel slots.
  bool HeldBesideChannels(const ListModel& m) const {
    auto same = [](const auto& a, const auto& b) {
      return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                        [](const auto& x, const auto& y) { return x.bytes == y.bytes; });
    };
    return m.ChannelCount == count && same(tracks, m.AudioTracks) && favourites == m.FavouriteNames &&
           same(satellites, m.Satellites) &&
           listcore::ReadU16(m.ImageStream, listcore::TListImage::ChannelCountOffset) == imageCount;
  }
};

// A slot of the table, or now and then one just outside it.
std::uint32_t SlotOf(Script& script, const ListModel& model) { return script.Word() % (model.ChannelCount + 3u); }

bool ApplyOneEdit(Script script, ListModel& model) {
  const std::uint32_t slot = SlotOf(script, model);
  switch (script.Byte() % 16) {
    case 0: return listcore::MoveChannel(model, slot, SlotOf(script, model));
    case 1: return listcore::DeleteChannel(model, slot);
    case 2: {
      std::vector<std::uint32_t> slots{slot};
      for (std::uint32_t n = script.Byte() % 24; n > 0; --n) slots.push_back(SlotOf(script, model));
      return listcore::DeleteChannels(model, slots);
    }
    case 3: return listcore::SetChannelName(model, slot, script.Text());
    case 4: return listcore::SetChannelFavourites(model, slot, script.Long() % 0x10010);
    case 5: return listcore::SetChannelAudioPid(model, slot, script.Word() % 8300);
    case 6: return listcore::SetExtraTrackPid(model, slot, script.Byte() % 6, script.Word() % 8300);
    case 7: return listcore::SetChannelVideoPid(model, slot, script.Word() % 8300);
    case 8: return listcore::SetChannelPcrPid(model, slot, script.Word() % 8300);
    case 9: return listcore::SetChannelTeletextPid(model, slot, script.Word() % 8300);
    case 10: return listcore::SetChannelPmtPid(model, slot, script.Word() % 8300);
    case 11: return listcore::SetChannelServiceId(model, slot, script.Long() % 0x10010);
    case 12: return listcore::SetChannelTrackSelection(model, slot, script.Long());
    case 13: {
      const std::uint32_t flags = script.Byte();
      return listcore::SetChannelLockAndSkip(model, slot, flags & 1, flags & 2);
    }
    case 14: return listcore::SetFavouriteName(model, script.Byte() % 18, script.Text());
    default: {
      const std::uint32_t satellite = script.Byte() % 62, input = script.Byte();
      return listcore::SetSatelliteSwitch(model, satellite, input & 0x80, static_cast<std::uint8_t>(input % 9));
    }
  }
}

// Each base list once: building a full list takes longer than an edit run.
const listcore::ByteStream& BaseFile(std::size_t which) {
  static std::map<std::size_t, listcore::ByteStream> files;
  const std::size_t key = which % editfuzz::kChannelCounts.size();
  auto found = files.find(key);
  if (found == files.end()) found = files.emplace(key, editfuzz::BuildList(key).file).first;
  return found->second;
}

bool Load(ListModel& model) {
  model.StreamHoldsImage = true;
  return listcore::LoadListImage(model, "").Loaded();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  ListModel model;
  model.ListFileStream = BaseFile(data[0]);
  Require(Load(model));

  static Tables before;
  const std::span<const std::uint8_t> edits(data + 1, size - 1);
  for (std::size_t at = 0; at < edits.size() && at < kMostEdits * kEditSize; at += kEditSize) {
    before.Take(model);
    const bool done = ApplyOneEdit(Script(edits.subspan(at, std::min(kEditSize, edits.size() - at))), model);
    if (!done) Require(before.Held(model));
    Require(model.ChannelCount <= listcore::TListImage::ChannelCapacity);
    Require(listcore::ReadU16(model.ImageStream, listcore::TListImage::ChannelCountOffset) == model.ChannelCount);
  }

  // What the edits left is what the file holds once saved and read back:
  // each channel record, now numbered by its slot, and every other table.
  model.SaveForTransfer = true;
  const listcore::SaveResult saved = listcore::SaveListImage(model, "");
  Require(saved.status == listcore::SaveStatus::Saved || saved.status == listcore::SaveStatus::TooLarge);
  if (!saved.Saved()) return 0;
  ListModel reloaded;
  reloaded.ListFileStream = model.ListFileStream;
  Require(Load(reloaded));
  before.Take(model);
  Require(before.HeldBesideChannels(reloaded));
  for (std::size_t i = 0; i < model.ChannelCount; ++i) {
    Require(reloaded.ChannelSlots[i].ToRecord().bytes == model.ChannelSlots[i].ToRecord().bytes);
    Require(reloaded.ChannelSlots[i].SlotNumber() == i + 1);
  }
  return 0;
}
