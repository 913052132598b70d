/*
 * Tests for column widths: stretching one column to fill the client area, scaling every column
 * with the grid, sizing columns by dragging a border, saving widths to and loading them from an
 * ini file or the per-user key store, scroll hints while dragging the thumb, and ScrollInView. The
 * persistence tests point XDG_CONFIG_HOME at a temporary directory, so every file written lands
 * there and is checked there.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFrame>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <vector>

#include "grid/prostringgrid.h"
#include "platform/exception/exception.h"
#include "platform/ini/inifile.h"
#include "progridprobe.h"

namespace grid {
namespace {

using gridtest::Fill;
using gridtest::Show;

// Three columns shown in a client area exactly 300 pixels wide.
class ColumnStretch : public testing::Test {
 protected:
  // With NoFrame the client width equals the 300 pixels passed to Show, and the width arithmetic
  // in the tests below relies on the assertion that follows.
  void SetUp() override {
    Fill(grid, 3, 3);
    grid.setFrameShape(QFrame::NoFrame);
    grid.SetColWidths(0, 50);
    grid.SetColWidths(1, 60);
    Show(grid, 300, 200);
    ASSERT_EQ(grid.ClientWidth(), 300);
  }
  TProStringGrid grid;
};

// Stretching the last column gives 300 - 50 - 60 - 1 = 189. Widening column 0 to 70 recomputes it
// to 169.
TEST_F(ColumnStretch, TheLastColumnFillsTheWidthTheOthersLeave) {
  grid.ColumnSize().SetStretch(true);
  EXPECT_EQ(grid.ColWidths(2), 189);
  grid.SetColWidths(0, 70);
  EXPECT_EQ(grid.ColWidths(2), 169) << "the stretch follows other columns' widths";
}

// Columns 0 and 1 take 50 + 260 = 310 pixels, more than the 300 available, so column 2 keeps the
// default width, 50 here.
TEST_F(ColumnStretch, OthersWiderThanTheClientLeaveTheDefaultWidth) {
  grid.SetColWidths(1, 260);
  grid.ColumnSize().SetStretch(true);
  EXPECT_EQ(grid.ColWidths(2), 50);
}

// With StretchColumn = 1, column 1 takes 300 - 50 - 50 - 1 = 199, where column 2 still has the
// default 50. Index 3 lies past the last of three columns and throws platform::Exception.
TEST_F(ColumnStretch, AColumnBeyondTheGridIsRefused) {
  grid.ColumnSize().StretchColumn = 1;
  grid.ColumnSize().SetStretch(true);
  EXPECT_EQ(grid.ColWidths(1), 300 - 50 - 50 - 1);
  try {
    grid.StretchColumn(3);
    FAIL() << "no exception";
  } catch (const platform::Exception& e) {
    EXPECT_STREQ(e.what(), "Stretch column index out of range");
  }
}

// Widening the grid from 300 to 330 pixels is 10 percent, so 50, 60 and 50 become 55, 66 and 55.
TEST_F(ColumnStretch, SynchWithGridScalesEveryColumnWithTheGrid) {
  grid.ColumnSize().SynchWithGrid = true;
  grid.resize(330, 200);
  QCoreApplication::processEvents();
  EXPECT_EQ(grid.ColWidths(0), 55);
  EXPECT_EQ(grid.ColWidths(1), 66);
  EXPECT_EQ(grid.ColWidths(2), 55);
}

// Drags the right border of display column `col` in the fixed row by `dx`.
void DragColumnBorder(TProStringGrid& grid, int col, int dx) {
  // The press lands one pixel inside the right edge of the fixed-row cell, where the border can be
  // grabbed; the move and release then carry it dx pixels.
  const TRect cell = grid.CellRect(col, 0);
  const QPoint start(cell.Right - 1, cell.Top + 5);
  QTest::mousePress(grid.viewport(), Qt::LeftButton, Qt::NoModifier, start);
  QTest::mouseMove(grid.viewport(), start + QPoint(dx, 0));
  QTest::mouseRelease(grid.viewport(), Qt::LeftButton, Qt::NoModifier, start + QPoint(dx, 0));
}

// Dragging column 1 from 50 to 55 and adding 1 in OnUpdateColumnSize gives 56, and OnEndColumnSize
// fires once for column 1. With AllColumnSize on, only a user drag scales: 50 to 55 is 10 percent,
// so column 2 goes 60 to 66 and column 3 goes 50 to 55, while fixed column 0 keeps 50.
TEST(ColumnSizing, SizingOneColumnWithAllColumnSizeScalesTheOthers) {
  TProStringGrid grid;
  Fill(grid, 4, 3);
  grid.SetOptions(grid.Options().With(platform::ui::TGridOption::goColSizing, true));
  grid.SetColWidths(2, 60);
  Show(grid, 400, 200);
  std::vector<int> ended;
  grid.OnEndColumnSize = [&](QObject*, int col) { ended.push_back(col); };
  grid.OnUpdateColumnSize = [&](QObject*, int col, int& width) {
    if (col == 1) width += 1;
  };

  DragColumnBorder(grid, 1, 5);
  EXPECT_EQ(grid.ColWidths(1), 56) << "55 dragged, then one more from OnUpdateColumnSize";
  EXPECT_EQ(grid.ColWidths(2), 60) << "without AllColumnSize the others stay";
  EXPECT_EQ(ended, std::vector<int>{1});

  grid.MouseActions().AllColumnSize = true;
  grid.SetColWidths(1, 50);
  EXPECT_EQ(grid.ColWidths(2), 60) << "a width set by the program scales nothing";
  DragColumnBorder(grid, 1, 5);  // 50 -> 55: 10 % wider
  EXPECT_EQ(grid.ColWidths(2), 66);
  EXPECT_EQ(grid.ColWidths(3), 55);
  EXPECT_EQ(grid.ColWidths(0), 50) << "the fixed column stays";
}

// ---------------------------------------------------------------- persistence

class ColumnSizeStore : public testing::Test {
 protected:
  void SetUp() override {
    // The key store and relative ini names resolve under the temporary directory; TearDown puts
    // the previous value back.
    ASSERT_TRUE(dir.isValid());
    // The per-user key store lives under the configuration directory.
    oldConfigHome = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", dir.path().toUtf8());
  }
  void TearDown() override { qputenv("XDG_CONFIG_HOME", oldConfigHome); }

  static void Sized(TProStringGrid& grid, std::vector<int> widths) {
    grid.SetColCount(static_cast<int>(widths.size()));
    for (int col = 0; col < grid.ColCount(); ++col) grid.SetColWidths(col, widths[static_cast<std::size_t>(col)]);
  }
  static std::vector<int> Widths(TProStringGrid& grid) {
    std::vector<int> widths;
    for (int col = 0; col < grid.ColCount(); ++col) widths.push_back(grid.ColWidths(col));
    return widths;
  }

  QTemporaryDir dir;
  QByteArray oldConfigHome;
};

// Widths are saved from three columns and loaded into four, for both locations. The fourth column
// has no stored value and keeps 64. The ini file holds the width of column 1 as "70" under key
// Col1 in the section.
TEST_F(ColumnSizeStore, WidthsComeBackFromAnIniFileAndFromTheKeyStore) {
  for (const TColumnSizeLocation location : {TColumnSizeLocation::clIniFile, TColumnSizeLocation::clRegistry}) {
    const QString key = location == TColumnSizeLocation::clIniFile ? dir.filePath("grid.ini") : "Software\\Lists";
    TProStringGrid saved;
    Sized(saved, {30, 70, 90});
    saved.ColumnSize().Key = key;
    saved.ColumnSize().Section = "Channels";
    saved.ColumnSize().Location = location;
    EXPECT_EQ(saved.SaveColumnSizes(), 0);

    TProStringGrid loaded;
    Sized(loaded, {64, 64, 64, 64});
    loaded.ColumnSize().Key = key;
    loaded.ColumnSize().Section = "Channels";
    loaded.ColumnSize().Location = location;
    loaded.LoadColumnSizes();
    EXPECT_EQ(Widths(loaded), (std::vector<int>{30, 70, 90, 64})) << "a missing value gives the default width";
  }
  const platform::IniFile file(dir.filePath("grid.ini").toStdString());
  EXPECT_EQ(file.ReadString("Channels", "Col1", ""), "70");
}

// Saving without a key, or with an empty section, still returns 0 but writes nothing. With both
// set, the relative name "widths.ini" is created somewhere below the configuration directory and
// not in the working directory.
TEST_F(ColumnSizeStore, ARelativeIniNameLivesInTheConfigurationDirectoryAndAGridWithoutKeyWritesNothing) {
  TProStringGrid grid;
  Sized(grid, {11, 22});
  grid.ColumnSize().Location = TColumnSizeLocation::clIniFile;
  grid.ColumnSize().Section = "S";
  EXPECT_EQ(grid.SaveColumnSizes(), 0);
  grid.ColumnSize().Key = "widths.ini";
  grid.ColumnSize().Section = "";
  EXPECT_EQ(grid.SaveColumnSizes(), 0);
  EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::NoSort).isEmpty() &&
              QDir(dir.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty())
      << "nothing written without a key or a section";

  grid.ColumnSize().Section = "S";
  EXPECT_EQ(grid.SaveColumnSizes(), 0);
  bool found = false;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(dir.path().toStdString()))
    if (entry.path().filename() == "widths.ini") found = true;
  EXPECT_TRUE(found);
  EXPECT_FALSE(std::filesystem::exists("widths.ini")) << "not in the working directory";
}

// ---------------------------------------------------------------- scrolling

TEST(GridScrolling, ThumbTrackingShowsTheRowOrColumnHint) {
  // Hints are off by default. With shVertical only the vertical bar reports, and slider position 7
  // arrives as 8, "Row : 8". With shBoth, horizontal position 3 arrives as "Col : 4". Only with
  // ScrollSynch does TopRow follow the slider, from 20 to 21.
  TProStringGrid grid;
  Fill(grid, 30, 100);
  Show(grid);
  std::vector<std::pair<int, QString>> hints;
  grid.OnScrollHint = [&](QObject*, int n, QString& hint) { hints.emplace_back(n, hint); };

  emit grid.verticalScrollBar()->sliderMoved(7);
  EXPECT_TRUE(hints.empty()) << "no hints by default";

  grid.SetScrollHints(TScrollHintType::shVertical);
  emit grid.verticalScrollBar()->sliderMoved(7);
  emit grid.horizontalScrollBar()->sliderMoved(3);
  ASSERT_EQ(hints.size(), 1u);
  EXPECT_EQ(hints[0], std::make_pair(8, QString("Row : 8")));

  grid.SetScrollHints(TScrollHintType::shBoth);
  emit grid.horizontalScrollBar()->sliderMoved(3);
  ASSERT_EQ(hints.size(), 2u);
  EXPECT_EQ(hints[1], std::make_pair(4, QString("Col : 4")));
  EXPECT_EQ(grid.TopRow(), 1) << "without ScrollSynch the grid waits for the release";

  grid.SetScrollSynch(true);
  emit grid.verticalScrollBar()->sliderMoved(20);
  EXPECT_EQ(grid.TopRow(), 21);
}

// ScrollInView makes the cell current and centres an off-screen row, so TopRow becomes 60 - rows /
// 2. A cell already on screen leaves TopRow alone, and an off-screen column is centred the same
// way through LeftCol.
TEST(GridScrolling, ScrollInViewCentresACellThatIsOffScreen) {
  TProStringGrid grid;
  Fill(grid, 30, 100);
  Show(grid);
  const int rows = grid.VisibleRowCount();
  grid.ScrollInView(1, 60);
  EXPECT_EQ(grid.Row(), 60);
  EXPECT_EQ(grid.TopRow(), 60 - rows / 2);
  const int top = grid.TopRow();
  grid.ScrollInView(2, 60);
  EXPECT_EQ(grid.TopRow(), top) << "on screen already";
  EXPECT_EQ(grid.Col(), 1);
  grid.ScrollInView(25, 60);
  EXPECT_EQ(grid.Col(), 25);
  EXPECT_EQ(grid.LeftCol(), 25 - grid.VisibleColCount() / 2);
}

}  // namespace
}  // namespace grid
