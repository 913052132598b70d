// Moving and deleting channels in the model: the records, the audio tracks
// that follow their channels, the count in the model and in the image, and
// the refusals that leave the model as it was.
#include <gtest/gtest.h>

#include <ostream>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "listcore/bytes.h"
#include "listcore/channeldeletes.h"
#include "listcore/channelmoves.h"
#include "tests/listcore/edittesting.h"
#include "tests/listcore/listtesting.h"

namespace listcore {
namespace {

using edittesting::ModelWith;
using edittesting::Names;
using edittesting::SlotNames;
using edittesting::Track;

// Everything of an entry but its channel reference: the used bit, the bits
// that share the reference's bytes, the PID, the language and the last byte.
std::array<std::uint8_t, TAudioTrackRec::Size> WithoutReference(TAudioTrackRec track) {
  // The entry is taken by value, so zeroing its reference only changes the copy; comparing the
  // returned bytes then covers every bit an edit must leave as it was.
  track.SetChannelIndex(0);
  return track.bytes;
}

// After any edit, slot i must still report number i + 1: the number stays with the position, not
// with the channel that moved into it.
void ExpectSlotNumbersStayWithTheirSlots(const ListModel& model) {
  for (std::size_t i = 0; i < model.ChannelCount; ++i) EXPECT_EQ(model.ChannelSlots[i].SlotNumber(), i + 1) << i;
}

// One move: `count` channels, slot `from` moved to slot `to`, and `names` the channel numbers
// expected in slots 1..count afterwards.
struct MoveCase {
  const char* name;
  int count;
  std::uint32_t from, to;
  std::vector<int> names;
  // The channel index each of the first entries refers to, before and after.
  std::vector<std::uint32_t> before, after;
};
// Lets gtest print a case by its name in failure messages.
void PrintTo(const MoveCase& c, std::ostream* out) { *out << c.name; }

class ChannelMoves : public ::testing::TestWithParam<MoveCase> {};

// Entries 1-5 are used; entry 6 is unused and still follows its channel;
// entry 7 refers to no channel of the table and is left alone.
TEST_P(ChannelMoves, TheChannelsBetweenShiftAndEveryTrackFollowsItsChannel) {
  const MoveCase& c = GetParam();
  std::vector<Track> tracks;
  // Entry j refers to index before[j]; the first five are used and any later listed entry is
  // unused.
  for (std::size_t j = 0; j < c.before.size(); ++j) tracks.push_back({c.before[j], j < 5});
  ListModel model = ModelWith(c.count, tracks);
  // Sets the top three bits of each entry's second byte, which share that byte with the
  // reference's upper bits, so a move that rewrote them as zero would show in WithoutReference.
  for (TAudioTrackRec& track : model.AudioTracks) track.bytes[1] |= 0xE0;
  const ListModel before = model;

  // ASSERT stops the test if the move is refused, so the checks below only run on a moved model.
  ASSERT_TRUE(MoveChannel(model, c.from, c.to));

  EXPECT_EQ(SlotNames(model), Names(c.names));
  EXPECT_EQ(model.ChannelCount, before.ChannelCount);
  ExpectSlotNumbersStayWithTheirSlots(model);
  for (std::size_t j = 0; j < model.AudioTracks.size(); ++j) {
    SCOPED_TRACE(j);
    // Entries past the listed ones were left by ModelWith referring to no channel, and a move must
    // keep their index.
    const std::uint32_t expected = j < c.after.size() ? c.after[j] : before.AudioTracks[j].ChannelIndex();
    EXPECT_EQ(model.AudioTracks[j].ChannelIndex(), expected);
    EXPECT_EQ(WithoutReference(model.AudioTracks[j]), WithoutReference(before.AudioTracks[j]));
  }
  // A move keeps the count, so the image must not change at all.
  EXPECT_EQ(model.ImageStream, before.ImageStream);
}

// Down reverses Up: index 2 goes to 8 and indexes 3-8 drop to 2-7, so 8 becomes 7 and 2 becomes 8;
// 9 lies outside the moved range, and 4050 and 4001 lie past every table here, so those stay.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChannelMoves,
    ::testing::Values(
        // Slot 9 to slot 3: indexes 2-7 shift to 3-8, index 8 becomes 2.
        MoveCase{"Up", 10, 9, 3, {1, 2, 9, 3, 4, 5, 6, 7, 8, 10}, {8, 2, 7, 1, 9, 8, 4050}, {2, 3, 8, 1, 9, 2, 4050}},
        MoveCase{"Down", 10, 3, 9, {1, 2, 4, 5, 6, 7, 8, 9, 3, 10}, {8, 2, 7, 1, 9, 2, 4050}, {7, 8, 6, 1, 9, 8, 4050}},
        MoveCase{"FirstToLast", 6, 1, 6, {2, 3, 4, 5, 6, 1}, {0, 1, 5, 3, 4, 0}, {5, 0, 4, 2, 3, 5}},
        MoveCase{"LastToFirst", 6, 6, 1, {6, 1, 2, 3, 4, 5}, {0, 1, 5, 3, 4, 5}, {1, 2, 0, 4, 5, 0}},
        MoveCase{"Neighbours", 6, 3, 4, {1, 2, 4, 3, 5, 6}, {2, 3, 0, 1, 4, 2}, {3, 2, 0, 1, 4, 3}},
        MoveCase{"OntoItself", 4, 3, 3, {1, 2, 3, 4}, {2, 3, 0, 1, 2, 3}, {2, 3, 0, 1, 2, 3}},
        MoveCase{"TheOnlyChannel", 1, 1, 1, {1}, {0, 0, 0, 0, 0, 0, 4001}, {0, 0, 0, 0, 0, 0, 4001}}),
    [](const auto& info) { return std::string(info.param.name); });

// Slot 0, a slot past the count on either side, and any slot of an empty table must be refused
// with the model unchanged.
TEST(ChannelMoves, ASlotOutsideTheTableMovesNothing) {
  const struct {
    int count;
    std::uint32_t from, to;
  } cases[] = {{5, 0, 1}, {5, 1, 0}, {5, 6, 1}, {5, 1, 6}, {0, 1, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.from << " -> " << c.to << " of " << c.count);
    ListModel model = ModelWith(c.count, {{0}, {4}});
    const ListModel before = model;
    EXPECT_FALSE(MoveChannel(model, c.from, c.to));
    listtesting::ExpectSameModel(model, before);
  }
}

struct DeleteCase {
  const char* name;
  int count;
  std::uint32_t slot;
};
void PrintTo(const DeleteCase& c, std::ostream* out) { *out << c.name; }

class ChannelDelete : public ::testing::TestWithParam<DeleteCase> {};

// Track i belongs to channel C(i+1), and the unused entry after them to the
// last channel.
TEST_P(ChannelDelete, DropsTheSlotLowersBothCountsAndFreesTheChannelsTracks) {
  const DeleteCase& c = GetParam();
  std::vector<Track> tracks;
  // Track i belongs to channel C(i+1) at index i; the unused entry after them refers to index
  // count - 1, which is 0 for a single channel.
  for (int i = 0; i < c.count; ++i) tracks.push_back({static_cast<std::uint32_t>(i)});
  tracks.push_back({static_cast<std::uint32_t>(c.count - 1), false});
  ListModel model = ModelWith(c.count, tracks);
  const ListModel before = model;

  ASSERT_TRUE(DeleteChannel(model, c.slot));

  // The expected names are the ones before with the deleted slot taken out; slots are 1-based,
  // hence the - 1.
  std::vector<std::string> kept = SlotNames(before);
  kept.erase(kept.begin() + (c.slot - 1));
  EXPECT_EQ(SlotNames(model), kept);
  EXPECT_EQ(model.ChannelCount, c.count - 1);
  // The lowered count must also reach the image as a 16-bit value at the count's offset.
  EXPECT_EQ(ReadU16(model.ImageStream, TListImage::ChannelCountOffset), c.count - 1);
  ExpectSlotNumbersStayWithTheirSlots(model);
  // The index of the last slot left: deleting one of 20 leaves 19, the last at index 18; deleting
  // the only channel leaves none, and freed entries then refer to index 0.
  const std::uint32_t lastLeft = c.count >= 2 ? static_cast<std::uint32_t>(c.count - 2) : 0;
  for (std::size_t j = 0; j < tracks.size(); ++j) {
    SCOPED_TRACE(j);
    const TAudioTrackRec& track = model.AudioTracks[j];
    // The owner is looked up by the entry's index before the delete; names are unique, so finding
    // it in kept tells whether its channel survived.
    const std::string owner = before.ChannelSlots[tracks[j].channelIndex].Name();
    const auto at = std::find(kept.begin(), kept.end(), owner);
    if (at == kept.end()) {
      EXPECT_FALSE(track.IsUsed());
      EXPECT_EQ(track.ChannelIndex(), lastLeft) << "a freed track refers to the last slot left";
    } else {
      EXPECT_EQ(track.IsUsed(), tracks[j].used);
      // A surviving owner's tracks follow it to its new position: deleting slot 7 of 20 moves C9
      // from index 8 to index 7.
      EXPECT_EQ(track.ChannelIndex(), static_cast<std::uint32_t>(at - kept.begin()));
    }
    // Freeing both copies before comparing takes the used bit out of the comparison too, leaving
    // only bits the delete must not touch.
    TAudioTrackRec expected = before.AudioTracks[j];
    expected.Free();
    TAudioTrackRec actual = track;
    actual.Free();
    EXPECT_EQ(WithoutReference(actual), WithoutReference(expected));
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, ChannelDelete,
                         ::testing::Values(DeleteCase{"Middle", 20, 7}, DeleteCase{"First", 20, 1},
                                           DeleteCase{"Last", 20, 20}, DeleteCase{"LastButOne", 20, 19},
                                           DeleteCase{"SecondOfTwo", 2, 2}, DeleteCase{"FirstOfTwo", 2, 1},
                                           DeleteCase{"TheOnlyChannel", 1, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// 19 is written as 0x13 then 0x00, low byte first. With the image cleared, the delete still lowers
// the model's count from 19 to 18 and writes nothing.
TEST(ChannelDelete, TheCountGoesIntoTheImageLittleEndianAndOnlyWhenThereIsAnImage) {
  ListModel model = ModelWith(20);
  ASSERT_TRUE(DeleteChannel(model, 7));
  EXPECT_EQ(model.ImageStream[TListImage::ChannelCountOffset], 0x13);
  EXPECT_EQ(model.ImageStream[TListImage::ChannelCountOffset + 1], 0x00);

  model.ImageStream.clear();
  ASSERT_TRUE(DeleteChannel(model, 7));
  EXPECT_EQ(model.ChannelCount, 18);
  EXPECT_TRUE(model.ImageStream.empty());
}

// A range is deleted as the grid's removals delete it, one after another.
struct RangeCase {
  const char* name;
  int count;
  std::vector<std::uint32_t> slots;     // in any order
  std::vector<std::uint32_t> oneByOne;  // the same channels, each slot as the table stands at its turn
};
void PrintTo(const RangeCase& c, std::ostream* out) { *out << c.name; }

class ChannelRangeDelete : public ::testing::TestWithParam<RangeCase> {};

TEST_P(ChannelRangeDelete, LeavesTheModelThatDeletingOneAfterAnotherLeaves) {
  const RangeCase& c = GetParam();
  std::vector<Track> tracks;
  // Every third channel's track is unused, so the deletes meet both used and unused entries.
  for (int i = 0; i < c.count; ++i) tracks.push_back({static_cast<std::uint32_t>(i), i % 3 != 0});
  // One entry refers seven indexes past the table and must come out of both runs the same.
  tracks.push_back({static_cast<std::uint32_t>(c.count + 7)});
  ListModel batch = ModelWith(c.count, tracks);
  ListModel oneByOne = batch;

  // The batch takes the slots as given; the other run takes oneByOne, where each number is the
  // slot as the table stands after the deletes before it.
  ASSERT_TRUE(DeleteChannels(batch, c.slots));
  for (std::uint32_t slot : c.oneByOne) ASSERT_TRUE(DeleteChannel(oneByOne, slot));

  EXPECT_EQ(batch.ChannelCount, c.count - static_cast<int>(c.slots.size()));
  EXPECT_EQ(SlotNames(batch), SlotNames(oneByOne));
  EXPECT_TRUE(listtesting::SameRecords(batch.AudioTracks, oneByOne.AudioTracks));
  EXPECT_EQ(batch.ImageStream, oneByOne.ImageStream);
}

// In Scattered, deleting slot 1 first puts old slot 5 at 4 and old slot 10 at 9; deleting 4 then
// puts old 10 at 8, hence {1, 4, 8}.
INSTANTIATE_TEST_SUITE_P(Cases, ChannelRangeDelete,
                         ::testing::Values(RangeCase{"RowsThreeToSix", 10, {3, 4, 5, 6}, {3, 3, 3, 3}},
                                           RangeCase{"Scattered", 10, {10, 1, 5}, {1, 4, 8}},
                                           RangeCase{"TheLastThree", 10, {8, 9, 10}, {8, 8, 8}},
                                           RangeCase{"Everything", 5, {1, 2, 3, 4, 5}, {1, 1, 1, 1, 1}}),
                         [](const auto& info) { return std::string(info.param.name); });

// Every slot of the table word for word, the slots the count gives up
// included, and every track entry: deleting a set at once leaves what
// deleting its slots one after another, the last first, leaves. Each model
// has junk in the slots above its count, two tracks per channel (one unused)
// and entries referring to indexes at and beyond the count.
TEST(ChannelRangeDelete, LeavesEverySlotAndEntryAsDeletingTheLastFirstLeaves) {
  struct Case {
    std::string name;
    int count;
    std::vector<std::uint32_t> slots;
  };
  std::vector<Case> cases = {
      {"OnlyChannel", 1, {1}},
      {"FirstOfTwo", 2, {1}},
      {"LastOfTwo", 2, {2}},
      {"BothOfTwo", 2, {2, 1}},
      {"LastAlone", 9, {9}},
      {"LastButOne", 9, {8}},
      {"TailRun", 9, {7, 8, 9}},
      {"TailRunAndBelow", 9, {2, 4, 7, 8, 9}},
      {"LastWithAGapBelow", 9, {9, 7, 5}},
      {"AllButTheLast", 9, {1, 2, 3, 4, 5, 6, 7, 8}},
      {"AllButTheFirst", 9, {2, 3, 4, 5, 6, 7, 8, 9}},
      {"Everything", 6, {1, 2, 3, 4, 5, 6}},
      {"AFrontRun", 40, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
  };
  // A fixed seed and a linear congruential step make the random cases the same on every run; only
  // the upper bits of the state are used.
  std::uint32_t seed = 12345;
  const auto random = [&seed](std::uint32_t below) {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 16) % below;
  };
  for (int round = 0; round < 40; ++round) {
    // 1 to 60 channels, so every count stays below the 80 slots filled with junk further down.
    const int count = 1 + static_cast<int>(random(60));
    std::vector<std::uint32_t> slots;
    for (std::uint32_t slot = 1; slot <= static_cast<std::uint32_t>(count); ++slot)
      if (random(4) < static_cast<std::uint32_t>(1 + round % 3)) slots.push_back(slot);
    // An empty set would delete nothing, so the last slot is taken instead.
    if (slots.empty()) slots.push_back(static_cast<std::uint32_t>(count));
    // Reversing makes the slots descending and rotating by a random amount breaks that: {9, 7, 5}
    // rotated by one becomes {7, 5, 9}.
    std::reverse(slots.begin(), slots.end());
    std::rotate(slots.begin(), slots.begin() + random(static_cast<std::uint32_t>(slots.size())), slots.end());
    cases.push_back({"Random" + std::to_string(round), count, slots});
  }

  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<Track> tracks;
    // Each channel gets a used entry pointing at it and an unused entry pointing at its mirror
    // index, count - 1 - i.
    for (int i = 0; i < c.count; ++i) {
      tracks.push_back({static_cast<std::uint32_t>(i), true});
      tracks.push_back({static_cast<std::uint32_t>(c.count - 1 - i), false});
    }
    // Entries at the count and beyond refer to no channel; the largest, 60 + 3000, still fits the
    // 12-bit index.
    for (std::uint32_t beyond : {0u, 1u, 5u, 3000u}) tracks.push_back({static_cast<std::uint32_t>(c.count) + beyond});
    ListModel batch = ModelWith(c.count, tracks);
    // Junk in slots count..79 makes any difference between the two runs in what they leave in
    // vacated slots show.
    for (std::size_t i = static_cast<std::size_t>(c.count); i < 80; ++i)
      for (std::size_t w = 0; w < TChannelSlot::WordCount; ++w)
        batch.ChannelSlots[i].words[w] = static_cast<std::uint16_t>(i * 11 + w * 3 + 2);
    ListModel oneByOne = batch;

    ASSERT_TRUE(DeleteChannels(batch, c.slots));
    std::vector<std::uint32_t> lastFirst = c.slots;
    // Deleting from the highest slot down keeps every lower slot number naming the channel it
    // named at the start.
    std::sort(lastFirst.begin(), lastFirst.end(), std::greater<>());
    for (std::uint32_t slot : lastFirst) ASSERT_TRUE(DeleteChannel(oneByOne, slot));

    listtesting::ExpectSameModel(batch, oneByOne);
  }
}

// Each set holds a slot outside the table or the same slot twice; the whole set must be refused,
// so not even its valid slot is deleted.
TEST(ChannelDelete, ASlotOutsideTheTableOrTwiceDeletesNothing) {
  const struct {
    const char* name;
    int count;
    std::vector<std::uint32_t> slots;
  } cases[] = {
      {"slot 0", 5, {0}},   {"past the count", 5, {6}}, {"empty table", 0, {1}}, {"one bad of two", 5, {2, 9}},
      {"twice", 5, {2, 2}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ListModel model = ModelWith(c.count, {{0}, {1}, {4}});
    const ListModel before = model;
    // Single-slot cases are tried through DeleteChannel as well; since it refuses, DeleteChannels
    // sees the same unchanged model.
    if (c.slots.size() == 1) {
      EXPECT_FALSE(DeleteChannel(model, c.slots[0]));
    }
    EXPECT_FALSE(DeleteChannels(model, c.slots));
    listtesting::ExpectSameModel(model, before);
  }
}

}  // namespace
}  // namespace listcore
