// The grid on paper, read back from PDF files: pages, repeated header rows,
// page numbers, fitting, refused and narrowed ranges, cancelling, and rows
// taller than a page.
#include <gtest/gtest.h>

#include <QFile>
#include <QPageSize>
#include <QTemporaryDir>
#include <algorithm>
#include <map>
#include <vector>

#include "grid/prostringgrid.h"
#include "platform/print/printer.h"
#include "tests/grid/gridrows.h"
#include "tests/support/pdfprobe.h"

namespace grid {
namespace {

using testsupport::PdfProbe;
using testsupport::ReadPdf;

// On A4 without margins a row of this many screen pixels leaves room for
// two of them on a page, not three.
constexpr int kThirdPageRow = 450;

class GridPrint : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    printer_.Device().setPageSize(QPageSize(QPageSize::A4));
    grid_.PrintSettings().NoAutoSize = true;
    grid_.PrintSettings().NoAutoSizeRow = true;
  }

  // Rows "item1", "item2" ... under the header row "#", "name", "x".
  void Fill(int count) {
    QStringList names;
    for (int i = 1; i <= count; ++i) names << QStringLiteral("item%1").arg(i);
    gridtest::FillNamed(grid_, names);
  }

  PdfProbe PrintTo(const QString& name) {
    const QString file = dir_.filePath(name);
    printer_.SetOutputFile(file);
    printer_.StartSeries();
    grid_.Print(printer_);
    return ReadPdf(file);
  }

  QTemporaryDir dir_;
  platform::print::TPrinter printer_;
  TProStringGrid grid_;
};

TEST_F(GridPrint, HeaderRowHeadsEveryPageOnlyWhenRepeated) {
  Fill(5);
  grid_.SetDefaultRowHeight(kThirdPageRow);
  for (const bool repeat : {false, true}) {
    grid_.PrintSettings().RepeatFixedRows = repeat;
    const PdfProbe pdf = PrintTo(QStringLiteral("repeat%1.pdf").arg(repeat));
    // Page 1: the header and item1; then two items a page, or the header and one.
    ASSERT_EQ(pdf.pages, repeat ? 5 : 3) << repeat;
    for (int page = 0; page < pdf.pages; ++page)
      EXPECT_EQ(pdf.pageTexts[page].contains("name"), repeat || page == 0) << repeat << " page " << page;
    EXPECT_TRUE(pdf.pageTexts.last().contains("item5"));
  }
}

TEST_F(GridPrint, PageNumbersCountTheJob) {
  grid_.PrintSettings().PageNr = TPrintPosition::ppBottomCenter;
  grid_.PrintSettings().PagePrefix = "p.";

  Fill(5);  // six rows, two a page
  grid_.SetDefaultRowHeight(kThirdPageRow);
  const PdfProbe three = PrintTo("three.pdf");
  ASSERT_EQ(three.pages, 3);
  for (int page = 0; page < 3; ++page)
    EXPECT_TRUE(three.pageTexts[page].contains(QStringLiteral("p.%1/3").arg(page + 1)));

  Fill(1);
  const PdfProbe one = PrintTo("one.pdf");
  ASSERT_EQ(one.pages, 1);
  EXPECT_TRUE(one.pageTexts[0].contains("p.1"));
  EXPECT_FALSE(one.pageTexts[0].contains("p.1/"));
}

TEST_F(GridPrint, OffsetsShiftThePageNumbersAndTitleLinesFollowEachOther) {
  grid_.PrintSettings().PageNr = TPrintPosition::ppBottomLeft;
  grid_.PrintSettings().PageNumberOffset = 10;
  grid_.PrintSettings().MaxPagesOffset = 5;
  grid_.PrintSettings().Title = TPrintPosition::ppTopCenter;
  grid_.PrintSettings().TitleLines = QStringList{"Channels", "Satellite list"};
  Fill(3);
  grid_.SetDefaultRowHeight(kThirdPageRow);
  const PdfProbe pdf = PrintTo("offsets.pdf");
  ASSERT_EQ(pdf.pages, 2);
  for (int page = 0; page < 2; ++page) {
    EXPECT_TRUE(pdf.pageTexts[page].contains(QStringLiteral("%1/7").arg(page + 11))) << page;
    EXPECT_TRUE(pdf.pageTexts[page].contains("Channels")) << page;
    EXPECT_TRUE(pdf.pageTexts[page].contains("Satellite list")) << "the further title lines print below the first";
  }
  grid_.PrintSettings().TitleText = "Own title";
  const PdfProbe titled = PrintTo("titled.pdf");
  ASSERT_GE(titled.pages, 1);
  EXPECT_TRUE(titled.pageTexts[0].contains("Own title"));
  EXPECT_FALSE(titled.pageTexts[0].contains("Channels")) << "a title text takes the place of the title lines";
}

