#include "editor/channelgridrules.h"

#include <QString>

#include "platform/codepage/codepage.h"
#include "platform/ui/resources.h"

namespace editor {

ChannelIcons::ChannelIcons()
    : freeToAir(platform::ui::LoadBitmapResource(QStringLiteral("fta"))),
      scrambled(platform::ui::LoadBitmapResource(QStringLiteral("kodowany"))) {}

void WriteChannelRow(grid::TProStringGrid* g, int row, long long number, const listcore::TChannelSlot& channel,
                     bool freeToAir, const ChannelIcons& icons) {
  g->SetCells(kNumberCol, row, QString::number(number));
  g->SetCells(kNameCol, row, QString::fromStdString(platform::DecodeCentralEuropean(channel.Name())));
  g->SetCellColors(kNameCol, row, kDataCellColor);
  g->ClearRect(kIconCol, row, kIconCol, row);
  g->SetCellColors(kIconCol, row, freeToAir ? kFreeToAirColor : kScrambledColor);
  g->AddBitmap(kIconCol, row, freeToAir ? icons.freeToAir : icons.scrambled, true, grid::TCellHAlign::haCenter,
               grid::TCellVAlign::vaCenter);
}

void WriteTransponderRow(grid::TProStringGrid* tp, int row, std::uint16_t slot, const listcore::TTransponderRec& record,
                         std::uint32_t symbolRate) {
  const std::string_view fec = record.FecName();
  tp->SetCells(kTransponderSlotCol, row, QString::number(slot));
  tp->SetCells(kNumberCol, row, QString::number(row));
  tp->SetCells(
      kPolarisationCol, row,
      record.Polarisation() == listcore::TTransponderRec::Vertical ? QStringLiteral(" V") : QStringLiteral(" H"));
  tp->SetCells(kFecCol, row, QString::fromLatin1(fec.data(), static_cast<qsizetype>(fec.size())));
  tp->SetCells(kFrequencyCol, row, QString::number(record.Frequency()));
  tp->SetCells(kSymbolRateCol, row, QString::number(symbolRate));
}

void SetRowCountFreeing(grid::TProStringGrid* g, int rowCount, int lastCol) {
  if (rowCount < g->RowCount()) g->FreeCellProperties(0, rowCount, lastCol, g->RowCount() - 1);
  g->SetRowCount(rowCount);
}

}  // namespace editor
