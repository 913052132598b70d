// Column widths of TProStringGrid: keeping them in an INI file or the
// per-user key store between runs, and following the user's sizing and the
// grid's own size changes (the stretched column, scaling every column).
#include <charconv>
#include <cmath>
#include <string>

#include "grid/prostringgrid.h"
#include "grid/prostringgrid/private.h"
#include "platform/ini/inifile.h"
#include "platform/ini/registrykey.h"

namespace grid {
namespace {

// Each column's width is stored under a value name made from its index, so column 3 is kept as
// "Col3" by both saving and loading.
std::string ColumnValueName(int col) { return "Col" + std::to_string(col); }

// A relative INI name is kept beside the per-user key store, in the
// application's configuration directory, never in the working directory.
std::filesystem::path ColumnSizeIniPath(const QString& key) {
  const std::filesystem::path path(key.toStdString());
  return path.is_absolute() ? path : platform::UserRegistryFile().parent_path() / path;
}

// Rounds to the nearest whole size, so a size of 50 scaled from a total of 200 to 300 gives 75;
// both callers check that oldTotal is above zero before calling.
int Scaled(int size, int newTotal, int oldTotal) {
  return static_cast<int>(std::lround(static_cast<double>(size) * newTotal / oldTotal));
}

}  // namespace

// ---------------------------------------------------------------- persistence

int TProStringGrid::SaveColumnSizes() {
  // Without both a key and a section nothing is written, and 0 is returned.
  if (d_->columnSize_.Key.isEmpty() || d_->columnSize_.Section.isEmpty()) return 0;
  const std::string section = d_->columnSize_.Section.toStdString();
  int firstError = 0;
  // Every column is still written after a failure, and only the first nonzero result of a write is
  // returned.
  auto keep = [&](int error) {
    if (firstError == 0) firstError = error;
  };
  if (d_->columnSize_.Location == TColumnSizeLocation::clIniFile) {
    platform::IniFile file(ColumnSizeIniPath(d_->columnSize_.Key));
    for (int col = 0; col < ColCount(); ++col) keep(file.WriteInteger(section, ColumnValueName(col), ColWidths(col)));
  } else {
    // The per-user key store path is the key and the section joined by a backslash.
    platform::RegistryKey key(d_->columnSize_.Key.toStdString() + "\\" + section);
    for (int col = 0; col < ColCount(); ++col) keep(key.WriteInteger(ColumnValueName(col), ColWidths(col)));
  }
  return firstError;
}

void TProStringGrid::LoadColumnSizes() {
  if (d_->columnSize_.Key.isEmpty() || d_->columnSize_.Section.isEmpty()) return;
  const std::string section = d_->columnSize_.Section.toStdString();
  // Only widths that differ from the current ones are set.
  auto apply = [&](int col, int width) {
    if (width != ColWidths(col)) SetColWidths(col, width);
  };
  if (d_->columnSize_.Location == TColumnSizeLocation::clIniFile) {
    const platform::IniFile file(ColumnSizeIniPath(d_->columnSize_.Key));
    for (int col = 0; col < ColCount(); ++col)
      apply(col, file.ReadInteger(section, ColumnValueName(col), DefaultColWidth()));
  } else {
    const platform::RegistryKey key(d_->columnSize_.Key.toStdString() + "\\" + section);
    for (int col = 0; col < ColCount(); ++col) {
      const std::string text = key.ReadString(ColumnValueName(col));
      int width = DefaultColWidth();
      // The stored text must parse as a whole number to the end, so an empty value or one such as
      // "120px" falls back to the default width.
      const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), width);
      if (error != std::errc() || end != text.data() + text.size()) width = DefaultColWidth();
      apply(col, width);
    }
  }
}

// ---------------------------------------------------------------- sizing

void TProStringGrid::Private::RememberSizing(platform::ui::TMouseButton button, TShiftState shift, int x, int y) {
  // Both are reset on every press, so a width or height change that follows no mouse sizing finds
  // -1.
  sizingCol_ = sizingRow_ = -1;
  // Only a single left press can begin sizing; a double-click records nothing.
  if (button != platform::ui::TMouseButton::mbLeft || shift.Contains(platform::ui::TShiftStateItem::ssDouble)) return;
  platform::ui::TGridState state = platform::ui::TGridState::gsNormal;
  int index = -1, position = 0, offset = 0;
  owner.CalcSizingState(x, y, state, index, position, offset);
  if (state == platform::ui::TGridState::gsColSizing && index >= 0) {
    sizingCol_ = index;
    // The width before sizing is kept as the old size that FinishSizing scales the other columns
    // by.
    sizingColWidth_ = owner.ColWidths(index);
  } else if (state == platform::ui::TGridState::gsRowSizing && index >= 0) {
    sizingRow_ = index;
    sizingRowHeight_ = owner.RowHeights(index);
  }
}

