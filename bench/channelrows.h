// Channel-list rows for the grid benchmarks, the same every run: a number,
// a name of two words and a number, a number, a fourth cell the benchmark
// chooses, and two more numbers; and the fill of a grid with them below
// its header row.
#pragma once

#include <QStringList>
#include <functional>
#include <random>
#include <vector>

#include "grid/prostringgrid.h"

namespace benchsupport {

constexpr int kChannelRows = 4000;
constexpr int kChannelCols = 6;

// `fourth` gives column 3 of each row; it may draw from the same random
// sequence, which it then shares with the rest of the row.
inline std::vector<QStringList> MakeChannelRows(const std::function<QString(std::mt19937&)>& fourth) {
  static const char* const kWords[] = {"Sport", "News", "Kino", "Music", "Polsat", "TVN", "Eurosport", "Discovery",
                                       "HBO",   "Canal", "Radio", "Info", "Kids",  "Travel", "History", "Planete"};
  std::mt19937 random(4000);
  std::vector<QStringList> rows;
  for (int i = 0; i < kChannelRows; ++i) {
    const QString name = QString("%1 %2 %3")
                             .arg(kWords[random() % std::size(kWords)])
                             .arg(kWords[random() % std::size(kWords)])
                             .arg(random() % 1000);
    const QString number = QString::number(random() % 100000);
    const QString fourthCell = fourth(random);
    rows.push_back({QString::number(i + 1), name, number, fourthCell, QString::number(random() % 8192),
                    QString::number(random() % 4000)});
  }
  return rows;
}

// A grid of the rows below one header row.
inline void FillChannelGrid(grid::TProStringGrid& grid, const std::vector<QStringList>& rows) {
  grid.SetColCount(kChannelCols);
  grid.SetRowCount(static_cast<int>(rows.size()) + 1);
  for (int r = 0; r < static_cast<int>(rows.size()); ++r)
    for (int c = 0; c < kChannelCols; ++c) grid.SetCellsRaw(c, r + 1, rows[static_cast<std::size_t>(r)][c]);
}

}  // namespace benchsupport
