// Program code using a test helper.
#include "tests/support/listbuilder.h"
