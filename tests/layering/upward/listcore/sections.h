// A lower layer reaching up, hidden in a conditional.
#pragma once

#ifdef WITH_GRID
  #  include "grid/basegrid.h"
#endif
