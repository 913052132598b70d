/*
 * Keeps one process-wide hook and calls it at each step; an empty hook calls nothing.
 */
#include "listcore/savesteps.h"

#include <utility>

namespace listcore {
namespace {

SaveStepHook& Hook() {
  static SaveStepHook hook;
  return hook;
}

}  // namespace

void SetSaveStepHook(SaveStepHook hook) { Hook() = std::move(hook); }

void ReachedSaveStep(SaveStep step) {
  if (Hook()) Hook()(step);
}

}  // namespace listcore
