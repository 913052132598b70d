// Runs a GUI test binary's tests on a Qt platform: a fixed locale and font
// and one application object for the whole run, so widgets render the same
// on every machine. An exception that reaches the application's handler
// fails the running test there and then; a test that expects one replaces
// OnException for its own duration.
#pragma once

// `platform` names the Qt platform plugin ("offscreen", "xcb").
int RunGuiTests(int argc, char** argv, const char* platform);
