/*
 * Checks how a foreign transponder list is imported into a ListModel, using lists built in memory
 * from a described list by the test support builder. ImportForeignList reads a file and sorts it
 * by size and by its two layout marks, and it leaves the model as it was unless the status is
 * Imported. TakeForeignList takes the built bytes directly. Each record turns into one transponder
 * and keeps the bytes it does not set, and the record count is limited both by the table length
 * and by 2000. A later LoadListImage keeps the imported transponders and satellites, while
 * channels still come from the loaded list.
 */
#include <gtest/gtest.h>

#include <cerrno>

#include "listcore/foreignlist.h"
#include "listcore/listload.h"
#include "tests/listcore/listtesting.h"
#include "tests/support/foreignlistbuilder.h"
#include "tests/support/listbuilder.h"

namespace listcore {
namespace {

using listbuilder::DescribedForeignList;
using listbuilder::DescribedForeignTransponder;
using listtesting::ExpectSameModel;

// Each case pairs a file size and the two layout marks with the expected status. At the full size,
// a first mark of 32 imports whatever the second mark is, and a zero first mark with a second mark
// of 32 gives SecondLayout. Any other marks give UnknownLayout, two other sizes are NotRead and
// the remaining sizes are WrongSize.
TEST(ForeignList, OnlyTheFirstLayoutOfTheFullSizeIsImported) {
  const struct {
    std::size_t size;
    std::uint16_t mark, secondMark;
    ImportStatus status;
  } cases[] = {
      {0x80000, 32, 0, ImportStatus::Imported},
      {0x80000, 32, 32, ImportStatus::Imported},
      {0x80000, 0, 32, ImportStatus::SecondLayout},
      {0x80000, 0, 0, ImportStatus::UnknownLayout},
      {0x80000, 33, 31, ImportStatus::UnknownLayout},
      {327680, 32, 0, ImportStatus::NotRead},
      {458752, 32, 0, ImportStatus::NotRead},
      {0x80000 - 1, 32, 0, ImportStatus::WrongSize},
      {262144, 32, 0, ImportStatus::WrongSize},
  };
  listtesting::TempFolder folder;
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.size << " " << c.mark << " " << c.secondMark);
    DescribedForeignList described;
    described.size = c.size;
    described.layoutMark = c.mark;
    described.secondLayoutMark = c.secondMark;
    // One default record, so that a successful import yields a TransponderCount of 1.
    described.transponders = {{}};
    listbuilder::WriteFile(folder / "foreign.rcu", listbuilder::BuildForeignList(described));
    ListModel model;
    // Copied before the import so that every case that does not import can be checked to leave the
    // model exactly as it was.
    const ListModel before = model;

    const ImportResult result = ImportForeignList(model, folder / "foreign.rcu");
    EXPECT_EQ(result.status, c.status);
    if (c.status == ImportStatus::Imported) {
      EXPECT_TRUE(model.ImportMode);
      EXPECT_EQ(model.TransponderCount, 1);
      // Index 47 holds satellite 48 of the built-in table, which the import places in the model.
      EXPECT_EQ(model.Satellites[47].Name(), "HispaSat");
    } else {
      ExpectSameModel(model, before);
    }
  }
  // A fresh model and a path that was never written: the status is CannotRead, with the system's
  // error text and errno ENOENT.
  ListModel model;
  const ImportResult missing = ImportForeignList(model, folder / "missing.rcu");
  EXPECT_EQ(missing.status, ImportStatus::CannotRead);
  EXPECT_FALSE(missing.error.empty());
  EXPECT_EQ(missing.errorNumber, ENOENT);
}

// The records are given positionally to DescribedForeignTransponder. The last two cases differ
// only in their FEC code, 6 and 255, and both of them expect FEC 0.
TEST(ForeignList, RecordsBecomeTransponders) {
  const struct {
    DescribedForeignTransponder record;
    std::uint8_t satelliteCode;
    std::uint32_t polarisation, fec, frequency, symbolRate;
  } cases[] = {
      {{1950000000, 2, 2, true, false, 0}, 11, 1, 3, 12550, 27500},
      {{1950000000, 0, 0, false, true, 1}, 7, 0, 1, 11700, 22000},
      {{1000000, 14, 5, false, false, 2}, 1, 1, 7, 9751, 19540},
      {{999999, 1, 4, true, true, 3}, 95, 0, 6, 10600, 27195},
      {{2150000000u, 7, 3, true, false, 3}, 95, 1, 4, 12750, 18056},
      {{1200000000, 4, 6, false, false, 0}, 11, 1, 0, 10950, 30000},   // unknown FEC: "Auto"
      {{1200000000, 4, 255, false, false, 0}, 11, 1, 0, 10950, 30000},
  };
  DescribedForeignList described;
  for (const auto& c : cases) described.transponders.push_back(c.record);
  ListModel model;
  // The built bytes go straight to TakeForeignList, so no file is read.
  ASSERT_EQ(TakeForeignList(model, listbuilder::BuildForeignList(described)), ImportStatus::Imported);
  ASSERT_EQ(model.TransponderCount, std::size(cases));
  // The table holds 2000 records even though only seven of them are filled.
  ASSERT_EQ(model.Transponders.size(), 2000u);
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    const TTransponderRec& t = model.Transponders[i];
    EXPECT_EQ(t.SatelliteCode(), cases[i].satelliteCode);
    EXPECT_EQ(t.Polarisation(), cases[i].polarisation);
    EXPECT_EQ(t.Fec(), cases[i].fec);
    EXPECT_EQ(t.Frequency(), cases[i].frequency);
    EXPECT_EQ(t.SymbolRate(), cases[i].symbolRate);
  }
  // Selector 3 is satellite 48 of the built-in table, the one on input D.
  EXPECT_EQ(model.Transponders[3].SatelliteNumber(), 48);
  EXPECT_EQ(model.Satellites[47].DiseqcInput(), 4);
}

