// Channel deletes from the channel grids' popup menus: the current row, or
// every selected row while range deletion (`pozw`) is on. The model deletes
// the rows' channels (listcore::DeleteChannels: the slots close up, the audio
// tracks follow their channels, the count goes into the model and the list
// image); the window then refills the channel grids from the model.
#include <vector>

#include "controls/menus/menuitem.h"
#include "controls/pagecontrol/tabsheet.h"
#include "editor/mainwindow.h"
#include "grid/prostringgrid.h"
#include "listcore/channeldeletes.h"
#include "platform/ui/messagebox.h"

namespace editor {

void TForm1::Usukana1Click() { DeleteChannelRows(kanView); }
void TForm1::Usukana2Click() { DeleteChannelRows(radView); }
void TForm1::usunkanttClick() { DeleteChannelRows(kanttView); }
void TForm1::MenuItem1Click() { DeleteChannelRows(radttView); }

void TForm1::DeleteChannelRows(ChannelView& view) {
  grid::TProStringGrid* g = view.grid;
  if (view.ChannelRows() < 1) {
    // Nothing to delete; the grids are refilled all the same.
    platform::ui::ShowMessage(Text(ListViewText::EmptyList));
  } else {
    // The list holds an edit now: it can be saved and sent.
    Zapisz1->SetEnabled(true);
    PCOdbiornik1->SetEnabled(true);

    // The current row, or with range deletion the selected rows, the top
    // one made current: the rows that come up into it take its place.
    int rows = 1;
    if (pozw->Checked()) {
      const platform::ui::TGridRect selection = g->Selection();
      if (g->Row() > selection.Top) g->SelectRows(selection.Top, 1);
      rows = selection.Bottom - selection.Top + 1;
    }
    const int first = g->CurrentRealRow();
    // Their channels, up to a row the maps do not know: it names no channel.
    std::vector<std::uint32_t> toDelete;
    for (int row = first; row < first + rows && row <= view.ChannelRows(); ++row) {
      const std::uint32_t slot = view.SlotOfRow(model_, row);
      if (slot == 0) break;
      toDelete.push_back(slot);
    }
    // Every slot came from the maps, once each: the model takes them all.
    static_cast<void>(listcore::DeleteChannels(model_, toDelete));
  }

  // Every grid, map and caption from the slot table; the page is not painted
  // half-filled, and a grid left without channels keeps one empty row. The
  // refill shows every channel, so a filter shown over kan and rad (a
  // terrestrial delete leaves it) ends with it: its headers, its
  // transponders and its locked order must not stay over the full lists.
  if (model_.ViewFiltered) {
    const bool transpondersNarrowed = AllDataHeaderShown();
    EndFilteredViewForLoad();
    if (transpondersNarrowed) FillTransponderGrid();
  }
  TabSheet1->setUpdatesEnabled(false);
  FillChannelGrids();
  TabSheet1->setUpdatesEnabled(true);
  // The memo shows the channel that now holds the current row.
  if (view.satelliteList) ShowChannelInfo(view, g->Row());
}

}  // namespace editor
