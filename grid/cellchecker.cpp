/*
 * Both base operations ignore the cell position and return the text as given.
 */
#include "grid/cellchecker.h"

namespace grid {

QString TProStringGridCheck::MarkError(int, int, const QString& text) { return text; }
QString TProStringGridCheck::Correct(int, int, const QString& text) { return text; }

}  // namespace grid