void TProStringGrid::ColWidthsChanged() {
  // Taken first: the widths set below come back here.
  const int col = d_->sizingCol_;
  d_->sizingCol_ = -1;
  // The stretched column is sized again after every width change, including the ones FinishSizing
  // makes.
  if (d_->stretched_ && d_->columnSize_.StretchColumn < ColCount()) StretchColumn(d_->columnSize_.StretchColumn);
  TBaseGrid::ColWidthsChanged();
  // When no mouse sizing came first, col is -1, so FinishSizing skips scaling and the end event
  // but still repaints the footer.
  d_->FinishSizing(true, col, d_->sizingColWidth_);
}

void TProStringGrid::RowHeightsChanged() {
  const int row = d_->sizingRow_;
  d_->sizingRow_ = -1;
  if (d_->stretched_ && d_->columnSize_.StretchColumn < ColCount()) StretchColumn(d_->columnSize_.StretchColumn);
  TBaseGrid::RowHeightsChanged();
  d_->FinishSizing(false, row, d_->sizingRowHeight_);
}

void TProStringGrid::Private::FinishSizing(bool columns, int index, int oldSize) {
  auto size = [&](int i) { return columns ? owner.ColWidths(i) : owner.RowHeights(i); };
  auto setSize = [&](int i, int value) {
    if (columns) owner.SetColWidths(i, value);
    else owner.SetRowHeights(i, value);
  };
  if (index >= 0 && index < (columns ? owner.ColCount() : owner.RowCount())) {
    // Sizing one data column (row) with the all-sizing switch scales the others alike.
    const bool all = columns ? mouseActions_.AllColumnSize : mouseActions_.AllRowSize;
    // Only columns from FixedCols onward are scaled: if the sized column goes from 100 to 150, a
    // column of 80 becomes 120.
    if (all && oldSize > 0) {
      const int newSize = size(index);
      for (int i = columns ? owner.FixedCols() : owner.FixedRows(); i < (columns ? owner.ColCount() : owner.RowCount());
           ++i)
        if (i != index) setSize(i, Scaled(size(i), newSize, oldSize));
    }
    // The end handler runs first; UpdateColSize or UpdateRowSize may then change the value, which
    // is set only if it differs.
    if (columns && owner.OnEndColumnSize) owner.OnEndColumnSize(&owner, index);
    if (!columns && owner.OnEndRowSize) owner.OnEndRowSize(&owner, index);
    int value = size(index);
    if (columns) owner.UpdateColSize(index, value);
    else owner.UpdateRowSize(index, value);
    if (value != size(index)) setSize(index, value);
  }
  // The footer and a check-box current cell are repainted whether or not a valid index was sized.
  footerPanel_->update();
  if (IsCheckBoxKind(owner.GetCellType(owner.RealColIndex(owner.Col()), owner.Row())))
    owner.RepaintCell(owner.Col(), owner.Row());
}

void TProStringGrid::SizeChanged(int oldColCount, int oldRowCount) {
  TBaseGrid::SizeChanged(oldColCount, oldRowCount);
  d_->DropEditorOutsideGrid();
  // Without a parent widget the stretch, scroll bar and repaint steps are skipped.
  if (!parentWidget()) return;
  if (d_->columnSize_.Stretch() && d_->columnSize_.StretchColumn < ColCount())
    StretchColumn(d_->columnSize_.StretchColumn);
  UpdateFlatScrollBars();
  if (FixedFooters() > 0 || FixedRightCols() > 0) Invalidate();
}

void TProStringGrid::Private::FollowWidthChange() {
  const int newWidth = owner.width();
  if (columnSize_.Stretch()) {
    if (columnSize_.StretchColumn < owner.ColCount()) owner.StretchColumn(columnSize_.StretchColumn);
  } else if (columnSize_.SynchWithGrid && previousWidth_ > 0 && newWidth != previousWidth_) {
    owner.HideEditor();
    for (int col = 0; col < owner.ColCount(); ++col)
      owner.SetColWidths(col, Scaled(owner.ColWidths(col), newWidth, previousWidth_));
  }
  // The width is recorded in every branch, so the next change is scaled from this width.
  previousWidth_ = newWidth;
  owner.UpdateFlatScrollBars();
}

}  // namespace grid
