// main() of the tests that need a user's desktop: real windows on the X
// display with a window manager that underwindowmanager.sh provides.
#include "tests/support/guitestrun.h"

int main(int argc, char** argv) { return RunGuiTests(argc, argv, "xcb"); }
