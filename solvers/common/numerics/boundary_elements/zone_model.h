#pragma once

// The hand-over between the computation-data-file reader and the numerics.
// The reader fills a ZoneModel (zones with their boundary elements, index
// ranges, absorption coefficients and evaluation points); the boundary-element
// system and the evaluation read it, and store each zone's wave number and
// wavelength of the current period back into it.
//
// Element numbers and run numbers are 1-based, as in the listing: element j of
// a zone is elements[j - 1]. An index range {0, 0} means "none".

#include <cstddef>
#include <vector>

namespace solver {

// One straight boundary element: mid-point, unit tangent from its start node
// towards its end node, and length. Its normal is (ty, -tx).
struct Element {
  float xm = 0.0f;
  float ym = 0.0f;
  float tx = 0.0f;
  float ty = 0.0f;
  float ds = 0.0f;
  float reflection = 0.0f;  // R as read; serves the listing only
  float absorption = 0.0f;  // (1 - R) / (1 + R); 0 on offshore and depth-line elements
};

// First and last element number of a stretch of a zone, both inclusive;
// {0, 0} when the zone has none. An empty boundary run (a polyline of one node)
// has last = first - 1.
struct ElementRange {
  std::size_t first = 0;
  std::size_t last = 0;
};

struct Zone {
  float depth = 0.0f;  // water depth h (m)
  std::size_t island_count = 0;
  std::size_t land_run_count = 0;
  std::size_t depth_line_count = 0;  // onshore depth lines

  // Numbered in this order: offshore copies of the previous zone's onshore
  // depth-line elements, island elements, land-run elements, onshore
  // depth-line elements. elements.size() is the zone's element count NA.
  std::vector<Element> elements;
  ElementRange offshore;    // copies of zone g - 1's depth-line elements (g >= 2)
  ElementRange reflecting;  // islands and land runs together
  ElementRange depth_line;  // onshore depth-line elements

  // First and last element of every boundary run, indexed by run number - 1.
  // In zone g >= 2 the runs of the zone's own boundaries are numbered after the
  // depth lines of zone g - 1; the element builders grow this table as needed.
  std::vector<ElementRange> runs;

  // Evaluation points, in file order.
  std::vector<float> eval_x;
  std::vector<float> eval_y;
  float mesh_pitch = 0.0f;  // read from the file, not used

  // Of the current period, set by the system assembly (wavelength L and
  // wave number k = 2 pi / L at this zone's depth).
  float wavelength = 0.0f;
  float wave_number = 0.0f;
};

struct ZoneModel {
  float gravity = 9.8f;     // g of the computation data file
  std::vector<Zone> zones;  // zone 1 (the open sea) is zones[0]
};

// One regular wave component.
struct WaveComponent {
  float period = 0.0f;     // T (s)
  float direction = 0.0f;  // incident direction theta in radians, from +x towards +y
};

// Number of elements in a range (0 for {0, 0}).
inline std::size_t range_count(const ElementRange& r) {
  return (r.first == 0 || r.last < r.first) ? 0 : r.last - r.first + 1;
}

inline bool in_range(const ElementRange& r, std::size_t j) {
  return r.first != 0 && j >= r.first && j <= r.last;
}

// N1: the boundary-condition rows of the system (reflecting and onshore
// depth-line elements of every zone).
inline std::size_t bc_row_count(const ZoneModel& m) {
  std::size_t n = 0;
  for (const Zone& z : m.zones) n += range_count(z.reflecting) + range_count(z.depth_line);
  return n;
}

// N: the order of the system, N1 plus one potential row per onshore
// depth-line element.
inline std::size_t system_order(const ZoneModel& m) {
  std::size_t n = bc_row_count(m);
  for (const Zone& z : m.zones) n += range_count(z.depth_line);
  return n;
}

}  // namespace solver
