// Channel row moves. The grid has already moved a dragged row (or one that
// Alt with an arrow, Page, Home or End key moved, which the grid takes the
// same way); its handler has the model make the same move
// (listcore::MoveChannel: the channel's record moves to its new slot, the
// records in between shift by one, the audio tracks follow their channels)
// and rebuilds the row maps.
#include <map>

#include "controls/menus/menuitem.h"
#include "editor/channelgridrules.h"
#include "editor/mainwindow.h"
#include "listcore/channelmoves.h"

namespace editor {

void TForm1::kanRowMoved(QObject*, int FromIndex, int ToIndex) { MoveChannelRow(kanView, FromIndex, ToIndex); }
void TForm1::radRowMoved(QObject*, int FromIndex, int ToIndex) { MoveChannelRow(radView, FromIndex, ToIndex); }
void TForm1::kanttRowMoved(QObject*, int FromIndex, int ToIndex) { MoveChannelRow(kanttView, FromIndex, ToIndex); }
void TForm1::radttRowMoved(QObject*, int FromIndex, int ToIndex) { MoveChannelRow(radttView, FromIndex, ToIndex); }

void TForm1::MoveChannelRow(ChannelView& view, int FromIndex, int ToIndex) {
  // The slots behind the two rows, found by the rows of the full view: a
  // move is possible only there. A row the maps do not know names no
  // channel, and the model refuses the move.
  const std::uint32_t src = view.SlotOfFullViewRow(model_, FromIndex);
  const std::uint32_t dst = view.SlotOfFullViewRow(model_, ToIndex);
  if (!listcore::MoveChannel(model_, src, dst)) return;

  // The list holds an edit now: it can be saved and sent.
  Zapisz1->SetEnabled(true);
  PCOdbiornik1->SetEnabled(true);

  // With renumbering on, column 0 of this grid counts its rows afresh.
  if (RenumberAfterMove)
    for (int row = 1; row <= view.ChannelRows(); ++row) view.grid->SetCells(kNumberCol, row, QString::number(row));

  // The grids already show the new order; only the maps follow it.
  RebuildRowMaps();
}

void TForm1::RebuildRowMaps() {
  // The next-row counters stay: a move changes no grid's count.
  std::map<ChannelView*, std::uint32_t> rowsMapped;
  for (std::uint32_t slot = 1; slot <= model_.ChannelCount; ++slot) {
    const listcore::TChannelSlot& channel = model_.ChannelSlots[slot - 1];
    if (ChannelView* view = ViewOf(channel)) {
      const std::uint32_t row = ++rowsMapped[view];
      view->rowMap[row - 1] = {row, slot};
    }
    if (channel.InSatelliteLists())
      ChannelSatelliteMap[slot - 1] = {static_cast<std::uint16_t>(slot), SatelliteCodeOf(model_, channel)};
  }
}

}  // namespace editor
