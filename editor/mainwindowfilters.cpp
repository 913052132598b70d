// The favourite, satellite and transponder filters: a click on a group name,
// a satellite or a transponder narrows the satellite channel grids kan and
// rad to that group's, satellite's or transponder's channels; a click on the
// group grid's header or the satellite grid's all-data header shows every
// channel again. A filtered row shows its row number in the full grid,
// so the memo and the channel dialogs still find its channel; order cannot
// change while a filter is shown.
#include <QPlainTextEdit>
#include <algorithm>
#include <vector>

#include "controls/menus/menuitem.h"
#include "controls/panels/gradientpanel.h"
#include "editor/channelgridrules.h"
#include "editor/mainwindow.h"

namespace editor {
namespace {

// The icon header of the channel grids, the same in every view and language.
constexpr const char* kIconHeader = "FTA";
// Between the group label and the group's name in German.
constexpr const char* kGermanGroupJoin = "ten - ";
// The rows a filter puts into one channel grid.
class FilteredGrid {
 public:
  FilteredGrid(const ChannelView& view, const listcore::ListModel& model)
      : grid_(view.grid), model_(model), unfilteredRows_(view.FullViewRows(model)) {}

  void Add(std::uint32_t slot) { slots_.push_back(slot); }
  int Rows() const { return static_cast<int>(slots_.size()); }

  // Writes the collected channels into rows 1.. (the grid takes its rows at
  // once); a grid that got none keeps one empty row. Free-to-air is read
  // from the first CA-system code here, not from the flag the full view uses.
  void Fill(const ChannelIcons& icons) {
    grid_->BeginUpdate();
    SetRowCountFreeing(grid_, std::max(Rows(), 1) + 1, kIconCol);
    grid_->SetFixedRows(1);
    if (slots_.empty()) grid_->ClearRect(kNumberCol, 1, kIconCol, 1);
    for (int r = 1; r <= Rows(); ++r) {
      const std::uint32_t slot = slots_[static_cast<std::size_t>(r - 1)];
      const listcore::TChannelSlot& channel = model_.ChannelSlots[slot - 1];
      WriteChannelRow(grid_, r, unfilteredRows_[slot], channel, channel.CaSystem(0) == 0, icons);
    }
    grid_->EndUpdate();
  }

