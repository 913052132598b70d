// Writes a starting corpus for fuzz_rtf into the folder given: one file per
// sample, a flag byte followed by rich text using what the reader knows.
#include <fstream>
#include <string>

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  const char* samples[] = {
      "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fnil Arial;}}\\pard\\f0\\fs20 plain \\b bold\\b0  \\i it\\i0  \\ul u\\ulnone\\par}",
      "{\\rtf1\\ansi\\ansicpg1250 \\'b9\\'e6\\'9c{\\*\\unknown skipped}\\line next\\tab tab\\par\\par}",
      "{\\rtf1\\uc2 \\u322\\'88\\'b3 \\u-3913?\\uc0\\u8364 {\\b nested {\\i deeper}} back\\par}",
      "{\\rtf1{\\colortbl;\\red255\\green0\\blue0;}{\\stylesheet{\\s0 Normal;}}{\\field{\\*\\fldinst HYPERLINK x}{\\fldrslt link}}}",
      "{\\rtf1 \\bin4 {}{} escaped \\{ \\} \\\\ \\~ \\- \\_ \\emdash\\endash\\bullet\\lquote\\rquote\\ldblquote\\rdblquote}",
      "{\\rtf1 unbalanced {\\b open \\par",
      "}}} \\fs99999999999 \\u99999999999 \\uc-1 \\'zz \\'4 \\",
  };
  int n = 0;
  for (const char* sample : samples) {
    for (char flags : {'\0', '\1'}) {
      std::ofstream out(std::string(argv[1]) + "/seed" + std::to_string(n++), std::ios::binary);
      out << flags << sample;
    }
  }
  return 0;
}
