/*
 * Shows the grid's floating footer. TFloatingFooter holds the footer's settings; changing one
 * updates the grid's footer row count and last-row footer mode, or repaints the panel.
 * TFooterPanel paints by style: the current row's text in one column, a template expanded with the
 * current row's texts and drawn as HTML, or the grid's last row drawn cell by cell as a fixed row.
 * ExpandFooterTemplate does the tag replacement, and painting runs inside GuardEventHandler.
 */
#include "grid/gridfooter.h"

#include <QPaintEvent>
#include <QPainter>

#include "grid/htmltext.h"
#include "grid/prostringgrid.h"
#include "grid/prostringgridaccess.h"
#include "platform/ui/drawtext.h"
#include "platform/ui/eventexception.h"

namespace grid {
namespace {

using platform::ui::TGridDrawStateItem;
using platform::ui::TGridOption;

// Grey used for the column borders in the fixed-last-row style.
constexpr platform::ui::TColor kFooterLineColor = 0x808080;
// Left and right inset of the preview text, in pixels.
constexpr int kPreviewMargin = 2;

}  // namespace

// ---------------------------------------------------------------- floating footer

void TFloatingFooter::SetVisible(bool value) {
  visible_ = value;
  TFooterPanel& panel = *grid_.FooterPanel();
  // The panel is one pixel shorter than the row (a row height of 24 gives 23), and zero pixels
  // high while hidden.
  panel.resize(panel.width(), value ? rowHeight_ - 1 : 0);
  panel.setVisible(value);
  ProStringGridAccess::PlaceFooterPanel(grid_);
  // One fixed footer row while the footer is shown, none while it is hidden.
  grid_.SetFixedFooters(value ? 1 : 0);
  // The last-row footer mode needs both a visible footer and the fsFixedLastRow style;
  // SetFooterStyle keeps the same rule.
  grid_.SetLastRowFooter(value && footerStyle_ == TFooterStyle::fsFixedLastRow);
  // A hidden footer gives its row back to the data rows.
  ProStringGridAccess::UnparkSelection(grid_);
  grid_.Invalidate();
}

void TFloatingFooter::SetFooterStyle(TFooterStyle value) {
  footerStyle_ = value;
  grid_.SetLastRowFooter(value == TFooterStyle::fsFixedLastRow && visible_);
  // The grid is invalidated as well, because the style decides the grid's last-row footer mode.
  grid_.Invalidate();
  RepaintPanel();
}

void TFloatingFooter::SetColumn(int value) {
  // This setter and the two below only repaint the panel; the grid itself is not invalidated.
  column_ = value;
  RepaintPanel();
}

void TFloatingFooter::SetCustomTemplate(const QString& value) {
  customTemplate_ = value;
  RepaintPanel();
}

void TFloatingFooter::SetColor(platform::ui::TColor value) {
  color_ = value;
  RepaintPanel();
}

void TFloatingFooter::RepaintPanel() { grid_.FooterPanel()->update(); }

// ---------------------------------------------------------------- footer panel

TFooterPanel::TFooterPanel(TProStringGrid& grid) : QWidget(&grid), grid_(grid) {
  // Starts at zero size and hidden, until SetVisible shows it.
  resize(0, 0);
  hide();
}

void TFooterPanel::paintEvent(QPaintEvent*) {
  // The footer cells are painted by the grid, which asks the owner's events.
  platform::ui::GuardEventHandler([this] { Paint(); });
}

void TFooterPanel::Paint() {
  QPainter painter(this);
  platform::ui::TCanvas canvas(painter);
  const TFloatingFooter& footer = grid_.FloatingFooter();
  const int h = height();
  canvas.Brush.Color = footer.Color();
  // The whole panel is filled with the footer colour first, which gives every style its
  // background.
  canvas.FillRect(platform::ui::Rect(0, 0, width(), h));

  if (footer.FooterStyle() == TFooterStyle::fsColumnPreview) {
    canvas.Font = grid_.Font();
    TRect r = platform::ui::Rect(kPreviewMargin, 0, width() - kPreviewMargin, h);
    platform::ui::DrawText(canvas, grid_.Cells(footer.Column(), grid_.Row()), r,
                           platform::ui::DT_LEFT | platform::ui::DT_VCENTER | platform::ui::DT_SINGLELINE |
                               platform::ui::DT_NOPREFIX);
    return;
  }
  if (footer.FooterStyle() == TFooterStyle::fsCustomPreview) {
    canvas.Font = grid_.Font();
    const int row = grid_.Row();
    // The row is read once, so every tag is filled from the same current row.
    const QString html = ExpandFooterTemplate(footer.CustomTemplate(), [&](int col) { return grid_.Cells(col, row); });
    THTMLDrawSettings settings;
    settings.Images = grid_.GridImages();
    settings.PictureContainer = grid_.PictureContainer();
    settings.PictureCache = &grid_.PictureCache();
    settings.URLColor = grid_.URLColor();
    THTMLDrawResult result;
    DrawHTMLText(canvas, html, platform::ui::Rect(kPreviewMargin, 0, width() - kPreviewMargin, h), settings, result);
    return;
  }

  // The last row as a fixed row: the fixed columns, then the columns from
  // the grid's first scrolled column on, each at its width.
  std::vector<int> cols;
  // Uses the base grid's FixedCols. With 1 fixed column, LeftCol 4 and ColCount 7, the list is 0,
  // 4, 5, 6.
  for (int col = 0; col < grid_.TBaseGrid::FixedCols(); ++col) cols.push_back(col);
  for (int col = grid_.LeftCol(); col < grid_.ColCount(); ++col) cols.push_back(col);
  int total = 0;
  for (int col : cols) total += grid_.ColWidths(col);
  // Any width to the right of the last column is filled with the grid's colour.
  if (total < width()) {
    canvas.Brush.Color = grid_.Color();
    canvas.FillRect(platform::ui::Rect(total, 0, width(), h));
  }
  const bool vertLines = grid_.Options().Contains(TGridOption::goFixedVertLine);
  const bool softEdges = grid_.Look() == TGridLook::glSoft && !grid_.Flat();
  const int footerRow = grid_.RowCount() - 1;
  int x = 0;
  for (int col : cols) {
    // Columns that start past the panel's right edge are skipped; a partly visible column is still
    // drawn.
    if (x >= width()) break;
    const int w = grid_.ColWidths(col);
    if (vertLines) {
      canvas.Pen.Color = kFooterLineColor;
      canvas.MoveTo(x + w - 1, 0);
      canvas.LineTo(x + w - 1, h);
      // A white highlight along the cell's left and top edges, only for the soft look on a grid
      // that is not flat.
      if (softEdges) {
        canvas.Pen.Color = platform::ui::clWhite;
        canvas.MoveTo(x, h - 1);
        canvas.LineTo(x, 0);
        canvas.LineTo(x + w - 1, 0);
      }
    }
    canvas.Font = grid_.FixedFont();
    canvas.Brush.Color = footer.Color();
    // Each cell of the grid's last row is drawn one pixel inside its borders, in the fixed state.
    ProStringGridAccess::DrawCellText(grid_, canvas, col, footerRow, platform::ui::Rect(x + 1, 1, x + w - 1, h),
                                      TGridDrawState{TGridDrawStateItem::gdFixed});
    x += w;
  }
}

// "Sum: <#2> of <#x>" with columnText(2) returning "10" gives "Sum: 10 of ". "<#-1>" counts as a
// number and calls columnText(-1).
QString ExpandFooterTemplate(const QString& tmpl, const std::function<QString(int col)>& columnText) {
  QString result;
  qsizetype pos = 0;
  while (pos < tmpl.size()) {
    const qsizetype tag = tmpl.indexOf(QLatin1String("<#"), pos);
    // The '>' is searched only after "<#", so "<#>" is an empty, non-numeric tag and is dropped.
    const qsizetype end = tag < 0 ? -1 : tmpl.indexOf(QLatin1Char('>'), tag + 2);
    if (end < 0) {
      result += tmpl.mid(pos);
      break;
    }
    result += tmpl.mid(pos, tag - pos);
    bool isNumber = false;
    const int col = tmpl.mid(tag + 2, end - tag - 2).toInt(&isNumber);
    if (isNumber) result += columnText(col);
    // Copying resumes just after the tag's '>'.
    pos = end + 1;
  }
  return result;
}

}  // namespace grid
