// Qt in the code page conversion.
#include <QByteArray>
