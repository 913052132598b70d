// The channel grids' two options of the Edit menu (range deletion `pozw`,
// renumbering after a move `sor`), focus following the mouse, the right
// press that chooses the row a channel grid's popup acts on, and the
// binding of the channel views' handlers to their components.
#include <QEvent>
#include <QLineEdit>
#include <QMouseEvent>

#include "controls/buttons/gradientbutton.h"
#include "controls/buttons/picturecheckbox.h"
#include "controls/menus/menuitem.h"
#include "editor/mainwindow.h"
#include "grid/prostringgrid.h"

namespace editor {
namespace {

using controls::promenus::TMenuItem;
using MouseMoveHandler = void (TForm1::*)(QObject*, Qt::KeyboardModifiers, int, int);

// Hands every mouse move over `watched` to a handler of the window, with the
// position in `watched`'s own coordinates.
class MouseMoveForwarder : public QObject {
 public:
  MouseMoveForwarder(QWidget* watched, QObject* sender, TForm1* form, MouseMoveHandler handler)
      : QObject(watched), sender_(sender), form_(form), handler_(handler) {
    watched->setMouseTracking(true);
    watched->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::MouseMove) {
      const auto* move = static_cast<QMouseEvent*>(event);
      const QPoint at = move->position().toPoint();
      (form_->*handler_)(sender_, move->modifiers(), at.x(), at.y());
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  QObject* sender_;
  TForm1* form_;
  MouseMoveHandler handler_;
};

}  // namespace

QString TForm1::Text(ListViewText key) const { return editor::Text(key, model_.UILanguage, model_.UnscrambleKey); }

void TForm1::pozwClick() {
  pozw->SetChecked(!pozw->Checked());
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

void TForm1::BindChannelViewHandlers() {
  kan->OnRowMoved = [this](QObject* s, int from, int to) { kanRowMoved(s, from, to); };
  rad->OnRowMoved = [this](QObject* s, int from, int to) { radRowMoved(s, from, to); };
  kantt->OnRowMoved = [this](QObject* s, int from, int to) { kanttRowMoved(s, from, to); };
  radtt->OnRowMoved = [this](QObject* s, int from, int to) { radttRowMoved(s, from, to); };

  Usukana1->OnClick = [this](TMenuItem&) { Usukana1Click(); };
  Usukana2->OnClick = [this](TMenuItem&) { Usukana2Click(); };
  usunkantt->OnClick = [this](TMenuItem&) { usunkanttClick(); };
  MenuItem1->OnClick = [this](TMenuItem&) { MenuItem1Click(); };

  ulu->OnClickCell = [this](QObject* s, int row, int col) { uluClickCell(s, row, col); };
  sate->OnClickCell = [this](QObject* s, int row, int col) { sateClickCell(s, row, col); };
  tp->OnClickCell = [this](QObject* s, int row, int col) { tpClickCell(s, row, col); };

  Szukaj1->OnClick = [this](TMenuItem&) { Szukaj1Click(); };
  sctv->OnClick = [this](QObject*) { sctvClick(); };
  scrad->OnClick = [this](QObject*) { scradClick(); };
  SwareCtl1->OnClick = [this](QObject*) { GlowButton1Click(); };
  QObject::connect(Edit2, &QLineEdit::textChanged, this, [this] { Edit2Change(); });
  kan->OnSelectCell = [this](QObject* s, int col, int row, bool& can) { kanSelectCell(s, col, row, can); };
  rad->OnSelectCell = [this](QObject* s, int col, int row, bool& can) { radSelectCell(s, col, row, can); };

  kan->OnRightClickCell = [this](QObject* s, int row, int col) { kanRightClickCell(s, row, col); };
  rad->OnRightClickCell = [this](QObject* s, int row, int col) { radRightClickCell(s, row, col); };
  kantt->OnRightClickCell = [this](QObject* s, int row, int col) { kanttRightClickCell(s, row, col); };
  radtt->OnRightClickCell = [this](QObject* s, int row, int col) { radttRightClickCell(s, row, col); };

  pozw->OnClick = [this](TMenuItem&) { pozwClick(); };
  sor->OnClick = [this](TMenuItem&) { sorClick(); };

  const std::pair<grid::TProStringGrid*, MouseMoveHandler> gridMoves[] = {
      {kan, &TForm1::kanMouseMove},     {rad, &TForm1::radMouseMove}, {kantt, &TForm1::kanttMouseMove},
      {radtt, &TForm1::radttMouseMove}, {sate, &TForm1::sateMouseMove}, {tp, &TForm1::tpMouseMove},
      {tpt, &TForm1::tptMouseMove},     {ulu, &TForm1::uluMouseMove}, {ulu1, &TForm1::ulu1MouseMove}};
  for (const auto& [g, handler] : gridMoves) new MouseMoveForwarder(g->viewport(), g, this, handler);
  new MouseMoveForwarder(Edit2, Edit2, this, &TForm1::Edit2MouseMove);
}

}  // namespace editor
