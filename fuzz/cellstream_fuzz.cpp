// A cell stream reaches the grid from the clipboard, where any program can
// put any bytes under the grid's format. Any stream must load or end with a
// stream error, without a crash, a read past its end or a huge allocation.
#include <cstdint>

#include "offscreenapp.h"
#include "grid/cellstream.h"
#include "grid/prostringgrid.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzsupport::OffscreenApplication();
  grid::TProStringGrid grid;
  grid.SetColCount(6);
  grid.SetRowCount(6);
  const QByteArray stream(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  try {
    grid.LoadCellsFromStream(1, 1, stream);
  } catch (const grid::EReadError&) {
  }
  return 0;
}
