// Real and display indexes of TProStringGrid. No row or column is taken out
// of the grid yet, so both are the same and nothing is hidden.
#include "grid/prostringgrid.h"

namespace grid {

int TProStringGrid::RealRowIndex(int row) { return row; }
int TProStringGrid::RealColIndex(int col) { return col; }
int TProStringGrid::DisplayRowIndex(int row) { return row; }
int TProStringGrid::DisplayColIndex(int col) { return col; }
int TProStringGrid::HiddenColCount() { return 0; }

}  // namespace grid
