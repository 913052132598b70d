/*
 * Tests of how a TProStringGrid reads, writes and shows single cells: typed number access and its
 * errors, colours and alignments, cell graphics (bitmaps, check boxes, radio groups, comments),
 * header lists, row and column selection flags, and fixed row and column counts. Each test builds
 * its own grid and fills it with Fill, whose cells read as "col,row" text such as "2,1". Show puts
 * a grid on screen, so paint and event handling really run. ProbeGrid is a grid that counts
 * repaints per cell in its drawn map.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <functional>
#include <string>
#include <vector>

#include "grid/griderror.h"
#include "grid/gridfooter.h"
#include "grid/gridlines.h"
#include "grid/prostringgrid.h"
#include "progridprobe.h"

namespace grid {
namespace {

using gridtest::Fill;
using gridtest::ProbeGrid;
using gridtest::Show;
using platform::ui::TGridOption;

// Every error of the cell accessors, with its message; the cell stays as it was.
TEST(ProGridCellErrors, EachAccessorRaisesItsMessage) {
  // The grid has 4 columns and 5 rows, so row 5 and column 4 are each one past the last valid
  // index.
  TProStringGrid grid;
  Fill(grid, 4, 5);
  grid.SetCells(1, 1, "12a");
  grid.SetCells(2, 1, "abc");
  struct Case {
    const char* name;
    std::function<void()> access;
    const char* message;
  };
  // Each case must throw EProGridError with exactly this message. The "Ints of 1.5" case first
  // writes cell (3,3) itself, so only cells (1,1) and (2,1) are checked afterwards.
  const std::vector<Case> cases = {
      {"Ints of 12a", [&] { grid.Ints(1, 1); }, "Cell does not contain integer value"},
      {"Ints of 1.5", [&] { grid.SetCells(3, 3, "1.5"); grid.Ints(3, 3); }, "Cell does not contain integer value"},
      {"Floats of abc", [&] { grid.Floats(2, 1); }, "Cell does not contain a float value"},
      {"RowSelect[RowCount]", [&] { grid.RowSelect(5); }, "Invalid row accessed"},
      {"RowSelect[-1]", [&] { grid.RowSelect(-1); }, "Invalid row accessed"},
      {"SetRowSelect[RowCount]", [&] { grid.SetRowSelect(5, true); }, "Invalid row accessed"},
      {"ColSelect[ColCount]", [&] { grid.ColSelect(4); }, "Invalid column accessed"},
      {"SetColSelect[-1]", [&] { grid.SetColSelect(-1, true); }, "Invalid column accessed"},
      {"ColumnSum over abc", [&] { grid.ColumnSum(2, 1, 3); }, "Cell does not contain a float value"},
  };
  // Only EProGridError is caught, so any other exception type escapes and fails the whole test.
  for (const Case& c : cases) {
    try {
      c.access();
      // This line is reached only when the access returned instead of throwing.
      ADD_FAILURE() << c.name << ": no exception";
    } catch (const EProGridError& e) {
      EXPECT_EQ(e.Message(), c.message) << c.name;
    }
  }
  // A failed typed read leaves the cell's text unchanged.
  EXPECT_EQ(grid.Cells(1, 1), "12a");
  EXPECT_EQ(grid.Cells(2, 1), "abc");
}

TEST(ProGridTypedValues, IntsAndFloatsReadAndWrite) {
  TProStringGrid grid;
  Fill(grid, 4, 4);
  // An empty cell reads as 0 from both Ints and Floats instead of raising an error.
  grid.SetCells(1, 1, "");
  EXPECT_EQ(grid.Ints(1, 1), 0);
  EXPECT_EQ(grid.Floats(1, 1), 0.0);
  grid.SetInts(1, 1, -42);
  EXPECT_EQ(grid.Cells(1, 1), "-42");
  EXPECT_EQ(grid.Ints(1, 1), -42);

  // The default float format keeps two decimals, so 3.14159 is stored as "3.14".
  grid.SetFloats(2, 1, 3.14159);
  EXPECT_EQ(grid.Cells(2, 1), "3.14");
  // The format may carry a suffix, and Floats still reads 2.5 back from "2.500 kg".
  grid.SetFloatFormat("%.3f kg");
  grid.SetFloats(2, 1, 2.5);
  EXPECT_EQ(grid.Cells(2, 1), "2.500 kg");
  EXPECT_DOUBLE_EQ(grid.Floats(2, 1), 2.5);
  // Parentheses mark a negative value and the commas are dropped, so "(1,234.50)" reads as
  // -1234.5.
  grid.SetCells(2, 2, "(1,234.50)");
  EXPECT_DOUBLE_EQ(grid.Floats(2, 2), -1234.5) << "bracketed and grouped";

  // StoreFloatValue writes the short form, giving "0.1" and "-2" with no padded decimals.
  grid.StoreFloatValue(3, 1, 0.1);
  EXPECT_EQ(grid.Cells(3, 1), "0.1");
  grid.StoreFloatValue(3, 2, -2);
  EXPECT_EQ(grid.Cells(3, 2), "-2");
  // With SetShowNonPositive(false), a value of 0 empties the cell, while the positive 7.25 is
  // still written.
  grid.SetShowNonPositive(false);
  grid.StoreFloatValue(3, 2, 0);
  EXPECT_EQ(grid.Cells(3, 2), "") << "a value <= 0 leaves the cell empty";
  grid.StoreFloatValue(3, 3, 7.25);
  EXPECT_EQ(grid.Cells(3, 3), "7.25");
}

TEST(ProGridAppearance, ColoursAndAlignmentsAreStoredAndReadBack) {
  ProbeGrid grid;
  Fill(grid, 4, 4);
  Show(grid);
  EXPECT_EQ(grid.CellColors(2, 2), 0x1FFFFFFFu) << "never coloured";
  EXPECT_FALSE(grid.HasCellProperties(2, 2)) << "reading creates nothing";
  EXPECT_EQ(grid.CellAlignments(2, 2), TAlignment::taLeftJustify);

  // Clearing the counts means only repaints caused by the two setters below are counted.
  grid.drawn.clear();
  grid.SetCellColors(2, 2, 0xEAFFEF);
  grid.SetCellAlignments(1, 3, TAlignment::taCenter);
  // Repaints are queued, so events are processed before drawn is checked.
  QCoreApplication::processEvents();
  EXPECT_EQ(grid.CellColors(2, 2), 0xEAFFEFu);
  EXPECT_EQ(grid.CellProperties(2, 2)->BrushColor(), 0xEAFFEFu);
  EXPECT_EQ(grid.CellAlignments(1, 3), TAlignment::taCenter);
  EXPECT_EQ(grid.CellColors(1, 3), 0x1FFFFFFFu) << "an alignment brings no colour";
  EXPECT_GE((grid.drawn[{2, 2}]), 1) << "the coloured cell is repainted";
  EXPECT_GE((grid.drawn[{1, 3}]), 1);
}

TEST(ProGridAppearance, CellAlignFollowsNumbersTheCellAndTheEvent) {
  TProStringGrid grid;
  Fill(grid, 4, 4);
  grid.SetVAlignment(TVAlignment::vtaCenter);
  // vtaCenter reads back as flag value 4.
  EXPECT_EQ(grid.VAlignFlag(), 4u);
  // "1,234.5" counts as a number for automatic alignment because of its comma grouping.
  grid.SetCells(1, 1, "1,234.5");
  grid.SetCells(2, 1, "text");
  auto align = [&](int col, int row) {
    TAlignment h;
    TVAlignment v;
    grid.GetCellAlign(col, row, h, v);
    EXPECT_EQ(v, TVAlignment::vtaCenter);
    return h;
  };
  // Without AutoNumAlign a number is left justified like any other text.
  EXPECT_EQ(align(1, 1), TAlignment::taLeftJustify);
  grid.SetAutoNumAlign(true);
  EXPECT_EQ(align(1, 1), TAlignment::taRightJustify);
  EXPECT_EQ(align(2, 1), TAlignment::taLeftJustify);
  // An explicit cell alignment wins over the automatic one, and OnGetAlignment below wins over
  // both.
  grid.SetCellAlignments(2, 1, TAlignment::taCenter);
  EXPECT_EQ(align(2, 1), TAlignment::taCenter);
  grid.OnGetAlignment = [](QObject*, int, int col, TAlignment& h, TVAlignment&) {
    if (col == 2) h = TAlignment::taRightJustify;
  };
  EXPECT_EQ(align(2, 1), TAlignment::taRightJustify);
}

// ---------------------------------------------------------------- graphics

TEST(ProGridGraphics, BitmapsComeAndGoWithTheirCell) {
  TProStringGrid grid;
  Fill(grid, 4, 4);
  QImage icon(12, 10, QImage::Format_RGB32);
  icon.fill(Qt::red);
  EXPECT_EQ(grid.GetCellType(2, 1), TCellType::ctEmpty);
  // The bitmap is only attached: CellCreated stays false and the cell's text is kept.
  TCellGraphic* graphic = grid.AddBitmap(2, 1, icon, true, TCellHAlign::haCenter, TCellVAlign::vaCenter);
  ASSERT_EQ(grid.GetCellGraphic(2, 1), graphic);
  EXPECT_EQ(grid.GetCellType(2, 1), TCellType::ctBitmap);
  EXPECT_EQ(graphic->Bitmap.size(), icon.size());
  EXPECT_TRUE(graphic->CellTransparent);
  EXPECT_EQ(graphic->CellHAlign, TCellHAlign::haCenter);
  EXPECT_EQ(graphic->CellVAlign, TCellVAlign::vaCenter);
  EXPECT_FALSE(graphic->CellCreated);
  EXPECT_EQ(grid.Cells(2, 1), "2,1") << "the text stays";

  // Calling CreateCellGraphic on a cell that already has a graphic swaps in a fresh one of type
  // ctNone.
  TCellGraphic* replaced = grid.CreateCellGraphic(2, 1);
  EXPECT_EQ(grid.GetCellGraphic(2, 1), replaced);
  EXPECT_EQ(replaced->CellType, TCellType::ctNone);

  // Removal returns true once. It returns false when the graphic is already gone or the cell never
  // had properties.
  EXPECT_TRUE(grid.RemoveCellGraphic(2, 1));
  EXPECT_EQ(grid.GetCellType(2, 1), TCellType::ctEmpty);
  EXPECT_FALSE(grid.RemoveCellGraphic(2, 1)) << "nothing left to remove";
  EXPECT_FALSE(grid.RemoveCellGraphic(3, 3)) << "a cell without properties";
  // The grid does not take the caller's QImage away from it.
  EXPECT_FALSE(icon.isNull()) << "the caller keeps its bitmap";
}

TEST(ProGridGraphics, CheckBoxesToggleByKind) {
  TProStringGrid grid;
  Fill(grid, 4, 4);
  grid.SetCells(1, 1, "N");
  // A ctDataCheckBox keeps its state in the cell text: "N" reads as unchecked and "Y" as checked.
  grid.CreateCellGraphic(1, 1)->CellType = TCellType::ctDataCheckBox;
  bool state = true;
  ASSERT_TRUE(grid.CheckState(1, 1, state));
  EXPECT_FALSE(state);
  EXPECT_TRUE(grid.ToggleCheck(1, 1, false));
  EXPECT_EQ(grid.Cells(1, 1), "Y");
  grid.CheckState(1, 1, state);
  EXPECT_TRUE(state);
  EXPECT_TRUE(grid.ToggleCheck(1, 1, false));
  EXPECT_EQ(grid.Cells(1, 1), "N");

  TCellGraphic* box = grid.CreateCellGraphic(2, 1);
  // A ctCheckBox keeps its state in CellBoolean and leaves the text alone.
  box->CellType = TCellType::ctCheckBox;
  grid.ToggleCheck(2, 1, true);
  EXPECT_TRUE(box->CellBoolean);
  // OnCanEditCell is asked only when the last argument of ToggleCheck is true. SetCheckBoxState
  // below sets the state without asking.
  grid.OnCanEditCell = [](QObject*, int, int, bool& canEdit) { canEdit = false; };
  EXPECT_FALSE(grid.ToggleCheck(2, 1, true)) << "refused when asked";
  EXPECT_TRUE(box->CellBoolean);
  EXPECT_TRUE(grid.ToggleCheck(2, 1, false)) << "not asked";
  EXPECT_FALSE(box->CellBoolean);
  grid.SetCheckBoxState(2, 1, true);
  EXPECT_TRUE(box->CellBoolean);

  // A cell without a check box can be neither toggled nor read.
  EXPECT_FALSE(grid.ToggleCheck(3, 1, false)) << "no check box";
  EXPECT_FALSE(grid.CheckState(3, 1, state));
}

TEST(ProGridGraphics, RadioWrapsFromTheLastOptionToTheFirst) {
  TProStringGrid grid;
  Fill(grid, 4, 4);
  TCellGraphic* radio = grid.CreateCellGraphic(1, 2);
  radio->CellType = TCellType::ctRadio;
  radio->RadioItems = {"A", "B", "C"};
  // Starting at index 1 of three options, a toggle moves to 2 ("C"), and the next one wraps to 0
  // ("A").
  radio->CellIndex = 1;
  grid.ToggleRadio(1, 2, false);
  EXPECT_EQ(radio->CellIndex, 2);
  EXPECT_EQ(grid.Cells(1, 2), "C");
  grid.ToggleRadio(1, 2, false);
  EXPECT_EQ(radio->CellIndex, 0);
  EXPECT_EQ(grid.Cells(1, 2), "A");
  int index = -5;
  ASSERT_TRUE(grid.RadioState(1, 2, index));
  EXPECT_EQ(index, 0);
  EXPECT_EQ(grid.RadioItems(1, 2), QStringList({"A", "B", "C"}));

  // With CellIndex -1, the next option is found from the text: "B" moves to "C", and CellIndex
  // stays -1.
  radio->CellIndex = -1;  // the text says which option is chosen
  grid.SetCells(1, 2, "B");
  grid.ToggleRadio(1, 2, false);
  EXPECT_EQ(grid.Cells(1, 2), "C");
  EXPECT_EQ(radio->CellIndex, -1);

  // With no options, a toggle leaves the text as it is.
  radio->RadioItems.clear();
  grid.ToggleRadio(1, 2, false);  // no option to move to
  EXPECT_EQ(grid.Cells(1, 2), "C");
}

TEST(ProGridGraphics, CommentsErrorRangesAndPictureFit) {
  TProStringGrid grid;
  Fill(grid, 4, 4);
  TCellGraphic* comment = grid.CreateCellGraphic(1, 1);
  comment->CellType = TCellType::ctComment;
  comment->CellText = "note";
  // The error range comes back as TPoint{from, length}. A cell without a graphic gives {0,0} and
  // has no comment.
  comment->CellErrFrom = 3;
  comment->CellErrLen = 2;
  QString text;
  ASSERT_TRUE(grid.CellComment(1, 1, text));
  EXPECT_EQ(text, "note");
  EXPECT_EQ(grid.CellErrorRange(1, 1), (TPoint{3, 2}));
  EXPECT_EQ(grid.CellErrorRange(2, 2), (TPoint{0, 0}));
  EXPECT_FALSE(grid.CellComment(2, 2, text));

  // PictureFit on a graphic outside any grid gives {0,0} both for an empty picture and for no
  // picture at all.
  TCellGraphic picture;
  picture.CellType = TCellType::ctPicture;
  picture.Picture = std::make_shared<THTMLPicture>();
  EXPECT_EQ(picture.PictureFit(50, 40), (TPoint{0, 0})) << "an empty picture";
  TCellGraphic none;
  EXPECT_EQ(none.PictureFit(50, 40), (TPoint{0, 0}));
}

// ---------------------------------------------------------------- headers

TEST(ProGridHeaders, HeaderListsFillTheFixedRowAndColumn) {
  TProStringGrid grid;
  Fill(grid, 3, 4);
  // "a\\nb" holds a backslash and n, which become a "\r" line break. "beyond" has no fourth column
  // to go to.
  grid.SetColumnHeaders({"Nr", "a\\nb", "FTA", "beyond"});
  EXPECT_EQ(grid.Cells(0, 0), "Nr");
  EXPECT_EQ(grid.Cells(1, 0), "a\rb") << "shows as two lines";
  EXPECT_EQ(grid.Cells(2, 0), "FTA");
  // A shorter list clears the rest of the header row.
  grid.SetColumnHeaders({"only"});
  EXPECT_EQ(grid.Cells(0, 0), "only");
  EXPECT_EQ(grid.Cells(1, 0), "") << "the header row is cleared first";
  // List index equals row index, so entry 0 belongs to the corner. Row 3, past the list, keeps its
  // Fill text.
  grid.SetRowHeaders({"", "one", "two"});
  EXPECT_EQ(grid.Cells(0, 1), "one");
  EXPECT_EQ(grid.Cells(0, 2), "two");
  EXPECT_EQ(grid.Cells(0, 3), "0,3");

  TProStringGrid bare;
  Fill(bare, 3, 3);
  // Without a fixed row, SetColumnHeaders writes nothing.
  bare.SetFixedRows(0);
  bare.SetColumnHeaders({"x"});
  EXPECT_EQ(bare.Cells(0, 0), "0,0") << "no fixed row, no header";
}

// ---------------------------------------------------------------- selection

TEST(ProGridSelection, RowAndColumnFlags) {
  TProStringGrid grid;
  // The grid has 5 columns and 6 rows, so row 5 is the last valid row.
  Fill(grid, 5, 6);
  EXPECT_FALSE(grid.RowSelect(3));
  grid.SetRowSelect(3, true);
  grid.SetColSelect(2, true);
  EXPECT_TRUE(grid.RowSelect(3));
  EXPECT_FALSE(grid.RowSelect(5));
  EXPECT_TRUE(grid.ColSelect(2));
  grid.ClearRowSelect();
  grid.ClearColSelect();
  EXPECT_FALSE(grid.RowSelect(3));
  EXPECT_FALSE(grid.ColSelect(2));

  // TGridRect is {left, top, right, bottom}: columns 1–2 and rows 2–3.
  grid.SetSelection({1, 2, 2, 3});
  grid.SetRowSelect(5, true);
  // With false, the selection's rows are added to the flags. With true, flags outside the
  // selection are also cleared.
  grid.RowSelectFromSelection(false);
  EXPECT_TRUE(grid.RowSelect(2));
  EXPECT_TRUE(grid.RowSelect(3));
  EXPECT_TRUE(grid.RowSelect(5)) << "rows outside are left";
  grid.RowSelectFromSelection(true);
  EXPECT_FALSE(grid.RowSelect(5)) << "toggle clears the rows outside";
  EXPECT_TRUE(grid.RowSelect(2));
  grid.ColSelectFromSelection(true);
  EXPECT_TRUE(grid.ColSelect(1));
  EXPECT_FALSE(grid.ColSelect(3));
}

TEST(ProGridSelection, SelectRowsSelectRangeAndCurrentRealRow) {
  TProStringGrid grid;
  Fill(grid, 5, 8);
  // Three and two mean start row and count: rows 3–4 are selected across the non-fixed columns 1
  // to 4.
  grid.SelectRows(3, 2);
  EXPECT_EQ(grid.Selection(), (TGridRect{1, 3, 4, 4}));
  grid.SelectRows(6, 1);
  EXPECT_EQ(grid.Row(), 6) << "the row becomes the current row";
  EXPECT_EQ(grid.CurrentRealRow(), 6);

  // The arguments are two columns, then two rows. The current cell ends at column 3, row 5.
  grid.SelectRange(1, 3, 2, 5);
  EXPECT_EQ(grid.Col(), 3);
  EXPECT_EQ(grid.Row(), 5);
  EXPECT_EQ(grid.Selection(), (TGridRect{1, 2, 3, 5}));
  EXPECT_EQ(grid.CurrentRealRow(), 5);

  // With DisjunctRowSelect, SelectRows sets row flags instead of the selection. Five rows from row
  // 6 of 8 reach only rows 6 and 7.
  grid.MouseActions().DisjunctRowSelect = true;
  grid.SelectRows(6, 5);  // rows past the end are left out
  EXPECT_TRUE(grid.RowSelect(6));
  EXPECT_TRUE(grid.RowSelect(7));
  EXPECT_FALSE(grid.RowSelect(5));
  EXPECT_EQ(grid.Selection(), (TGridRect{1, 2, 3, 5})) << "the selection is not touched";
}

// ---------------------------------------------------------------- counts

TEST(ProGridCounts, FixedRowAlwaysMakesTheFirstRowFixedOnceThereAreTwo) {
  TProStringGrid grid;
  grid.SetColCount(3);
  grid.SetFixedColAlways(true);
  grid.SetFixedRowAlways(true);
  // With a single row the base grid has no fixed row, yet FixedRows still reads 1. Once there are
  // 4 rows, the base grid has a real fixed row.
  grid.SetRowCount(1);
  EXPECT_EQ(grid.TBaseGrid::FixedRows(), 0);
  EXPECT_EQ(grid.FixedRows(), 1) << "reads as one";
  grid.SetRowCount(4);
  EXPECT_EQ(grid.TBaseGrid::FixedRows(), 1);
  EXPECT_EQ(grid.DisplTextRowLimit(), 4);
  // With FixedColAlways, asking for 0 fixed columns still reads as 1, and the base grid gets a
  // real fixed column once the columns grow.
  grid.SetFixedCols(0);
  EXPECT_EQ(grid.FixedCols(), 1);
  grid.SetColCount(5);
  EXPECT_EQ(grid.TBaseGrid::FixedCols(), 1);

  grid.SetFixedFooters(1);
  grid.SetFixedRightCols(2);
  EXPECT_EQ(grid.FixedFooters(), 1);
  EXPECT_EQ(grid.FixedRightCols(), 2);
  // The floating footer's row height follows the grid's default row height.
  grid.SetDefaultRowHeight(25);
  EXPECT_EQ(grid.FloatingFooter().RowHeight(), 25);
  // FixedColWidth is the width of column 0.
  grid.SetColWidths(0, 33);
  EXPECT_EQ(grid.FixedColWidth(), 33);
}

}  // namespace
}  // namespace grid