 private:
  grid::TProStringGrid* grid_;
  const listcore::ListModel& model_;
  std::vector<std::uint32_t> unfilteredRows_;
  std::vector<std::uint32_t> slots_;
};

}  // namespace

bool TForm1::AllDataHeaderShown() const {
  // Right after a language switch the header is still in the language shown
  // before it.
  for (int language = listcore::LanguagePolish; language <= listcore::LanguageGerman; ++language)
    if (sate->Cells(1, 0) == editor::Text(ListViewText::AllDataHeader, language, model_.UnscrambleKey)) return true;
  return false;
}

bool TForm1::FavouriteViewShown() const { return model_.ViewFiltered && !AllDataHeaderShown(); }

void TForm1::EnterFilteredView() {
  model_.ViewFiltered = true;
  UpdateGridOptions();
  for (ChannelView* view : ChannelViews())
    if (view->satelliteList) view->deleteItem->SetVisible(false);
}

void TForm1::LeaveFilteredView() {
  kan->setUpdatesEnabled(false);
  rad->setUpdatesEnabled(false);
  FillChannelGrids();
  kan->setUpdatesEnabled(true);
  rad->setUpdatesEnabled(true);
  ClearFilteredState();
}

void TForm1::EndFilteredViewForLoad() {
  ResetFilterHeaders();
  sate->SetCells(1, 0, Text(MainText::SatelliteNameHeader));
  ClearFilteredState();
}

void TForm1::ClearFilteredState() {
  model_.ViewFiltered = false;
  UpdateGridOptions();
  for (ChannelView* view : ChannelViews())
    if (view->satelliteList) view->deleteItem->SetVisible(true);
}

void TForm1::ResetFilterHeaders() {
  ulu->SetCells(1, 0, Text(MainText::GroupNameHeader));
  for (grid::TProStringGrid* g : {kan, rad}) {
    g->SetCells(kNumberCol, 0, Text(MainText::NumberHeader));
    g->SetCells(kNameCol, 0, Text(MainText::ChannelNameHeader));
    g->SetCells(kIconCol, 0, QString::fromLatin1(kIconHeader));
  }
}

void TForm1::FilteredChannelCaptions(int tvRows, int radioRows) {
  filteredTvRows_ = tvRows;
  filteredRadioRows_ = radioRows;
  pkants->SetCaption(ChannelCaption(MainText::TvChannelsLabel, tvRows));
  pkanrs->SetCaption(ChannelCaption(MainText::RadioChannelsLabel, radioRows));
}

QString TForm1::FavouriteGroupHeader(int group) const {
  return Text(ListViewText::FavouriteGroupLabel) +
         (model_.UILanguage == listcore::LanguageGerman ? QString::fromLatin1(kGermanGroupJoin) : QString()) +
         ulu->Cells(1, group);
}

void TForm1::SetChannelNameHeaders() {
  const QString header =
      FavouriteViewShown() ? FavouriteGroupHeader(filteredGroup_) : Text(MainText::ChannelNameHeader);
  kan->SetCells(kNameCol, 0, header);
  rad->SetCells(kNameCol, 0, header);
}

void TForm1::FavouriteNamesChanged() { SetChannelNameHeaders(); }

TForm1::ChannelPlaces TForm1::SaveChannelPlaces() const {
  ChannelPlaces places;
  places.tvSlot = kanView.SlotOfRow(model_, kan->Row());
  places.radioSlot = radView.SlotOfRow(model_, rad->Row());
  if (kan->hasFocus()) places.memoFollows = &kanView;
  else if (rad->hasFocus()) places.memoFollows = &radView;
  else places.memoFollows = placeView_ ? placeView_ : memoView_;
  return places;
}

void TForm1::RestoreChannelPlaces(const ChannelPlaces& places) {
  StandOnChannel(kanView, places.tvSlot);
  StandOnChannel(radView, places.radioSlot);
  ShowFollowedChannelInfo(places.memoFollows);
}

void TForm1::StandOnChannel(const ChannelView& view, std::uint32_t slot) {
  grid::TProStringGrid* g = view.grid;
  // A filtered row names its row in the full view in column 0.
  int row = g->FixedRows();
  const std::uint32_t fullRow = slot != 0 ? view.FullViewRows(model_)[slot] : 0;
  if (fullRow != 0 && !model_.ViewFiltered) {
    row = static_cast<int>(fullRow);
  } else if (fullRow != 0) {
    for (int r = g->FixedRows(); r < g->RowCount(); ++r) {
      if (g->Cells(kNumberCol, r).toUInt() == fullRow) {
        row = r;
        break;
      }
    }
  }
  if (row >= g->RowCount()) return;
  g->SetRow(row);
  // The grid scrolls only when its current row moves; a refill can leave
  // the same row out of view.
  const int shown = std::max(1, g->VisibleRowCount());
  if (row < g->TopRow()) g->SetTopRow(row);
  else if (row >= g->TopRow() + shown) g->SetTopRow(row - shown + 1);
}

void TForm1::uluClickCell(QObject*, int ARow, int ACol) {
  // The refills move the grids' selections; the user keeps the channels
  // stood on, and the memo its grid.
  const ChannelPlaces places = SaveChannelPlaces();
  if (ARow != 0 && ACol == 1) {
    const int group = ARow;
    // The icons, the satellite grid's name header, the filtered view and
    // the group grid's filtered-state header.
    const ChannelIcons icons;
    // A satellite or transponder view left only its transponders in tp.
    if (AllDataHeaderShown()) FillTransponderGrid();
    sate->SetCells(1, 0, Text(MainText::SatelliteNameHeader));
    EnterFilteredView();
    ulu->SetCells(1, 0, Text(ListViewText::FavouritesFiltered));
    FilterNextRow = 2;
    // kan and rad emptied down to one data row. The clearing takes the
    // header row too; its number and icon headers
    // stay as every other view shows them.
    for (grid::TProStringGrid* g : {kan, rad}) {
      g->ClearAll();
      g->SetRowCount(2);
      g->SetCells(kNumberCol, 0, Text(MainText::NumberHeader));
      g->SetCells(kIconCol, 0, QString::fromLatin1(kIconHeader));
    }
    // The channel grids' name header names the group.
    filteredGroup_ = group;
    SetChannelNameHeaders();
    // The group's satellite-list channels, TV into kan and radio into rad,
    // and the caption panels over them.
    FilteredGrid tv(kanView, model_), radio(radView, model_);
    for (std::uint32_t slot = 1; slot <= model_.ChannelCount; ++slot) {
      const listcore::TChannelSlot& channel = model_.ChannelSlots[slot - 1];
      if (!channel.InSatelliteLists() || !channel.InFavouriteGroup(group)) continue;
      (channel.IsRadio() ? radio : tv).Add(slot);
    }
    tv.Fill(icons);
    radio.Fill(icons);
    FilterNextRow = static_cast<std::uint32_t>(radio.Rows()) + 2;
    FilteredChannelCaptions(tv.Rows(), radio.Rows());
    RestoreChannelPlaces(places);
    return;
  }
  // The header row or the number column: back to the full view, when a
  // group is shown.
  if (ulu->Cells(1, 0) == Text(MainText::GroupNameHeader)) return;
  ResetFilterHeaders();
  LeaveFilteredView();
  RestoreChannelPlaces(places);
}

void TForm1::sateClickCell(QObject*, int ARow, int ACol) {
  // The refills move the grids' selections; the user keeps the channels
  // stood on, and the memo its grid.
  const ChannelPlaces places = SaveChannelPlaces();
  if (ARow >= 1) {
    const std::uint16_t code = listcore::TTransponderRec::SatelliteCodeOf(ARow);
    // The icons, the memo held back, the headers and the filtered view.
    const ChannelIcons icons;
    inf->setUpdatesEnabled(false);
    ResetFilterHeaders();
    sate->SetCells(1, 0, Text(ListViewText::AllDataHeader));
    EnterFilteredView();

    // The satellite's transponders.
    std::vector<std::uint16_t> transponderSlots;
    for (const TransponderMapEntry& entry : TransponderMap)
      if (entry.satelliteCode == code && entry.slot >= 1 && entry.slot <= kTransponderMapSize)
        transponderSlots.push_back(entry.slot);
    tp->BeginUpdate();
    SetRowCountFreeing(tp, static_cast<int>(transponderSlots.size()) + 1, kTransponderSlotCol);
    if (!transponderSlots.empty()) tp->SetFixedRows(1);
    for (int r = 1; r <= static_cast<int>(transponderSlots.size()); ++r) {
      const std::uint16_t slot = transponderSlots[static_cast<std::size_t>(r - 1)];
      const listcore::TTransponderRec& record = model_.Transponders[slot - 1];
      WriteTransponderRow(tp, r, slot, record);
      tp->SetCellColors(kPolarisationCol, r, kDataCellColor);
      tp->SetCellColors(kFecCol, r, kDataCellColor);
    }
    tp->EndUpdate();

    // The satellite's channels, TV into kan and radio into rad; a grid
    // that gets none keeps one empty row.
    FilteredGrid tv(kanView, model_), radio(radView, model_);
    for (std::uint32_t slot = 1; slot <= model_.ChannelCount; ++slot) {
      const listcore::TChannelSlot& channel = model_.ChannelSlots[slot - 1];
      if (channel.InSatelliteLists() && ChannelSatelliteMap[slot - 1].satelliteCode == code)
        (channel.IsRadio() ? radio : tv).Add(slot);
    }
    tv.Fill(icons);
    radio.Fill(icons);
    // The caption panels count the rows shown; the memo shows again, what
    // its grid now shows.
    FilteredChannelCaptions(tv.Rows(), radio.Rows());
    RestoreChannelPlaces(places);
    inf->setUpdatesEnabled(true);
    return;
  }
  // The all-data header: every transponder and channel again.
  if (ARow == 0 && ACol == 1 && AllDataHeaderShown()) {
    inf->setUpdatesEnabled(false);
    FillTransponderGrid();
    LeaveFilteredView();
    sate->SetCells(1, 0, Text(MainText::SatelliteNameHeader));
    RestoreChannelPlaces(places);
    inf->setUpdatesEnabled(true);
  }
}

void TForm1::tpClickCell(QObject*, int ARow, int) {
  if (ARow <= 0) return;
  // A row without a transponder slot behind it names no transponder.
  bool isNumber = false;
  const int s = tp->Cells(kTransponderSlotCol, ARow).toInt(&isNumber);
  if (!isNumber || s < 1 || s > static_cast<int>(kTransponderMapSize)) return;

  // The refills move the grids' selections; the user keeps the channels
  // stood on, and the memo its grid.
  const ChannelPlaces places = SaveChannelPlaces();
  // The icons, the headers and the filtered view.
  const ChannelIcons icons;
  ResetFilterHeaders();
  sate->SetCells(1, 0, Text(ListViewText::AllDataHeader));
  EnterFilteredView();
  // The transponder of the row, by its slot.
  const std::uint32_t t = TransponderMap[static_cast<std::size_t>(s - 1)].slot;
  // Its satellite-list channels, TV into kan and radio into rad.
  FilteredGrid tv(kanView, model_), radio(radView, model_);
  for (std::uint32_t slot = 1; slot <= model_.ChannelCount; ++slot) {
    const listcore::TChannelSlot& channel = model_.ChannelSlots[slot - 1];
    if (channel.InSatelliteLists() && channel.TransponderIndex() + 1 == t) (channel.IsRadio() ? radio : tv).Add(slot);
  }
  tv.Fill(icons);
  radio.Fill(icons);
  // In the order of their rows in the full view.
  kan->BubbleSortColumn(kNumberCol);
  rad->BubbleSortColumn(kNumberCol);
  // The caption panels count the rows shown; the memo shows what its grid now shows.
  FilteredChannelCaptions(tv.Rows(), radio.Rows());
  RestoreChannelPlaces(places);
}

}  // namespace editor
