// Writes valid list files into the loader's corpus folder (the first
// argument): both banks, both area classes, and a list at the edge of the
// channel capacity.
#include <cstdio>
#include <string>

#include "tests/support/listbuilder.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <corpus folder>\n", argv[0]);
    return 2;
  }
  const std::string folder = argv[1];

  auto smallA = listbuilder::SampleList(5, 4);
  smallA.terrTransponders = {{474000000, 21}};
  smallA.audioTracks = {{1, 0x200, "eng"}};

  auto largeB = listbuilder::SampleList(60, 10);
  largeB.bank = listcore::Bank::B;
  largeB.area = listcore::AreaClass::Large;

  auto tooMany = listbuilder::SampleList(3, 2);
  tooMany.channelCount = 4001;

  listbuilder::WriteFile(folder + "/seed-small-a.bin", listbuilder::Build(smallA).file);
  listbuilder::WriteFile(folder + "/seed-large-b.bin", listbuilder::Build(largeB).file);
  listbuilder::WriteFile(folder + "/seed-too-many.bin", listbuilder::Build(tooMany).file);
  return 0;
}
