// Writes a starting corpus for fuzz_csv into the folder given: one file per
// sample, a flag byte followed by the file's bytes. One sample is a long
// line of plain and quoted fields, for the fuzzer to grow and cut.
#include <string>

#include "flagseeds.h"

int main(int argc, char** argv) {
  std::string longLine;
  while (longLine.size() < 64 * 1024) longLine += "plain,\"q,\"\"x\"\"\",,\"open\"tail,";
  longLine += "\r\nnext,line\r\n";
  return fuzzsupport::WriteFlaggedSeeds(argc, argv, {
      "1,Polsat,HD\r\n2,TVN,SD\r\n",
      "a;b;c\r\n\"x; y\";\"q \"\"z\"\"\";w\r\n\r\nlast;\r\n",
      "\"unclosed,field\r\nnext,\"two\nlines\",x\r\n",
      "tab\tseparated\tline\nsecond\tline\n",
      "pipe|and#hash|mixed\r\n5\" dish|12\"\r\n",
      "one~line~breaks,x\r\n\xc5\x81\xc3\xb3" "d\xc5\xba,\xb3\xf3" "d\x9f\r\n",
      longLine.c_str(),
  });
}
