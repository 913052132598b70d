#include "tests/support/outsideprogram.h"

#include <QtGlobal>

namespace testsupport {

namespace {

// Long enough for a loaded machine to start a small program.
constexpr int kStartWaitMs = 10000;

}  // namespace

void StartOutsideProgram(QProcess& process, OutsideProgram program, const QStringList& arguments) {
  process.start(QString::fromLatin1(program.name), arguments);
  if (process.waitForStarted(kStartWaitMs)) return;
  qFatal("The tests need the program %s, which could not be started (%s). It comes from the Debian package %s, "
         "which ./dev test installs.",
         program.name, qPrintable(process.errorString()), program.package);
}

}  // namespace testsupport
