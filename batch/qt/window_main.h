#pragma once

// The window form of the program: single-instance lock "Cadrune" (a second
// start ends at once), "SYSVER.DAT", the main window and its event loop.
int run_cadrune_window(int argc, char** argv);
