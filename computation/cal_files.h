#pragma once

#include <string>

#include "computation/refusal.h"

// Writes the computation data file and the case file beside the document
// (its path with the extensions "cal" and "ctd"; an existing file of either
// name in another letter case is replaced). Both are written completely to
// temporary files first; when either cannot be written, neither target is
// left behind (both are removed) and the refusal says which failed.
MaybeRefusal write_cal_files(const std::string& documentPath, const std::string& calText,
                           const std::string& caseText);

// The path of a file beside the document: its path with `extension` (with
// the dot) in place of its own, or an existing file whose name differs from
// that only in letter case.
std::string beside_document(const std::string& documentPath, const std::string& extension);
