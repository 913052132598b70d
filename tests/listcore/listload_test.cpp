/*
 * Drives LoadListImage either from a file on disk or from a stream the model already holds. A file
 * must have the exact size, and its selected bank must have every checked byte matching its stored
 * table, a length the layout can hold, a stream that expands to exactly one image, and counts
 * within their tables. Files are built by listbuilder inside a temporary folder. Refusals are
 * checked to leave an earlier loaded model unchanged through ExpectSameModel, and IsDamagedList
 * sorts the refusal statuses into damaged lists and other failures.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <climits>
#include <optional>
#include <utility>

#include "listcore/bytes.h"
#include "listcore/listload.h"
#include "listcore/lzocodec.h"
#include "tests/listcore/listtesting.h"
#include "tests/support/listbuilder.h"

namespace listcore {
namespace {

using listbuilder::BuiltList;
using listtesting::ExpectSameModel;

class ListLoad : public ::testing::Test {
 protected:
  // Returns the full path, so callers can hand it straight to LoadListImage.
  std::string Write(const ByteStream& file, const std::string& name = "list.bin") {
    const std::string path = folder / name;
    listbuilder::WriteFile(path, file);
    return path;
  }

  // A model that already holds a list, so a refusal has something to keep.
  ListModel LoadedModel() {
    ListModel model;
    auto described = listbuilder::SampleList(50);
    described.seed = 77;
    EXPECT_TRUE(LoadListImage(model, Write(listbuilder::Build(described).file, "earlier.bin")).Loaded());
    // The name buffer is set after the load because a successful load empties it; a refused load
    // must keep even this text.
    model.NameBuffer = "left by a grid fill";
    return model;
  }

  // Loads `file` into a model holding an earlier list; the load must be
  // refused with `status` and change nothing.
  void ExpectRefused(const ByteStream& file, LoadStatus status) {
    ListModel model = LoadedModel();
    const ListModel before = model;
    const LoadResult result = LoadListImage(model, Write(file));
    EXPECT_EQ(result.status, status);
    ExpectSameModel(model, before);
  }

  // Every path Write returns, and every named file a test makes, lies inside this folder.
  listtesting::TempFolder folder;
};

TEST_F(ListLoad, FillsEveryTableFromTheFile) {
  auto described = listbuilder::SampleList(30, 12);
  described.terrTransponders = {{474000000, 21}, {482000000, 22}};
  described.audioTracks = {{3, 0x1ABC, "ger"}};
  // The version field holds a zero byte between two characters, which the load drops to report
  // "07".
  described.versionField = std::string("0\0" "7", 3);
  const BuiltList built = listbuilder::Build(described);
  ListModel model;
  // A stale name buffer shows that a successful load clears it.
  model.NameBuffer = "stale";

  const LoadResult result = LoadListImage(model, Write(built.file));
  ASSERT_EQ(result.status, LoadStatus::Loaded);
  EXPECT_EQ(result.versionText, "07");
  EXPECT_EQ(model.ListFileStream, built.file);
  EXPECT_EQ(model.ImageStream, built.image);
  // The sample list sits in bank A unless a test sets another bank, so BankBSelected stays false.
  EXPECT_FALSE(model.BankBSelected);
  EXPECT_TRUE(model.NameBuffer.empty());
  // The data-area copy the image came from.
  ASSERT_EQ(model.FileCopyStream.size(), kListFileSize);
  EXPECT_TRUE(std::equal(model.FileCopyStream.begin(), model.FileCopyStream.begin() + kSmallAreaSize,
                         built.file.begin() + kBankALayout.areaOffset));

  EXPECT_EQ(model.ChannelCount, 30);
  EXPECT_EQ(model.ChannelSlots[29].Name(), described.channels[29].name);
  // Slot 29 holds the 30th channel, so SlotNumber counts from one.
  EXPECT_EQ(model.ChannelSlots[29].SlotNumber(), 30);
  EXPECT_EQ(model.TransponderCount, 12);
  EXPECT_EQ(model.Transponders[11].Frequency(), described.transponders[11].frequency);
  EXPECT_EQ(model.TerrTransponders[1].ChannelNumber(), 22);
  EXPECT_EQ(TextBeforeNul(model.FavouriteNames[15], 0, 16), "Grupa 16");
  EXPECT_EQ(model.AudioTracks[0].AudioPid(), 0x1ABCu);
  EXPECT_EQ(model.Satellites[47].Name(), "HispaSat");
}

TEST_F(ListLoad, ReadsBankBWhateverItsSelector) {
  // Bank B is read for any selector other than 1 (here 0, 2 and all ones) and for both area
  // classes, and the model records that bank B was chosen.
  for (std::uint32_t selector : {0u, 2u, 0xFFFFFFFFu}) {
    for (AreaClass area : {AreaClass::Small, AreaClass::Large}) {
      SCOPED_TRACE(selector);
      auto described = listbuilder::SampleList(20);
      described.bank = Bank::B;
      described.bankBSelector = selector;
      described.area = area;
      const BuiltList built = listbuilder::Build(described);
      ListModel model;
      ASSERT_TRUE(LoadListImage(model, Write(built.file)).Loaded());
      EXPECT_TRUE(model.BankBSelected);
      EXPECT_EQ(model.ImageStream, built.image);
      EXPECT_EQ(model.ChannelCount, 20);
    }
  }
}

TEST_F(ListLoad, AShorterListLeavesTheSlotsAboveItsCount) {
  ListModel model;
  ASSERT_TRUE(LoadListImage(model, Write(listbuilder::Build(listbuilder::SampleList(200)).file)).Loaded());
  // A copy of slot 150 taken while the count is 200. After a ten-channel list is loaded the slot
  // still holds those words, so this load leaves slots above its count as they were.
  const TChannelSlot slot150 = model.ChannelSlots[149];
  ASSERT_TRUE(LoadListImage(model, Write(listbuilder::Build(listbuilder::SampleList(10)).file)).Loaded());
  EXPECT_EQ(model.ChannelCount, 10);
  EXPECT_EQ(model.ChannelSlots[149].words, slot150.words);
}

TEST_F(ListLoad, RefusesAFileOfAnyOtherSizeBeforeReadingIt) {
  const ByteStream file = listbuilder::Build(listbuilder::SampleList(5)).file;
  // One byte short, one byte over and an empty file all give WrongSize with no version text, and
  // WrongSize does not count as a damaged list.
  for (std::size_t size : {kListFileSize - 1, kListFileSize + 1, std::size_t{0}}) {
    SCOPED_TRACE(size);
    ListModel model = LoadedModel();
    const ListModel before = model;
    const LoadResult result = LoadListImage(model, Write(listbuilder::Resized(file, size)));
    EXPECT_EQ(result.status, LoadStatus::WrongSize);
    EXPECT_TRUE(result.versionText.empty());
    EXPECT_FALSE(IsDamagedList(result.status));
    ExpectSameModel(model, before);
  }
}

TEST_F(ListLoad, ReportsWhyAFileCannotBeRead) {
  // A missing file gives ENOENT and the folder itself gives EISDIR. The message must name the
  // path, and the errno must come back in errorNumber.
  const std::pair<std::string, int> unreadables[] = {{folder / "missing.bin", ENOENT},
                                                     {folder.path().string(), EISDIR}};
  for (const auto& [path, errorNumber] : unreadables) {
    ListModel model = LoadedModel();
    const ListModel before = model;
    const LoadResult result = LoadListImage(model, path);
    EXPECT_EQ(result.status, LoadStatus::CannotRead);
    EXPECT_NE(result.error.find(path), std::string::npos) << result.error;
    EXPECT_EQ(result.errorNumber, errorNumber);
    ExpectSameModel(model, before);
  }
}

// A pipe or a device is no list file; it is told apart from a file that
// cannot be read, and not opened.
TEST_F(ListLoad, RefusesWhatIsNoRegularFile) {
  const std::string pipe = folder / "pipe.bin";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  for (const std::string& path : {pipe, std::string("/dev/zero")}) {
    SCOPED_TRACE(path);
    ListModel model = LoadedModel();
    const ListModel before = model;
    const LoadResult result = LoadListImage(model, path);
    EXPECT_EQ(result.status, LoadStatus::NotRegularFile);
    // Like WrongSize, NotRegularFile is not counted as a damaged list.
    EXPECT_FALSE(IsDamagedList(result.status));
    ExpectSameModel(model, before);
  }
}

TEST_F(ListLoad, RefusesOneChangedByteAnywhereInTheCheckedAreaOrItsTable) {
  const struct {
    Bank bank;
    AreaClass area;
    const char* where;
    std::size_t offsetInBank;  // from the start of the bank's area
  } cases[] = {
      {Bank::A, AreaClass::Small, "first stream byte", 0},
      {Bank::A, AreaClass::Small, "first byte of the tail", 239 * 256},
      {Bank::A, AreaClass::Small, "last byte of the tail", kSmallAreaSize - 1},
      {Bank::A, AreaClass::Small, "area behind the stream", kSmallAreaSize - 200},
      {Bank::A, AreaClass::Small, "first table byte", kSmallAreaSize},
      {Bank::A, AreaClass::Small, "last table byte", kSmallAreaSize + 959},
      {Bank::A, AreaClass::Large, "last byte of the tail", kLargeAreaSize - 1},
      {Bank::A, AreaClass::Large, "last table byte", kLargeAreaSize + 1983},
      {Bank::B, AreaClass::Small, "last byte of the tail", kSmallAreaSize - 1},
      {Bank::B, AreaClass::Large, "first table byte", kLargeAreaSize},
  };
  // Offsets count from the start of the bank's area, and each single flipped byte must give
  // BlockMismatch. The tail starts at 239 * 256 = 61184, which leaves 168 bytes up to the small
  // area's end at 61352. The byte 200 before that end shows that the whole area is checked and not
  // just the stream. The table follows the area directly, so its last byte is the area size plus
  // 959 for small and plus 1983 for large.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.where);
    auto described = listbuilder::SampleList(8);
    described.bank = c.bank;
    described.area = c.area;
    ByteStream file = listbuilder::Build(described).file;
    listbuilder::FlipByte(file, LayoutOf(c.bank).areaOffset + c.offsetInBank);
    ExpectRefused(file, LoadStatus::BlockMismatch);
  }
}

TEST_F(ListLoad, LoadsDespiteChangesOutsideTheSelectedBankAndItsTable) {
  const struct {
    Bank bank;
    AreaClass area;
    std::size_t offset;
  } cases[] = {
      {Bank::A, AreaClass::Small, 0},                   // signature
      {Bank::A, AreaClass::Small, 33},                  // bytes 33-39
      {Bank::A, AreaClass::Small, 39},
      {Bank::A, AreaClass::Small, 60},                  // bytes 48-79
      {Bank::A, AreaClass::Small, 0xF000 + 960},        // behind the small table
      {Bank::A, AreaClass::Small, 0x1F000},             // where a large table would be
      {Bank::A, AreaClass::Large, 0x20050},             // between the banks
      {Bank::A, AreaClass::Large, 131160 + 100},        // bank B's area
      {Bank::A, AreaClass::Large, 0x3F000},             // bank B's table
      {Bank::B, AreaClass::Small, 88},                  // bank A's area
      {Bank::B, AreaClass::Small, 84},                  // bank A's length
      {Bank::B, AreaClass::Large, kListFileSize - 1},   // behind bank B's table
  };
  // Each flipped byte lies outside the selected bank's area and table: the signature, header
  // bytes, gaps, the place a table of the other class would take, or the other bank. The load
  // succeeds, and ListFileStream keeps the flipped byte.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.offset);
    auto described = listbuilder::SampleList(8);
    described.bank = c.bank;
    described.area = c.area;
    const BuiltList built = listbuilder::Build(described);
    ByteStream file = built.file;
    listbuilder::FlipByte(file, c.offset);
    ListModel model;
    ASSERT_TRUE(LoadListImage(model, Write(file)).Loaded());
    EXPECT_EQ(model.ImageStream, built.image);
    EXPECT_EQ(model.ListFileStream, file);
  }
}

TEST_F(ListLoad, RefusesALengthTheLayoutCannotHold) {
  const ByteStream small = listbuilder::Build(listbuilder::SampleList(8)).file;
  // The lengths run from the negatives down to INT_MIN, and from one past the large area up to
  // INT_MAX. Each must be refused as a bad length, since every block is resealed to match.
  for (std::int32_t length : {-1, -5, INT_MIN, static_cast<std::int32_t>(kLargeAreaSize) + 1, INT_MAX}) {
    SCOPED_TRACE(length);
    ByteStream file = small;
    listbuilder::SetCompressedLength(file, Bank::A, length);
    listbuilder::Reseal(file, Bank::A);  // every block matches: only the length is wrong
    ExpectRefused(file, LoadStatus::LengthOutOfRange);
  }
}

TEST_F(ListLoad, RefusesAStreamThatDoesNotGiveExactlyOneImage) {
  const BuiltList built = listbuilder::Build(listbuilder::SampleList(8));
  ByteStream work(CompressWorkMemoryNeeded());
  // Compresses the first imageSize bytes of the built image, capped at its size, using the work
  // memory the codec asks for.
  const auto streamOf = [&](std::size_t imageSize) {
    return CompressImage(std::span(built.image).first(std::min(imageSize, built.image.size())), work);
  };
  // One extra byte makes an image whose stream expands past the size of a single image.
  ByteStream longer = built.image;
  longer.push_back(0x5A);
  const ByteStream whole = streamOf(built.image.size());

  const struct {
    const char* what;
    ByteStream stream;
  } cases[] = {
      {"empty", {}},
      {"cut in half", ByteStream(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(whole.size() / 2))},
      {"one byte short of an image", streamOf(built.image.size() - 1)},
      {"one byte more than an image", CompressImage(longer, work)},
      {"garbage", ByteStream(5000, 0xEE)},
  };
  // PutStream places each bad stream in bank A. Empty, cut, shorter, longer and garbage streams
  // must all be refused as StreamNotDecodable, which counts as damaged.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ByteStream file = built.file;
    listbuilder::PutStream(file, Bank::A, c.stream);
    ExpectRefused(file, LoadStatus::StreamNotDecodable);
    EXPECT_TRUE(IsDamagedList(LoadStatus::StreamNotDecodable));
  }
}

TEST_F(ListLoad, RefusesACountAboveItsTablesRecords) {
  using Count = std::optional<std::uint16_t> listbuilder::ListSpec::*;
  const struct {
    const char* what;
    Count count;
    std::uint16_t capacity;
    LoadStatus refusal;
  } tables[] = {
      {"channels", &listbuilder::ListSpec::channelCount, 4000, LoadStatus::ChannelCountOutOfRange},
      {"transponders", &listbuilder::ListSpec::transponderCount, 2000, LoadStatus::TransponderCountOutOfRange},
      {"terrestrial transponders", &listbuilder::ListSpec::terrTransponderCount, 1000,
       LoadStatus::TerrTransponderCountOutOfRange},
  };
  for (const auto& table : tables) {
    SCOPED_TRACE(table.what);
    // capacity + 1 is the first count refused (4001 for channels), and 0xFFFF is the largest a
    // 16-bit count can hold. The capacity itself then loads.
    for (std::uint16_t count : {static_cast<std::uint16_t>(table.capacity + 1), std::uint16_t{0xFFFF}}) {
      auto described = listbuilder::SampleList(5);
      described.*table.count = count;
      ExpectRefused(listbuilder::Build(described).file, table.refusal);
      EXPECT_TRUE(IsDamagedList(table.refusal));
    }
    auto described = listbuilder::SampleList(5);
    described.*table.count = table.capacity;
    ListModel model;
    ASSERT_TRUE(LoadListImage(model, Write(listbuilder::Build(described).file)).Loaded());
  }
  // Channels and transponders both at capacity in one list still load and keep their counts.
  auto described = listbuilder::SampleList(5);
  described.channelCount = 4000;
  described.transponderCount = 2000;
  ListModel model;
  ASSERT_TRUE(LoadListImage(model, Write(listbuilder::Build(described).file)).Loaded());
  EXPECT_EQ(model.ChannelCount, 4000);
  EXPECT_EQ(model.TransponderCount, 2000);
}

TEST_F(ListLoad, TakesTheStreamWhenItHoldsTheImage) {
  const BuiltList built = listbuilder::Build(listbuilder::SampleList(12));
  ListModel model = LoadedModel();
  // With StreamHoldsImage set, the load takes ListFileStream instead of reading the path, which
  // names no file, and clears the flag once loaded.
  model.ListFileStream = built.file;
  model.StreamHoldsImage = true;
  const LoadResult result = LoadListImage(model, folder / "never-read.bin");
  ASSERT_TRUE(result.Loaded());
  EXPECT_FALSE(model.StreamHoldsImage);
  EXPECT_EQ(model.ImageStream, built.image);
  EXPECT_EQ(model.ChannelCount, 12);
}

TEST_F(ListLoad, ARefusedStreamKeepsItsFlagAndBytes) {
  ByteStream damaged = listbuilder::Build(listbuilder::SampleList(12)).file;
  listbuilder::FlipByte(damaged, kBankALayout.areaOffset + 10);
  ListModel model = LoadedModel();
  model.ListFileStream = damaged;
  model.StreamHoldsImage = true;
  const ListModel before = model;
  // The empty path is never read because the stream is used. The refused load must keep both the
  // flag and the damaged bytes, so the model still equals the copy taken before.
  const LoadResult result = LoadListImage(model, "");
  EXPECT_EQ(result.status, LoadStatus::BlockMismatch);
  EXPECT_EQ(result.versionText, "1.07");  // read before the check, as the window shows it
  ExpectSameModel(model, before);
}

}  // namespace
}  // namespace listcore
