// The hint of an anchor in an HTML cell and where a comment cell's hint shows.
#include <gtest/gtest.h>

#include <QFrame>
#include <vector>

#include "grid/prostringgrid.h"
#include "progridprobe.h"

namespace grid {
namespace {

TEST(CellHints, AnAnchorGivesItsHintThroughOnAnchorHintAndACommentShowsAtItsCorner) {
  gridtest::ProbeGrid grid;
  gridtest::Fill(grid, 4, 8);
  grid.setFrameShape(QFrame::NoFrame);
  grid.SetColWidths(1, 150);
  gridtest::Show(grid, 300, 200);
  grid.SetCells(1, 2, "<A HREF=\"doc://one\">linklinklink</A> and more text");
  auto hintAt = [&](int col, int row, int dx, TPoint* where = nullptr) {
    const TRect r = grid.CellRect(col, row);
    TPoint at;
    const QString hint = grid.CellHintAt({col, row}, r.Left + dx, r.Top + 10, at);
    if (where) *where = at;
    return hint;
  };
  std::vector<QString> asked;
  grid.OnAnchorHint = [&](QObject*, int row, int col, QString& anchor) {
    asked.push_back(anchor);
    EXPECT_EQ(row, 2);
    EXPECT_EQ(col, 1);
    anchor = "Open " + anchor;
  };
  EXPECT_EQ(hintAt(1, 2, 10), "") << "no anchor hint unless AnchorHint";
  EXPECT_TRUE(asked.empty());
  grid.SetAnchorHint(true);
  EXPECT_EQ(hintAt(1, 2, 10), "Open doc://one");
  EXPECT_EQ(hintAt(1, 2, 140), "") << "beside the anchor there is none";
  EXPECT_EQ(asked, std::vector<QString>{"doc://one"});

  grid.CreateCellGraphic(2, 4)->CellType = TCellType::ctComment;
  grid.OnGridHint = [](QObject*, int, int, QString& hint) { hint = "note"; };
  TPoint where;
  EXPECT_EQ(hintAt(2, 4, 5, &where), "note");
  const TRect r = grid.CellRect(2, 4);
  EXPECT_EQ(where, (TPoint{r.Right, r.Top})) << "a comment's hint shows at the cell's top-right corner";
}

}  // namespace
}  // namespace grid
