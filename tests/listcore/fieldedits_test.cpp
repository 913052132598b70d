// The field edits of the channel, favourite-group and satellite dialogs:
// each writes exactly the bytes the dialog's rule names, and one that is
// refused leaves the model as it was.
#include <gtest/gtest.h>

#include <ostream>

#include <functional>

#include "listcore/fieldedits.h"
#include "tests/listcore/edittesting.h"
#include "tests/listcore/listtesting.h"

namespace listcore {
namespace {

using edittesting::ModelWith;
using edittesting::Track;
using Record = std::array<std::uint8_t, TChannelRec::Size>;

struct ChannelFieldCase {
  const char* name;
  std::function<bool(ListModel&, std::uint32_t slot, std::uint32_t value)> edit;
  std::uint32_t value;
  // The record bytes the edit must leave, from the bytes before it.
  std::function<void(Record& r, std::uint32_t v)> rule;
  // A value the field cannot hold; 0 when every value is taken.
  std::uint32_t refused;
};
void PrintTo(const ChannelFieldCase& c, std::ostream* out) { *out << c.name; }

class ChannelFieldEdit : public ::testing::TestWithParam<ChannelFieldCase> {};

// The lock and skip edit in the cases' form: it takes no value.
template <bool locked, bool skipped>
bool LockAndSkip(ListModel& model, std::uint32_t slot, std::uint32_t) {
  return SetChannelLockAndSkip(model, slot, locked, skipped);
}

TEST_P(ChannelFieldEdit, WritesTheBytesOfItsRuleAndNothingElse) {
  const ChannelFieldCase& c = GetParam();
  // The edited slot number 2 is ChannelSlots[1], because slot numbers count from 1.
  ListModel model = ModelWith(3, {{1}, {0}});
  // The copy serves twice: its record is the starting point for the rule, and the whole model is
  // compared against it at the end.
  const ListModel before = model;

  ASSERT_TRUE(c.edit(model, 2, c.value));

  // The expected bytes start from the record as it was before the edit, so any byte the rule
  // leaves alone must also be left alone by the edit.
  Record expected = before.ChannelSlots[1].ToRecord().bytes;
  c.rule(expected, c.value);
  EXPECT_EQ(model.ChannelSlots[1].ToRecord().bytes, expected);
  // Editing a field must not move the channel to another slot.
  EXPECT_EQ(model.ChannelSlots[1].SlotNumber(), 2);
  // Putting the edited slot back lets ExpectSameModel check that nothing else in the model
  // changed: no other slot, track or table.
  model.ChannelSlots[1] = before.ChannelSlots[1];
  listtesting::ExpectSameModel(model, before);
}

TEST_P(ChannelFieldEdit, ARefusedValueOrAMissingChannelWritesNothing) {
  const ChannelFieldCase& c = GetParam();
  // The model has three slots, so slots 1 to 3 exist and 0 and 4 lie outside.
  ListModel model = ModelWith(3);
  const ListModel before = model;
  // Cases that can take every value carry 0 here and skip the refused-value check.
  if (c.refused != 0) {
    EXPECT_FALSE(c.edit(model, 2, c.refused));
  }
  // Slot 0 and a slot past the count are both refused, the same as a value the field cannot hold.
  EXPECT_FALSE(c.edit(model, 0, c.value));
  EXPECT_FALSE(c.edit(model, 4, c.value));
  listtesting::ExpectSameModel(model, before);
}

// The rules as the channel dialog writes its fields, byte by byte.
INSTANTIATE_TEST_SUITE_P(
    Fields, ChannelFieldEdit,
    ::testing::Values(
        ChannelFieldCase{"Favourites", SetChannelFavourites, 0x8002,
                         [](Record& r, std::uint32_t v) {
                           // Favourites fill the low byte first and then the high byte: 0x8002
                           // gives r[16]=0x02 and r[17]=0x80, and 0x10000 needs a seventeenth bit,
                           // so it is refused.
                           r[16] = v & 0xFF;
                           r[17] = v >> 8;
                         },
                         0x10000},
        // The high bits go into byte 15 beside the track selection, which stays.
        ChannelFieldCase{"OwnAudioPid", SetChannelAudioPid, 8191,
                         [](Record& r, std::uint32_t v) {
                           // The 13-bit PID is split across three bytes: bits 11-12 go into the
                           // low two bits of byte 15, bits 3-10 fill byte 14, and bits 0-2 go into
                           // the top of byte 13. For 8191 that gives 0xFF in byte 14 and all three
                           // kept spots set.
                           r[15] = (r[15] & 0xFC) | (v >> 11);
                           r[14] = (v >> 3) & 0xFF;
                           r[13] = (r[13] & 0x1F) | ((v & 7) << 5);
                         },
                         8192},
        ChannelFieldCase{"VideoPid", SetChannelVideoPid, 1234,
                         [](Record& r, std::uint32_t v) {
                           // Byte 13 holds the top five bits of the video PID under the audio
                           // PID's three bits, which stay. 1234 is 0x4D2, giving 0x04 in the low
                           // bits of byte 13 and 0xD2 in byte 12.
                           r[13] = (r[13] & 0xE0) | ((v >> 8) & 31);
                           r[12] = v & 0xFF;
                         },
                         8192},
        // Bits 5-7 of byte 9 are the teletext PID's and stay.
        ChannelFieldCase{"PcrPid", SetChannelPcrPid, 4095,
                         [](Record& r, std::uint32_t v) {
                           // This uses the video PID's layout on bytes 8-9: 4095 is 0xFFF, giving
                           // 0x0F in byte 9's low bits and 0xFF in byte 8.
                           r[9] = (r[9] & 0xE0) | ((v >> 8) & 31);
                           r[8] = v & 0xFF;
                         },
                         8192},
        ChannelFieldCase{"TeletextPid", SetChannelTeletextPid, 5555,
                         [](Record& r, std::uint32_t v) {
                           // Byte 11 is written whole with bits 11 and up. For 5555 this gives
                           // r[11]=2, r[10]=0xB6, and 3<<5 in byte 9's top bits. 9999 is past 13
                           // bits and is refused.
                           r[11] = v >> 11;
                           r[10] = (v >> 3) & 0xFF;
                           r[9] = (r[9] & 0x1F) | ((v & 7) << 5);
                         },
                         9999},
        ChannelFieldCase{"PmtPid", SetChannelPmtPid, 100,
                         [](Record& r, std::uint32_t v) {
                           // Byte 19 is written whole, so its top three bits are cleared. 100
                           // gives r[19]=0 and r[18]=100.
                           r[19] = (v >> 8) & 31;
                           r[18] = v & 0xFF;
                         },
                         8192},
        ChannelFieldCase{"ServiceId", SetChannelServiceId, 65535,
                         [](Record& r, std::uint32_t v) {
                           // 65535 fills both bytes with 0xFF, and 65536 needs a seventeenth bit,
                           // so it is refused.
                           r[7] = v >> 8;
                           r[6] = v & 0xFF;
                         },
                         65536},
        ChannelFieldCase{"TrackSelection", SetChannelTrackSelection, 2,
                         [](Record& r, std::uint32_t v) { r[15] = (r[15] & 3) | ((v * 4) & 0xFF); }, 0},
        // The dialog's combo without a selection gives -1: all six bits set.
        ChannelFieldCase{"TrackSelectionOfNoItem", SetChannelTrackSelection, 0xFFFFFFFF,
                         [](Record& r, std::uint32_t v) { r[15] = (r[15] & 3) | ((v * 4) & 0xFF); }, 0},
        ChannelFieldCase{"Locked", LockAndSkip<true, false>, 0,
                         [](Record& r, std::uint32_t) { r[0] = (r[0] & 0x3F) | 0x40; }, 0},
        ChannelFieldCase{"SkippedAndLocked", LockAndSkip<true, true>, 0,
                         [](Record& r, std::uint32_t) { r[0] |= 0xC0; }, 0},
        ChannelFieldCase{"NeitherLockedNorSkipped", LockAndSkip<false, false>, 0,
                         [](Record& r, std::uint32_t) { r[0] &= 0x3F; }, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// The last byte of the name field is zeroed only where the name needs it to
// end: after 15 characters.
TEST(ChannelNameEdit, TakesFifteenBytesZeroFillsTheRestAndEndsAFullName) {
  // Each case pairs the typed text with the bytes that must land in words 20-34 and the value word
  // 35 must hold afterwards.
  const struct {
    const char* name;
    std::string text;
    std::string stored;
    std::uint16_t lastByte;
  } cases[] = {
      {"short", "Nowy", "Nowy", 0x5A},
      {"empty", "", "", 0x5A},
      {"fourteen", "ABCDEFGHIJKLMN", "ABCDEFGHIJKLMN", 0x5A},
      {"fifteen", "ABCDEFGHIJKLMNO", "ABCDEFGHIJKLMNO", 0},
      {"seventeen", "ABCDEFGHIJKLMNOPQ", "ABCDEFGHIJKLMNO", 0},
      {"fifteen bytes ending early", std::string("ABC\0EFGHIJKLMNO", 15), std::string("ABC\0EFGHIJKLMNO", 15), 0x5A},
      {"code page bytes", "\xAF\xF3\xB3\xE6", "\xAF\xF3\xB3\xE6", 0x5A},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ListModel model = ModelWith(2);
    // 0x5A marks the name field's last word, so the test sees whether the edit zeroed it or left
    // it alone.
    model.ChannelSlots[0].words[35] = 0x5A;
    const TChannelSlot before = model.ChannelSlots[0];
    ASSERT_TRUE(SetChannelName(model, 1, c.text));
    const TChannelSlot& after = model.ChannelSlots[0];
    // Words 20-34 hold the first 15 bytes of the text, and words past the stored text must be
    // zero.
    for (std::size_t i = 0; i < 15; ++i)
      EXPECT_EQ(after.words[20 + i], i < c.stored.size() ? static_cast<std::uint8_t>(c.stored[i]) : 0) << i;
    // Word 35 is cleared only when all 15 stored bytes are non-NUL. The case with a NUL at byte 3
    // keeps 0x5A even though it is 15 bytes long.
    EXPECT_EQ(after.words[35], c.lastByte);
    // These words lie on both sides of the name field and must be left as they were.
    for (std::size_t n : {0u, 19u, 36u, 39u, 40u}) EXPECT_EQ(after.words[n], before.words[n]) << n;
  }
  ListModel model = ModelWith(2);
  const ListModel before = model;
  // Slot 3 is past the two slots, so the edit is refused.
  EXPECT_FALSE(SetChannelName(model, 3, "X"));
  listtesting::ExpectSameModel(model, before);
}

TEST(ChannelNameEdit, RestoringTakesBackAllSixteenBytesOfTheNameField) {
  ListModel model = ModelWith(2);
  TChannelSlot earlier = model.ChannelSlots[0];
  for (std::size_t i = 0; i < 16; ++i) earlier.words[20 + i] = static_cast<std::uint16_t>('a' + i);
  earlier.words[22] = 0;  // what follows a NUL comes back too
  // Words 19 and 36 border the field. Marking them in the earlier copy shows that the restore
  // takes words 20-35 only.
  earlier.words[19] = earlier.words[36] = 0x77;
  const ListModel before = model;

  ASSERT_TRUE(RestoreChannelName(model, 1, earlier));
  for (std::size_t n = 20; n <= 35; ++n) EXPECT_EQ(model.ChannelSlots[0].words[n], earlier.words[n]) << n;
  for (std::size_t n = 20; n <= 35; ++n) model.ChannelSlots[0].words[n] = before.ChannelSlots[0].words[n];
  listtesting::ExpectSameModel(model, before);

  EXPECT_FALSE(RestoreChannelName(model, 3, earlier));
  listtesting::ExpectSameModel(model, before);
}

// Slot 2 owns entries 1 and 3; entry 2 is slot 1's, entry 4 an unused one of slot 2.
TEST(ExtraTrackPidEdit, WritesTheReceiversRuleIntoTheChannelsNthUsedTrackOnly) {
  ListModel model = ModelWith(2, {{1}, {0}, {1}, {1, false}});
  // Bit 0 of byte 2 shares the byte with the PID's low bits, and the write must keep it set.
  model.AudioTracks[2].bytes[2] |= 1;
  const ListModel before = model;

  // Track 2 is slot 2's second used entry, which is entry 3 (index 2). Entry 2 is skipped because
  // it belongs to slot 1.
  ASSERT_TRUE(SetExtraTrackPid(model, 2, 2, 8191));
  // The PID is split across two bytes: 8191>>7 = 63 goes in byte 3, and the low seven bits go
  // above bit 0 of byte 2, so (127<<1)|1 = 255.
  EXPECT_EQ(model.AudioTracks[2].bytes[3], 8191 >> 7);
  EXPECT_EQ(model.AudioTracks[2].bytes[2], ((8191 & 127) << 1) | 1);
  EXPECT_EQ(model.AudioTracks[2].AudioPid(), 8191u);
  model.AudioTracks[2] = before.AudioTracks[2];
  listtesting::ExpectSameModel(model, before);

  // A third track would be entry 4, which is unused, so it counts as missing.
  const struct {
    const char* name;
    std::uint32_t slot, track, pid;
  } refused[] = {
      {"a PID beyond 13 bits", 2, 2, 8192}, {"no third track", 2, 3, 100}, {"track 0 is the channel's own", 2, 0, 100},
      {"a slot past the count", 3, 1, 100}, {"slot 0", 0, 1, 100},
  };
  for (const auto& c : refused) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(SetExtraTrackPid(model, c.slot, c.track, c.pid));
    listtesting::ExpectSameModel(model, before);
  }
}

// Unlike a channel name, a group name takes all 16 bytes with no ending zero: seventeen letters
// keep sixteen.
TEST(FavouriteNameEdit, FillsTheGroupsSixteenBytesAndRefusesAGroupThatIsNot) {
  const struct {
    const char* name;
    std::uint32_t group;
    std::string text;
    std::string stored;
  } cases[] = {
      {"short", 1, "Sport", "Sport"},
      {"empty", 2, "", ""},
      {"fifteen", 16, "ABCDEFGHIJKLMNO", "ABCDEFGHIJKLMNO"},
      {"seventeen", 16, "ABCDEFGHIJKLMNOPQ", "ABCDEFGHIJKLMNOP"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ListModel model = ModelWith(1);
    // Filling every name with 0x77 makes the zero fill after a short text visible.
    for (auto& name : model.FavouriteNames) name.fill(0x77);
    const ListModel before = model;
    ASSERT_TRUE(SetFavouriteName(model, c.group, c.text));
    for (std::size_t i = 0; i < 16; ++i)
      EXPECT_EQ(model.FavouriteNames[c.group - 1][i], i < c.stored.size() ? static_cast<std::uint8_t>(c.stored[i]) : 0);
    model.FavouriteNames[c.group - 1] = before.FavouriteNames[c.group - 1];
    listtesting::ExpectSameModel(model, before);
  }
  ListModel model = ModelWith(1);
  const ListModel before = model;
  EXPECT_FALSE(SetFavouriteName(model, 0, "X"));
  EXPECT_FALSE(SetFavouriteName(model, 17, "X"));
  listtesting::ExpectSameModel(model, before);
}

TEST(SatelliteSwitchEdit, WritesTheWholeSwitchByteOfTheSatellite) {
  const struct {
    bool twelveVolt;
    std::uint8_t input;
    std::uint8_t byte3;
  } cases[] = {{true, 2, 0x22}, {false, 2, 0x02}, {false, 0, 0x00}, {true, 4, 0x24}, {true, 7, 0x27}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.twelveVolt << " " << int(c.input));
    ListModel model = ModelWith(1);
    model.Satellites[3] = DefaultSatellites[0];
    // Byte 3 is preset to 0x62 so that bits the new value lacks, such as 0x40, show whether the
    // whole byte was rewritten.
    model.Satellites[3].bytes[3] = 0x62;
    const ListModel before = model;
    ASSERT_TRUE(SetSatelliteSwitch(model, 4, c.twelveVolt, c.input));
    // The twelve-volt flag sets 0x20, and the input number takes the low bits: true with input 4
    // gives 0x24.
    EXPECT_EQ(model.Satellites[3].bytes[3], c.byte3);
    model.Satellites[3] = before.Satellites[3];
    listtesting::ExpectSameModel(model, before);
  }
  ListModel model = ModelWith(1);
  const ListModel before = model;
  EXPECT_FALSE(SetSatelliteSwitch(model, 0, true, 1));
  // Satellite numbers 0 and 61 are both refused, and input 8 is one past the highest accepted
  // input, 7.
  EXPECT_FALSE(SetSatelliteSwitch(model, 61, true, 1));
  EXPECT_FALSE(SetSatelliteSwitch(model, 1, true, 8));
  listtesting::ExpectSameModel(model, before);
}

}  // namespace
}  // namespace listcore
