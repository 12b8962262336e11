#pragma once

#include <filesystem>

#include "model/plan/vorn_inf.h"

// The name of the drawing-defaults file in the start folder.
inline constexpr char kDrawingDefaultsFileName[] = "ZUMENINI.DAT";

// Reads the file into the drawing-default fields of `defaults`. A file that cannot be opened leaves
// them untouched and gives false; a file of the older layout (no version
// line) keeps the reflection-legend switch; lines missing at the end
// leave their fields as they were.
bool read_drawing_defaults(const std::filesystem::path& file, CVorn_Inf& defaults);

// Writes the eight lines with `version` first, CR LF after each. False
// (and nothing reported) when the file cannot be written.
bool write_drawing_defaults(const std::filesystem::path& file, const CVorn_Inf& defaults,
                            int version);
