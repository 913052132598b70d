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
    listbuilder::WriteFile(argv[1], listbuilder::SampleFile(channels).file);
  } catch (const std::exception& error) {
    std::cerr << "samplelist: " << error.what() << '\n';
    return 1;
  }
  std::cout << "wrote " << argv[1] << '\n';
  return 0;
}
