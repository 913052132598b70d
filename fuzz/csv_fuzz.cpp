// Delimited text files reach the grid from the user's disk and from drops.
// Any file must load within its lines, without a crash, a hang or a read
// past its end; the flag byte picks the loader's switches.
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>

#include "grid/gridfooter.h"
#include "grid/prostringgrid.h"
#include "offscreenapp.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzsupport::OffscreenApplication();
  static QTemporaryDir dir;
  if (size == 0) return 0;
  const std::uint8_t flags = data[0];
  const QString name = dir.filePath("input.csv");
  {
    QFile file(name);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
    file.write(reinterpret_cast<const char*>(data + 1), static_cast<qint64>(size - 1));
  }
  grid::TProStringGrid grid;
  grid.SetFixedCellsInFiles(flags & 1);
  grid.SetTildeLineBreaks(flags & 2);
  if (flags & 4) grid.SetDelimiter(u';');
  if (flags & 8) grid.FloatingFooter().SetVisible(true);
  if (flags & 16) grid.OnFileProgress = [](QObject*, int percent) {
    if (percent < 0 || percent > 100) std::abort();
  };
  grid.LoadFromCSV(name, flags & 32);
  if (grid.RowCount() < 1 || grid.ColCount() < 1) std::abort();
  return 0;
}