TEST_F(GridPrint, TheOwnerMayBreakThePageAfterAnyRow) {
  Fill(5);
  for (const int breakEvery : {0, 1, 2}) {
    SCOPED_TRACE(breakEvery);
    int rows = 0;
    grid_.OnPrintNewPage = [&](QObject*, bool& newPage) {
      ++rows;
      newPage = breakEvery > 0 && rows % breakEvery == 0;
    };
    // The page count is laid out first; the job itself starts counting again.
    grid_.OnPrintStart = [&](QObject*, int, int&, int&) { rows = 0; };
    const PdfProbe pdf = PrintTo(QStringLiteral("break%1.pdf").arg(breakEvery));
    // Six rows: the owner is asked after each but the last.
    const int expected = breakEvery == 0 ? 1 : (6 + breakEvery - 1) / breakEvery;
    ASSERT_EQ(pdf.pages, expected);
    EXPECT_TRUE(pdf.pageTexts.last().contains("item5"));
  }
}

TEST_F(GridPrint, OnPrintPageOpensEachBandOnItsFirstPage) {
  Fill(5);
  grid_.SetDefaultRowHeight(kThirdPageRow);
  std::vector<int> pages;
  grid_.OnPrintPage = [&](QObject*, TCanvas&, const TRect&, int page) { pages.push_back(page); };
  ASSERT_EQ(PrintTo("bandpages.pdf").pages, 3);
  EXPECT_EQ(pages, std::vector<int>{1}) << "one band over three pages";

  // Two bands of one column each, two pages a band.
  pages.clear();
  Fill(2);
  grid_.SetDefaultRowHeight(kThirdPageRow);
  grid_.SetColWidths(0, 600);
  grid_.SetColWidths(1, 600);
  grid_.SetColWidths(2, 0);
  const PdfProbe pdf = PrintTo("twobands.pdf");
  ASSERT_EQ(pdf.pages, 4);
  EXPECT_EQ(pages, (std::vector<int>{1, 3}));
}

TEST_F(GridPrint, OwnerNarrowsOrRefusesTheRange) {
  Fill(5);
  grid_.SetDefaultRowHeight(kThirdPageRow);
  grid_.PrintSettings().PageNr = TPrintPosition::ppTopRight;
  const struct {
    int from, to;
    int pages;  // 0: no file at all
    const char* firstPage;
  } cases[] = {
      {2, 3, 2, "2/3"}, {3, 3, 1, "3/3"}, {0, 3, 0, nullptr}, {1, 0, 0, nullptr}, {3, 2, 0, nullptr},
  };
  int n = 0;
  for (const auto& c : cases) {
    int offered = 0;
    grid_.OnPrintStart = [&](QObject*, int pages, int& from, int& to) {
      offered = pages;
      from = c.from;
      to = c.to;
    };
    const QString name = QStringLiteral("range%1.pdf").arg(n++);
    const PdfProbe pdf = PrintTo(name);
    EXPECT_EQ(offered, 3);
    EXPECT_EQ(QFile::exists(dir_.filePath(name)), c.pages > 0) << c.from << "-" << c.to;
    ASSERT_EQ(pdf.pages, c.pages) << c.from << "-" << c.to;
    if (c.firstPage) {
      EXPECT_TRUE(pdf.pageTexts[0].contains(c.firstPage)) << pdf.pageTexts[0].toStdString();
    }
  }
}

TEST_F(GridPrint, CancelEndsTheJobAfterTheCurrentPage) {
  Fill(5);
  grid_.SetDefaultRowHeight(kThirdPageRow);
  int done = 0;
  grid_.OnPrintPageDone = [&](QObject*) { ++done; };
  grid_.OnPrintCancel = [&](QObject*, bool& cancel) { cancel = done == 2; };
  const PdfProbe pdf = PrintTo("cancel.pdf");
  EXPECT_EQ(pdf.pages, 2);
  EXPECT_EQ(done, 2);
}

