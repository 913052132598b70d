/*
 * Tests for footer rows, the footer panel, column and row auto-sizing, and float formatting. The
 * footer fixture fills a 4 x 7 grid: row 0 is fixed, rows 1 to 5 hold data, and row 6 is the
 * footer. Each footer cell computes the value its FooterKind byte selects once UpdateFooter,
 * RefreshFooter, RefreshFooterRow or CellsChanged runs. The auto-size tests measure expected
 * widths with the TextWidth helper, using the same fonts the grid uses. FormatFloat is checked
 * against a settings value that uses ',' as the decimal separator.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QWidget>
#include <vector>

#include "grid/floatformat.h"
#include "grid/griderror.h"
#include "grid/gridfooter.h"
#include "grid/prostringgrid.h"
#include "platform/exception/exception.h"
#include "progridprobe.h"

namespace grid {
namespace {

using gridtest::Fill;
using gridtest::ProbeGrid;
using gridtest::Show;

// One fixed row, data rows 1..5 holding `values` in column 1, and the
// footer row 6 with the given calculation in each column.
class ProGridFooter : public testing::Test {
 protected:
  void SetUp() override {
    Fill(grid, 4, 7);
    // The empty third value counts as 0, so the column sums to 10 over 5 cells.
    const std::vector<QString> values = {"1.5", "2", "", "4", "2.5"};
    for (int i = 0; i < 5; ++i) grid.SetCells(1, i + 1, values[i]);
    grid.FloatingFooter().SetVisible(true);
  }
  // Sets the calculation of the footer cell in `col`, stored as a single byte.
  void Kind(int col, int kind) { grid.CellProperties(col, 6)->FooterKind = static_cast<std::uint8_t>(kind); }
  ProbeGrid grid;
};

TEST_F(ProGridFooter, ShowingTheFooterMakesTheLastRowAFooterRow) {
  EXPECT_EQ(grid.FixedFooters(), 1);
  EXPECT_TRUE(grid.LastRowFooter());
  EXPECT_EQ(grid.FooterPanel()->height(), 20 - 1);
  // In preview style the footer no longer occupies the grid's last row.
  grid.FloatingFooter().SetFooterStyle(TFooterStyle::fsColumnPreview);
  EXPECT_FALSE(grid.LastRowFooter());
  grid.FloatingFooter().SetFooterStyle(TFooterStyle::fsFixedLastRow);
  grid.FloatingFooter().SetVisible(false);
  EXPECT_EQ(grid.FixedFooters(), 0);
  EXPECT_FALSE(grid.LastRowFooter());
  EXPECT_EQ(grid.FooterPanel()->height(), 0);
  EXPECT_FALSE(grid.FooterPanel()->isVisibleTo(&grid));
}

TEST_F(ProGridFooter, EachKindShowsItsValue) {
  struct Case {
    int kind;
    QString shown;
  };
  // Worked from the fixture: sum 1.5+2+0+4+2.5 = 10, average 10/5 = 2, count 5, minimum 0 from the
  // empty cell, maximum 4. kFooterNone clears the stale text.
  const std::vector<Case> cases = {
      {kFooterSum, "10.00"}, {kFooterAverage, "2.00"}, {kFooterCount, "5"},
      {kFooterMinimum, "0.00"}, {kFooterMaximum, "4.00"}, {kFooterNone, ""},
  };
  for (const Case& c : cases) {
    grid.SetCells(1, 6, "stale");
    // The 0x80 bit must be masked off before the kind is read, or none of these cases would match.
    Kind(1, c.kind | 0x80);  // the high bit is not part of the kind
    grid.UpdateFooter(1);
    EXPECT_EQ(grid.Cells(1, 6), c.shown) << "kind " << c.kind;
  }
  grid.SetCells(2, 6, "untouched");
  // A footer cell with no properties keeps whatever text it holds.
  grid.RefreshFooter();
  EXPECT_EQ(grid.Cells(2, 6), "untouched") << "a footer cell without properties";
}

TEST_F(ProGridFooter, ChangedCellsRefreshTheFooterOnlyWhileItShowsTheLastRow) {
  Kind(1, kFooterSum);
  grid.CellsChanged({1, 1, 1, 1});
  EXPECT_EQ(grid.Cells(1, 6), "10.00");
  // Worked: the sum becomes 1.5+12+0+4+2.5 = 20.
  grid.SetCells(1, 2, "12");
  grid.FloatingFooter().SetFooterStyle(TFooterStyle::fsColumnPreview);
  // In preview style the change does not reach the footer cell, which still shows 10.00.
  grid.CellsChanged({1, 2, 1, 2});
  EXPECT_EQ(grid.Cells(1, 6), "10.00");
  grid.FloatingFooter().SetFooterStyle(TFooterStyle::fsFixedLastRow);
  grid.RefreshFooterRow(1);
  EXPECT_EQ(grid.Cells(1, 6), "20.00");
}

// A cell that holds no number is left out of the footer instead of raising
// on every change.
TEST_F(ProGridFooter, ACellWithoutANumberIsLeftOut) {
  grid.SetCells(1, 3, "n/a");
  Kind(1, kFooterSum);
  Kind(2, kFooterAverage);
  Kind(3, kFooterMaximum);
  grid.SetCells(2, 1, "x");
  grid.SetCells(2, 2, "3");
  grid.SetCells(2, 3, "5");
  for (int r = 4; r <= 5; ++r) grid.SetCells(2, r, "");
  grid.SetCells(3, 1, "-1");
  for (int r = 2; r <= 5; ++r) grid.SetCells(3, r, "-7");
  // Column 1 skips "n/a" and keeps 10. Column 2 skips "x" and averages 3+5+0+0 = 8 over four
  // cells. Column 3's maximum is -1, from row 1.
  EXPECT_NO_THROW(grid.RefreshFooter());
  EXPECT_EQ(grid.Cells(1, 6), "10.00");
  EXPECT_EQ(grid.Cells(2, 6), "2.00") << "8 over the four cells read";
  EXPECT_EQ(grid.Cells(3, 6), "-1.00");
  EXPECT_THROW(grid.ColumnSum(1, 1, 5), EProGridError) << "asked directly, the cell still raises";
}

// An average (or extreme) over no data rows shows an empty cell rather than
// dividing by zero.
TEST(ProGridFooterEmpty, NoDataRowsShowNothing) {
  TProStringGrid grid;
  // Fill creates 3 columns and 2 rows, so the footer is row 1 and there are no data rows.
  Fill(grid, 3, 2);  // the fixed row and the footer row
  grid.FloatingFooter().SetVisible(true);
  for (int col = 0; col < 3; ++col) grid.SetCells(col, 1, "stale");
  grid.CellProperties(0, 1)->FooterKind = kFooterAverage;
  grid.CellProperties(1, 1)->FooterKind = kFooterMinimum;
  grid.CellProperties(2, 1)->FooterKind = kFooterSum;
  grid.RefreshFooter();
  EXPECT_EQ(grid.Cells(0, 1), "");
  EXPECT_EQ(grid.Cells(1, 1), "");
  EXPECT_EQ(grid.Cells(2, 1), "0.00");
  // The range from 1 to 0 is empty and yields 0 instead of dividing by zero.
  EXPECT_EQ(grid.ColumnAvg(0, 1, 0), 0.0);
}

TEST(ProGridColumnValues, SumAverageMinimumMaximum) {
  TProStringGrid grid;
  Fill(grid, 3, 6);
  const std::vector<QString> values = {"3", "-1.5", "", "10"};
  // Values 3, -1.5, empty and 10: sum 11.5, average 11.5/4 = 2.875, minimum -1.5, maximum 10.
  for (int i = 0; i < 4; ++i) grid.SetCells(2, i + 1, values[i]);
  EXPECT_DOUBLE_EQ(grid.ColumnSum(2, 1, 4), 11.5);
  EXPECT_DOUBLE_EQ(grid.ColumnAvg(2, 1, 4), 11.5 / 4) << "an empty cell counts as 0";
  EXPECT_DOUBLE_EQ(grid.ColumnMin(2, 1, 4), -1.5);
  EXPECT_DOUBLE_EQ(grid.ColumnMax(2, 1, 4), 10);
  EXPECT_DOUBLE_EQ(grid.ColumnMin(2, 3, 3), 0) << "a range of one empty cell";
}

TEST(ProGridFooterPanel, PreviewTemplatesAndTheFooterColour) {
  // Each <#n> becomes the callback's text for column n. A non-numeric <#x> becomes empty, and an
  // unclosed <#2 stays as written.
  EXPECT_EQ(ExpandFooterTemplate("Name: <#1> (<#x>) <#2", [](int col) { return QString("c%1").arg(col); }),
            "Name: c1 () <#2");
  EXPECT_EQ(ExpandFooterTemplate("<#0><#10>", [](int col) { return QString::number(col); }), "010");

  TProStringGrid grid;
  Fill(grid, 3, 5);
  grid.FloatingFooter().SetColor(0x00FFFF);
  grid.FloatingFooter().SetVisible(true);
  Show(grid, 300, 200);
  // The panel is rendered off screen so that single pixels can be compared with the set footer
  // colour.
  QImage image(grid.FooterPanel()->size(), QImage::Format_RGB32);
  grid.FooterPanel()->render(&image);
  // Away from the text and the column lines, at the right edge beyond the columns.
  EXPECT_EQ(platform::ui::FromQColor(image.pixelColor(140, 8)), 0x00FFFFu);
  // Past the last column the panel shows the grid's own colour, resolved to RGB.
  EXPECT_EQ(platform::ui::FromQColor(image.pixelColor(image.width() - 3, 8)),
            platform::ui::ColorToRGB(grid.Color()));
}

// ---------------------------------------------------------------- auto-size

int TextWidth(const TFont& font, const QString& text) {
  // Measures through a TCanvas on a 1 x 1 image, so expected widths use the same font path as the
  // grid.
  QImage image(1, 1, QImage::Format_RGB32);
  QPainter painter(&image);
  TCanvas canvas(painter);
  canvas.Font = font;
  return canvas.TextWidth(text);
}

TEST(ProGridAutoSize, ColumnsFitTheirWidestText) {
  ProbeGrid grid;
  Fill(grid, 3, 4);
  grid.SetCells(1, 0, "H");
  grid.SetCells(1, 1, "short");
  grid.SetCells(1, 2, "a much longer text");
  grid.SetCells(1, 3, "mid text");
  grid.AutoSizeCol(1);
  // Text, twice the text margin, the grid lines and the cell margin.
  const int expected = TextWidth(grid.Font(), "a much longer text") + 4 + 4 + 2;
  EXPECT_EQ(grid.ColWidths(1), expected);

  grid.SetCells(2, 0, "A wide header text");  // fixed cells measure in the fixed font
  grid.SetCells(2, 1, "x");
  TFont bigFixed = grid.FixedFont();
  bigFixed.Size = 14;
  grid.SetFixedFont(bigFixed);
  grid.AutoSizeCol(2);
  // 10 is the same text margins, grid lines and cell margin as above. The fixed row is measured in
  // the enlarged fixed font.
  EXPECT_EQ(grid.ColWidths(2), TextWidth(bigFixed, "A wide header text") + 10);

  grid.SetCells(1, 2, "");
  for (int r = 0; r < 4; ++r) grid.SetCells(1, r, "");
  grid.AutoSizeCol(1);
  EXPECT_EQ(grid.ColWidths(1), 10) << "never below the minimum width";

  int asked = 0;
  // The callback runs once per AutoSizeCol and may overwrite the measured width.
  grid.OnUpdateColumnSize = [&](QObject*, int col, int& width) {
    ++asked;
    if (col == 2) width = 77;
  };
  grid.AutoSizeCol(2);
  EXPECT_EQ(grid.ColWidths(2), 77);
  EXPECT_EQ(asked, 1);

  grid.SetAutoSizeGrowOnly(true);
  grid.SetColWidths(2, 300);
  grid.AutoSizeCol(2);
  // With grow-only set, a measured width smaller than the current 300 is ignored.
  EXPECT_EQ(grid.ColWidths(2), 300) << "grow-only keeps a wider column";
}

TEST(ProGridAutoSize, AutoSizeGivesEachColumnTenPixelsMore) {
  TProStringGrid grid;
  Fill(grid, 4, 3);
  grid.SetColWidths(0, 5);
  // Switching AutoSize on sizes every data column. The loop below expects 10 pixels beyond what
  // AutoSizeCol would give.
  grid.SetAutoSize(true);
  EXPECT_TRUE(grid.AutoSize());
  for (int col = 1; col < 4; ++col) {
    int widest = 0;
    for (int row = 0; row < 3; ++row) {
      const TFont& font = row == 0 ? grid.FixedFont() : grid.Font();
      widest = std::max(widest, TextWidth(font, grid.Cells(col, row)));
    }
    EXPECT_GE(grid.ColWidths(col), widest + 10) << col;
    EXPECT_EQ(grid.ColWidths(col), widest + 10 + 10) << col;
  }
  EXPECT_EQ(grid.ColWidths(0), 5) << "fixed columns are left";
}

TEST(ProGridAutoSize, MergedCellsAreLeftOutAndRowsFitTheirTallestCell) {
  TProStringGrid grid;
  Fill(grid, 4, 4);
  grid.SetCells(1, 2, "a text far wider than the column it starts in");
  // The long text starts a block spanning two columns and one row, so it is left out of column 1's
  // width.
  grid.MergeCells(1, 2, 2, 1);
  grid.AutoSizeCol(1);
  EXPECT_LT(grid.ColWidths(1), 60) << "a horizontally merged block does not count";

  grid.SetMultilinecells(true);
  // "\r" separates lines in multiline cells. The row must fit three line heights plus the same 4 +
  // 4 + 2.
  grid.SetCells(2, 3, "one\rtwo\rthree");
  grid.AutoSizeRow(3);
  QImage image(1, 1, QImage::Format_RGB32);
  QPainter painter(&image);
  TCanvas canvas(painter);
  canvas.Font = grid.Font();
  const int line = canvas.TextHeight("gh");
  EXPECT_EQ(grid.RowHeights(3), 3 * line + 4 + 4 + 2);

  grid.SetRowHeightFor(1, 2, 3);
  // Worked with a line height of 16: (16 + 2) * 2 + 3 = 39, because line / 8 is integer division.
  EXPECT_EQ(grid.RowHeights(1), (line + line / 8) * 2 + 3);
}

// ---------------------------------------------------------------- number texts

TEST(FloatFormat, ConversionsAndSeparators) {
  // As the expected texts show, these settings group thousands with '.' and write the decimal
  // point as ','.
  platform::ui::TFormatSettings comma{QChar('.'), QChar(','), QChar('/'), "dd/MM/yyyy"};
  struct Case {
    const char* format;
    double value;
    const char* text;
  };
  const std::vector<Case> cases = {
      {"%.2f", 1234.567, "1234,57"}, {"%f", 2, "2,00"},        {"%.1n", 1234567.25, "1.234.567,3"},
      {"%8.1f", -3.14, "    -3,1"}, {"%-6.0f|", 7, "7     |"}, {"%.3e", 1500, "1,500E+03"},
      {"%g", 0.5, "0,5"},          {"100%% %.0f", 9, "100% 9"},
  };
  // Plain %f defaults to two decimals. %n adds thousand groups, and 1234567.25 rounds up to ,3. %%
  // writes a literal percent sign.
  for (const Case& c : cases) EXPECT_EQ(FormatFloat(c.format, c.value, comma), c.text) << c.format;
  // Each of these raises: a non-float conversion, two conversions in one format, and a precision
  // with no conversion letter.
  EXPECT_THROW(FormatFloat("%d", 1, comma), platform::EConvertError);
  EXPECT_THROW(FormatFloat("%f %f", 1, comma), platform::EConvertError);
  EXPECT_THROW(FormatFloat("%.2", 1, comma), platform::EConvertError);
  // FloatToStr writes no trailing zeros, as -12 shows.
  EXPECT_EQ(FloatToStr(0.1, comma), "0,1");
  EXPECT_EQ(FloatToStr(-12, comma), "-12");
}

}  // namespace
}  // namespace grid
