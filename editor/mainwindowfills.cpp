// The grid views of the model: the fill routines turn the model's tables
// into grid rows and build the maps every later handler finds a channel,
// transponder or satellite through.
#include <map>
#include <string>

#include "controls/panels/gradientpanel.h"
#include "editor/celltexts.h"
#include "editor/channelgridrules.h"
#include "editor/mainwindow.h"
#include "listcore/sectionreaders.h"
#include "platform/codepage/codepage.h"

namespace editor {
namespace {

QString ListText(const std::string& bytes) { return QString::fromStdString(platform::DecodeCentralEuropean(bytes)); }

QString Number(long long value) { return QString::number(value); }

// Frees the texts, colours and pictures of rows fromRow.. so that rows an
// earlier list filled and this one leaves unused show nothing.
void ClearRowsFrom(grid::TProStringGrid* g, int fromRow, int lastRealCol) {
  if (fromRow < g->RowCount()) g->ClearRect(0, fromRow, lastRealCol, g->RowCount() - 1);
}

// A grid left with its header row alone (an empty list, a satellite without
// transponders) lost the row's fixedness; once it has rows again, row 0 is
// its header again.
void KeepHeaderRow(grid::TProStringGrid* g) {
  if (g->RowCount() > 1) g->SetFixedRows(1);
}

// A channel grid that got no channel keeps one empty data row.
void EmptyChannelGrid(grid::TProStringGrid* g) {
  SetRowCountFreeing(g, 2, kIconCol);
  g->SetFixedRows(1);
  g->ClearRect(0, 1, kIconCol, 1);
}

}  // namespace

void TForm1::FillTransponderGrid() {
  tp->BeginUpdate();
  SetRowCountFreeing(tp, model_.TransponderCount + 1, kTransponderSlotCol);
  KeepHeaderRow(tp);
  std::uint16_t row = 1;
  for (std::uint16_t slot = 1; slot <= kTransponderMapSize; ++slot) {
    const listcore::TTransponderRec& record = model_.Transponders[slot - 1];
    const std::uint8_t code = record.SatelliteCode();
    TransponderMap[slot - 1] = {slot, row, code};
    if (code == listcore::TTransponderRec::EmptySatelliteCode) continue;
    // The grid has a row for each counted transponder; a used slot beyond
    // the count keeps its place in the map but has no row to show it in.
    if (row >= tp->RowCount()) {
      ++row;
      continue;
    }
    WriteTransponderRow(tp, row, slot, record);
    for (int col = kFrequencyCol; col <= kFecCol; ++col) tp->SetCellColors(col, row, kDataCellColor);
    ++row;
  }
  ClearRowsFrom(tp, row, kTransponderSlotCol);
  tp->EndUpdate();
}

void TForm1::FillTerrTransponderGrid() {
  tpt->BeginUpdate();
  tpt->SetRowCount(listcore::TerrTransponderCountOf(model_) + 1);
  KeepHeaderRow(tpt);
  for (int i = 1; i <= static_cast<int>(model_.TerrTransponders.size()); ++i) {
    const listcore::TTerrTransponderRec& record = model_.TerrTransponders[static_cast<std::size_t>(i - 1)];
    if (!record.IsUsed()) {
      tpt->ClearRect(0, i, kTerrTransponderSlotCol, i);  // what an earlier list showed in this row
      continue;
    }
    WriteCellText(tpt, kTerrTransponderSlotCol, i, NumberText(i));
    WriteCellText(tpt, 1, i, NumberText(record.Frequency()).AppendLatin1(" Hz"));
  }
  LabelTerrChannels();
  tpt->EndUpdate();
}

void TForm1::LabelTerrChannels() {
  const QString label = Text(MainText::TerrChannelLabel);
  for (int i = 1; i <= static_cast<int>(model_.TerrTransponders.size()); ++i)
    if (!tpt->Cells(kTerrTransponderSlotCol, i).isEmpty())
      WriteCellText(tpt, 0, i,
                    CellText(label).AppendNumber(model_.TerrTransponders[static_cast<std::size_t>(i - 1)].ChannelNumber()));
}

void TForm1::FillSatelliteGrid() {
  sate->BeginUpdate();
  sate->SetRowCount(listcore::ListModel::SatelliteCount + 1);
  for (int row = 1; row <= listcore::ListModel::SatelliteCount; ++row) {
    const listcore::TSatelliteRec& record = model_.Satellites[static_cast<std::size_t>(row - 1)];
    const std::uint16_t position = record.Position();
    WriteCellText(sate, 0, row, NumberText(row));
    sate->SetCellAlignments(0, row, platform::ui::TAlignment::taCenter);
    sate->SetCellAlignments(2, row, platform::ui::TAlignment::taCenter);
    sate->SetCells(1, row, ListText(record.Name()));
    WriteCellText(sate, 2, row, NumberText(position / 10).AppendLatin1(".").AppendNumber(position % 10));
    sate->SetCellColors(1, row, kDataCellColor);
    sate->SetCellColors(2, row, kDataCellColor);
  }
  sate->EndUpdate();
}

void TForm1::FillFavouriteGrids() {
  for (grid::TProStringGrid* g : {ulu, ulu1}) {
    g->BeginUpdate();
    for (int group = 1; group <= static_cast<int>(model_.FavouriteNames.size()); ++group) {
      const listcore::FavouriteName& name = model_.FavouriteNames[static_cast<std::size_t>(group - 1)];
      WriteCellText(g, 0, group, NumberText(group));
      g->SetCells(1, group, ListText(listcore::FavouriteNameText(name)));
      g->SetCellColors(1, group, kDataCellColor);
    }
    g->EndUpdate();
  }
}

ChannelView* TForm1::ViewOf(const listcore::TChannelSlot& channel) {
  switch (GridKindOf(channel)) {
    case ChannelGridKind::Tv: return &kanView;
    case ChannelGridKind::Radio: return &radView;
    case ChannelGridKind::TerrTv: return &kanttView;
    case ChannelGridKind::TerrRadio: return &radttView;
    case ChannelGridKind::None: break;
  }
  return nullptr;  // in no list: the channel keeps its slot but shows nowhere
}

void TForm1::FillChannelGrids() {
  for (ChannelView* view : ChannelViews()) {
    view->nextRow = 1;
    view->grid->BeginUpdate();
  }
  const ChannelIcons icons;

  // Each grid gets its rows at once rather than one by one as they fill:
  // the same rows, without resizing the grid for every channel.
  std::map<ChannelView*, int> rows;
  for (std::uint16_t slot = 1; slot <= model_.ChannelCount; ++slot)
    if (ChannelView* view = ViewOf(model_.ChannelSlots[slot - 1])) ++rows[view];
  for (ChannelView* view : ChannelViews())
    if (rows[view] > 0) SetRowCountFreeing(view->grid, rows[view] + 1, kIconCol);

  for (std::uint16_t slot = 1; slot <= model_.ChannelCount; ++slot) {
    const listcore::TChannelSlot& channel = model_.ChannelSlots[slot - 1];
    ChannelView* view = ViewOf(channel);
    if (!view) continue;

    const std::uint16_t r = view->nextRow;
    view->rowMap[r - 1] = {r, slot};
    if (view->satelliteList) ChannelSatelliteMap[slot - 1] = {slot, SatelliteCodeOf(model_, channel)};
    WriteChannelRow(view->grid, r, r, channel, channel.IsFreeToAir(), icons);
    view->nextRow = r + 1;
  }

  SetChannelCaptions();
  for (ChannelView* view : ChannelViews()) {
    if (view->nextRow == 1) EmptyChannelGrid(view->grid);
    view->grid->EndUpdate();
  }
}

QString TForm1::ChannelCaption(MainText label, int channels) const {
  const bool tv = label == MainText::TvChannelsLabel || label == MainText::TerrTvChannelsLabel;
  return Text(label) + Text(tv ? MainText::TvCountSeparator : MainText::RadioCountSeparator) + Number(channels);
}

void TForm1::SetChannelCaptions() {
  for (ChannelView* view : ChannelViews())
    view->captionPanel->SetCaption(ChannelCaption(view->captionLabel, view->ChannelRows()));
}

}  // namespace editor