TEST_F(GridPrint, RowTallerThanThePagePrintsCutOnAPageOfItsOwn) {
  Fill(3);
  grid_.SetRowHeights(2, 3 * kThirdPageRow);  // item2: more than a page
  grid_.PrintSettings().RepeatFixedRows = true;
  const PdfProbe pdf = PrintTo("tall.pdf");
  ASSERT_EQ(pdf.pages, 3);
  EXPECT_TRUE(pdf.pageTexts[0].contains("item1"));
  EXPECT_TRUE(pdf.pageTexts[1].contains("item2"));
  EXPECT_TRUE(pdf.pageTexts[1].contains("name"));  // the repeated header still comes first
  EXPECT_TRUE(pdf.pageTexts[2].contains("item3"));
}

TEST_F(GridPrint, SecondJobEqualsTheFirst) {
  Fill(120);
  grid_.PrintSettings().RepeatFixedRows = true;
  const PdfProbe first = PrintTo("first.pdf");
  const PdfProbe second = PrintTo("second.pdf");
  ASSERT_GT(first.pages, 1);
  EXPECT_EQ(second.pages, first.pages);
  EXPECT_EQ(second.pageTexts, first.pageTexts);

  // The job after a change shows the change: the last row now needs a page.
  grid_.SetRowHeights(grid_.RowCount() - 1, 3 * kThirdPageRow);
  EXPECT_EQ(PrintTo("third.pdf").pages, first.pages + 1);
}

TEST_F(GridPrint, FittingToThePageFollowsItsKind) {
  struct Widths {
    int natural = 0;
    int printed = 0;
    int pages = 0;
  };
  const auto measure = [this](int cols, TFitToPage fit) {
    Fill(2);
    grid_.SetColCount(cols);
    grid_.SetDefaultColWidth(cols > 10 ? 200 : 50);
    int width = 0;
    grid_.OnPrintSetColumnWidth = [&](QObject*, int col, int& w) {
      if (col == 1) width = w;
    };
    grid_.PrintSettings().FitToPage = fit;
    const int pages = PrintTo("fit.pdf").pages;
    return std::pair{width, pages};
  };
  const struct {
    int cols;
    TFitToPage fit;
    int compare;  // -1 narrower than natural, 0 natural, 1 wider
    bool oneBand;
  } cases[] = {
      {3, TFitToPage::fpShrink, 0, true},  // a narrow grid keeps its size
      {3, TFitToPage::fpGrow, 1, true},     {3, TFitToPage::fpAlways, 1, true},
      {20, TFitToPage::fpGrow, 0, false},  // a wide grid keeps its size over several bands
      {20, TFitToPage::fpShrink, -1, true}, {20, TFitToPage::fpAlways, -1, true},
  };
  for (const auto& c : cases) {
    const auto [natural, naturalPages] = measure(c.cols, TFitToPage::fpNever);
    const auto [printed, pages] = measure(c.cols, c.fit);
    EXPECT_EQ((printed > natural) - (printed < natural), c.compare) << c.cols << " " << int(c.fit);
    EXPECT_EQ(pages == 1, c.oneBand) << c.cols << " " << int(c.fit) << " pages " << pages << " natural " << natural
                                     << " printed " << printed;
    if (!c.oneBand) {
      EXPECT_EQ(pages, naturalPages);
    }
  }
}

TEST_F(GridPrint, RefusedCustomFitKeepsTheNaturalSize) {
  Fill(2);
  grid_.SetColCount(20);
  grid_.SetDefaultColWidth(200);
  int width = 0;
  grid_.OnPrintSetColumnWidth = [&](QObject*, int col, int& w) {
    if (col == 1) width = w;
  };
  for (const bool allow : {false, true}) {
    grid_.OnFitToPage = [&](QObject*, bool& allowed) { allowed = allow; };
    grid_.PrintSettings().FitToPage = TFitToPage::fpCustom;
    const int pages = PrintTo("custom.pdf").pages;
    EXPECT_EQ(pages == 1, allow);
    EXPECT_EQ(width == platform::print::PixelsToTenthsMm(196, platform::ui::kPixelsPerInch), !allow);
  }
}

