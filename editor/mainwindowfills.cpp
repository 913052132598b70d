// The grid views of the model: the fill routines turn the model's tables
// into grid rows and build the maps every later handler finds a channel,
// transponder or satellite through.
#include <string>

#include "controls/panels/mmjpanel.h"
#include "editor/channelgridrules.h"
#include "editor/mainwindow.h"
#include "listcore/sectionreaders.h"
#include "platform/codepage/codepage.h"

namespace editor {
namespace {

// The full view shows 15 bits of a transponder's symbol-rate field.
constexpr std::uint32_t kFullViewSymbolRateMask = 0x7FFF;

QString ListText(const std::string& bytes) { return QString::fromStdString(platform::DecodeCentralEuropean(bytes)); }

QString Number(long long value) { return QString::number(value); }

// Every non-zero byte of the satellite's name field, in order: a zero byte
// inside the name does not end it.
QString SatelliteName(const listcore::TSatelliteRec& record) {
  std::string name;
  for (std::size_t i = 0; i < listcore::TSatelliteRec::NameSize; ++i) {
    const std::uint8_t byte = record.bytes[listcore::TSatelliteRec::NameOffset + i];
    if (byte != 0) name.push_back(static_cast<char>(byte));
  }
  return ListText(name);
}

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
    WriteTransponderRow(tp, row, slot, record, kFullViewSymbolRateMask);
    for (int col = 1; col <= 4; ++col) tp->SetCellColors(col, row, kDataCellColor);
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
      tpt->ClearRect(0, i, 2, i);  // what an earlier list showed in this row
      continue;
    }
    tpt->SetCells(2, i, Number(i));
    tpt->SetCells(1, i, Number(record.Frequency()) + QStringLiteral(" Hz"));
  }
  LabelTerrChannels();
  tpt->EndUpdate();
}

void TForm1::LabelTerrChannels() {
  const QString label = Text(MainText::TerrChannelLabel);
  for (int i = 1; i <= static_cast<int>(model_.TerrTransponders.size()); ++i)
    if (!tpt->Cells(2, i).isEmpty())
      tpt->SetCells(0, i, label + Number(model_.TerrTransponders[static_cast<std::size_t>(i - 1)].ChannelNumber()));
}

void TForm1::FillSatelliteGrid() {
  sate->BeginUpdate();
  sate->SetRowCount(listcore::ListModel::SatelliteCount + 1);
  for (int row = 1; row <= listcore::ListModel::SatelliteCount; ++row) {
    const listcore::TSatelliteRec& record = model_.Satellites[static_cast<std::size_t>(row - 1)];
    const std::uint16_t position = record.Position();
    sate->SetCells(0, row, Number(row));
    sate->SetCellAlignments(0, row, platform::ui::TAlignment::taCenter);
    sate->SetCellAlignments(2, row, platform::ui::TAlignment::taCenter);
    sate->SetCells(1, row, SatelliteName(record));
    sate->SetCells(2, row, Number(position / 10) + QLatin1Char('.') + Number(position % 10));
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
      g->SetCells(0, group, Number(group));
      g->SetCells(1, group, ListText(listcore::TextBeforeNul(name, 0, name.size())));
      g->SetCellColors(1, group, kDataCellColor);
    }
    g->EndUpdate();
  }
}

void TForm1::FillChannelGrids() {
  struct Target {
    grid::TProStringGrid* grid;
    TRowMap& map;
    std::uint16_t& nextRow;
    bool satellite;
    int rows = 0;  // channel rows the grid gets
  };
  Target tv{kan, KanRowMap, KanNextRow, true}, radio{rad, RadRowMap, RadNextRow, true};
  Target terrTv{kantt, KanttRowMap, KanttNextRow, false}, terrRadio{radtt, RadttRowMap, RadttNextRow, false};
  const std::array<Target*, 4> targets = {&tv, &radio, &terrTv, &terrRadio};

  for (Target* target : targets) {
    target->nextRow = 1;
    target->grid->BeginUpdate();
  }
  const ChannelIcons icons;

  auto targetOf = [&](const listcore::TChannelSlot& channel) -> Target* {
    switch (GridKindOf(channel)) {
      case ChannelGridKind::Tv: return &tv;
      case ChannelGridKind::Radio: return &radio;
      case ChannelGridKind::TerrTv: return &terrTv;
      case ChannelGridKind::TerrRadio: return &terrRadio;
      case ChannelGridKind::None: break;
    }
    return nullptr;  // in no list: the channel keeps its slot but shows nowhere
  };
  // Each grid gets its rows at once rather than one by one as they fill:
  // the same rows, without resizing the grid for every channel.
  for (std::uint16_t slot = 1; slot <= model_.ChannelCount; ++slot)
    if (Target* target = targetOf(model_.ChannelSlots[slot - 1])) ++target->rows;
  for (Target* target : targets)
    if (target->rows > 0) SetRowCountFreeing(target->grid, target->rows + 1, kIconCol);

  for (std::uint16_t slot = 1; slot <= model_.ChannelCount; ++slot) {
    const listcore::TChannelSlot& channel = model_.ChannelSlots[slot - 1];
    Target* target = targetOf(channel);
    if (!target) continue;

    const std::uint16_t r = target->nextRow;
    target->map[r - 1] = {r, slot};
    if (target->satellite) ChannelSatelliteMap[slot - 1] = {slot, SatelliteCodeOf(model_, channel)};
    WriteChannelRow(target->grid, r, r, channel, channel.IsFreeToAir(), icons);
    target->nextRow = r + 1;
  }

  SetChannelCaptions();
  for (Target* target : targets) {
    if (target->nextRow == 1) EmptyChannelGrid(target->grid);
    target->grid->EndUpdate();
  }
}

QString TForm1::ChannelCaption(MainText label, int channels) const {
  const bool tv = label == MainText::TvChannelsLabel || label == MainText::TerrTvChannelsLabel;
  return Text(label) + Text(tv ? MainText::TvCountSeparator : MainText::RadioCountSeparator) + Number(channels);
}

void TForm1::SetChannelCaptions() {
  pkants->SetCaption(ChannelCaption(MainText::TvChannelsLabel, KanNextRow - 1));
  pkanrs->SetCaption(ChannelCaption(MainText::RadioChannelsLabel, RadNextRow - 1));
  pkantstt->SetCaption(ChannelCaption(MainText::TerrTvChannelsLabel, KanttNextRow - 1));
  pkanrstt->SetCaption(ChannelCaption(MainText::TerrRadioChannelsLabel, RadttNextRow - 1));
}

}  // namespace editor
