#pragma once

// Reader of the computation data file (".CAL"): fixed-column records of the
// zones, their islands, land runs, onshore depth lines and evaluation
// points, then the wave conditions. Fills the zone model with numbered
// elements, index ranges and absorption coefficients, and keeps the node
// lists for the listing. A file that breaks a limit, ends early, holds a
// field that is not a number, has no zone, a depth or period of 0 or below,
// or an element of length 0 is refused with a CalDataError that names the
// record; nothing is read or written outside the limits.

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "solvers/common/numerics/boundary_elements/zone_model.h"

namespace solver {

// The message names the record and its line, in UTF-8.
class CalDataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The array bounds that a file must keep to (set from the argument block).
struct CalDataLimits {
  std::size_t zone_bound = 0;        // NGs: at most NGs - 1 zones
  std::size_t system_bound = 0;      // NBs: system order N <= NBs
  std::size_t element_bound = 0;     // MBs: elements and nodes per zone
  std::size_t evaluation_bound = 0;  // MFs: evaluation points per zone
  std::size_t island_bound = 0;      // MIs: nodes of one island
};

// Bytes the zone model of a data file within these limits holds at most:
// its elements (at most the system order and the last zone's depth-line
// elements) and every zone's evaluation points.
double caldata_model_bytes(const CalDataLimits& limits);

// Most boundary runs of one zone (with the previous zone's depth lines) and
// most reflection runs of one island or land run.
inline constexpr std::size_t kMaxBoundaryRuns = 99;
inline constexpr std::size_t kMaxReflectionRuns = 99;
// Table sizes of the frequency and direction division.
inline constexpr int kMaxFrequencies = 31;
inline constexpr int kMaxDirections = 30;

enum class WaveRecords { regular, irregular };

struct RegularWaveConditions {
  float height = 0.0f;     // H (m)
  float period = 0.0f;     // T (s)
  float direction = 0.0f;  // degrees from +x towards +y
};

struct IrregularWaveConditions {
  float significant_height = 0.0f;  // H1/3 (m)
  float significant_period = 0.0f;  // T1/3 (s)
  int frequencies = 0;              // MFREQ
  float smax = 0.0f;                // spreading parameter
  float principal_direction = 0.0f; // degrees from +x
  float right_spread = 0.0f;        // degrees
  float left_spread = 0.0f;         // degrees
  int directions = 0;               // NDIR
};

// Nodes of one ring or run as read.
struct NodeList {
  std::vector<float> x;
  std::vector<float> y;
};

// What the listing needs besides the zone model.
struct ZoneNodes {
  std::vector<NodeList> islands;
  std::vector<NodeList> land_runs;
  std::vector<NodeList> depth_lines;
  std::size_t first_run = 0;  // boundary runs of this zone start after this number
};

struct CalData {
  ZoneModel model;
  std::vector<ZoneNodes> nodes;  // per zone, like model.zones
  RegularWaveConditions regular;
  IrregularWaveConditions irregular;
};

// Told of each zone as soon as it is read (the listing is written as the
// file is read).
class CalDataObserver {
 public:
  virtual ~CalDataObserver() = default;
  virtual void zone_read(const CalData& data, std::size_t zone_index) = 0;
};

// Reads the whole file text (CR LF or LF lines). Throws CalDataError.
CalData read_caldata(std::string_view text, const CalDataLimits& limits, WaveRecords waves,
                     CalDataObserver* observer = nullptr);

}  // namespace solver
