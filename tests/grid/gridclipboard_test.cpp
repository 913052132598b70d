/*
 * Exercises the grid clipboard: copying a block as tab-separated text or as the grid's own cell
 * stream, and pasting it into another grid or back into the same one. The fixture fills two
 * PasteProbe grids of 5 columns and 6 rows, whose cells the tests show holding "col,row" text, and
 * enables clipboard use on both before each test. PasteProbe records what its paste hook is told,
 * and BritishDates pins the default locale so date text reads day first. Further tests cover paste
 * hooks, smart series fill, damaged streams, the unicode cell encoding and rich text.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QTest>
#include <optional>
#include <string>

#include "grid/cellstream.h"
#include "grid/prostringgrid.h"
#include "platform/ui/messagebox.h"
#include "progridprobe.h"

namespace grid {
namespace {

using gridtest::Fill;
using platform::ui::TGridOption;

// A grid that records what its paste hook is told.
class PasteProbe : public TProStringGrid {
 public:
  // Set only when PasteNotify runs. The outer optional tells whether the hook was called, and the
  // inner one holds the copy origin it was given, which is empty for cells from another grid.
  std::optional<std::optional<TGridCoord>> origin;
  // The rectangle the last paste covered, as the hook reported it.
  TGridRect pasted;

 protected:
  // The third argument is ignored; only the origin and the rectangle are kept.
  void PasteNotify(std::optional<TGridCoord> copyOrigin, const TGridRect& rect, bool) override {
    origin = copyOrigin;
    pasted = rect;
  }
};

// Dates written dd/MM/yyyy while a test runs.
class BritishDates {
 public:
  BritishDates() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom)); }
  ~BritishDates() { QLocale::setDefault(saved_); }

 private:
  // The default locale at construction, put back by the destructor so that later tests see the
  // locale they started with.
  QLocale saved_;
};

class GridClipboard : public testing::Test {
 protected:
  void SetUp() override {
    // Each test starts from an empty clipboard, so nothing an earlier test copied can be pasted
    // here.
    QApplication::clipboard()->clear();
    for (TProStringGrid* g : {static_cast<TProStringGrid*>(&source), static_cast<TProStringGrid*>(&target)}) {
      Fill(*g, 5, 6);
      // With AllowFmtClipboard on, copies carry cell properties between the two grids, which the
      // graphics test relies on; the quoted-cell test turns it off so that only text travels.
      g->Navigation().AllowFmtClipboard = true;
      g->Navigation().AllowClipboardAlways = true;
    }
  }
  static QString ClipboardText() { return QApplication::clipboard()->text(); }
  PasteProbe source;
  PasteProbe target;
};

TEST_F(GridClipboard, CopiedTextEndsEveryRowOnlyWhenThereAreSeveral) {
  source.CopyToClipboard({1, 1, 2, 2}, false);
  // A block of several rows ends every row, the last one included, with CR/LF. The single row
  // copied next has tab-separated fields and no line end at all.
  EXPECT_EQ(ClipboardText(), "1,1\t2,1\r\n1,2\t2,2\r\n");
  source.CopyToClipboard({1, 3, 3, 3}, false);
  EXPECT_EQ(ClipboardText(), "1,3\t2,3\t3,3");
}

TEST_F(GridClipboard, CellsPastedInAnotherGridKeepTextPropertiesAndOwnedGraphics) {
  source.SetCellColors(2, 2, 0x123456);
  QImage owned(4, 4, QImage::Format_RGB32);
  owned.fill(Qt::red);
  // This graphic is marked CellCreated and travels with its cell. The bitmap added to (2,1) is
  // left unmarked, and the asserts below show it is not carried.
  TCellGraphic* graphic = source.AddBitmap(1, 1, owned, false, TCellHAlign::haLeft, TCellVAlign::vaTop);
  graphic->CellCreated = true;
  source.AddBitmap(2, 1, owned, false, TCellHAlign::haLeft, TCellVAlign::vaTop);  // borrowed
  source.CopyToClipboard({1, 1, 2, 2}, false);

  // The 2x2 block is pasted at column 2, row 3, and four cells are written: source (1,1) lands at
  // (2,3) and source (2,2) lands at (3,4).
  EXPECT_EQ(target.PasteFromClipboard(2, 3), 4);
  EXPECT_EQ(target.Cells(2, 3), "1,1");
  EXPECT_EQ(target.Cells(3, 4), "2,2");
  EXPECT_EQ(target.CellColors(3, 4), 0x123456u);
  EXPECT_EQ(target.GetCellType(2, 3), TCellType::ctBitmap);
  EXPECT_EQ(target.GetCellGraphic(2, 3)->Bitmap.pixelColor(0, 0), QColor(Qt::red));
  EXPECT_EQ(target.GetCellType(3, 3), TCellType::ctEmpty) << "a borrowed bitmap is not carried";
  EXPECT_EQ(target.Cells(3, 3), "2,1") << "its text and properties are";
  ASSERT_TRUE(target.origin.has_value());
  EXPECT_FALSE(target.origin->has_value()) << "cells from another grid have no copy origin here";
  EXPECT_EQ(target.pasted, (TGridRect{2, 3, 3, 4}));

  // Pasting into the grid that made the copy hands the hook the block's top-left source cell as
  // the copy origin.
  source.PasteFromClipboard(3, 4);
  ASSERT_TRUE(source.origin.has_value() && source.origin->has_value());
  EXPECT_EQ(**source.origin, (TGridCoord{1, 1})) << "the same grid learns where its copy came from";
}

TEST_F(GridClipboard, ABlockWhoseFirstCellIsEmptyLandsAtTheTargetCell) {
  source.SetCells(1, 1, "");
  source.SetCells(1, 2, "");
  // The block's whole first column is empty. The paste must still place the block by its corner,
  // not by its first cell that holds text.
  source.CopyToClipboard({1, 1, 2, 2}, false);
  target.PasteFromClipboard(1, 3);
  EXPECT_EQ(target.Cells(2, 3), "2,1") << "the block's second column stays its second column";
  EXPECT_EQ(target.Cells(2, 4), "2,2");
  EXPECT_EQ(target.Cells(1, 3), "1,3") << "an empty cell of the block is not carried";
}

TEST_F(GridClipboard, TextPasteCountsOnlyTheCellsItWrote) {
  target.Navigation().AllowClipboardColGrow = false;
  target.Navigation().AllowClipboardRowGrow = false;
  // Refuses every cell in column 3 and upper-cases the rest, so each written cell shows that the
  // hook saw it.
  target.OnClipboardBeforePasteCell = [](QObject*, int col, int, QString& value, bool& allow) {
    allow = col != 3;
    value = value.toUpper();
  };
  // Columns 3..5 from column 3: one refused, one beyond the grid.
  EXPECT_EQ(target.PasteText(3, 4, "a\tb\tc\r\nd\te\tf\r\ng\th\ti\r\n"), 2);
  // Worked count: the lines go to rows 4 to 6 and columns 3 to 5. Column 3 is refused, column 5
  // lies past the last column 4, and row 6 lies past the last row 5 while growth is off. That
  // leaves only column 4 of rows 4 and 5, two cells.
  EXPECT_EQ(target.Cells(4, 4), "B");
  EXPECT_EQ(target.Cells(4, 5), "E");
  EXPECT_EQ(target.Cells(3, 4), "3,4");
  EXPECT_EQ(target.ColCount(), 5);
  EXPECT_EQ(target.RowCount(), 6) << "the third line is dropped";

  target.Navigation().AllowClipboardColGrow = true;
  target.Navigation().AllowClipboardRowGrow = true;
  // With growth on, the 2x2 block at (4,5) needs column 5 and row 6, so the grid grows to 6
  // columns and 7 rows. The hook still upper-cases each value.
  EXPECT_EQ(target.PasteText(4, 5, "x\ty\nz\tw\n"), 4) << "LF-ended text from other programs pastes by lines";
  EXPECT_EQ(target.ColCount(), 6);
  EXPECT_EQ(target.RowCount(), 7);
  EXPECT_EQ(target.Cells(5, 6), "W");
}

TEST_F(GridClipboard, TextSizeCountsFieldsAndLines) {
  // Fields are counted across a line and lines by their ends, so a trailing CR/LF adds no empty
  // line. Text with no separator is one cell, and empty text is none.
  EXPECT_EQ(TProStringGrid::TextSize("a\tb\r\nc\r\n"), (TPoint{2, 2}));
  EXPECT_EQ(TProStringGrid::TextSize("a"), (TPoint{1, 1}));
  EXPECT_EQ(TProStringGrid::TextSize(""), (TPoint{0, 0}));
}

// Streams cut or changed where a reader could go wrong.
TEST_F(GridClipboard, ADamagedStreamEndsTheReadWithAStreamError) {
  // A valid stream of the 2x2 block; each case below damages a copy of it in one place.
  const QByteArray good = source.SaveCellsToStream({1, 1, 2, 2});
  auto withInt = [&](qsizetype at, std::int32_t value) {
    QByteArray bytes = good;
    // Writes the value as four little-endian bytes, starting at offset `at`.
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>((static_cast<std::uint32_t>(value) >> (8 * i)) & 0xFF);
    return bytes;
  };
  // "TGridPropIO" takes 4 + 2 * 11 bytes; the column count follows.
  const qsizetype colCount = 4 + 22;
  const std::vector<std::pair<const char*, QByteArray>> cases = {
      {"cut in the header", good.left(30)},
      {"cut inside a cell", good.left(good.size() - 5)},
      {"negative column count", withInt(colCount, -3)},
      {"huge column count", withInt(colCount, 1 << 30)},
      {"text longer than the stream", withInt(0, 0x7FFFFFFF)},
      {"negative text length", withInt(0, -1)},
      {"wrong class", QByteArray(good).replace(4, 1, "X")},
  };
  for (const auto& [name, bytes] : cases) {
    SCOPED_TRACE(name);
    // Every case must end in EReadError, not a crash or a silent partial read. The target is not
    // refilled between cases.
    EXPECT_THROW(target.LoadCellsFromStream(0, 0, bytes), EReadError);
  }
  // Reading stops at the damage without undoing earlier writes: some case stored source (1,1) at
  // (0,0), while (3,3) lies outside the block and keeps its fill.
  EXPECT_EQ(target.Cells(0, 0), "1,1") << "the cells read before the damage stay";
  EXPECT_EQ(target.Cells(3, 3), "3,3");
}

TEST_F(GridClipboard, ThePasteKeyShowsAStreamErrorInsteadOfRaisingIt) {
  auto* data = new QMimeData;
  // Data under the grid's own cell MIME type that does not read as a valid cell stream.
  data->setData(CellsMimeType(), QByteArray("\x0b\x00\x00\x00garbage", 11));
  QApplication::clipboard()->setMimeData(data);
  QString shown;
  // The hook captures the message text in place of a real box, so the key press does not block the
  // test.
  platform::ui::SetMessageBoxHook([&](platform::ui::MessageKind, const QString&, const QString& text) { shown = text; });
  target.Navigation().AllowClipboardShortCuts = true;
  QTest::keyClick(&target, Qt::Key_V, Qt::ControlModifier);
  // Cleared so that later tests do not write into this test's local variable after it is gone.
  platform::ui::SetMessageBoxHook(nullptr);
  EXPECT_EQ(shown, "Stream read error");
}

TEST_F(GridClipboard, CopyAndPasteKeysGoThroughTheClipboard) {
  for (TProStringGrid* g : {static_cast<TProStringGrid*>(&source), static_cast<TProStringGrid*>(&target)})
    g->Navigation().AllowClipboardShortCuts = true;
  source.SetSelection({1, 2, 2, 2});
  bool asked = false;
  // The copy hook must be asked and must allow the copy, or nothing reaches the clipboard.
  source.OnClipboardCopy = [&](QObject*, bool& allow) { asked = allow = true; };
  QTest::keyClick(&source, Qt::Key_C, Qt::ControlModifier);
  EXPECT_TRUE(asked);
  EXPECT_EQ(ClipboardText(), "1,2\t2,2");
  target.SetSelection({3, 4, 3, 4});
  // Ctrl+V pastes at the selection's top-left cell, (3,4), so the copied row fills (3,4) and
  // (4,4).
  QTest::keyClick(&target, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(target.Cells(3, 4), "1,2");
  EXPECT_EQ(target.Cells(4, 4), "2,2");

  target.OnClipboardPaste = [](QObject*, bool& allow) { allow = false; };
  target.SetSelection({1, 1, 1, 1});
  QTest::keyClick(&target, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(target.Cells(1, 1), "1,1") << "a refused paste writes nothing";
}

// Quoted, a cell of several lines travels as text and comes back whole,
// also in a copy of a single row, whose text holds no CR of its own.
TEST_F(GridClipboard, AQuotedCellOfSeveralLinesPastesBackIntoOneCell) {
  for (TProStringGrid* g : {static_cast<TProStringGrid*>(&source), static_cast<TProStringGrid*>(&target)}) {
    // Formatted copies are off, so only text travels, and quoting alone must keep the CR/LF inside
    // cell (1,1).
    g->Navigation().AllowFmtClipboard = false;
    g->SetMultilinecells(true);
    g->SetQuoteMultiLineCells(true);
  }
  source.SetCells(1, 1, "a\r\nb");
  source.SetCells(2, 1, "c");
  // One case copies only row 1, whose text has no row-ending CR/LF of its own; the other copies
  // two rows. Both must rebuild one two-line cell.
  for (const TGridRect copied : {TGridRect{1, 1, 2, 1}, TGridRect{1, 1, 2, 2}}) {
    SCOPED_TRACE(copied.Bottom);
    Fill(target, 5, 6);
    source.CopyToClipboard(copied, false);
    target.PasteFromClipboard(1, 1);
    EXPECT_EQ(target.Cells(1, 1), "a\r\nb");
    EXPECT_EQ(target.Cells(2, 1), "c");
    EXPECT_EQ(target.Cells(1, 2), "1,2") << "the cell's second line stays in the cell";
  }
}

TEST_F(GridClipboard, SmartPasteFillsOrContinuesTheSelection) {
  target.Navigation().AllowSmartClipboard = true;
  target.SetCells(1, 1, "7");
  target.CopyToClipboard({1, 1, 1, 1}, false);
  target.SetSelection({2, 1, 2, 3});
  // A single copied value fills every selected cell with itself.
  target.PasteIntoSelection();
  EXPECT_EQ(target.Cells(2, 3), "7");
  target.SetCells(1, 1, "10");
  target.SetCells(1, 2, "12");
  target.CopyToClipboard({1, 1, 1, 2}, false);
  target.SetSelection({3, 1, 3, 4});
  // Two copied values, 10 and 12, continue by their step of 2, so rows 3 and 4 get 14 and 16.
  target.PasteIntoSelection();
  EXPECT_EQ(target.Cells(3, 4), "16");
}

TEST_F(GridClipboard, SmartPasteContinuesDatesAndTimesByTheirDifference) {
  // Created first in the test, so day-first dates hold while the cells are parsed; the locale is
  // restored when the test ends.
  const BritishDates dates;
  struct Case {
    const char* first;
    const char* second;
    const char* third;
    const char* fourth;
  };
  const Case cases[] = {
      {"30/12/2025", "01/01/2026", "03/01/2026", "05/01/2026"},  // over the year's end
      {"28/02/2024", "29/02/2024", "01/03/2024", "02/03/2024"},  // a leap day
      {"9:30", "10:15", "11:00", "11:45"},
      {"23:00", "23:30", "00:00", "00:30"},  // past midnight
      {"08:00:00", "08:00:30", "08:01:00", "08:01:30"},
      {"10", "7", "4", "1"},  // not dates: numbers as before
  };
  target.Navigation().AllowSmartClipboard = true;
  for (const Case& c : cases) {
    // Each case is pasted down a column and across a row. Either way, the first two target cells
    // repeat the copied pair and the next two continue by its difference; for example, 9:30 to
    // 10:15 is 45 minutes, giving 11:00 and then 11:45.
    for (const bool down : {true, false}) {
      SCOPED_TRACE(std::string(c.first) + (down ? " down" : " across"));
      target.SetCells(1, 1, c.first);
      target.SetCells(down ? 1 : 2, down ? 2 : 1, c.second);
      target.CopyToClipboard(down ? TGridRect{1, 1, 1, 2} : TGridRect{1, 1, 2, 1}, false);
      // Down, the series fills column 3, rows 1 to 4; across, it fills row 3, columns 1 to 4.
      const TGridRect into = down ? TGridRect{3, 1, 3, 4} : TGridRect{1, 3, 4, 3};
      target.SetSelection(into);
      target.PasteIntoSelection();
      const auto at = [&](int i) { return down ? target.Cells(3, 1 + i) : target.Cells(1 + i, 3); };
      EXPECT_EQ(at(1), c.second);
      EXPECT_EQ(at(2), c.third);
      EXPECT_EQ(at(3), c.fourth);
    }
  }
}

TEST_F(GridClipboard, ADateSeriesStopsAtTheEndOfTheCalendar) {
  const BritishDates dates;
  target.Navigation().AllowSmartClipboard = true;
  target.SetCells(1, 1, "29/12/9999");
  target.SetCells(1, 2, "31/12/9999");
  target.CopyToClipboard({1, 1, 1, 2}, false);
  target.SetSelection({3, 1, 3, 4});
  // The step between the two copied dates is two days, and the next value would fall past the
  // calendar's last year. The paste therefore writes only the copied pair and leaves row 3 as
  // filled.
  target.PasteIntoSelection();
  EXPECT_EQ(target.Cells(3, 2), "31/12/9999");
  EXPECT_EQ(target.Cells(3, 3), "3,3") << "no value past the calendar is written";
}

TEST_F(GridClipboard, CutEmptiesTheSelection) {
  source.SetSelection({1, 1, 2, 1});
  // Cut puts the selection's text on the clipboard and then empties only the selected cells.
  source.CutToClipboard();
  EXPECT_EQ(ClipboardText(), "1,1\t2,1");
  EXPECT_EQ(source.Cells(1, 1), "");
  EXPECT_EQ(source.Cells(2, 1), "");
  EXPECT_EQ(source.Cells(1, 2), "1,2");
}

TEST(UnicodeCellText, StoresEachCodeUnitAsTwoCharactersHighFirst) {
  TProStringGrid grid;
  // The single code unit 0x00E9 is stored as the characters 0x0000 and 0x00E9, high first, after
  // the two characters that open the expected text.
  grid.SetUnicodeCellText(1, 1, QString(QChar(0x00E9)));
  EXPECT_EQ(grid.Cells(1, 1), QString::fromUtf16(u"|\\\u0000\u00E9", 4));
  grid.SetUnicodeCellText(1, 2, QStringLiteral("Ωé"));
  // UnicodeCellText reverses the encoding, including for a character above Latin-1.
  EXPECT_EQ(grid.UnicodeCellText(1, 2), QStringLiteral("Ωé"));
}


TEST_F(GridClipboard, RichTextCellsTravelAsRichTextAndCopyAsPlainText) {
  const QString rtf = "{\\rtf1\\ansi Hello {\\b world}}";
  source.SetCells(1, 1, rtf);
  // A cell holding rich text copies to the clipboard as its plain text.
  source.CopyToClipboard({1, 1, 1, 1}, false);
  EXPECT_EQ(ClipboardText(), "Hello world");
  source.CopyRTFToClipboard(1, 1);
  EXPECT_EQ(QApplication::clipboard()->mimeData()->data("text/rtf"), rtf.toLatin1());
  target.Navigation().AllowFmtClipboard = false;
  target.Navigation().AllowRTFClipboard = true;
  // With formatted paste off and rich-text paste on, the clipboard's rich text is written
  // unchanged into (2,2).
  EXPECT_EQ(target.PasteFromClipboard(2, 2), 0);
  EXPECT_EQ(target.Cells(2, 2), rtf);
  source.CopyRTFToClipboard(1, 2);
  EXPECT_EQ(QApplication::clipboard()->mimeData()->data("text/rtf"), rtf.toLatin1())
      << "a cell without rich text puts nothing on the clipboard";
}

}  // namespace
}  // namespace grid
