// Texts the main window's grids cannot show whole. A name column narrower
// than a name, or than its header (which names the shown favourite group
// in the filtered view), shows the whole text in the cell's hint.
#pragma once

#include <QString>

namespace grid {
class TProStringGrid;
}

namespace editor {

// The width a header cell of `g` needs to show `text` whole: the text with
// its margins, counted as the grid counts them when it sizes a column to
// its content.
int HeaderCellWidth(const grid::TProStringGrid& g, const QString& text);

// From now on every cell of `g` whose text its column cuts, a header cell
// too, has the whole text as its hint.
void HintCutTexts(grid::TProStringGrid& g);

}  // namespace editor
