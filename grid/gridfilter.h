// The grid's filter conditions and its store of hidden rows: plain records
// the grid keeps in order; hiding, unhiding and applying the filter work on
// them.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

#include "platform/ui/object.h"

namespace grid {

// One condition of the filter: the text of real column Column must match
// Condition (see MatchCondition).
struct TFilterData {
  std::uint16_t Column = 0;
  QString Condition;
  bool CaseSensitive = true;
};

using TFilter = std::vector<TFilterData>;

// A row taken out of the grid, whole: its real index, and the texts and
// object references of all its real columns and its height. The grid still
// owns the objects while the row is out.
struct TGridItem {
  int Idx = 0;
  QStringList Items;
  std::vector<platform::ui::TObject*> Objects;
  int Height = 0;
};

using THiddenRowStore = std::vector<TGridItem>;

}  // namespace grid
