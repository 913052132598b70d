#include "editor/cuttexthints.h"

#include <QFontMetrics>

#include "grid/prostringgrid.h"

namespace editor {

int HeaderCellWidth(const grid::TProStringGrid& g, const QString& text) {
  const QFontMetrics metrics(g.FixedFont().ToQFont());
  return metrics.horizontalAdvance(text) + 3 * g.TextMargin().X + 2;
}

void HintCutTexts(grid::TProStringGrid& g) {
  // The grid hints its data cells by itself; its header row is left to
  // its owner.
  g.SetHintShowLargeText(true);
  g.OnGridHint = [&g](QObject*, int row, int col, QString& hint) {
    if (row >= g.FixedRows()) return;
    const QString header = g.Cells(col, row);
    if (HeaderCellWidth(g, header) > g.ColWidths(col)) hint = header;
  };
}

}  // namespace editor
