// The favourite, satellite and transponder filters: a click on a group name,
// a satellite or a transponder narrows the satellite channel grids kan and
// rad to that group's, satellite's or transponder's channels; a click on the
// group grid's header or the satellite grid's "Wszystkie dane" header shows
// every channel again. A filtered row shows its row number in the full grid,
// so the memo and the channel dialogs still find its channel; order cannot
// change while a filter is shown.
#include <QImage>
#include <QPlainTextEdit>
#include <algorithm>
#include <vector>

#include "editor/channelgridrules.h"
#include "editor/mainwindow.h"
#include "platform/codepage/codepage.h"
#include "platform/ui/resources.h"

namespace editor {
namespace {

using platform::ui::TColor;

constexpr TColor kDataCellColor = 0xF4FFFF;
constexpr TColor kFreeToAirColor = 0xEAFFEF;
constexpr TColor kScrambledColor = 0xFFEAF8;
constexpr int kIconCol = 2;
constexpr int kTransponderSlotCol = 5;  // hidden column of tp

// The satellite grid's header that leads back to the full view from a
// satellite or transponder view; the full view shows the name header of the
// interface language.
constexpr const char* kAllDataHeader = "Wszystkie dane";
// Between the group label and the group's name in German.
constexpr const char* kGermanGroupJoin = "ten - ";

constexpr std::array<const char*, 8> kFecNames = {"Auto", "1/2", "2/3", "3/4", "5/6", "6/7", "7/8", "8/9"};

struct Icons {
  QImage freeToAir = platform::ui::LoadBitmapResource(QStringLiteral("fta"));
  QImage scrambled = platform::ui::LoadBitmapResource(QStringLiteral("kodowany"));
};

// The unfiltered grid row of every slot (index = slot; 0 = none): the key of
// the first of the first `count` map entries naming the slot.
std::vector<std::uint32_t> UnfilteredRows(const TRowMap& map, std::uint16_t count) {
  std::vector<std::uint32_t> rows(std::size_t{count} + 1, 0);
  for (std::size_t i = 0; i < count; ++i) {
    const std::uint32_t slot = map[i].slot;
    if (slot >= 1 && slot <= count && rows[slot] == 0) rows[slot] = map[i].key;
  }
  return rows;
}

// The rows a filter puts into one channel grid.
class FilteredGrid {
 public:
  FilteredGrid(grid::TProStringGrid* g, const TRowMap& map, const listcore::ListModel& model)
      : grid_(g), model_(model), unfilteredRows_(UnfilteredRows(map, model.ChannelCount)) {}

  void Add(std::uint32_t slot) { slots_.push_back(slot); }
  int Rows() const { return static_cast<int>(slots_.size()); }

