#pragma once

#include <string_view>
#include <vector>

class CCalArea;
class CVorn_Inf;

// One vertex of an old-data polyline: position (m) and the reflection and
// transmission coefficients of the line that leaves it.
struct JknVertex {
  double x = 0.0;
  double y = 0.0;
  double reflection = 0.0;
  double transmission = 0.0;
};

struct JknPolyline {
  bool closed = false;
  std::vector<JknVertex> vertices;
};

// Reads a whole ".jkn" text: numbers separated by commas, blanks or line
// ends; the title and the direction text in double quotation marks, each
// closing its line. The polylines go to `polylines`, the computation
// conditions to their fields of `settings` (the texts as the file's CP932
// bytes, the depth as tide level minus ground height) and the computation
// area to `area`.
//
// False, with the three partly written, for a text that ends early, holds
// something other than a number where one belongs, a negative count, a
// wave type other than 0 or 1, division ratios below 1, direction or
// frequency divisions outside 0 to 30, node counts other than -1 or at
// least 1, a mesh pitch that is not positive, or texts that are not CP932.
bool read_jkn(std::string_view text, std::vector<JknPolyline>& polylines, CVorn_Inf& settings, CCalArea& area);