TEST_F(GridPrint, FixedColumnsHeadEveryBandOnlyWhenRepeated) {
  Fill(2);
  grid_.SetColCount(20);
  grid_.SetDefaultColWidth(200);  // several bands
  grid_.SetFixedCols(1);
  grid_.SetCells(0, 0, "Fixedhead");
  for (const bool repeat : {false, true}) {
    grid_.PrintSettings().RepeatFixedCols = repeat;
    const PdfProbe pdf = PrintTo(QStringLiteral("cols%1.pdf").arg(repeat));
    ASSERT_GT(pdf.pages, 2);
    for (int page = 0; page < pdf.pages; ++page)
      EXPECT_EQ(pdf.pageTexts[page].contains("Fixedhead"), repeat || page == 0) << repeat << " page " << page;
  }
}

TEST_F(GridPrint, CentredBandLeavesEqualRoomLeftAndRight) {
  grid_.SetColCount(1);
  grid_.SetRowCount(1);
  grid_.SetColWidths(0, 150);
  grid_.SetCells(0, 0, "Middle");
  grid_.SetCellAlignments(0, 0, platform::ui::TAlignment::taCenter);
  grid_.PrintSettings().LeftSize = 300;
  for (const bool centred : {false, true}) {
    grid_.PrintSettings().Centered = centred;
    const PdfProbe pdf = PrintTo(QStringLiteral("centre%1.pdf").arg(centred));
    ASSERT_EQ(pdf.pageWords.size(), 1);
    ASSERT_EQ(pdf.pageWords[0].size(), 1);
    const testsupport::PdfWord& word = pdf.pageWords[0][0];
    const double left = word.left, right = pdf.pageWidth - word.right;
    if (centred) {
      EXPECT_NEAR(left, right, 1.0);
    } else {
      EXPECT_GT(right - left, 50.0);  // the left margin of 30 mm holds it to the left
    }
  }
}

TEST_F(GridPrint, BordersFollowTheirKindAndMergedBlocks) {
  // Two columns of 14.2 mm and two rows of 5 mm from the page's top-left corner.
  Fill(1);
  grid_.SetColCount(2);
  constexpr int kDpi = 300;
  const auto px = [](double mm) { return static_cast<int>(mm * kDpi / 25.4 + 0.5); };
  // The darkest pixel within half a millimetre of (x, y) mm.
  const auto dark = [&](const QImage& page, double x, double y) {
    int darkest = 255;
    for (int dx = -px(0.5); dx <= px(0.5); ++dx)
      for (int dy = -px(0.5); dy <= px(0.5); ++dy)
        darkest = std::min(darkest, qGray(page.pixel(px(x) + dx, px(y) + dy)));
    return darkest < 128;
  };
  const struct {
    TPrintBorders kind;
    bool inner, across, frame;  // the line between the columns, between the rows, below the block
  } cases[] = {
      {TPrintBorders::pbNoborder, false, false, false}, {TPrintBorders::pbSingle, true, true, true},
      {TPrintBorders::pbVertical, true, false, false},  {TPrintBorders::pbHorizontal, false, true, true},
      {TPrintBorders::pbAround, false, false, true},
  };
  for (const auto& c : cases) {
    grid_.PrintSettings().Borders = c.kind;
    const QString name = QStringLiteral("borders%1.pdf").arg(int(c.kind));
    ASSERT_EQ(PrintTo(name).pages, 1);
    const QImage page = testsupport::RenderPdfPage(dir_.filePath(name), 1, kDpi, px(40), px(20));
    ASSERT_FALSE(page.isNull());
    EXPECT_EQ(dark(page, 14.2, 2.5), c.inner) << int(c.kind);
    EXPECT_EQ(dark(page, 10, 5), c.across) << int(c.kind);  // right of the text of row 1
    EXPECT_EQ(dark(page, 20, 10), c.frame) << int(c.kind);
  }

  // A header text wider than its column stays in its column; merged with the
  // next column it runs on, and the block keeps only its outer sides.
  grid_.SetCells(0, 0, "WWWWWWWWWWWWWW");
  grid_.SetCells(1, 0, "");
  grid_.PrintSettings().Borders = TPrintBorders::pbSingle;
  for (const bool merged : {false, true}) {
    if (merged) grid_.MergeCells(0, 0, 2, 1);
    const QString name = QStringLiteral("merged%1.pdf").arg(merged);
    ASSERT_EQ(PrintTo(name).pages, 1);
    const QImage page = testsupport::RenderPdfPage(dir_.filePath(name), 1, kDpi, px(40), px(20));
    EXPECT_EQ(dark(page, 20, 2.2), merged);   // the text in the second column
    EXPECT_EQ(dark(page, 14.2, 4), !merged);  // the line between the columns, under the text
    EXPECT_TRUE(dark(page, 14.2, 7.5));
    EXPECT_TRUE(dark(page, 20, 5));
  }
}

