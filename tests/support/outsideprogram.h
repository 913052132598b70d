// The programs from outside the project that the tests start, each with the
// Debian package that brings it. `./dev test` installs every one of those
// packages, and tests/programpackages.sh checks that it does; a machine set
// up some other way learns from the failure which package it lacks.
#pragma once

#include <QProcess>
#include <QStringList>

namespace testsupport {

struct OutsideProgram {
  const char* name;
  const char* package;
};

inline constexpr OutsideProgram kXdotool{"xdotool", "xdotool"};
inline constexpr OutsideProgram kPdfinfo{"pdfinfo", "poppler-utils"};
inline constexpr OutsideProgram kPdftotext{"pdftotext", "poppler-utils"};
inline constexpr OutsideProgram kPdftoppm{"pdftoppm", "poppler-utils"};
inline constexpr OutsideProgram kTimeout{"timeout", "coreutils"};

// Starts `program` with `arguments` in `process` and waits until it runs.
// A program that cannot be started ends the test run with a message naming
// it and its package: every test after it would fail for the same reason.
void StartOutsideProgram(QProcess& process, OutsideProgram program, const QStringList& arguments);

}  // namespace testsupport
