/*
 * Builds large DXF texts in memory by appending pairs of lines, a group code and then its value,
 * to one string. Each drawing opens an ENTITIES section, appends entities computed from a running
 * index, and closes with ENDSEC and EOF. The coordinates follow from the index alone, so the same
 * arguments give the same text each time, which lets checksums be kept for the results.
 */
#include "dxf_drawings.h"

#include <cstdio>

namespace {

void append_pair(std::string& text, const char* code, const char* value) {
  text += code;
  text += '\n';
  text += value;
  text += '\n';
}

void append_number(std::string& text, const char* code, double value) {
  char number[32];
  // One decimal loses nothing here, as the drawings use whole-number coordinates only.
  std::snprintf(number, sizeof number, "%.1f", value);
  append_pair(text, code, number);
}

void append_line(std::string& text, double x1, double y1, double x2, double y2) {
  append_pair(text, "0", "LINE");
  append_pair(text, "8", "0");
  append_number(text, "10", x1);
  append_number(text, "20", y1);
  append_number(text, "11", x2);
  append_number(text, "21", y2);
}

void append_vertex(std::string& text, double x, double y) {
  append_pair(text, "0", "VERTEX");
  append_number(text, "10", x);
  append_number(text, "20", y);
}

std::string opening() {
  std::string text;
  append_pair(text, "0", "SECTION");
  append_pair(text, "2", "ENTITIES");
  return text;
}

void append_closing(std::string& text) {
  append_pair(text, "0", "ENDSEC");
  append_pair(text, "0", "EOF");
}

}  // namespace

std::string grid_lines_dxf(int nodes, int entities) {
  std::string text = opening();
  // nodes must be at least 2, since a single node gives no segments and the remainder below would
  // divide by zero. For 12 nodes there are 2 * 12 * 11 = 264 segments, so 1000 entities go round
  // the grid almost four times.
  const int perRow = nodes - 1;
  const int segments = 2 * nodes * perRow;
  for (int e = 0; e < entities; ++e) {
    const int s = e % segments;
    const bool across = s < nodes * perRow;
    const int k = across ? s : s - nodes * perRow;
    // Integer division picks the grid line and the remainder the place along it. With 12 nodes, s
    // = 135 is past the 132 across segments, so k = 3, a = 0, b = 3 and the line runs from (0, 3)
    // to (0, 4).
    const double a = k / perRow, b = k % perRow;
    if (across) {
      append_line(text, b, a, b + 1, a);
    } else {
      append_line(text, a, b, a, b + 1);
    }
  }
  append_closing(text);
  return text;
}

std::string long_polyline_dxf(int vertices) {
  std::string text = opening();
  append_pair(text, "0", "POLYLINE");
  append_pair(text, "66", "1");
  append_pair(text, "70", "0");
  constexpr int kRow = 100, kRows = 99, kWay = kRow * kRows;
  for (int v = 0; v < vertices; ++v) {
    // Forth along the snake, then back along it.
    const int along = v % (2 * kWay);
    // At the far end the last vertex is given twice: v = 9899 and v = 9900 both give k = 9899. Odd
    // rows run from right to left, so v = 99 at (99, 0) is followed by v = 100 at (99, 1), still 1
    // m apart.
    const int k = along < kWay ? along : 2 * kWay - 1 - along;
    const int row = k / kRow, at = k % kRow;
    append_vertex(text, row % 2 == 0 ? at : kRow - 1 - at, row);
  }
  append_pair(text, "0", "SEQEND");
  append_closing(text);
  return text;
}

std::string open_polylines_dxf(int polylines) {
  std::string text = opening();
  constexpr int kPlaces = 5001, kRow = 1000;
  for (int p = 0; p < polylines; ++p) {
    // Spreads the polylines evenly over the places and never decreases: with 40 of them p = 1
    // lands on place 125, at x = 250, y = 0. The product is taken in 64 bits so that a large count
    // cannot overflow an int.
    const long long k = static_cast<long long>(p) * kPlaces / polylines;
    const double x = 2.0 * static_cast<double>(k % kRow), y = 2.0 * static_cast<double>(k / kRow);
    append_pair(text, "0", "POLYLINE");
    append_pair(text, "70", "0");
    append_vertex(text, x, y);
    append_vertex(text, x + 1.0, y);
  }
  append_closing(text);
  return text;
}
