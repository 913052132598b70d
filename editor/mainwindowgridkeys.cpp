// The keys on the main window's grids that do what the mouse does there:
// Enter opens what a double click opens (F2 too on a group row), Delete
// deletes as the channel popup's delete item (once while it is held), Space
// on a satellite, transponder or group row filters as a click on it, and
// Escape in a grid of the filtered view shows every channel again, as the
// filter's header does. Each key goes through the mouse's own handler, with its refusals;
// the focus stays in the grid the key was pressed in.
#include "controls/menus/menuitem.h"
#include "editor/channelgridrules.h"
#include "editor/mainwindow.h"
#include "grid/prostringgrid.h"

namespace editor {
namespace {

// Return and the keypad's Enter both type a carriage return.
bool IsEnter(QChar key) { return key == QLatin1Char('\r'); }

// Whether `key` is `wanted`, with no Shift, Ctrl or Alt held.
bool IsPlain(int key, platform::ui::TShiftState shift, int wanted) { return key == wanted && shift.Empty(); }

}  // namespace

// Enter is used up whether a dialog opens or not: it never goes on to the
// grid as well.
void TForm1::kanKeyPress(QObject* Sender, QChar& Key) {
  if (!IsEnter(Key)) return;
  Key = QChar();
  kanDblClickCell(Sender, kan->Row(), kan->Col());
}

void TForm1::radKeyPress(QObject* Sender, QChar& Key) {
  if (!IsEnter(Key)) return;
  Key = QChar();
  radDblClickCell(Sender, rad->Row(), rad->Col());
}

void TForm1::uluKeyPress(QObject* Sender, QChar& Key) {
  if (!IsEnter(Key)) return;
  Key = QChar();
  uluDblClickCell(Sender, ulu->Row(), ulu->Col());
}

void TForm1::ulu1KeyPress(QObject* Sender, QChar& Key) {
  if (!IsEnter(Key)) return;
  Key = QChar();
  ulu1DblClickCell(Sender, ulu1->Row(), ulu1->Col());
}

void TForm1::ulu1KeyDown(QObject* Sender, int& Key, platform::ui::TShiftState Shift) {
  if (!IsPlain(Key, Shift, Qt::Key_F2)) return;
  Key = 0;
  ulu1DblClickCell(Sender, ulu1->Row(), ulu1->Col());
}

void TForm1::kanKeyDown(QObject*, int& Key, platform::ui::TShiftState Shift) {
  DeleteKeyDown(kanView, Key, Shift);
  FullViewKeyDown(Key, Shift);
}

void TForm1::radKeyDown(QObject*, int& Key, platform::ui::TShiftState Shift) {
  DeleteKeyDown(radView, Key, Shift);
  FullViewKeyDown(Key, Shift);
}

// The terrestrial grids are never filtered.
void TForm1::kanttKeyDown(QObject*, int& Key, platform::ui::TShiftState Shift) { DeleteKeyDown(kanttView, Key, Shift); }

void TForm1::radttKeyDown(QObject*, int& Key, platform::ui::TShiftState Shift) { DeleteKeyDown(radttView, Key, Shift); }

void TForm1::sateKeyDown(QObject* Sender, int& Key, platform::ui::TShiftState Shift) {
  if (IsPlain(Key, Shift, Qt::Key_Space)) {
    Key = 0;
    sateClickCell(Sender, sate->Row(), sate->Col());
  }
  FullViewKeyDown(Key, Shift);
}

void TForm1::tpKeyDown(QObject* Sender, int& Key, platform::ui::TShiftState Shift) {
  if (IsPlain(Key, Shift, Qt::Key_Space)) {
    Key = 0;
    tpClickCell(Sender, tp->Row(), tp->Col());
  }
  FullViewKeyDown(Key, Shift);
}

// A click filters on a group's name; the number column beside it is the
// way back to the full view, which Space on a row never means.
void TForm1::uluKeyDown(QObject* Sender, int& Key, platform::ui::TShiftState Shift) {
  if (IsPlain(Key, Shift, Qt::Key_F2)) {
    Key = 0;
    uluDblClickCell(Sender, ulu->Row(), ulu->Col());
  } else if (IsPlain(Key, Shift, Qt::Key_Space)) {
    Key = 0;
    uluClickCell(Sender, ulu->Row(), kNameCol);
  }
  FullViewKeyDown(Key, Shift);
}

// Through the item itself, so the key deletes exactly where the popup
// offers the item: not in kan or rad while a filter is shown. A delete
// asks nothing and cannot be undone, so a key held down deletes once: each
// further delete takes a press of its own, as each choice of the item does.
void TForm1::DeleteKeyDown(const ChannelView& view, int& Key, platform::ui::TShiftState Shift) {
  if (!IsPlain(Key, Shift, Qt::Key_Delete)) return;
  Key = 0;
  if (view.grid->KeyAutoRepeated()) return;
  if (view.deleteItem->Visible() && view.deleteItem->Enabled()) view.deleteItem->Click();
}

// Without a filter Escape is left to whoever else wants it.
void TForm1::FullViewKeyDown(int& Key, platform::ui::TShiftState Shift) {
  if (!IsPlain(Key, Shift, Qt::Key_Escape) || !model_.ViewFiltered) return;
  Key = 0;
  if (AllDataHeaderShown()) sateClickCell(sate, 0, kNameCol);
  else uluClickCell(ulu, 0, kNameCol);
}

}  // namespace editor
