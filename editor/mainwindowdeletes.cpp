// Channel deletes from the channel grids' popup menus: the current row, or
// every selected row while range deletion (`pozw`) is on. The grid's row
// removal raises the row-move handler, which carries the channel to the end
// of the table; the delete then drops it, lowers the count in the model and
// in the list image, and refills the channel grids.
#include <algorithm>

#include "controls/menus/menuitem.h"
#include "controls/pagecontrol/tabsheet.h"
#include "editor/mainwindow.h"
#include "grid/prostringgrid.h"
#include "listcore/bytes.h"
#include "listcore/listimage.h"
#include "platform/ui/messagebox.h"

namespace editor {
namespace {

constexpr std::uint8_t kTrackUsedFlag = 0x01;  // bit 0 of an audio track's byte 0

// Words 0-39 of a slot are the record; word 40 stays with the slot.
void MoveRecordUp(listcore::TChannelSlot& to, const listcore::TChannelSlot& from) {
  std::copy_n(from.words.begin(), listcore::TChannelRec::Size, to.words.begin());
}

}  // namespace

void TForm1::Usukana1Click() { DeleteChannelRows(kan, KanNextRow); }
void TForm1::Usukana2Click() { DeleteChannelRows(rad, RadNextRow); }
void TForm1::usunkanttClick() { DeleteChannelRows(kantt, KanttNextRow); }
void TForm1::MenuItem1Click() { DeleteChannelRows(radtt, RadttNextRow); }

void TForm1::DeleteChannelRows(grid::TProStringGrid* g, std::uint16_t& nextRow) {
  // 1.
  DeleteInProgress = true;
  // 2.
  if (nextRow - 1 < 1) {
    platform::ui::ShowMessage(Text(ListViewText::EmptyList));
  } else {
    // 3.
    Zapisz1->SetEnabled(true);
    PCOdbiornik1->SetEnabled(true);

    // 4. After each removal the next selected row has moved up into the
    // current row.
    int removals = 1;
    if (pozw->Checked()) {
      const platform::ui::TGridRect selection = g->Selection();
      if (g->Row() > selection.Top) g->SelectRows(selection.Top, 1);
      removals = selection.Bottom - selection.Top + 1;
    }
    for (int i = 0; i < removals && nextRow - 1 >= 1; ++i) {
      const int r = g->CurrentRealRow();
      // a. The row-move handler puts the channel of row r in slot
      // LastMoveTarget; a removal it could not follow leaves the model
      // alone, and the refill below shows the model again.
      LastMoveTarget = 0;
      g->ClearRows(r, 1);
      g->ClearAndRemoveRows(r, 1);
      if (LastMoveTarget == 0) break;

      // b. The channels after it move up one slot, dropping it. Their audio
      // tracks follow them, and the deleted channel's tracks are freed:
      // left alone they would belong to whichever channel takes the index.
      const std::uint32_t target = LastMoveTarget;
      const std::uint16_t count = model_.ChannelCount;
      for (std::uint32_t slot = target + 1; slot <= count; ++slot)
        MoveRecordUp(model_.ChannelSlots[slot - 2], model_.ChannelSlots[slot - 1]);
      for (listcore::TAudioTrackRec& track : model_.AudioTracks) {
        const std::uint32_t index = track.ChannelIndex();
        if (index == target - 1) track.bytes[0] &= static_cast<std::uint8_t>(~kTrackUsedFlag);
        else if (index >= target && index <= count - 1u) track.SetChannelIndex(index - 1);
      }

      // c.
      model_.ChannelCount = static_cast<std::uint16_t>(count - 1);
      if (model_.ImageStream.size() >= listcore::TListImage::ChannelCountOffset + 2)
        listcore::WriteU16(model_.ImageStream, listcore::TListImage::ChannelCountOffset, model_.ChannelCount);
      --nextRow;
    }
    if (nextRow == 1) {
      g->SetRowCount(2);
      g->SetFixedRows(1);
      g->ClearRect(0, 1, 2, 1);
    }
    SetChannelCaptions();
  }

  // 5. Every grid, map and caption from the slot table; the page is not
  // painted half-filled. The refill shows every channel, so a filter shown
  // over kan and rad (a terrestrial delete leaves it) ends with it: its
  // headers, its transponders and its locked order must not stay over the
  // full lists.
  if (model_.ViewFiltered) {
    const bool transpondersNarrowed = AllDataHeaderShown();
    EndFilteredViewForLoad();
    if (transpondersNarrowed) FillTransponderGrid();
  }
  TabSheet1->setUpdatesEnabled(false);
  FillChannelGrids();
  TabSheet1->setUpdatesEnabled(true);
  // 6.
  DeleteInProgress = false;
  if (g == kan) ShowChannelInfo(kan, KanRowMap, KanNextRow, kan->Row());
  if (g == rad) ShowChannelInfo(rad, RadRowMap, RadNextRow, rad->Row());
}

}  // namespace editor
