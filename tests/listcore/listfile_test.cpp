/*
 * Checks the fixed layout of a list file read through TListFile. A signed compressed length picks
 * a small or large area class, and that class sets the area size, the check-table size and where
 * each bank's table sits. A 32-bit selector picks the bank. Each test starts from a zero-filled
 * buffer of the full file size and writes only the fields it needs, so every other byte stays
 * zero.
 */
#include <gtest/gtest.h>

#include "listcore/bytes.h"
#include "listcore/listfile.h"

namespace listcore {
namespace {

ByteStream BlankFile() { return ByteStream(kListFileSize, 0); }

TEST(ListFile, AreaClassAndTablePositionFollowTheLength) {
  struct Case {
    std::int64_t length;
    AreaClass area;
    std::size_t areaSize, tableSize, tableA, tableB;
  } const cases[] = {
      {0, AreaClass::Small, 61352, 960, 0xF000, 0x2F000},
      {61352, AreaClass::Small, 61352, 960, 0xF000, 0x2F000},
      {61353, AreaClass::Large, 126888, 1984, 0x1F000, 0x3F000},
      {126888, AreaClass::Large, 126888, 1984, 0x1F000, 0x3F000},
  };
  // The lengths sit on the class boundary: 61352 is the largest small length and 61353 the
  // smallest large one, while 0 and 126888 show each class up to its ends.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.length);
    EXPECT_EQ(AreaClassFor(c.length), c.area);
    EXPECT_EQ(AreaSize(c.area), c.areaSize);
    EXPECT_EQ(TableSize(c.area), c.tableSize);
    EXPECT_EQ(TableOffset(Bank::A, c.area), c.tableA);
    EXPECT_EQ(TableOffset(Bank::B, c.area), c.tableB);
  }
  // Bank B with a large area ends its table inside the file.
  EXPECT_EQ(TableOffset(Bank::B, AreaClass::Large) + TableSize(AreaClass::Large), 260032u);
}

TEST(ListFile, OnlySelectorOneSelectsBankA) {
  const struct {
    std::uint32_t selector;
    Bank bank;
  } cases[] = {{1, Bank::A}, {0, Bank::B}, {2, Bank::B}, {0xFFFFFFFF, Bank::B}, {0x101, Bank::B}};
  // 0x101 has a low byte of 1 yet selects bank B, so the whole 32-bit word must equal 1.
  for (const auto& c : cases) {
    ByteStream bytes = BlankFile();
    WriteU32(bytes, kBankSelectorOffset, c.selector);
    EXPECT_EQ(TListFile(bytes).SelectedBank(), c.bank) << c.selector;
  }
}

TEST(ListFile, VersionTextSkipsZeroBytes) {
  const struct {
    std::array<std::uint8_t, 8> field;
    const char* text;
  } cases[] = {
      {{0x30, 0x00, 0x37, 0, 0, 0, 0, 0}, "07"},
      {{'1', '.', '0', '7', 0, 0, 0, 0}, "1.07"},
      {{0, 0, 0, 0, 0, 0, 0, 'x'}, "x"},
      {{'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H'}, "ABCDEFGH"},
      {{0, 0, 0, 0, 0, 0, 0, 0}, ""},
  };
  // Zero bytes anywhere in the 8-byte field are dropped rather than ending the text, and an
  // all-zero field gives no text.
  for (const auto& c : cases) {
    ByteStream bytes = BlankFile();
    std::copy(c.field.begin(), c.field.end(), bytes.begin() + kVersionOffset);
    EXPECT_EQ(TListFile(bytes).VersionText(), c.text);
  }
}

TEST(ListFile, DataAreaAndStoredTableOfEachBank) {
  ByteStream bytes = BlankFile();
  // Bank A's length 61353 is one past the small area, so bank A reads as large while bank B, with
  // 100, stays small; each bank takes its own class.
  WriteU32(bytes, kBankALayout.lengthOffset, 61353);
  WriteU32(bytes, kBankBLayout.lengthOffset, 100);
  WriteU32(bytes, 0x1F000, 0xAABBCCDD);            // bank A, large: first entry
  // A large table is 1984 bytes, or 496 four-byte entries, so entry 495 at 0x1F000 + 1980 is the
  // one back() returns.
  WriteU32(bytes, 0x1F000 + 495 * 4, 0x11223344);  // bank A, large: tail entry
  WriteU32(bytes, 0x2F000, 0x55667788);            // bank B, small: first entry
  const TListFile file(bytes);

  EXPECT_EQ(file.CompressedLength(Bank::A), 61353);
  EXPECT_EQ(file.DataArea(Bank::A).size(), kLargeAreaSize);
  EXPECT_EQ(file.DataArea(Bank::A).data(), bytes.data() + 88);
  const auto tableA = file.StoredCheckTable(Bank::A);
  ASSERT_EQ(tableA.size(), 496u);
  EXPECT_EQ(tableA.front(), 0xAABBCCDDu);
  EXPECT_EQ(tableA.back(), 0x11223344u);

  EXPECT_EQ(file.DataArea(Bank::B).size(), kSmallAreaSize);
  EXPECT_EQ(file.DataArea(Bank::B).data(), bytes.data() + 131160);
  EXPECT_EQ(file.StoredCheckTable(Bank::B).front(), 0x55667788u);
}

TEST(ListFile, LengthsTheLayoutCannotHoldGiveNoArea) {
  // These lengths read back exactly as stored, but neither area nor table is handed out for them:
  // negatives and anything past 126888.
  for (std::int32_t length : {-1, -126888, 126889, 0x7FFFFFFF}) {
    ByteStream bytes = BlankFile();
    WriteU32(bytes, kBankALayout.lengthOffset, static_cast<std::uint32_t>(length));
    const TListFile file(bytes);
    EXPECT_EQ(file.CompressedLength(Bank::A), length);
    EXPECT_TRUE(file.DataArea(Bank::A).empty()) << length;
    EXPECT_TRUE(file.StoredCheckTable(Bank::A).empty()) << length;
  }
}

}  // namespace
}  // namespace listcore
