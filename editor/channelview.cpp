/*
 * Maps grid rows to channel slots through the view's row map. A full-view row is found by scanning
 * the map. A filtered satellite-list row goes first through the full-view row its number column
 * holds. FullViewRows turns the map around into a table indexed by slot.
 */
#include "editor/channelview.h"

#include <algorithm>

#include "editor/channelgridrules.h"
#include "grid/prostringgrid.h"
#include "listcore/channelmoves.h"

namespace editor {

std::uint32_t ChannelView::SlotOfFullViewRow(const listcore::ListModel& model, int row) const {
  if (row < 1) return 0;
  const std::size_t entries = std::min<std::size_t>(model.ChannelCount, rowMap.size());
  for (std::size_t i = 0; i < entries; ++i) {
    if (rowMap[i].key != static_cast<std::uint32_t>(row)) continue;
    return listcore::IsChannelSlot(model, rowMap[i].slot) ? rowMap[i].slot : 0;
  }
  return 0;
}

std::uint32_t ChannelView::SlotOfRow(const listcore::ListModel& model, int row) const {
  if (row < 1) return 0;
  if (!satelliteList || !model.ViewFiltered) return SlotOfFullViewRow(model, row);
  bool isNumber = false;
  // A cell that does not parse as a number, such as an empty one, gives 0.
  const int fullViewRow = grid->Cells(kNumberCol, row).trimmed().toInt(&isNumber);
  return isNumber ? SlotOfFullViewRow(model, fullViewRow) : 0;
}

std::vector<std::uint32_t> ChannelView::FullViewRows(const listcore::ListModel& model) const {
  const std::uint16_t count = model.ChannelCount;
  // The table has count + 1 entries, so slot count fits and entry 0 always stays 0.
  std::vector<std::uint32_t> rows(std::size_t{count} + 1, 0);
  for (std::size_t i = 0; i < count && i < rowMap.size(); ++i) {
    const std::uint32_t slot = rowMap[i].slot;
    // The rows[slot] == 0 test keeps the first entry that names a slot; later entries naming it
    // are skipped.
    if (slot >= 1 && slot <= count && rows[slot] == 0) rows[slot] = rowMap[i].key;
  }
  return rows;
}

}  // namespace editor
