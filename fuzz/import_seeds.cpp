// Writes foreign lists into the import's corpus folder (the first argument):
// the importable layout with a few records, and the layout that is refused.
#include <cstdio>
#include <string>

#include "tests/support/foreignlistbuilder.h"
#include "tests/support/listbuilder.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <corpus folder>\n", argv[0]);
    return 2;
  }
  const std::string folder = argv[1];

  listbuilder::DescribedForeignList importable;
  importable.transponders = {{1950000000, 2, 2, true, false, 0},
                             {1200000000, 14, 5, false, true, 3},
                             {999999, 15, 6, true, true, 1}};
  listbuilder::DescribedForeignList second;
  second.layoutMark = 0;
  second.secondLayoutMark = 32;

  listbuilder::WriteFile(folder + "/seed-importable.rcu", listbuilder::BuildForeignList(importable));
  listbuilder::WriteFile(folder + "/seed-second-layout.rcu", listbuilder::BuildForeignList(second));
  return 0;
}
