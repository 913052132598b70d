// The code page leaning on a Qt-based part of the platform.
#include "platform/ui/textconvert.h"
