// Qt in the list core through its lower-case header name.
#include <qstring.h>
