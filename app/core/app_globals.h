#pragma once

#include <string>

// The start folder: the current folder when start-up had shown the main
// window. Every later access to a start-folder file goes through it.
extern std::string gSysPath;
// The version text read from "SYSVER.DAT" (UTF-8), empty until read.
extern std::string AppVer;
// The document version the program writes.
extern int VERSION_NUMBER;

// A file of the start folder: the folder, "/" unless it ends with one,
// then the name.
std::string start_folder_file(const std::string& name);


// The start-up reset: writes "CALC.DAT" of the start folder as "0" unless
// a computation holds the start folder's computation lock (a "1" without a
// holder was left by a run that ended without clearing it). Nothing is
// reported when it cannot be written.
void reset_computation_flag();
// Writes "CALC.DAT" as "0" whoever holds the lock: for the end of the
// program, whose own computations end with it.
void clear_computation_flag();
