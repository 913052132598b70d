// Corpus writers of the text fuzzers, whose inputs are a flag byte followed
// by the text: every sample is written twice, with flag bytes 0 and 1.
#pragma once

#include <fstream>
#include <initializer_list>
#include <string>

namespace fuzzsupport {

// Writes the seeds into the folder named by argv[1]; the exit code of main.
inline int WriteFlaggedSeeds(int argc, char** argv, std::initializer_list<const char*> samples) {
  if (argc < 2) return 2;
  int n = 0;
  for (const char* sample : samples) {
    for (char flags : {'\0', '\1'}) {
      std::ofstream out(std::string(argv[1]) + "/seed" + std::to_string(n++), std::ios::binary);
      out << flags << sample;
    }
  }
  return 0;
}

}  // namespace fuzzsupport
