// The fixture every list-file test relies on must itself build what the
// receiver writes: a valid table, a stream that decompresses to the image,
// the requested bank and area class.
#include <gtest/gtest.h>

#include <lzo/lzo1x.h>

#include "listcore/bytes.h"
#include "listcore/listfile.h"
#include "listcore/listload.h"
#include "tests/support/listbuilder.h"

namespace listbuilder {
namespace {

using listcore::AreaClass;
using listcore::Bank;

// Decompresses the bank's data area, starting at its layout offset, with compressedLength as the
// input size, into a buffer of exactly the image size. Both a non-OK code and a shorter output
// fail the expectations, so a stream that yields too few bytes is caught.
listcore::ByteStream Decompress(const BuiltList& built, Bank bank) {
  const auto& layout = listcore::LayoutOf(bank);
  listcore::ByteStream image(listcore::kListImageSize);
  lzo_uint length = image.size();
  const int result = lzo1x_decompress_safe(built.file.data() + layout.areaOffset,
                                           static_cast<lzo_uint>(built.compressedLength), image.data(), &length, nullptr);
  EXPECT_EQ(result, LZO_E_OK);
  EXPECT_EQ(length, image.size());
  return image;
}

// Only bank B with 4000 channels uses the large area. Every case checks the file size, the
// selected bank, the stored length, the area class, the check table, the decompressed image, the
// signature and the channel count.
TEST(ListBuilder, BuildsValidFilesInEveryBankAndArea) {
  const struct {
    Bank bank;
    AreaClass area;
    int channels;
  } cases[] = {
      {Bank::A, AreaClass::Small, 20},
      {Bank::A, AreaClass::Large, 20},
      {Bank::B, AreaClass::Small, 20},
      {Bank::B, AreaClass::Large, 4000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.channels);
    auto described = SampleList(c.channels);
    described.bank = c.bank;
    described.area = c.area;
    const BuiltList built = Build(described);
    ASSERT_EQ(built.file.size(), listcore::kListFileSize);
    ASSERT_EQ(built.image.size(), listcore::kListImageSize);
    const listcore::TListFile file(built.file);
    EXPECT_EQ(file.SelectedBank(), c.bank);
    EXPECT_EQ(file.CompressedLength(c.bank), built.compressedLength);
    EXPECT_EQ(listcore::AreaClassFor(built.compressedLength), c.area);
    // The table is recomputed from the data area itself, so a stale table written by the builder
    // fails here.
    EXPECT_EQ(file.StoredCheckTable(c.bank), listcore::ComputeCheckTable(file.DataArea(c.bank)));
    EXPECT_EQ(Decompress(built, c.bank), built.image);
    EXPECT_TRUE(std::equal(listcore::FileSignature.begin(), listcore::FileSignature.end(), built.file.begin()));
    EXPECT_EQ(listcore::ReadU16(built.image, listcore::TListImage::ChannelCountOffset), c.channels);
  }
}

// The same description rebuilds to identical bytes, and a different seed changes both the file and
// the image.
TEST(ListBuilder, JunkFollowsTheSeed) {
  auto described = SampleList(5);
  const BuiltList first = Build(described);
  EXPECT_EQ(Build(described).file, first.file);
  described.seed = 2;
  const BuiltList second = Build(described);
  EXPECT_NE(second.file[35], first.file[35]);  // uninterpreted bytes 33-39 differ
  EXPECT_NE(second.image, first.image);
}

TEST(ListBuilder, VersionFieldAndSelectorAsGiven) {
  ListSpec described;
  // The literal is split after "\0" so that the 7 is not read as part of an octal escape. The
  // expected text "07" has the NUL dropped.
  described.versionField = std::string("0\0" "7", 3);
  described.bank = Bank::B;
  // An all-ones selector for bank B is accepted and written as given.
  described.bankBSelector = 0xFFFFFFFF;
  const BuiltList built = Build(described);
  const listcore::TListFile file(built.file);
  EXPECT_EQ(file.VersionText(), "07");
  EXPECT_EQ(listcore::ReadU32(built.file, listcore::kBankSelectorOffset), 0xFFFFFFFFu);
}

// Three specs the builder must reject with BuildError: 4000 channels forced into the small area,
// bank B with selector 1, and a 17-character group name.
TEST(ListBuilder, RefusesWhatCannotBeLaidOut) {
  auto big = SampleList(4000, 2000);
  big.area = AreaClass::Small;
  EXPECT_THROW(Build(big), BuildError);
  ListSpec selectorOne;
  selectorOne.bank = Bank::B;
  selectorOne.bankBSelector = 1;
  EXPECT_THROW(Build(selectorOne), BuildError);
  ListSpec longName;
  longName.groupNames[0] = std::string(17, 'x');
  EXPECT_THROW(Build(longName), BuildError);
}

// FlipByte inverts every bit of a byte, a negative compressed length is stored and read back as
// given, and Resized produces exactly the requested size just below and above 262144.
TEST(ListBuilder, DamageHelpers) {
  const BuiltList built = Build(SampleList(3));
  auto file = built.file;
  FlipByte(file, 100);
  EXPECT_EQ(file[100], static_cast<std::uint8_t>(~built.file[100]));
  SetCompressedLength(file, Bank::A, -5);
  EXPECT_EQ(listcore::TListFile(file).CompressedLength(Bank::A), -5);
  EXPECT_EQ(Resized(file, 262143).size(), 262143u);
  EXPECT_EQ(Resized(file, 262145).size(), 262145u);
}

struct SampleCase {
  int channels;
  AreaClass area;
};

// Gives gtest a readable value to print when a parameterised case fails.
void PrintTo(const SampleCase& c, std::ostream* os) { *os << c.channels << " channels"; }

class SampleFileOfEveryOfferedSize : public ::testing::TestWithParam<SampleCase> {};

// `./dev sample` offers 0..4,000 channels: each count gives a file the
// editor opens, in the small area while the list fits it and in the large
// one beyond.
TEST_P(SampleFileOfEveryOfferedSize, OpensWithEveryChannel) {
  const SampleCase& c = GetParam();
  const BuiltList built = SampleFile(c.channels);
  // The counts 1864 and 1865 sit on either side of the boundary between the small and the large
  // area.
  EXPECT_EQ(listcore::AreaClassFor(built.compressedLength), c.area);
  listcore::ListModel model;
  model.ListFileStream = built.file;
  model.StreamHoldsImage = true;
  ASSERT_TRUE(listcore::LoadListImage(model, {}).Loaded());
  EXPECT_EQ(model.ChannelCount, c.channels);
  // Slot 4 exists only when there are more than four channels, and the sample puts it in the
  // terrestrial lists alone.
  if (c.channels > 4) {
    EXPECT_TRUE(model.ChannelSlots[4].InTerrestrialLists());
    EXPECT_FALSE(model.ChannelSlots[4].InSatelliteLists());
  }
}

INSTANTIATE_TEST_SUITE_P(Counts, SampleFileOfEveryOfferedSize,
                         ::testing::Values(SampleCase{0, AreaClass::Small}, SampleCase{300, AreaClass::Small},
                                           SampleCase{1864, AreaClass::Small}, SampleCase{1865, AreaClass::Large},
                                           SampleCase{4000, AreaClass::Large}),
                         [](const ::testing::TestParamInfo<SampleCase>& info) {
                           // Builds test names such as "1865Channels" from the channel count.
                           return std::to_string(info.param.channels) + "Channels";
                         });

}  // namespace
}  // namespace listbuilder
