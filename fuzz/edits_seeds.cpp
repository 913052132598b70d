// Writes edit scripts into the edit fuzzer's corpus folder (the first
// argument): for each base list, a run of every kind of edit.
#include <cstdio>
#include <random>
#include <string>

#include "fuzz/editlists.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <corpus folder>\n", argv[0]);
    return 2;
  }
  const std::string folder = argv[1];
  std::mt19937 random(1);
  for (std::size_t base = 0; base < editfuzz::kChannelCounts.size(); ++base) {
    listcore::ByteStream script{static_cast<std::uint8_t>(base)};
    for (int edit = 0; edit < 48; ++edit) {
      // A record of 24 bytes: a slot, the kind of edit (each in turn), and
      // bytes for its values.
      script.push_back(static_cast<std::uint8_t>(random()));
      script.push_back(static_cast<std::uint8_t>(random()));
      script.push_back(static_cast<std::uint8_t>(edit % 16));
      for (int k = 0; k < 21; ++k) script.push_back(static_cast<std::uint8_t>(random()));
    }
    listbuilder::WriteFile(folder + "/seed-edits-" + std::to_string(base) + ".bin", script);
  }
  return 0;
}