TEST_F(GridPrint, WidthsAndHeightsComeFromTheirSource) {
  Fill(2);
  grid_.SetCells(1, 1, "WWWWWWWWWWWWWWWWWWWW");  // far wider than its 50 pixels
  grid_.SetCells(2, 1, "i");
  grid_.SetCells(2, 0, "");
  grid_.SetCells(2, 2, "");
  std::map<int, int> widths;
  grid_.OnPrintSetColumnWidth = [&](QObject*, int col, int& w) { widths[col] = w; };
  const int screen = platform::print::PixelsToTenthsMm(46, platform::ui::kPixelsPerInch);

  grid_.PrintSettings().NoAutoSize = true;
  PrintTo("screen.pdf");
  EXPECT_EQ(widths[1], screen);
  EXPECT_EQ(widths[2], screen);

  grid_.PrintSettings().NoAutoSize = false;
  PrintTo("text.pdf");
  EXPECT_GT(widths[1], 2 * screen);  // the long text
  EXPECT_LT(widths[2], screen / 2);  // "i" alone

  grid_.PrintSettings().UseFixedWidth = true;
  grid_.PrintSettings().FixedWidth = 333;
  PrintTo("fixed.pdf");
  EXPECT_EQ(widths[1], 333);
  EXPECT_EQ(widths[2], 333);

  // Rows: the event starts from FixedHeight, and its answer lays the pages out.
  grid_.PrintSettings().NoAutoSizeRow = false;
  grid_.PrintSettings().FixedHeight = 77;
  std::vector<int> offered;
  grid_.OnPrintSetRowHeight = [&](QObject*, int, int& h) {
    offered.push_back(h);
    h = 1200;  // two rows to a page
  };
  EXPECT_EQ(PrintTo("rows.pdf").pages, 2);
  ASSERT_FALSE(offered.empty());
  EXPECT_TRUE(std::all_of(offered.begin(), offered.end(), [](int h) { return h == 77; }));
}

// A text wider than the column the layout gives it prints whole in a
// smaller font, in its place in the cell and on its neighbours' base line;
// a text that fits keeps the print font.
TEST_F(GridPrint, TextWiderThanItsColumnPrintsWholeInASmallerFont) {
  const struct {
    const char* text;
    int width;  // screen pixels
    platform::ui::TAlignment alignment;
  } cases[] = {
      {"WWWWWWWWWWWWWWWW", 120, platform::ui::TAlignment::taLeftJustify},
      {"FTA", 20, platform::ui::TAlignment::taLeftJustify},
      {"MMMMMMMMMMMM", 60, platform::ui::TAlignment::taCenter},
      {"4000", 14, platform::ui::TAlignment::taRightJustify},
  };
  grid_.SetColCount(2 * std::size(cases));
  grid_.SetRowCount(1);
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const int col = static_cast<int>(2 * i);
    grid_.SetColWidths(col, 40);  // a neighbour that fits: the base line
    grid_.SetCells(col, 0, QStringLiteral("Ok%1").arg(i));
    grid_.SetColWidths(col + 1, cases[i].width);
    grid_.SetCells(col + 1, 0, cases[i].text);
    grid_.SetCellAlignments(col + 1, 0, cases[i].alignment);
  }
  grid_.PrintSettings().Font.Size = 12;
  const PdfProbe pdf = PrintTo("fitted.pdf");
  ASSERT_EQ(pdf.pages, 1);
  const testsupport::PdfInk ink(dir_.filePath("fitted.pdf"), 1);
  ASSERT_TRUE(ink.Valid());
  const QStringList notWhole = ink.WordsNotWhole(pdf.pageWords[0]);
  EXPECT_TRUE(notWhole.isEmpty()) << notWhole.join(' ').toStdString();
  const auto word = [&pdf](const QString& text) -> const testsupport::PdfWord* {
    for (const auto& w : pdf.pageWords[0])
      if (w.text == text) return &w;
    return nullptr;
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].text);
    const auto* neighbour = word(QStringLiteral("Ok%1").arg(i));
    const auto* fitted = word(cases[i].text);
    ASSERT_TRUE(neighbour && fitted) << pdf.pageTexts[0].toStdString();
    EXPECT_LT(fitted->bottom - fitted->top, neighbour->bottom - neighbour->top);  // smaller
    // On the base line: the smaller glyphs end a little above the neighbour's descent.
    EXPECT_LT(fitted->bottom, neighbour->bottom);
    EXPECT_GT(fitted->bottom, (neighbour->top + 3 * neighbour->bottom) / 4);
    // Within its column: after the neighbour, before the next column's text.
    EXPECT_GT(fitted->left, neighbour->right);
    if (const auto* next = word(QStringLiteral("Ok%1").arg(i + 1))) {
      EXPECT_LT(fitted->right, next->left);
    }
  }
  EXPECT_NEAR(word("Ok0")->bottom - word("Ok0")->top, word("Ok3")->bottom - word("Ok3")->top, 0.01);
}

