// The grid views of the model: the fill routines turn the model's tables
// into grid rows and build the maps every later handler finds a channel,
// transponder or satellite through.
#include <QImage>
#include <string>

#include "editor/mainwindow.h"
#include "listcore/sectionreaders.h"
#include "platform/codepage/codepage.h"
#include "platform/ui/resources.h"

namespace editor {
namespace {

using platform::ui::TColor;

constexpr TColor kDataCellColor = 0xF4FFFF;
constexpr TColor kFreeToAirColor = 0xEAFFEF;
constexpr TColor kScrambledColor = 0xFFEAF8;

constexpr int kIconCol = 2;
constexpr std::array<const char*, 8> kFecNames = {"Auto", "1/2", "2/3", "3/4", "5/6", "6/7", "7/8", "8/9"};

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

// A channel grid that got no channel keeps one empty data row.
void EmptyChannelGrid(grid::TProStringGrid* g) {
  g->SetRowCount(2);
  g->SetFixedRows(1);
  g->ClearRect(0, 1, kIconCol, 1);
}

}  // namespace

void TForm1::FillTransponderGrid() {
  tp->BeginUpdate();
  tp->SetRowCount(model_.TransponderCount + 1);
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
    const std::uint8_t b6 = record.bytes[6], b8 = record.bytes[8], b9 = record.bytes[9], b10 = record.bytes[10],
                       b11 = record.bytes[11];
    tp->SetCells(5, row, Number(slot));
    tp->SetCells(0, row, Number(row));
    tp->SetCells(2, row, (b6 & 0x02) == 0 ? QStringLiteral(" H") : QStringLiteral(" V"));
    tp->SetCells(4, row, QString::fromLatin1(kFecNames[(b6 >> 3) & 0x07]));
    tp->SetCells(1, row, Number(((b11 << 8) | b10) >> 2));
    tp->SetCells(3, row, Number((((b10 << 16) | (b9 << 8) | b8) >> 2) & 0x7FFF));
    for (int col = 1; col <= 4; ++col) tp->SetCellColors(col, row, kDataCellColor);
    ++row;
  }
  ClearRowsFrom(tp, row, 5);
  tp->EndUpdate();
}

void TForm1::FillTerrTransponderGrid() {
  tpt->BeginUpdate();
  tpt->SetRowCount(listcore::TerrTransponderCountOf(model_) + 1);
  for (int i = 1; i <= static_cast<int>(model_.TerrTransponders.size()); ++i) {
    const listcore::TTerrTransponderRec& record = model_.TerrTransponders[static_cast<std::size_t>(i - 1)];
    if (!record.IsUsed()) {
      tpt->ClearRect(0, i, 2, i);  // what an earlier list showed in this row
      continue;
    }
    tpt->SetCells(2, i, Number(i));
    tpt->SetCells(0, i, QStringLiteral("Kan: ") + Number(record.ChannelNumber()));
    tpt->SetCells(1, i, Number(record.Frequency()) + QStringLiteral(" Hz"));
  }
  tpt->EndUpdate();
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
  const QImage freeToAirIcon = platform::ui::LoadBitmapResource(QStringLiteral("fta"));
  const QImage scrambledIcon = platform::ui::LoadBitmapResource(QStringLiteral("kodowany"));

  auto targetOf = [&](const listcore::TChannelSlot& channel) -> Target* {
    if (channel.InSatelliteLists()) return channel.IsRadio() ? &radio : &tv;
    if (channel.InTerrestrialLists()) return channel.IsRadio() ? &terrRadio : &terrTv;
    return nullptr;  // in no list: the channel keeps its slot but shows nowhere
  };
  // Each grid gets its rows at once rather than one by one as they fill:
  // the same rows, without resizing the grid for every channel.
  for (std::uint16_t slot = 1; slot <= model_.ChannelCount; ++slot)
    if (Target* target = targetOf(model_.ChannelSlots[slot - 1])) ++target->rows;
  for (Target* target : targets)
    if (target->rows > 0) target->grid->SetRowCount(target->rows + 1);

  for (std::uint16_t slot = 1; slot <= model_.ChannelCount; ++slot) {
    const listcore::TChannelSlot& channel = model_.ChannelSlots[slot - 1];
    Target* target = targetOf(channel);
    if (!target) continue;

    grid::TProStringGrid* g = target->grid;
    const std::uint16_t r = target->nextRow;
    g->SetCells(0, r, Number(r));
    target->map[r - 1] = {r, slot};
    if (target->satellite) {
      // A transponder index past the table names no transponder: no satellite.
      const std::uint32_t t = channel.TransponderIndex();
      const std::uint8_t code = t < model_.Transponders.size() ? model_.Transponders[t].SatelliteCode() : 0;
      ChannelSatelliteMap[slot - 1] = {slot, code};
    }
    g->SetCells(1, r, ListText(channel.Name()));
    g->SetCellColors(1, r, kDataCellColor);
    g->ClearRect(kIconCol, r, kIconCol, r);
    const bool freeToAir = channel.IsFreeToAir();
    g->SetCellColors(kIconCol, r, freeToAir ? kFreeToAirColor : kScrambledColor);
    g->AddBitmap(kIconCol, r, freeToAir ? freeToAirIcon : scrambledIcon, true, grid::TCellHAlign::haCenter,
                 grid::TCellVAlign::vaCenter);
    target->nextRow = r + 1;
  }

  SetChannelCaptions();
  for (Target* target : targets) {
    if (target->nextRow == 1) EmptyChannelGrid(target->grid);
    target->grid->EndUpdate();
  }
}

void TForm1::SetChannelCaptions() {
  const QString separator =
      model_.UILanguage == listcore::LanguageGreek ? QStringLiteral("V: ") : QStringLiteral(" ");
  auto caption = [&](controls::TMMJPanel* panel, MainText label, std::uint16_t nextRow) {
    panel->SetCaption(Text(label) + separator + Number(nextRow - 1));
  };
  caption(pkants, MainText::TvChannelsLabel, KanNextRow);
  caption(pkanrs, MainText::RadioChannelsLabel, RadNextRow);
  caption(pkantstt, MainText::TerrTvChannelsLabel, KanttNextRow);
  caption(pkanrstt, MainText::TerrRadioChannelsLabel, RadttNextRow);
}

}  // namespace editor
