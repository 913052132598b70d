// The texts the fills write into grid cells, built in place: a list opened
// again writes mostly what its cells hold already, and a cell that holds
// its text keeps it without a string made for the text.
#pragma once

#include <QString>
#include <QStringView>
#include <QVarLengthArray>
#include <string_view>

#include "grid/prostringgrid.h"
#include "listcore/channelrec.h"

namespace editor {

// A short text put together from pieces.
class CellText {
 public:
  CellText() = default;
  explicit CellText(QStringView text) { Append(text); }

  CellText& Append(QStringView text);
  // Each byte its own character, as QString::fromLatin1 reads it.
  CellText& AppendLatin1(std::string_view text);
  // Decimal, without leading zeros, as QString::number writes it.
  CellText& AppendNumber(long long value);

  QStringView View() const { return {units_.data(), units_.size()}; }

 private:
  QVarLengthArray<char16_t, 32> units_;
};

// The decimal text of `value`.
inline CellText NumberText(long long value) { return CellText().AppendNumber(value); }

// Writes `text` into the cell (TBaseGrid::SetCellText).
inline void WriteCellText(grid::TProStringGrid* g, int col, int row, const CellText& text) {
  g->SetCellText(col, row, text.View());
}

// Writes the channel's name (its bytes up to the first zero, in the list's
// code page) into the cell.
void WriteChannelName(grid::TProStringGrid* g, int col, int row, const listcore::TChannelSlot& channel);

}  // namespace editor