// Columns fill the room between the left and the right margin; one that
// would reach into the right margin starts the next band.
TEST_F(GridPrint, BandsKeepTheMarginsOnBothSides) {
  constexpr int kMarginTenths = 300;
  constexpr double kMarginPoints = kMarginTenths * 72 / 254.0;
  Fill(3);
  grid_.SetColCount(4);
  grid_.SetDefaultColWidth(160);  // four of them fit on A4 beside one margin, not between two
  for (int row = 0; row < grid_.RowCount(); ++row)
    for (int col = 0; col < grid_.ColCount(); ++col) grid_.SetCellColors(col, row, 0xC0C0C0);
  grid_.PrintSettings().LeftSize = kMarginTenths;
  grid_.PrintSettings().RightSize = kMarginTenths;
  const PdfProbe pdf = PrintTo("margins.pdf");
  ASSERT_EQ(pdf.pages, 2);
  for (int page = 1; page <= pdf.pages; ++page) {
    const QRectF box = testsupport::PdfInk(dir_.filePath("margins.pdf"), page).Box();
    ASSERT_FALSE(box.isEmpty()) << page;
    EXPECT_GE(box.left(), kMarginPoints - 0.5) << page;
    EXPECT_LE(box.right(), pdf.pageWidth - kMarginPoints + 0.5) << page;
  }
}

TEST_F(GridPrint, CellPicturesPrintOnlyWhenAskedFor) {
  grid_.SetColCount(1);
  grid_.SetRowCount(1);
  grid_.SetColWidths(0, 100);
  grid_.SetRowHeights(0, 60);
  QImage red(16, 16, QImage::Format_RGB32);
  red.fill(Qt::red);
  grid_.AddBitmap(0, 0, red, false, TCellHAlign::haCenter, TCellVAlign::vaCenter);
  constexpr int kDpi = 100;
  for (const bool graphics : {false, true}) {
    grid_.PrintSettings().PrintGraphics = graphics;
    const QString name = QStringLiteral("picture%1.pdf").arg(graphics);
    ASSERT_EQ(PrintTo(name).pages, 1);
    const QImage page = testsupport::RenderPdfPage(dir_.filePath(name), 1, kDpi, 160, 80);
    ASSERT_FALSE(page.isNull());
    int redPixels = 0;
    for (int y = 0; y < page.height(); ++y)
      for (int x = 0; x < page.width(); ++x) {
        const QColor c = page.pixelColor(x, y);
        redPixels += c.red() > 200 && c.green() < 60 && c.blue() < 60;
      }
    // 16 screen pixels are 4.2 mm, about 17 x 17 pixels at 100 dpi.
    if (graphics) {
      EXPECT_NEAR(redPixels, 17 * 17, 60);
    } else {
      EXPECT_EQ(redPixels, 0);
    }
  }
}

}  // namespace
}  // namespace grid
