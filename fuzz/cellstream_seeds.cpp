// Writes a starting corpus for fuzz_cellstream into the folder given: the
// streams of blocks holding texts, cell properties and each kind of graphic.
#include <QImage>
#include <fstream>
#include <string>

#include "offscreenapp.h"
#include "grid/prostringgrid.h"

int main(int argc, char** argv) {
  // Without a target folder it writes nothing and exits with 2.
  if (argc < 2) return 2;
  fuzzsupport::OffscreenApplication();
  grid::TProStringGrid grid;
  grid.SetColCount(4);
  grid.SetRowCount(4);
  // Every cell gets its own text "c,r", so the blocks carry texts that differ from cell to cell.
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) grid.SetCells(c, r, QString("%1,%2").arg(c).arg(r));
  grid.SetCellColors(1, 1, 0x00FF00);
  QImage bitmap(3, 3, QImage::Format_RGB32);
  bitmap.fill(Qt::blue);
  // A bitmap, a radio group with two items and a check box give the streams graphics of three
  // kinds; CellCreated is set on the first two only.
  grid.AddBitmap(2, 1, bitmap, false, grid::TCellHAlign::haLeft, grid::TCellVAlign::vaTop)->CellCreated = true;
  grid::TCellGraphic* radio = grid.CreateCellGraphic(1, 2);
  radio->CellType = grid::TCellType::ctRadio;
  radio->CellCreated = true;
  radio->RadioItems = {"a", "b"};
  grid.CreateCellGraphic(2, 2)->CellType = grid::TCellType::ctCheckBox;
  grid.SetUnicodeCellText(3, 3, QStringLiteral("Ωé"));
  const grid::TGridRect blocks[] = {{1, 1, 2, 2}, {0, 0, 3, 3}, {3, 3, 3, 3}, {1, 2, 3, 2}};
  int n = 0;
  // Each block's stream is written as raw bytes to its own file, seed0 up to seed3, in the given
  // folder.
  for (const grid::TGridRect& block : blocks) {
    const QByteArray bytes = grid.SaveCellsToStream(block);
    std::ofstream(std::string(argv[1]) + "/seed" + std::to_string(n++), std::ios::binary)
        .write(bytes.constData(), bytes.size());
  }
  return 0;
}
