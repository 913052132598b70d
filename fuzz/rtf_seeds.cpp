// Writes a starting corpus for fuzz_rtf into the folder given: one file per
// sample, a flag byte followed by rich text using what the reader knows.
#include "flagseeds.h"

int main(int argc, char** argv) {
  return fuzzsupport::WriteFlaggedSeeds(argc, argv, {
      "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fnil Arial;}}\\pard\\f0\\fs20 plain \\b bold\\b0  \\i it\\i0  \\ul u\\ulnone\\par}",
      "{\\rtf1\\ansi\\ansicpg1250 \\'b9\\'e6\\'9c{\\*\\unknown skipped}\\line next\\tab tab\\par\\par}",
      "{\\rtf1\\uc2 \\u322\\'88\\'b3 \\u-3913?\\uc0\\u8364 {\\b nested {\\i deeper}} back\\par}",
      "{\\rtf1{\\colortbl;\\red255\\green0\\blue0;}{\\stylesheet{\\s0 Normal;}}{\\field{\\*\\fldinst HYPERLINK x}{\\fldrslt link}}}",
      "{\\rtf1 \\bin4 {}{} escaped \\{ \\} \\\\ \\~ \\- \\_ \\emdash\\endash\\bullet\\lquote\\rquote\\ldblquote\\rdblquote}",
      "{\\rtf1 unbalanced {\\b open \\par",
      "}}} \\fs99999999999 \\u99999999999 \\uc-1 \\'zz \\'4 \\",
  });
}
