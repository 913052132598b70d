// One of the class's own parts: it may see the private state.
#include "grid/table/private.h"
