// Worksheet import from a small .xls workbook made here: one compound file
// holding a "Workbook" stream with the records a reader needs.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <cstring>

#include "grid/griderror.h"
#include "grid/prostringgrid.h"

namespace grid {
namespace {

class Bytes {
 public:
  // Every wider writer splits into these single bytes, low byte first: U16(0x1234) appends 34 then
  // 12.
  Bytes& U8(unsigned v) {
    data.append(static_cast<char>(v));
    return *this;
  }
  Bytes& U16(unsigned v) { return U8(v & 0xFF).U8(v >> 8); }
  Bytes& U32(std::uint32_t v) { return U16(v & 0xFFFF).U16(v >> 16); }
  // Copies the double's bit pattern and writes it as two little-endian words, low half first.
  Bytes& F64(double v) {
    std::uint64_t bits;
    std::memcpy(&bits, &v, 8);
    return U32(static_cast<std::uint32_t>(bits)).U32(static_cast<std::uint32_t>(bits >> 32));
  }
  Bytes& Raw(const QByteArray& v) {
    data.append(v);
    return *this;
  }
  // Each record is type, body length, then body; a record with an empty body is just four bytes.
  Bytes& Record(unsigned type, const Bytes& body) { return U16(type).U16(body.data.size()).Raw(body.data); }
  QByteArray data;
};

struct Cell {
  unsigned row, col;
  // When text is null the cell is written as a number record carrying number; otherwise number is
  // ignored.
  const char* text;  // null: the number
  double number;
};

// A workbook stream: globals with one XF and the sheet's name, then the sheet.
QByteArray WorkbookStream(const char* sheetName, unsigned rows, unsigned cols, const std::vector<Cell>& cells) {
  // The two BOF records differ only in the kind passed in: 0x0005 for the globals and 0x0010 for
  // the sheet.
  auto bof = [](unsigned kind) { return Bytes().U16(0x0600).U16(kind).U16(0).U16(1997).U32(0).U32(0x0006); };
  Bytes globals;
  globals.Record(0x0809, bof(0x0005));
  globals.Record(0x0042, Bytes().U16(1200));  // code page: Unicode
  Bytes xf;
  xf.U16(0).U16(0).U16(0xFFF5).U16(0x20).U16(0).U32(0).U32(0).U16(0x20C0);
  for (int i = 0; i < 16; ++i) globals.Record(0x00E0, xf);
  // Remembers where the sheet-name record starts, because its first body field is the sheet's
  // offset, known only once the globals end.
  const qsizetype boundSheetAt = globals.data.size();
  const QByteArray name(sheetName);
  globals.Record(0x0085, Bytes().U32(0).U8(0).U8(0).U8(name.size()).U8(0).Raw(name));
  globals.Record(0x000A, Bytes());
  const auto sheetOffset = static_cast<std::uint32_t>(globals.data.size());
  // The record header takes 4 bytes, so the placeholder U32(0) at the start of the body sits at
  // boundSheetAt + 4 and gets the real offset here.
  qToLittleEndian(sheetOffset, globals.data.data() + boundSheetAt + 4);
  Bytes sheet;
  sheet.Record(0x0809, bof(0x0010));
  // Writes the used range as 0 to rows and 0 to cols; the test's 3 by 2 comes back as RowCount 3
  // and ColCount 2.
  sheet.Record(0x0200, Bytes().U32(0).U32(rows).U16(0).U16(cols).U16(0));
  for (const Cell& c : cells) {
    if (c.text) {
      const QByteArray text(c.text);
      // The length counts the text's bytes: "TVP 1" writes 5.
      sheet.Record(0x0204, Bytes().U16(c.row).U16(c.col).U16(15).U16(text.size()).U8(0).Raw(text));
    } else {
      sheet.Record(0x0203, Bytes().U16(c.row).U16(c.col).U16(15).F64(c.number));
    }
  }
  sheet.Record(0x000A, Bytes());
  QByteArray stream = globals.data + sheet.data;
  // Large enough to live in the compound file's normal sectors.
  stream.append(QByteArray(4096 - stream.size(), '\0'));
  return stream;
}

// A compound file with the one stream "Workbook" of exactly 4096 bytes:
// header, one FAT sector, one directory sector, eight stream sectors.
QByteArray CompoundFile(const QByteArray& workbook) {
  const std::uint32_t free = 0xFFFFFFFF, end = 0xFFFFFFFE, fat = 0xFFFFFFFD;
  Bytes header;
  header.Raw(QByteArray::fromHex("D0CF11E0A1B11AE1")).Raw(QByteArray(16, '\0'));
  header.U16(0x3E).U16(3).U16(0xFFFE).U16(9).U16(6).Raw(QByteArray(6, '\0'));
  // With the header's 76 bytes, 109 list words make the header 512 bytes; the first word names
  // sector 0 as the one FAT sector.
  header.U32(0).U32(1).U32(1).U32(0).U32(4096).U32(end).U32(0).U32(end).U32(0);
  header.U32(0);
  for (int i = 1; i < 109; ++i) header.U32(free);
  Bytes fatSector;
  // Sector 0 is marked as FAT and sector 1, the directory, ends its own chain.
  fatSector.U32(fat).U32(end);
  // Chains the stream sectors 2 to 9 one after another, each pointing to the next; sector 9 is
  // then marked as the end.
  for (std::uint32_t s = 2; s < 9; ++s) fatSector.U32(s + 1);
  fatSector.U32(end);
  while (fatSector.data.size() < 512) fatSector.U32(free);
  auto entry = [](const char* name, unsigned type, std::uint32_t child, std::uint32_t start, std::uint32_t size) {
    Bytes e;
    const QString n = QString::fromLatin1(name);
    for (const QChar ch : n) e.U16(ch.unicode());
    e.U16(0);
    // The name is UTF-16 with a terminating zero, padded to 64 bytes; together with the fixed
    // fields each entry comes to 128 bytes.
    e.Raw(QByteArray(64 - e.data.size(), '\0'));
    e.U16((n.size() + 1) * 2).U8(type).U8(1).U32(0xFFFFFFFF).U32(0xFFFFFFFF).U32(child);
    e.Raw(QByteArray(16 + 4 + 16, '\0'));
    e.U32(start).U32(size).U32(0);
    return e.data;
  };
  Bytes directory;
  // The root's child index 1 points at the Workbook entry, which starts at sector 2 and is 4096
  // bytes long.
  directory.Raw(entry("Root Entry", 5, 1, end, 0)).Raw(entry("Workbook", 2, 0xFFFFFFFF, 2, 4096));
  while (directory.data.size() < 512) directory.Raw(entry("", 0, 0xFFFFFFFF, 0, 0));
  return header.data + fatSector.data + directory.data + workbook;
}

TEST(ImportXLS, TheUsedRangeFillsTheGridFromItsFirstCell) {
  QTemporaryDir dir;
  const QString name = dir.filePath("list.xls");
  QFile file(name);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(CompoundFile(WorkbookStream("Kanaly", 3, 2, {{0, 0, "Nr", 0}, {0, 1, "Nazwa", 0}, {1, 0, nullptr, 1},
                                                           {1, 1, "TVP 1", 0}, {2, 0, nullptr, 2.5}})));
  file.close();
  TProStringGrid grid;
  grid.ImportXLS(name, "Kanaly");
  EXPECT_EQ(grid.ColCount(), 2);
  EXPECT_EQ(grid.RowCount(), 3);
  EXPECT_EQ(grid.Cells(0, 0), "Nr");
  EXPECT_EQ(grid.Cells(1, 1), "TVP 1");
  // Cells takes column then row: the number 1 in row 1 is read back as "1", and 2.5 as "2.5".
  EXPECT_EQ(grid.Cells(0, 1), "1");
  EXPECT_EQ(grid.Cells(0, 2), "2.5");
  EXPECT_EQ(grid.Cells(1, 2), "") << "an empty cell stays empty";

  grid.SetFixedCellsInFiles(false);
  grid.ImportXLS(name, {});
  // Turning fixed cells off moves every value by one column and one row, so "Nr" lands at (1, 1)
  // and the 3 rows become 4.
  EXPECT_EQ(grid.Cells(1, 1), "Nr") << "without fixed cells the data starts after them";
  EXPECT_EQ(grid.RowCount(), 4);

  try {
    // A sheet name the workbook lacks raises EProGridError rather than leaving the grid as it was.
    grid.ImportXLS(name, "Radio");
    FAIL();
  } catch (const EProGridError& e) {
    EXPECT_STREQ(e.what(), "Excel worksheet Radio not found");
  }
}

}  // namespace
}  // namespace grid
