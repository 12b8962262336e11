#pragma once

// The companion file of a document: the results, stored beside the ".kvx"
// file under the same name with the extension "qvd".

#include <string>
#include <string_view>

#include "model/results/result_set.h"

inline constexpr int kCompanionVersion = 4;

// The companion file's name for a document path: the extension of the last
// path component replaced.
std::string companion_path(std::string_view document_path);

// The bytes of the companion file.
std::string store_companion(const StoredResults& parts);

// Reads a companion file into `out` (a fresh set). Throws
// platform::ArchiveError on a truncated or damaged file; every count and
// index is checked against the data left and the tables it refers to.
void load_companion(std::string_view bytes, ResultSet& out);
