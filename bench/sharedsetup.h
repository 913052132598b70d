// One setup shared by the benchmarks of a program: made on first use, and
// released by the program before its application object goes, since the
// setup holds widgets.
#pragma once

#include <memory>

namespace benchsupport {

template <class Setup>
std::unique_ptr<Setup>& SharedSetupSlot() {
  static std::unique_ptr<Setup> setup;
  return setup;
}

template <class Setup>
Setup& Shared() {
  std::unique_ptr<Setup>& setup = SharedSetupSlot<Setup>();
  if (!setup) setup = std::make_unique<Setup>();
  return *setup;
}

template <class Setup>
void ReleaseShared() {
  SharedSetupSlot<Setup>().reset();
}

}  // namespace benchsupport
