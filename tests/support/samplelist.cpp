// Writes a plausible list file for trying the editor without a receiver:
//   samplelist FILE [CHANNELS]
#include <cstdlib>
#include <exception>
#include <iostream>
#include <string>

#include "tests/support/listbuilder.h"

int main(int argc, char* argv[]) {
  if (argc < 2 || argc > 3) {
    std::cerr << "usage: samplelist FILE [CHANNELS]\n";
    return 2;
  }
  const int channels = argc == 3 ? std::atoi(argv[2]) : 300;
  if (channels < 0 || channels > 4000) {
    std::cerr << "samplelist: CHANNELS must be 0..4000\n";
    return 2;
  }
  try {
    listbuilder::ListSpec list = listbuilder::SampleList(channels);
    // Every fifth channel on the terrestrial lists, with transponders of their own.
    for (std::size_t i = 4; i < list.channels.size(); i += 5) {
      list.channels[i].satellite = false;
      list.channels[i].terrestrial = true;
    }
    for (std::uint8_t c = 21; c < 31; ++c)
      list.terrTransponders.push_back({474000u + (c - 21u) * 8000u, c});
    listbuilder::WriteFile(argv[1], listbuilder::Build(list).file);
  } catch (const std::exception& error) {
    std::cerr << "samplelist: " << error.what() << '\n';
    return 1;
  }
  std::cout << "wrote " << argv[1] << '\n';
  return 0;
}
