#pragma once

#include <array>
#include <string>
#include <vector>

class COmbryDoc;

// The report-style result list under "≪代表水深算定結果≫": its columns
// and the texts of its rows, filled from the document's zone table.
struct ResultColumn {
  const char* heading;  // UTF-8, trailing blanks included
  int width;            // pixels
};

inline constexpr int kResultColumnCount = 5;
using ResultRow = std::array<std::string, kResultColumnCount>;

extern const std::array<ResultColumn, kResultColumnCount> kResultColumns;

// The heading over the list.
inline constexpr const char* kResultHeading = "≪代表水深算定結果≫";

// One row of texts per row of the zone table (all columns right-aligned).
std::vector<ResultRow> result_list_rows(const COmbryDoc& doc);
