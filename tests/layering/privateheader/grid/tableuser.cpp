// A user of the class reaching for its private state.
#include "grid/table/private.h"
