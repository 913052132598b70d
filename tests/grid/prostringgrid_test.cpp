/*
 * Exercises the grid's constructor defaults, its ask methods and how it behaves once alive. Ask
 * methods take an in/out value that the caller seeds; without an event the seed or the grid's own
 * default stays, and a bound event overwrites it. Several events receive the row before the column
 * while the methods take the column first, which the expected strings expose. Lifetime tests show
 * the grid alone or inside a form and pump the event loop with processEvents. They then check
 * sizes, focus, timers and repaint counts that only arise once the widget is on screen.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QStyle>
#include <QTest>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "grid/arrowwindow.h"
#include "grid/gridfooter.h"
#include "grid/prostringgrid.h"
#include "platform/exception/exception.h"
#include "progridprobe.h"

namespace grid {
namespace {

using gridtest::Fill;
using gridtest::ProbeGrid;
using gridtest::Show;
using platform::ui::TFontStyle;
using platform::ui::TGridDrawStateItem;

// A control built in code gets the constructor's values.
TEST(ProGridDefaults, ConstructorValues) {
  // Built without a parent or a stream, so every value checked below comes from the constructor
  // alone.
  TProStringGrid grid;
  struct Case {
    const char* name;
    bool holds;
  };
  // Each case evaluates its condition here against the fresh grid and carries a name, so a failing
  // check reports which property differed.
  const std::vector<Case> cases = {
      {"DefaultRowHeight 21", grid.DefaultRowHeight() == 21},
      {"footer row height 21", grid.FloatingFooter().RowHeight() == 21},
      {"GridLineWidth 1", grid.GridLineWidth() == 1},
      {"GridLineColor silver", grid.GridLineColor() == 0xC0C0C0},
      {"DefaultDrawing off", !grid.DefaultDrawing()},
      {"Look glSoft", grid.Look() == TGridLook::glSoft},
      {"ActiveCellColor grey", grid.ActiveCellColor() == 0x808080},
      {"ActiveCellFont bold", grid.ActiveCellFont().Style.Contains(TFontStyle::fsBold)},
      {"HintColor clInfoBk", grid.HintColor() == platform::ui::clInfoBk},
      {"SelectionColor clHighlight", grid.SelectionColor() == platform::ui::clHighlight},
      {"SelectionTextColor clHighlightText", grid.SelectionTextColor() == platform::ui::clHighlightText},
      {"ShowSelection", grid.ShowSelection()},
      {"EnableHTML", grid.EnableHTML()},
      {"EnableWheel", grid.EnableWheel()},
      {"IntelliZoom", grid.IntelliZoom()},
      {"URLColor blue", grid.URLColor() == 0xFF0000},
      {"VAlignment vtaTop", grid.VAlignment() == TVAlignment::vtaTop && grid.VAlignFlag() == 0},
      {"FloatFormat %.2f", grid.FloatFormat() == "%.2f"},
      {"check texts Y/N", grid.GetCheckTrue(1, 1) == "Y" && grid.GetCheckFalse(1, 1) == "N"},
      {"password character *", grid.PasswordChar() == QChar('*')},
      {"ScrollType ssNormal", grid.ScrollType() == TScrollType::ssNormal},
      {"ScrollColor none", grid.ScrollColor() == platform::ui::clNone},
      {"ScrollWidth of the style", grid.ScrollWidth() == grid.style()->pixelMetric(QStyle::PM_ScrollBarExtent)},
      {"AutoSize off", !grid.AutoSize()},
      {"FilterActive off", !grid.FilterActive()},
      {"grid font Tahoma", grid.Font().Name == "Tahoma"},
      {"FixedFont Tahoma", grid.FixedFont().Name == "Tahoma"},
      {"TextMargin 2,2", grid.TextMargin() == (TPoint{2, 2})},
      {"footer hidden", !grid.FloatingFooter().Visible() && grid.FixedFooters() == 0},
      {"footer colour clBtnFace", grid.FloatingFooter().Color() == platform::ui::clBtnFace},
      {"footer style fsFixedLastRow", grid.FloatingFooter().FooterStyle() == TFooterStyle::fsFixedLastRow},
      {"sort settings", grid.SortSettings().Column == 0 && !grid.SortSettings().Show &&
                            grid.SortSettings().IndexColor == 0x00FFFF && grid.SortSettings().Full &&
                            grid.SortSettings().AutoFormat && grid.SortSettings().Row() == 0 &&
                            grid.SortSettings().Direction == TSortDirection::sdAscending &&
                            grid.SortSettings().BlankPos == TSortBlankPosition::blFirst},
      {"control look", grid.ControlLook().Color() == 0 && grid.ControlLook().CheckSize() == 15 &&
                           grid.ControlLook().RadioSize() == 10 &&
                           grid.ControlLook().ControlStyle() == TControlStyle::csClassic},
      {"bands", !grid.Bands().Active() && grid.Bands().PrimaryColor() == platform::ui::clInfoBk &&
                    grid.Bands().PrimaryLength() == 1 && grid.Bands().SecondaryColor() == platform::ui::clWindow &&
                    grid.Bands().SecondaryLength() == 1},
      {"background", grid.BackGround().Display() == TBackGroundDisplay::bdTile &&
                         grid.BackGround().Cells() == TBackGroundCells::bcNormal},
      {"cell node", grid.CellNode().Color == 0xC0C0C0 && grid.CellNode().NodeType() == TCellNodeType::cnFlat},
      {"column size", !grid.ColumnSize().Save && grid.ColumnSize().StretchColumn == -1 &&
                          grid.ColumnSize().Location == TColumnSizeLocation::clRegistry},
      {"navigation", grid.Navigation().AllowClipboardColGrow && grid.Navigation().AllowClipboardRowGrow &&
                         grid.Navigation().CopyHTMLTagsToClipboard && grid.Navigation().EditSelectAll &&
                         !grid.Navigation().AdvanceOnEnter && !grid.Navigation().TabToNextAtEnd},
      {"HTML settings", grid.HTMLSettings().SaveColor && grid.HTMLSettings().BorderSize == 1 &&
                            grid.HTMLSettings().Width == 100},
      {"print settings", grid.PrintSettings().PageNumSep == "/" && grid.PrintSettings().DateFormat == "dd/mm/yyyy"},
      {"drag and drop", grid.DragDropSettings().OleAcceptFiles && grid.DragDropSettings().OleAcceptText &&
                            !grid.DragDropSettings().OleDropTarget},
      {"four arrow windows, hidden", grid.ArrowWindow(0)->Direction() == 0 && grid.ArrowWindow(3)->Direction() == 3 &&
                                         !grid.ArrowWindow(1)->isVisible()},
  };
  for (const Case& c : cases) EXPECT_TRUE(c.holds) << c.name;
}

TEST(ProGridDefaults, SortRowMayReachTheFixedRowsButNotPassThem) {
  TProStringGrid grid;
  Fill(grid, 4, 5);  // one fixed row
  // Fill leaves one fixed row, and a sort row equal to that count is accepted.
  grid.SortSettings().SetRow(1);
  EXPECT_EQ(grid.SortSettings().Row(), 1);
  try {
    // One past the fixed-row count throws, and the last check shows the previous row stays in
    // place.
    grid.SortSettings().SetRow(2);
    FAIL() << "no exception";
  } catch (const platform::Exception& e) {
    EXPECT_EQ(e.Message(), "Sort row should be smaller than number of fixed rows");
  }
  EXPECT_EQ(grid.SortSettings().Row(), 1) << "the old row stays";
}

// ---------------------------------------------------------------- asks

// Each ask keeps the caller's (or its own) default without an event and
// gives the event the last word with one.
TEST(ProGridAsks, DefaultsThenTheEventDecides) {
  // Each case pairs an ask with the event that overrides it and the answers expected before and
  // after binding; asks with out parameters are wrapped so they return a string.
  struct Case {
    const char* name;
    std::function<std::string(TProStringGrid&)> ask;
    std::function<void(TProStringGrid&)> bind;
    std::string withoutEvent;
    std::string withEvent;
  };
  const std::vector<Case> cases = {
      {"GetCellHint", [](TProStringGrid& g) { return g.GetCellHint(2, 3).toStdString(); },
       [](TProStringGrid& g) {
         // The event receives the row before the column, so asking for column 2, row 3 yields 3/2.
         g.OnGridHint = [](QObject*, int row, int col, QString& hint) { hint = QString("%1/%2").arg(row).arg(col); };
       },
       "", "3/2"},
      {"GetCheckTrue", [](TProStringGrid& g) { return g.GetCheckTrue(2, 3).toStdString(); },
       [](TProStringGrid& g) { g.OnGetCheckTrue = [](QObject*, int col, int, QString& v) { v = QString::number(col); }; },
       "Y", "2"},
      {"GetCheckFalse", [](TProStringGrid& g) { return g.GetCheckFalse(2, 3).toStdString(); },
       [](TProStringGrid& g) { g.OnGetCheckFalse = [](QObject*, int, int row, QString& v) { v = QString::number(row); }; },
       "N", "3"},
      {"IsPasswordCell",
       [](TProStringGrid& g) {
         bool password = false;
         g.IsPasswordCell(2, 3, password);
         return std::string(password ? "yes" : "no");
       },
       [](TProStringGrid& g) { g.OnIsPasswordCell = [](QObject*, int row, int col, bool& p) { p = row == 3 && col == 2; }; },
       "no", "yes"},
      {"GetCellEditor",
       [](TProStringGrid& g) {
         // The expected strings are the enum values cast to int, before and after the event
         // replaces the editor type.
         TEditorType editor = TEditorType::edNumeric;
         g.GetCellEditor(2, 3, editor);
         return std::to_string(static_cast<int>(editor));
       },
       [](TProStringGrid& g) { g.OnGetEditorType = [](QObject*, int, int, TEditorType& e) { e = TEditorType::edComboList; }; },
       "11", "3"},
      {"GetCellAlignment",
       [](TProStringGrid& g) {
         TAlignment h = TAlignment::taCenter;
         TVAlignment v = TVAlignment::vtaBottom;
         g.GetCellAlignment(2, 3, h, v);
         // The horizontal and vertical values are concatenated, so both must match for the case to
         // pass.
         return std::to_string(static_cast<int>(h)) + std::to_string(static_cast<int>(v));
       },
       [](TProStringGrid& g) {
         g.OnGetAlignment = [](QObject*, int, int, TAlignment& h, TVAlignment& v) {
           h = TAlignment::taRightJustify;
           v = TVAlignment::vtaCenter;
         };
       },
       "22", "11"},
      {"GetCellFormat",
       [](TProStringGrid& g) {
         TSortStyle style = TSortStyle::ssNumeric;
         QString prefix, suffix = "x";
         // Takes only a column; the expected string joins the style's integer, the prefix and the
         // suffix, so the event's cleared suffix drops the x.
         g.GetCellFormat(2, style, prefix, suffix);
         return std::to_string(static_cast<int>(style)) + prefix.toStdString() + suffix.toStdString();
       },
       [](TProStringGrid& g) {
         g.OnGetFormat = [](QObject*, int, TSortStyle& s, QString& p, QString& x) {
           s = TSortStyle::ssFinancial;
           p = "$";
           x.clear();
         };
       },
       "2x", "9$"},
      {"GetCellBorder",
       [](TProStringGrid& g) {
         TPen pen;
         TCellBorders borders{TCellBorder::cbTop};
         g.GetCellBorder(2, 3, pen, borders);
         // Reports the border bit set and the pen width; the event swaps the top border for the
         // bottom one and widens the pen to 3.
         return std::to_string(borders.Bits()) + "," + std::to_string(pen.Width);
       },
       [](TProStringGrid& g) {
         g.OnGetCellBorder = [](QObject*, int, int, TPen& p, TCellBorders& b) {
           b = {TCellBorder::cbBottom};
           p.Width = 3;
         };
       },
       "1,1", "8,3"},
      {"GetCellPrintBorder",
       [](TProStringGrid& g) {
         TPen pen;
         TCellBorders borders;
         g.GetCellPrintBorder(2, 3, pen, borders);
         return std::to_string(borders.Bits());
       },
       [](TProStringGrid& g) { g.OnGetCellPrintBorder = [](QObject*, int, int, TPen&, TCellBorders& b) { b = {TCellBorder::cbLeft}; }; },
       "0", "2"},
      {"GetCellPrintColor",
       [](TProStringGrid& g) {
         TBrush brush{0x123456};
         TFont font;
         // Passes an empty draw state, and without an event the seeded brush colour must come back
         // untouched.
         g.GetCellPrintColor(2, 3, {}, brush, font);
         return std::to_string(brush.Color);
       },
       [](TProStringGrid& g) {
         g.OnGetCellPrintColor = [](QObject*, int, int, TGridDrawState, TBrush& b, TFont&) { b.Color = 7; };
       },
       std::to_string(0x123456), "7"},
      {"CanEditCell",
       [](TProStringGrid& g) {
         bool canEdit = true;
         g.CanEditCell(2, 3, canEdit);
         return std::string(canEdit ? "yes" : "no");
       },
       [](TProStringGrid& g) { g.OnCanEditCell = [](QObject*, int, int, bool& c) { c = false; }; }, "yes", "no"},
  };
  // A fresh grid per case keeps one case's bound event from answering another case's ask.
  for (const Case& c : cases) {
    TProStringGrid grid;
    Fill(grid, 5, 5);
    EXPECT_EQ(c.ask(grid), c.withoutEvent) << c.name;
    c.bind(grid);
    EXPECT_EQ(c.ask(grid), c.withEvent) << c.name;
  }
}

TEST(ProGridAsks, CellColorTakesActiveHeadersThenCellPropertiesThenTheEvent) {
  TProStringGrid grid;
  Fill(grid, 5, 5);
  grid.SetCol(2);
  grid.SetRow(3);
  // Each ask starts from a window brush and the grid font, so any change shows what GetCellColor
  // applied.
  auto ask = [&](int col, int row) {
    TBrush brush{platform::ui::clWindow};
    TFont font = grid.Font();
    grid.GetCellColor(col, row, {}, brush, font);
    return std::pair{brush, font};
  };
  // The current cell is column 2, row 3; the headers of that row and column are coloured only once
  // ActiveCellShow is on.
  EXPECT_EQ(ask(0, 3).first.Color, platform::ui::clWindow) << "without ActiveCellShow";
  grid.SetActiveCellShow(true);
  EXPECT_EQ(ask(0, 3).first.Color, 0x808080u) << "row header of the current row";
  EXPECT_TRUE(ask(0, 3).second.Style.Contains(TFontStyle::fsBold));
  EXPECT_EQ(ask(2, 0).first.Color, 0x808080u) << "column header of the current column";
  EXPECT_EQ(ask(0, 2).first.Color, platform::ui::clWindow) << "another row's header";
  EXPECT_EQ(ask(3, 0).first.Color, platform::ui::clWindow) << "another column's header";

  // Properties set on cell 1,1 override the brush and every listed font field for that cell alone,
  // while cell 1,2 keeps the grid font.
  TCellProperties* props = grid.CellProperties(1, 1);
  props->SetBrushColor(0x00AA00);
  props->FontColor = 0x0000AA;
  props->FontStyle = {TFontStyle::fsItalic};
  props->FontSize = 14;
  props->FontName = "Liberation Serif";
  const auto [brush, font] = ask(1, 1);
  EXPECT_EQ(brush.Color, 0x00AA00u);
  EXPECT_EQ(font.Color, 0x0000AAu);
  EXPECT_TRUE(font.Style.Contains(TFontStyle::fsItalic));
  EXPECT_EQ(font.Size, 14);
  EXPECT_EQ(font.Name, "Liberation Serif");
  EXPECT_EQ(ask(1, 2).second.Name, "Tahoma") << "a cell without properties keeps the font";

  // The event runs after the cell properties and receives the draw state, so it can recolour only
  // selected cells; again the row comes before the column.
  grid.OnGetCellColor = [](QObject*, int row, int col, TGridDrawState state, TBrush& b, TFont&) {
    if (row == 1 && col == 1 && state.Contains(TGridDrawStateItem::gdSelected)) b.Color = 0x111111;
  };
  TBrush brush2;
  TFont font2;
  grid.GetCellColor(1, 1, {TGridDrawStateItem::gdSelected}, brush2, font2);
  EXPECT_EQ(brush2.Color, 0x111111u) << "the event comes last and sees the state";
}

TEST(ProGridAsks, IsFixedCellAndItsEvent) {
  TProStringGrid grid;
  Fill(grid, 4, 4);
  auto fixed = [&](int col, int row) {
    bool isFixed = false;
    grid.IsFixedCell(col, row, isFixed);
    return isFixed;
  };
  // With Fill's one fixed row and one fixed column, any cell in row 0 or column 0 is fixed.
  EXPECT_TRUE(fixed(0, 2));
  EXPECT_TRUE(fixed(2, 0));
  EXPECT_FALSE(fixed(2, 2));
  int asked = 0;
  grid.OnIsFixedCell = [&](QObject*, int row, int col, bool& f) {
    ++asked;
    f = row == 3 && col == 3;
  };
  EXPECT_TRUE(fixed(3, 3)) << "the event may make a cell fixed";
  EXPECT_FALSE(fixed(2, 2));
  EXPECT_TRUE(fixed(0, 0));
  // The event runs only for cells not already fixed: 3,3 and 2,2 are asked, while 0,0 is fixed by
  // default and skips it, giving two calls.
  EXPECT_EQ(asked, 2) << "asked only while the default is false";

  TProStringGrid single;
  single.SetColCount(3);
  single.SetRowCount(1);
  single.SetFixedCols(0);
  bool isFixed = false;
  // With no fixed rows and a single row, cell 1,0 is not fixed until FixedRowAlways is set.
  single.IsFixedCell(1, 0, isFixed);
  EXPECT_FALSE(isFixed);
  single.SetFixedRowAlways(true);
  single.IsFixedCell(1, 0, isFixed);
  EXPECT_TRUE(isFixed) << "one row with FixedRowAlways, no fixed rows";
}

TEST(ProGridAsks, CanEditCellReportsTheBaseCellOfAMergedBlock) {
  TProStringGrid grid;
  Fill(grid, 6, 6);
  // The block starts at column 2, row 1; the expected list shows it covers 3,3 and 2,2 but not
  // 4,4.
  grid.MergeCells(2, 1, 2, 3);
  std::vector<std::pair<int, int>> asked;
  // The event gets the row, then the column; the test stores them column first to compare with the
  // expected pairs.
  grid.OnCanEditCell = [&](QObject*, int row, int col, bool&) { asked.emplace_back(col, row); };
  bool canEdit = true;
  grid.CanEditCell(3, 3, canEdit);
  grid.CanEditCell(2, 2, canEdit);
  grid.CanEditCell(4, 4, canEdit);
  const std::vector<std::pair<int, int>> expected = {{2, 1}, {2, 1}, {4, 4}};
  EXPECT_EQ(asked, expected);
}

// ---------------------------------------------------------------- life

TEST(ProGridLife, ShownInAFormTheGridAppliesHeadersAndFollowsTheForm) {
  QWidget form;
  form.resize(500, 400);
  auto* grid = new TProStringGrid(&form);
  Fill(*grid, 3, 4);
  grid->SetColumnHeaders({"Nr", "Name", "FTA"});
  // Overwrites a header cell before the form is shown, so the check after showing proves the
  // header list was written again.
  grid->SetCells(1, 0, "changed");
  grid->SetSizeWithForm(true);
  grid->SetBounds(10, 10, 300, 200);
  int resized = 0;
  grid->OnResize = [&](QObject* sender) {
    EXPECT_EQ(sender, grid);
    ++resized;
  };
  form.show();
  QCoreApplication::processEvents();
  EXPECT_EQ(grid->Cells(1, 0), "Name") << "Loaded applies the header list again";

  form.resize(540, 430);
  QCoreApplication::processEvents();
  // The form grew by 40 by 30 pixels, and the grid, sized with the form, grew by the same amount:
  // 300+40 and 200+30.
  EXPECT_EQ(grid->width(), 340);
  EXPECT_EQ(grid->height(), 230);
  EXPECT_GE(resized, 1);

  // The window's creation started the grid's timer.
  grid->SetEnableBlink(true);
  const bool phase = grid->BlinkOn();
  // Waits up to three seconds for the blink phase to flip, which proves the timer runs.
  QTRY_VERIFY_WITH_TIMEOUT(grid->BlinkOn() != phase, 3000);

  // The child grid is deleted first, and the resize after it must not reach the freed grid.
  delete grid;
  form.resize(560, 440);  // the form no longer reaches the grid
  QCoreApplication::processEvents();
}

TEST(ProGridLife, OnSelectCellHasTheLastWord) {
  TProStringGrid grid;
  Fill(grid, 5, 5);
  // Vetoes column 3 only, so the grid stays on column 2 when asked to move there.
  grid.OnSelectCell = [](QObject*, int col, int, bool& canSelect) { canSelect = col != 3; };
  grid.SetCol(2);
  EXPECT_EQ(grid.Col(), 2);
  grid.SetCol(3);
  EXPECT_EQ(grid.Col(), 2) << "vetoed";
}

TEST(ProGridLife, OnRowMovedFollowsTheMovedRow) {
  ProbeGrid grid;
  Fill(grid, 3, 5);
  std::vector<std::pair<int, int>> moves;
  grid.OnRowMoved = [&](QObject*, int from, int to) {
    // The event fires after the move, so row 1's contents are already at the destination row.
    EXPECT_EQ(grid.Cells(1, to), "1,1") << "the row has moved already";
    moves.emplace_back(from, to);
  };
  grid.MoveRow(1, 4);
  EXPECT_EQ(moves, (std::vector<std::pair<int, int>>{{1, 4}}));
}

TEST(ProGridLife, FocusParksTheSelectionOfAOneRowGridAndOpensTheEditorWithAlwaysEdit) {
  TProStringGrid grid;
  grid.SetColCount(3);
  grid.SetRowCount(1);
  grid.SetFixedRowAlways(true);
  ASSERT_TRUE(gridtest::ShowFocused(grid));
  // With three columns and one row, there are no data cells, so the selection sits at column 3,
  // row 1, one past the last of each.
  EXPECT_EQ(grid.Selection(), (TGridRect{3, 1, 3, 1})) << "parked outside the grid";
  // Adding rows restores one fixed row and moves the current cell to the first data cell, 1,1.
  grid.SetRowCount(4);
  EXPECT_EQ(grid.TBaseGrid::FixedRows(), 1);
  EXPECT_EQ((TPoint{grid.Col(), grid.Row()}), (TPoint{1, 1})) << "back on a data cell";

  TProStringGrid editing;
  Fill(editing, 3, 3);
  // Editing combined with AlwaysEdit opens the editor as soon as the grid receives focus.
  editing.SetOptions(editing.Options().With(platform::ui::TGridOption::goEditing, true));
  editing.Navigation().AlwaysEdit = true;
  ASSERT_TRUE(gridtest::ShowFocused(editing));
  EXPECT_TRUE(editing.EditorMode());
}

TEST(ProGridLife, IntegralHeightCutsTheHeightToWholeRows) {
  QWidget form;
  auto* grid = new TProStringGrid(&form);
  // Twenty columns of 50 pixels exceed the 200-pixel width, so not every column is visible while
  // the first height is cut.
  Fill(*grid, 20, 30);  // wider than the grid: not every column is visible
  form.show();
  grid->SetBounds(0, 0, 200, 110);
  QCoreApplication::processEvents();
  grid->SetIntegralHeight(true);
  // Turning IntegralHeight on trims the 110-pixel height to whole rows at once, here to 99.
  EXPECT_EQ(grid->height(), 110 - 10 - 1);

  grid->SetColCount(2);  // every column fits now
  QCoreApplication::processEvents();
  const int scrollBar = grid->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  grid->SetBounds(0, 0, 200, 110);
  // With every column fitting, the expected height depends on the style's scroll bar extent, so
  // that value is read at run time.
  EXPECT_EQ(grid->height(), 110 + 20 - 10 - 1 - scrollBar);
}

TEST(ProGridLife, RepaintIsSkippedOnceWhileSuppressed) {
  ProbeGrid grid;
  Fill(grid, 4, 4);
  Show(grid);
  grid.paints = 0;
  // Suppression swallows just the next repaint: the first Invalidate paints nothing, and the
  // second paints once.
  grid.SetSuppressRepaint(true);
  grid.Invalidate();
  QCoreApplication::processEvents();
  EXPECT_EQ(grid.paints, 0);
  grid.Invalidate();
  QCoreApplication::processEvents();
  EXPECT_EQ(grid.paints, 1);
}

}  // namespace
}  // namespace grid
