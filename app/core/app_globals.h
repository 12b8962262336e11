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


// Writes "CALC.DAT" of the start folder as "0": no computation runs.
// Nothing is reported when it cannot be written.
void reset_computation_flag();
