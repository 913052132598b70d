// The options of the grid's text search: how a cell's text must hold the
// searched text, in which order and over which cells the search walks, and
// whether the found cell becomes the current one.
#pragma once

#include "platform/ui/enumset.h"

namespace grid {

// Each value is one bit of the set, in this order: fsCaseSensitive is 1,
// fsWholeText 2, fsCondition 4 ... fsHiddenColumns 2048.
enum class TFindOption {
  fsCaseSensitive,  // otherwise both texts are upper-cased
  fsWholeText,      // the cell text must equal the searched text
  fsCondition,      // the searched text is a filter condition
  fsAlongRows,      // each row left to right before the next row
  fsAtStart,        // the searched text must open the cell text
  fsCurrentRow,     // the current row only
  fsCurrentCol,     // the current column only
  fsIncludeFixed,   // fixed rows and columns, footer rows and right fixed columns too
  fsGoTo,           // the found cell becomes the current cell
  fsIgnoreHTML,     // cell texts without their HTML tags
  fsBackward,
  fsHiddenColumns,  // hidden columns too; columns are then real indexes
};
using TFindOptions = platform::ui::EnumSet<TFindOption>;

}  // namespace grid
