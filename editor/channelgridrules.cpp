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
  g->SetCells(0, row, QString::number(number));
  g->SetCells(1, row, QString::fromStdString(platform::DecodeCentralEuropean(channel.Name())));
  g->SetCellColors(1, row, kDataCellColor);
  g->ClearRect(kIconCol, row, kIconCol, row);
  g->SetCellColors(kIconCol, row, freeToAir ? kFreeToAirColor : kScrambledColor);
  g->AddBitmap(kIconCol, row, freeToAir ? icons.freeToAir : icons.scrambled, true, grid::TCellHAlign::haCenter,
               grid::TCellVAlign::vaCenter);
}

void WriteTransponderRow(grid::TProStringGrid* tp, int row, std::uint16_t slot, const listcore::TTransponderRec& record,
                         std::uint32_t symbolRateMask) {
  const std::uint32_t b6 = record.bytes[6], b8 = record.bytes[8], b9 = record.bytes[9], b10 = record.bytes[10],
                      b11 = record.bytes[11];
  tp->SetCells(kTransponderSlotCol, row, QString::number(slot));
  tp->SetCells(0, row, QString::number(row));
  tp->SetCells(2, row, (b6 & 0x02) == 0 ? QStringLiteral(" H") : QStringLiteral(" V"));
  tp->SetCells(4, row, QString::fromLatin1(kFecNames[(b6 >> 3) & 0x07]));
  tp->SetCells(1, row, QString::number(((b11 << 8) | b10) >> 2));
  tp->SetCells(3, row, QString::number((((b10 << 16) | (b9 << 8) | b8) >> 2) & symbolRateMask));
}

void SetRowCountFreeing(grid::TProStringGrid* g, int rowCount, int lastCol) {
  if (rowCount < g->RowCount()) g->FreeCellProperties(0, rowCount, lastCol, g->RowCount() - 1);
  g->SetRowCount(rowCount);
}

}  // namespace editor