// Every byte of the model's records starts as 0xFF, so any byte the import writes shows up as a
// change.
TEST(ForeignList, KeepsTheBytesOfARecordItDoesNotSet) {
  DescribedForeignList described;
  described.transponders = {{1950000000, 2, 2, true, false, 0}, {1950000000, 15, 2, true, false, 0},
                       {1950000000, 200, 2, true, false, 0}};
  ListModel model;
  model.Transponders.resize(2000);
  for (auto& t : model.Transponders) t.bytes.fill(0xFF);
  model.Transponders[1].SetSymbolRate(12345);
  ASSERT_EQ(TakeForeignList(model, listbuilder::BuildForeignList(described)), ImportStatus::Imported);

  const TTransponderRec& t = model.Transponders[0];
  for (std::size_t i : {0, 1, 2, 3, 5, 7, 12, 13, 14, 15, 16, 17, 18, 19}) EXPECT_EQ(t.bytes[i], 0xFF) << i;
  // Byte 6 must be exactly 0x02 | (3 << 3) = 0x1A. Bytes 8 and 10 are checked only under masks,
  // because their other bits keep 0xFF.
  EXPECT_EQ(t.bytes[6], 0x02 | (3 << 3));  // vertical and FEC 2/3, nothing else
  EXPECT_EQ(t.bytes[8] & 0x03, 0x03);
  EXPECT_EQ(t.bytes[10] & 0x02, 0x02);
  // A symbol-rate code with no rate leaves the record's own rate.
  EXPECT_EQ(model.Transponders[1].SymbolRate(), 12345u);
  // The record with code 200 gets a symbol rate of 0x7FFF and a frequency of 12550.
  EXPECT_EQ(model.Transponders[2].SymbolRate(), 0x7FFFu);
  EXPECT_EQ(model.Transponders[2].Frequency(), 12550u);
  // Records above the count are not touched.
  EXPECT_EQ(model.Transponders[3].bytes, model.Transponders[1999].bytes);
  EXPECT_EQ(model.Transponders[3].bytes[4], 0xFF);
}

// The count is the table length divided by 12 whole records: 25 gives 2, 11 gives 0, and both 2001
// * 12 and 0xFFFF are capped at 2000.
TEST(ForeignList, TheRecordCountIsTheTableLengthInWholeRecordsAtMost2000) {
  const struct {
    std::size_t records;
    std::uint16_t tableLength;
    std::uint16_t count;
  } cases[] = {{3, 25, 2}, {3, 11, 0}, {2001, 2001 * 12, 2000}, {2001, 0xFFFF, 2000}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tableLength);
    DescribedForeignList described;
    for (std::size_t i = 0; i < c.records; ++i)
      described.transponders.push_back({static_cast<std::uint32_t>(1000000 * (i % 3000)), 0, 0, false, false, 0});
    described.tableLength = c.tableLength;
    ListModel model;
    ASSERT_EQ(TakeForeignList(model, listbuilder::BuildForeignList(described)), ImportStatus::Imported);
    EXPECT_EQ(model.TransponderCount, c.count);
    if (c.count == 2000) {
      EXPECT_EQ(model.Transponders[1999].Frequency(), 9750u + 1999);
    }
  }
}

TEST(ForeignList, LaterLoadsKeepTakingTheImport) {
  DescribedForeignList foreign;
  foreign.transponders = {{1950000000, 2, 2, true, false, 3}};
  ListModel model;
  ASSERT_EQ(TakeForeignList(model, listbuilder::BuildForeignList(foreign)), ImportStatus::Imported);

  auto described = listbuilder::SampleList(15, 30);
  auto satellites = DefaultSatellites;
  // The loaded list's first satellite is changed so that the check below can show that, in import
  // mode, the load ignores the list's satellite table.
  satellites[0].bytes[12] = 'X';
  described.satellites = satellites;
  model.ListFileStream = listbuilder::Build(described).file;
  model.StreamHoldsImage = true;
  // With StreamHoldsImage set and an empty path, the load works from the bytes placed in
  // ListFileStream.
  ASSERT_TRUE(LoadListImage(model, "").Loaded());
  EXPECT_TRUE(model.ImportMode);
  EXPECT_EQ(model.Satellites[0].bytes, DefaultSatellites[0].bytes);
  EXPECT_EQ(model.TransponderCount, 1);
  EXPECT_EQ(model.Transponders[0].Frequency(), 12550u);
  EXPECT_EQ(model.ChannelCount, 15);  // channels still come from the list
}

}  // namespace
}  // namespace listcore
