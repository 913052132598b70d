// The texts the fills write into grid cells, built in place: a list opened
// again writes mostly what its cells hold already, so a text that matches
// the cell is handed over as the cell's own copy and nothing is allocated
// or formatted into a new string for it.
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

// SetCells of `text`; a cell already holding the text gets its own copy back.
void WriteCellText(grid::TProStringGrid* g, int col, int row, QStringView text);
inline void WriteCellText(grid::TProStringGrid* g, int col, int row, const CellText& text) {
  WriteCellText(g, col, row, text.View());
}

// Writes the channel's name (its bytes up to the first zero, in the list's
// code page) into the cell.
void WriteChannelName(grid::TProStringGrid* g, int col, int row, const listcore::TChannelSlot& channel);

}  // namespace editor
