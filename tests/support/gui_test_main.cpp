// Shared main() of the GUI test binaries: the headless platform, so the
// tests need no display.
#include "tests/support/guitestrun.h"

int main(int argc, char** argv) { return RunGuiTests(argc, argv, "offscreen"); }
