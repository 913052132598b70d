// One channel grid of the main window (kan, rad, kantt or radtt) with what
// goes beside it: its caption panel, popup and delete item, the row map from
// its rows to the channels' slots, the row the next channel takes, and the
// cell last double-clicked. It finds the channel a row shows, in the full
// view and in a filtered one.
#pragma once

#include <cstdint>
#include <vector>

#include "editor/mainwindowtexts.h"
#include "editor/viewmaps.h"
#include "listcore/listmodel.h"

namespace controls {
class TMMJPanel;
namespace styledmenus {
class TMenuItem;
class TProPopupMenu;
}  // namespace styledmenus
}  // namespace controls

namespace grid {
class TProStringGrid;
}

namespace editor {

struct ChannelView {
  // `captionLabel` heads the caption panel; `satelliteList`: the view shows
  // channels of the satellite lists (kan, rad), which the filters narrow.
  ChannelView(MainText captionLabel, bool satelliteList) : captionLabel(captionLabel), satelliteList(satelliteList) {}

  // The window's components, set once it has built them.
  grid::TProStringGrid* grid = nullptr;
  controls::TMMJPanel* captionPanel = nullptr;
  controls::styledmenus::TProPopupMenu* popup = nullptr;
  controls::styledmenus::TMenuItem* deleteItem = nullptr;

  const MainText captionLabel;
  const bool satelliteList;

  // Entry r-1: row r of the full view and its channel's slot.
  TRowMap rowMap{};
  // The row the next channel takes: the channel rows + 1.
  std::uint16_t nextRow = 1;
  // The cell last double-clicked, as the grid shows it.
  int clickRow = 0;
  int clickCol = 0;

  int ChannelRows() const { return nextRow - 1; }

  // The slot (1-based) of the channel in row `row` of the full view: the
  // first of the first ChannelCount map entries keyed `row`; 0 when none
  // names a channel of the table.
  std::uint32_t SlotOfFullViewRow(const listcore::ListModel& model, int row) const;

  // The slot of the channel the grid shows in row `row`. While a filter
  // narrows a satellite-list view, column 0 of the row holds the row the
  // channel has in the full view; otherwise the row is that row. 0 when the
  // row names no channel of the table.
  std::uint32_t SlotOfRow(const listcore::ListModel& model, int row) const;

  // The row of the full view of every slot (index = slot; 0 = none): the
  // key of the first of the first ChannelCount map entries naming it.
  std::vector<std::uint32_t> FullViewRows(const listcore::ListModel& model) const;
};

}  // namespace editor
