// The channel grids' two options of the Edit menu (range deletion `pozw`,
// renumbering after a move `sor`), focus following the mouse, and the right
// press that chooses the row a channel grid's popup acts on.
#include <QLabel>
#include <QLineEdit>

#include "controls/menus/menuitem.h"
#include "editor/mainwindow.h"
#include "grid/prostringgrid.h"

namespace editor {

void TForm1::pozwClick() {
  pozw->SetChecked(!pozw->Checked());
  RangeDeletionMark->setVisible(pozw->Checked());
  UpdateGridOptions();
}

void TForm1::sorClick() {
  sor->SetChecked(!sor->Checked());
  RenumberAfterMove = sor->Checked();
}

void TForm1::UpdateGridOptions() {
  using platform::ui::TGridOption;
  const bool rangeDeletion = pozw->Checked();
  for (ChannelView* view : ChannelViews()) {
    // A row moved in a filtered view would be taken for the row of that
    // number in the full grid and move another channel in the model.
    const bool filtered = model_.ViewFiltered && view->satelliteList;
    view->grid->SetOptions(view->grid->Options()
                               .With(TGridOption::goRowMoving, !rangeDeletion && !filtered)
                               .With(TGridOption::goRangeSelect, rangeDeletion));
  }
}

void TForm1::kanMouseMove(QObject*, Qt::KeyboardModifiers, int, int) { kan->setFocus(); }
void TForm1::radMouseMove(QObject*, Qt::KeyboardModifiers, int, int) { rad->setFocus(); }
void TForm1::kanttMouseMove(QObject*, Qt::KeyboardModifiers, int, int) { kantt->setFocus(); }
void TForm1::radttMouseMove(QObject*, Qt::KeyboardModifiers, int, int) { radtt->setFocus(); }
void TForm1::sateMouseMove(QObject*, Qt::KeyboardModifiers, int, int) { sate->setFocus(); }
void TForm1::tpMouseMove(QObject*, Qt::KeyboardModifiers, int, int) { tp->setFocus(); }
void TForm1::tptMouseMove(QObject*, Qt::KeyboardModifiers, int, int) { tpt->setFocus(); }
void TForm1::uluMouseMove(QObject*, Qt::KeyboardModifiers, int, int) { ulu->setFocus(); }
void TForm1::ulu1MouseMove(QObject*, Qt::KeyboardModifiers, int, int) { ulu1->setFocus(); }
void TForm1::Edit2MouseMove(QObject*, Qt::KeyboardModifiers, int, int) { Edit2->setFocus(); }

void TForm1::kanRightClickCell(QObject*, int ARow, int) { PointChannelRow(kanView, ARow); }
void TForm1::radRightClickCell(QObject*, int ARow, int) { PointChannelRow(radView, ARow); }
void TForm1::kanttRightClickCell(QObject*, int ARow, int) { PointChannelRow(kanttView, ARow); }
void TForm1::radttRightClickCell(QObject*, int ARow, int) { PointChannelRow(radttView, ARow); }

void TForm1::PointChannelRow(ChannelView& view, int ARow) {
  grid::TProStringGrid* g = view.grid;
  // The header row names no channel: the popup acts on the current row.
  if (ARow < g->FixedRows() || ARow >= g->RowCount()) return;
  // With range deletion a press on one of the selected rows keeps them all
  // for the delete.
  const platform::ui::TGridRect selection = g->Selection();
  if (pozw->Checked() && ARow >= selection.Top && ARow <= selection.Bottom) return;
  // The same move of the current cell as a left click: the grid asks for
  // the cell (the memo follows in kan and rad) and the selection collapses
  // onto its row. The press itself never starts a row drag.
  g->SetRow(ARow);
}

}  // namespace editor
