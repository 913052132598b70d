/*
 * Tests the readers that copy fixed-layout tables out of a list image into a ListModel. Each test
 * builds an image from a listbuilder description and stores it in ImageStream. It then calls a
 * Read function and compares the model with the description and with raw image bytes at TListImage
 * offsets. The tests fix when a read is refused (an image shorter than TListImage::Size, or a
 * channel count above 4000) and which earlier model state survives a read. The last test pins the
 * capacities and zeroed start of a fresh ListModel.
 */
#include <gtest/gtest.h>

#include "listcore/bytes.h"
#include "listcore/sectionreaders.h"
#include "tests/support/listbuilder.h"

namespace listcore {
namespace {

// Only the built image is taken; every other ListModel member keeps its default, so each read
// starts from a fresh model.
ListModel ModelWithImageOf(const listbuilder::ListSpec& described) {
  ListModel model;
  model.ImageStream = listbuilder::Build(described).image;
  return model;
}

TEST(SectionReaders, ChannelsBecomeSlotsWithTheirNumbers) {
  auto described = listbuilder::SampleList(3);
  described.channels[1].name = "Polsat";
  described.channels[1].videoPid = 0x1FFF;
  described.channels[1].favouriteMask = 0x8001;
  ListModel model = ModelWithImageOf(described);

  ASSERT_TRUE(ReadChannels(model));
  EXPECT_EQ(model.ChannelCount, 3);
  const TChannelSlot& slot = model.ChannelSlots[1];
  // SlotNumber is one-based and follows the table index: index 1 reports 2, index 149 reports 150.
  EXPECT_EQ(slot.SlotNumber(), 2);
  EXPECT_EQ(slot.Name(), "Polsat");
  EXPECT_EQ(slot.VideoPid(), 0x1FFFu);
  EXPECT_EQ(slot.FavouriteMask(), 0x8001u);
  // Each word is the image byte, widened.
  const std::size_t offset = TListImage::ChannelsOffset + 1 * 40;
  // Slot 1 starts 40 bytes past ChannelsOffset, so a slot spans 40 image bytes and word i must
  // match byte offset + i.
  for (std::size_t i = 0; i < 40; ++i) EXPECT_EQ(slot.words[i], model.ImageStream[offset + i]) << i;
}

// ReadChannels writes only the first ChannelCount slots. Slot 150 from the 200-channel list stays
// word for word after a 10-channel read, so only ChannelCount, not the table size, bounds the live
// slots.
TEST(SectionReaders, SlotsAboveTheNewCountKeepWhatAnEarlierListLeft) {
  ListModel model = ModelWithImageOf(listbuilder::SampleList(200));
  ASSERT_TRUE(ReadChannels(model));
  const TChannelSlot slot150 = model.ChannelSlots[149];

  model.ImageStream = listbuilder::Build(listbuilder::SampleList(10)).image;
  ASSERT_TRUE(ReadChannels(model));
  EXPECT_EQ(model.ChannelCount, 10);
  EXPECT_EQ(model.ChannelSlots[149].words, slot150.words);
  EXPECT_EQ(model.ChannelSlots[149].SlotNumber(), 150);
}

// With a count of zero no slot is written: the 0xAB fill in slot 0 survives, and only ChannelCount
// changes, from 7 to 0.
TEST(SectionReaders, ChannelCountOfZeroLeavesEverySlot) {
  ListModel model = ModelWithImageOf(listbuilder::SampleList(0));
  model.ChannelSlots[0].words.fill(0xAB);
  model.ChannelCount = 7;
  ASSERT_TRUE(ReadChannels(model));
  EXPECT_EQ(model.ChannelCount, 0);
  EXPECT_EQ(model.ChannelSlots[0].words[0], 0xAB);
}

// Counts 4001 and 0xFFFF exceed the 4000 slots, so ReadChannels returns false and leaves both
// ChannelCount and slot 0 as they were; 4000 itself is accepted.
TEST(SectionReaders, ChannelCountBeyondTheImageIsRefused) {
  for (std::uint16_t count : {4001, 0xFFFF}) {
    auto described = listbuilder::SampleList(5);
    described.channelCount = count;
    ListModel model = ModelWithImageOf(described);
    model.ChannelCount = 3;
    model.ChannelSlots[0].words.fill(0x11);
    EXPECT_FALSE(ReadChannels(model)) << count;
    EXPECT_EQ(model.ChannelCount, 3);
    EXPECT_EQ(model.ChannelSlots[0].words[0], 0x11);
  }
  auto described = listbuilder::SampleList(5);
  described.channelCount = 4000;
  ListModel model = ModelWithImageOf(described);
  EXPECT_TRUE(ReadChannels(model));
  EXPECT_EQ(model.ChannelCount, 4000);
}

// The whole 2000-entry table of 20-byte records is copied even though TransponderCount is 5; the
// last record starts at TranspondersOffset + 1999 * 20 = TranspondersOffset + 39980.
TEST(SectionReaders, AllTwoThousandTranspondersAreCopiedWhateverTheCount) {
  auto described = listbuilder::SampleList(0, 8);
  described.transponderCount = 5;
  ListModel model = ModelWithImageOf(described);
  ASSERT_TRUE(ReadTransponders(model));
  EXPECT_EQ(model.TransponderCount, 5);
  ASSERT_EQ(model.Transponders.size(), 2000u);
  EXPECT_EQ(model.Transponders[7].Frequency(), described.transponders[7].frequency);
  EXPECT_EQ(model.Transponders[7].SatelliteNumber(), described.transponders[7].satellite);
  const std::size_t last = TListImage::TranspondersOffset + 1999 * 20;
  EXPECT_TRUE(std::equal(model.Transponders[1999].bytes.begin(), model.Transponders[1999].bytes.end(),
                         model.ImageStream.begin() + static_cast<std::ptrdiff_t>(last)));
}

TEST(SectionReaders, TerrestrialTranspondersAndTheirCount) {
  listbuilder::ListSpec described;
  described.terrTransponders = {{474000000, 21}, {482000000, 22}};
  ListModel model = ModelWithImageOf(described);
  ASSERT_TRUE(ReadTerrTransponders(model));
  // The count equals the two described entries; entry 2 onward reads as unused.
  EXPECT_EQ(TerrTransponderCountOf(model), 2);
  EXPECT_TRUE(model.TerrTransponders[1].IsUsed());
  EXPECT_EQ(model.TerrTransponders[1].ChannelNumber(), 22);
  // Frequency keeps only the low 24 bits: 482000000 & 0xFFFFFF gives 12237952.
  EXPECT_EQ(model.TerrTransponders[1].Frequency(), 482000000u & 0xFFFFFF);
  EXPECT_FALSE(model.TerrTransponders[2].IsUsed());
}

// Names are 16 raw bytes each, back to back from FavouriteNamesOffset. A 16-character name has no
// closing NUL, so TextBeforeNul is bounded by the length 16. Name 1 is compared byte for byte with
// the image, including whatever lies behind its leading NUL.
TEST(SectionReaders, FavouriteNamesKeepAllSixteenBytes) {
  listbuilder::ListSpec described;
  described.groupNames[0] = "ABCDEFGHIJKLMNOP";  // 16 characters, no NUL
  described.groupNames[1] = "";                  // first byte NUL, junk behind it
  described.groupNames[2] = "Sport";
  ListModel model = ModelWithImageOf(described);
  ASSERT_TRUE(ReadFavouriteNames(model));
  EXPECT_EQ(TextBeforeNul(model.FavouriteNames[0], 0, 16), "ABCDEFGHIJKLMNOP");
  EXPECT_EQ(TextBeforeNul(model.FavouriteNames[1], 0, 16), "");
  EXPECT_EQ(TextBeforeNul(model.FavouriteNames[2], 0, 16), "Sport");
  const std::size_t second = TListImage::FavouriteNamesOffset + 16;
  EXPECT_TRUE(std::equal(model.FavouriteNames[1].begin(), model.FavouriteNames[1].end(),
                         model.ImageStream.begin() + static_cast<std::ptrdiff_t>(second)));
}

// Byte 12 of satellite 0 holds the first character of its name, so the patched copy reads back
// with X. LoadDefaultSatellites then overwrites the table with the defaults again.
TEST(SectionReaders, SatellitesAudioTracksAndDefaults) {
  listbuilder::ListSpec described;
  // The second track passes false as its fourth field and reads as unused, as does track 999,
  // which was never described.
  described.audioTracks = {{4, 0x1ABC, "ger"}, {4, 0x0ABC, "eng", false}};
  auto satellites = DefaultSatellites;
  satellites[0].bytes[12] = 'X';
  described.satellites = satellites;
  ListModel model = ModelWithImageOf(described);

  ASSERT_TRUE(ReadSatellites(model));
  EXPECT_EQ(model.Satellites[0].Name(), "Xirius2_3");
  LoadDefaultSatellites(model);
  EXPECT_EQ(model.Satellites[0].Name(), "Sirius2_3");

  ASSERT_TRUE(ReadAudioTracks(model));
  EXPECT_TRUE(model.AudioTracks[0].IsUsed());
  EXPECT_EQ(model.AudioTracks[0].ChannelIndex(), 4u);
  EXPECT_EQ(model.AudioTracks[0].AudioPid(), 0x1ABCu);
  EXPECT_EQ(model.AudioTracks[0].Language(), "ger");
  EXPECT_FALSE(model.AudioTracks[1].IsUsed());
  EXPECT_FALSE(model.AudioTracks[999].IsUsed());
}

// An image one byte shorter than TListImage::Size makes every reader return false, and the
// transponder vector stays empty.
TEST(SectionReaders, NoImageNoRead) {
  ListModel model;
  model.ImageStream.assign(TListImage::Size - 1, 0);
  EXPECT_FALSE(ReadSatellites(model));
  EXPECT_FALSE(ReadTransponders(model));
  EXPECT_FALSE(ReadTerrTransponders(model));
  EXPECT_FALSE(ReadFavouriteNames(model));
  EXPECT_FALSE(ReadChannels(model));
  EXPECT_FALSE(ReadAudioTracks(model));
  EXPECT_TRUE(model.Transponders.empty());
}

// A fresh model holds 4000 channel slots, 1000 terrestrial transponders and 1000 audio tracks,
// with 60 satellites. Every slot equals a default TChannelSlot and every flag is false.
TEST(ListModel, TablesStartZeroedAtTheirCapacity) {
  const ListModel model;
  EXPECT_EQ(model.ChannelSlots.size(), 4000u);
  EXPECT_EQ(model.TerrTransponders.size(), 1000u);
  EXPECT_EQ(model.AudioTracks.size(), 1000u);
  EXPECT_EQ(ListModel::SatelliteCount, 60);
  EXPECT_EQ(model.ChannelCount, 0);
  EXPECT_EQ(model.ChannelSlots[3999].words, TChannelSlot{}.words);
  EXPECT_FALSE(model.StreamHoldsImage || model.SaveForTransfer || model.BankBSelected || model.ImportMode);
}

}  // namespace
}  // namespace listcore