  // Writes the collected channels into rows 1.. (the grid takes its rows at
  // once); a grid that got none keeps one empty row. Free-to-air is read
  // from the first CA-system code here, not from the flag the full view uses.
  void Fill(const Icons& icons) {
    grid_->BeginUpdate();
    grid_->SetRowCount(std::max(Rows(), 1) + 1);
    grid_->SetFixedRows(1);
    if (slots_.empty()) grid_->ClearRect(0, 1, kIconCol, 1);
    for (int r = 1; r <= Rows(); ++r) {
      const std::uint32_t slot = slots_[static_cast<std::size_t>(r - 1)];
      const listcore::TChannelSlot& channel = model_.ChannelSlots[slot - 1];
      grid_->SetCells(0, r, QString::number(unfilteredRows_[slot]));
      grid_->SetCells(1, r, QString::fromStdString(platform::DecodeCentralEuropean(channel.Name())));
      grid_->SetCellColors(1, r, kDataCellColor);
      grid_->ClearRect(kIconCol, r, kIconCol, r);
      const bool scrambled = channel.CaSystem(0) != 0;
      grid_->SetCellColors(kIconCol, r, scrambled ? kScrambledColor : kFreeToAirColor);
      grid_->AddBitmap(kIconCol, r, scrambled ? icons.scrambled : icons.freeToAir, true, grid::TCellHAlign::haCenter,
                       grid::TCellVAlign::vaCenter);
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

bool TForm1::AllDataHeaderShown() const { return sate->Cells(1, 0) == QLatin1String(kAllDataHeader); }

bool TForm1::FavouriteViewShown() const { return model_.ViewFiltered && !AllDataHeaderShown(); }

void TForm1::EnterFilteredView() {
  model_.ViewFiltered = true;
  UpdateGridOptions();
  Usukana1->SetVisible(false);
  Usukana2->SetVisible(false);
}

void TForm1::LeaveFilteredView() {
  kan->setUpdatesEnabled(false);
  rad->setUpdatesEnabled(false);
  FillChannelGrids();
  kan->setUpdatesEnabled(true);
  rad->setUpdatesEnabled(true);
  model_.ViewFiltered = false;
  UpdateGridOptions();
  Usukana1->SetVisible(true);
  Usukana2->SetVisible(true);
}

void TForm1::EndFilteredViewForLoad() {
  ResetFilterHeaders();
  sate->SetCells(1, 0, Text(MainText::SatelliteNameHeader));
  model_.ViewFiltered = false;
  UpdateGridOptions();
  Usukana1->SetVisible(true);
  Usukana2->SetVisible(true);
}

void TForm1::ResetFilterHeaders() {
  ulu->SetCells(1, 0, Text(MainText::GroupNameHeader));
  for (grid::TProStringGrid* g : {kan, rad}) {
    g->SetCells(0, 0, QStringLiteral("Nr"));
    g->SetCells(1, 0, Text(MainText::ChannelNameHeader));
    g->SetCells(2, 0, QStringLiteral("FTA"));
  }
}

void TForm1::FilteredChannelCaptions(int tvRows, int radioRows) {
  const QString separator =
      model_.UILanguage == listcore::LanguageGreek ? QStringLiteral("V: ") : QStringLiteral(" ");
  pkants->SetCaption(Text(MainText::TvChannelsLabel) + separator + QString::number(tvRows));
  pkanrs->SetCaption(Text(MainText::RadioChannelsLabel) + separator + QString::number(radioRows));
}

void TForm1::uluClickCell(QObject*, int ARow, int ACol) {
  if (ARow != 0 && ACol == 1) {
    const int group = ARow;
    // a.
    const Icons icons;
    // A satellite or transponder view left only its transponders in tp.
    if (AllDataHeaderShown()) FillTransponderGrid();
    sate->SetCells(1, 0, Text(MainText::SatelliteNameHeader));
    EnterFilteredView();
    ulu->SetCells(1, 0, Text(ListViewText::FavouritesFiltered));
    FilterNextRow = 2;
    // b.
    for (grid::TProStringGrid* g : {kan, rad}) {
      g->ClearAll();
      g->SetRowCount(2);
    }
    // c.
    const QString header = Text(ListViewText::FavouriteGroupLabel) +
                           (model_.UILanguage == listcore::LanguageGerman ? QString::fromLatin1(kGermanGroupJoin)
                                                                          : QString()) +
                           ulu->Cells(1, ARow);
    kan->SetCells(1, 0, header);
    rad->SetCells(1, 0, header);
    // d., e.
    FilteredGrid tv(kan, KanRowMap, model_), radio(rad, RadRowMap, model_);
    const std::uint32_t groupBit = 1u << (group - 1);
    for (std::uint32_t slot = 1; slot <= model_.ChannelCount; ++slot) {
      const listcore::TChannelSlot& channel = model_.ChannelSlots[slot - 1];
      if (!channel.InSatelliteLists() || (channel.FavouriteMask() & groupBit) == 0) continue;
      (channel.IsRadio() ? radio : tv).Add(slot);
    }
    tv.Fill(icons);
    radio.Fill(icons);
    FilterNextRow = static_cast<std::uint32_t>(radio.Rows()) + 2;
    FilteredChannelCaptions(tv.Rows(), radio.Rows());
    return;
  }
  // 2. Back to the full view, when a group is shown.
  if (ulu->Cells(1, 0) == Text(MainText::GroupNameHeader)) return;
  ResetFilterHeaders();
  LeaveFilteredView();
}

void TForm1::sateClickCell(QObject*, int ARow, int ACol) {
  if (ARow >= 1) {
    const auto code = static_cast<std::uint16_t>(2 * ARow - 1);
    // a.
    const Icons icons;
    inf->setUpdatesEnabled(false);
    ResetFilterHeaders();
    sate->SetCells(1, 0, QString::fromLatin1(kAllDataHeader));
    EnterFilteredView();

    // b. The satellite's transponders; the symbol rate keeps all 16 bits here.
    std::vector<std::uint16_t> transponderSlots;
    for (const TransponderMapEntry& entry : TransponderMap)
      if (entry.satelliteCode == code && entry.slot >= 1 && entry.slot <= kTransponderMapSize)
        transponderSlots.push_back(entry.slot);
    tp->BeginUpdate();
    tp->SetRowCount(static_cast<int>(transponderSlots.size()) + 1);
    if (!transponderSlots.empty()) tp->SetFixedRows(1);
    for (int r = 1; r <= static_cast<int>(transponderSlots.size()); ++r) {
      const std::uint16_t slot = transponderSlots[static_cast<std::size_t>(r - 1)];
      const listcore::TTransponderRec& record = model_.Transponders[slot - 1];
      const std::uint8_t b6 = record.bytes[6], b8 = record.bytes[8], b9 = record.bytes[9], b10 = record.bytes[10],
                         b11 = record.bytes[11];
      tp->SetCells(0, r, QString::number(r));
      tp->SetCells(kTransponderSlotCol, r, QString::number(slot));
      tp->SetCells(2, r, (b6 & 0x02) == 0 ? QStringLiteral(" H") : QStringLiteral(" V"));
      tp->SetCells(4, r, QString::fromLatin1(kFecNames[(b6 >> 3) & 0x07]));
      tp->SetCells(1, r, QString::number(((b11 << 8) | b10) >> 2));
      tp->SetCells(3, r, QString::number((((b10 << 16) | (b9 << 8) | b8) >> 2) & 0xFFFF));
      tp->SetCellColors(2, r, kDataCellColor);
      tp->SetCellColors(4, r, kDataCellColor);
    }
    tp->EndUpdate();

    // c., d.
    FilteredGrid tv(kan, KanRowMap, model_), radio(rad, RadRowMap, model_);
    for (std::uint32_t slot = 1; slot <= model_.ChannelCount; ++slot) {
      const listcore::TChannelSlot& channel = model_.ChannelSlots[slot - 1];
      if (channel.InSatelliteLists() && ChannelSatelliteMap[slot - 1].satelliteCode == code)
        (channel.IsRadio() ? radio : tv).Add(slot);
    }
    tv.Fill(icons);
    radio.Fill(icons);
    // e.
    FilteredChannelCaptions(tv.Rows(), radio.Rows());
    inf->setUpdatesEnabled(true);
    return;
  }
  // 2.
  if (ARow == 0 && ACol == 1 && AllDataHeaderShown()) {
    inf->setUpdatesEnabled(false);
    FillTransponderGrid();
    LeaveFilteredView();
    sate->SetCells(1, 0, Text(MainText::SatelliteNameHeader));
    inf->setUpdatesEnabled(true);
  }
}

void TForm1::tpClickCell(QObject*, int ARow, int) {
  if (ARow <= 0) return;
  // A row without a transponder slot behind it names no transponder.
  bool isNumber = false;
  const int s = tp->Cells(kTransponderSlotCol, ARow).toInt(&isNumber);
  if (!isNumber || s < 1 || s > static_cast<int>(kTransponderMapSize)) return;

  // 1.
  const Icons icons;
  ResetFilterHeaders();
  sate->SetCells(1, 0, QString::fromLatin1(kAllDataHeader));
  EnterFilteredView();
  // 2.
  const std::uint32_t t = TransponderMap[static_cast<std::size_t>(s - 1)].slot;
  // 3.
  FilteredGrid tv(kan, KanRowMap, model_), radio(rad, RadRowMap, model_);
  for (std::uint32_t slot = 1; slot <= model_.ChannelCount; ++slot) {
    const listcore::TChannelSlot& channel = model_.ChannelSlots[slot - 1];
    if (channel.InSatelliteLists() && channel.TransponderIndex() + 1 == t) (channel.IsRadio() ? radio : tv).Add(slot);
  }
  tv.Fill(icons);
  radio.Fill(icons);
  // 4.
  kan->BubbleSortColumn(0);
  rad->BubbleSortColumn(0);
  // 5.
  FilteredChannelCaptions(tv.Rows(), radio.Rows());
}

}  // namespace editor
