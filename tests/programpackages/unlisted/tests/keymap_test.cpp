// A test that starts a program whose package (x11-xkb-utils, which the X
// server only happens to bring) is in none of dev's install lists.
#include <QProcess>

void CompilesTheKeymap() {
  QProcess compiler;
  compiler.start(QStringLiteral("xkbcomp"), {QStringLiteral("-help")});
}
