/*
 * Writes one channel row or one transponder row into a grid, and trims a grid's rows. The icons a
 * channel row needs come from a ChannelIcons object that the caller builds once.
 */
#include "editor/channelgridrules.h"

#include <QString>

#include "editor/celltexts.h"
#include "platform/ui/resources.h"

namespace editor {

// Each construction loads both bitmaps from the resources again, so one object should serve a
// whole fill.
ChannelIcons::ChannelIcons()
    : freeToAir(platform::ui::LoadBitmapResource(QStringLiteral("fta"))),
      scrambled(platform::ui::LoadBitmapResource(QStringLiteral("kodowany"))) {}

void WriteChannelRow(grid::TProStringGrid* g, int row, long long number, const listcore::TChannelSlot& channel,
                     bool freeToAir, const ChannelIcons& icons) {
  WriteCellText(g, kNumberCol, row, NumberText(number));
  WriteChannelName(g, kNameCol, row, channel);
  g->SetCellColors(kNameCol, row, kDataCellColor);
  g->ClearRect(kIconCol, row, kIconCol, row);
  g->SetCellColors(kIconCol, row, freeToAir ? kFreeToAirColor : kScrambledColor);
  g->AddBitmap(kIconCol, row, freeToAir ? icons.freeToAir : icons.scrambled, true, grid::TCellHAlign::haCenter,
               grid::TCellVAlign::vaCenter);
}

void WriteTransponderRow(grid::TProStringGrid* tp, int row, std::uint16_t slot,
                         const listcore::TTransponderRec& record) {
  const std::string_view fec = record.FecName();
  WriteCellText(tp, kTransponderSlotCol, row, NumberText(slot));
  // Column 0 shows the row index itself, whereas the channel rows take their number from the
  // caller.
  WriteCellText(tp, kNumberCol, row, NumberText(row));
  tp->SetCells(
      kPolarisationCol, row,
      record.Polarisation() == listcore::TTransponderRec::Vertical ? QStringLiteral(" V") : QStringLiteral(" H"));
  WriteCellText(tp, kFecCol, row, CellText().AppendLatin1(fec));
  WriteCellText(tp, kFrequencyCol, row, NumberText(record.Frequency()));
  WriteCellText(tp, kSymbolRateCol, row, NumberText(record.SymbolRate()));
}

void SetRowCountFreeing(grid::TProStringGrid* g, int rowCount, int lastCol) {
  // The freeing must come before SetRowCount, which changes RowCount(). Shrinking from 100 rows to
  // 40 frees rows 40..99; growing frees nothing.
  if (rowCount < g->RowCount()) g->FreeCellProperties(0, rowCount, lastCol, g->RowCount() - 1);
  g->SetRowCount(rowCount);
}

}  // namespace editor
