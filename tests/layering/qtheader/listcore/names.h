// Qt in the list core, indented inside a conditional.
#pragma once

#if defined(DEBUG_NAMES)
  #include <QString>
#endif
