/*
 * Turns the text of a computation data file into the zone model, record by record in file order.
 * RecordReader hands out the lines and remembers the current record, so that a failed check can
 * name it. ZoneReader appends one zone at a time; zones must be read in ascending order, because
 * each starts with copies of the elements on the previous zone's depth lines. Counts are checked
 * against the limits before the lists they announce are read. The system order can be checked only
 * once all zones are in, and the wave conditions follow.
 */
#include "solvers/common/files/caldata_reader.h"

#include <cmath>
#include <optional>

#include "platform/text.h"
#include "solvers/common/files/fixed_fields.h"
#include "solvers/common/numerics/boundary_elements/elements.h"

namespace solver {
namespace {

constexpr float kScale = 1.0f;  // length scale of the element builders
constexpr std::size_t kPairsPerLine = 3;

// The lines of the file with the record being read, for the messages.
class RecordReader {
 public:
  explicit RecordReader(std::string_view text) : lines_(platform::split_lines(text)) {}

  // Takes the next line of record `name`.
  const std::string& next(const std::string& name) {
    record_ = name;
    line_number_ = index_ + 1;
    if (index_ >= lines_.size()) fail("ファイルが途中で終わっています");
    return lines_[index_++];
  }

  [[noreturn]] void fail(const std::string& reason) const {
    throw CalDataError("計算用データファイル(.CAL)の " + record_ + " (" +
                       std::to_string(line_number_) + " 行目) が正しくありません: " + reason);
  }

  long long integer(const std::string& line, std::size_t column) const {
    const auto v = read_int_field(line, column, 5);
    if (!v) fail(std::to_string(column + 1) + " 桁目からの欄が数値ではありません");
    return *v;
  }

  float real(const std::string& line, std::size_t column, int decimals) const {
    const auto v = read_real_field(line, column, 10, decimals);
    // The finite test is made after narrowing to float, the type that is stored, so a value that
    // float cannot hold as a finite number is refused too.
    if (!v || !std::isfinite(static_cast<float>(*v))) {
      fail(std::to_string(column + 1) + " 桁目からの欄が数値ではありません");
    }
    return static_cast<float>(*v);
  }

  // A count field: 0 <= value <= limit.
  std::size_t count(const std::string& line, std::size_t column, std::size_t limit,
                    const std::string& what) const {
    const long long v = integer(line, column);
    // The sign is tested first, because the conversion to unsigned below would turn -1 into a huge
    // number and report it as above the limit.
    if (v < 0) fail(what + "が負です");
    if (static_cast<unsigned long long>(v) > limit) {
      fail(what + " " + std::to_string(v) + " が上限 " + std::to_string(limit) + " を超えています");
    }
    return static_cast<std::size_t>(v);
  }

  // Refuses a node list with an element of length 0 (two equal nodes in a
  // row; in a ring also the last and the first).
  void check_element_lengths(const NodeList& list, bool closed) const {
    const std::size_t n = list.x.size();
    // A ring of 4 nodes has elements 1-2, 2-3, 3-4 and 4-1, an open run only the first three. A
    // ring of one node joins that node to itself and is refused; an empty list passes.
    const std::size_t elements = closed ? n : (n > 0 ? n - 1 : 0);
    for (std::size_t e = 0; e < elements; ++e) {
      const std::size_t b = (e + 1) % n;
      const float ds = element_between(list.x[e], list.y[e], list.x[b], list.y[b], kScale).ds;
      if (!(ds > 0.0f) || !std::isfinite(ds)) {
        fail("節点 " + std::to_string(e + 1) + " と節点 " + std::to_string(b + 1) +
             " が同じ位置にあり、長さ 0 の線素分になります");
      }
    }
  }

  // A list of n coordinate pairs, three to a line; one (empty) line when n is 0.
  NodeList pairs(std::size_t n, const std::string& name) {
    NodeList list;
    list.x.reserve(n);
    list.y.reserve(n);
    std::size_t left = n;
    do {
      const std::string& line = next(name);
      // Seven pairs take three lines, with 3, 3 and 1 pairs. Pair k starts at column 20k, so x of
      // a line's third pair is in columns 41 to 50, counted from 1.
      const std::size_t on_line = left < kPairsPerLine ? left : kPairsPerLine;
      for (std::size_t k = 0; k < on_line; ++k) {
        list.x.push_back(real(line, 20 * k, 1));
        list.y.push_back(real(line, 20 * k + 10, 1));
      }
      left -= on_line;
    } while (left > 0);
    return list;
  }

 private:
  std::vector<std::string> lines_;
  std::size_t index_ = 0;
  std::size_t line_number_ = 0;
  std::string record_;
};

std::string zone_name(std::size_t g) { return "領域 " + std::to_string(g); }

// Element numbers in the ranges count from 1 and include both ends, so element j is elements[j -
// 1]. Within a zone the elements lie in the order offshore, islands, land runs, depth lines, which
// lets islands and land runs share one contiguous reflecting range.
class ZoneReader {
 public:
  ZoneReader(RecordReader& in, const CalDataLimits& limits, CalData& data)
      : in_(in), limits_(limits), data_(data) {}

  void read(std::size_t g) {
    Zone& zone = data_.model.zones.emplace_back();
    ZoneNodes& nodes = data_.nodes.emplace_back();
    const std::string name = zone_name(g);
    // g counts from 1, so zone g - 1 is at index g - 2. The pointer is taken after emplace_back,
    // which may move the zones.
    const Zone* previous = g >= 2 ? &data_.model.zones[g - 2] : nullptr;
    const std::size_t previous_depth_lines = previous ? previous->depth_line_count : 0;

    const std::string& header = in_.next(name + " の見出し");
    zone.depth = in_.real(header, 0, 1);
    if (!(zone.depth > 0.0f)) in_.fail("水深が 0 以下です");
    zone.island_count = in_.count(header, 10, kMaxBoundaryRuns, "島堤の数");
    zone.land_run_count = in_.count(header, 15, kMaxBoundaryRuns, "陸域の数");
    zone.depth_line_count = in_.count(header, 20, kMaxBoundaryRuns, "岸側等深線の数");
    const std::size_t runs = previous_depth_lines + zone.island_count + zone.land_run_count +
                             zone.depth_line_count;
    if (runs > kMaxBoundaryRuns) {
      in_.fail("境界の数 " + std::to_string(runs) + " が上限 " +
               std::to_string(kMaxBoundaryRuns) + " を超えています");
    }
    nodes.first_run = previous_depth_lines;

    if (previous) add_offshore_elements(*previous, zone);
    read_islands(g, zone, nodes);
    read_land_runs(g, zone, nodes);
    read_depth_lines(g, zone, nodes);
    read_evaluation_points(g, zone);
  }

 private:
  void add_offshore_elements(const Zone& previous, Zone& zone) {
    const std::size_t n = range_count(previous.depth_line);
    if (n == 0) return;
    check_element_room(zone, n);
    // The copies keep the previous zone's order: if its depth line is elements 41 to 60, they
    // become elements 1 to 20 here. The range set below starts at 1, so this must run while the
    // zone is still empty.
    for (std::size_t j = previous.depth_line.first; j <= previous.depth_line.last; ++j) {
      Element e = previous.elements[j - 1];
      e.tx = -e.tx;
      e.ty = -e.ty;
      e.reflection = 0.0f;
      e.absorption = 0.0f;
      zone.elements.push_back(e);
    }
    zone.offshore = ElementRange{1, n};
  }

  void read_islands(std::size_t g, Zone& zone, ZoneNodes& nodes) {
    if (zone.island_count == 0) return;
    const std::size_t first = zone.elements.size() + 1;
    std::vector<std::size_t> counts;
    std::vector<float> x;
    std::vector<float> y;
    std::vector<std::vector<float>> reflection;
    for (std::size_t i = 1; i <= zone.island_count; ++i) {
      const std::string name = zone_name(g) + " 島堤 " + std::to_string(i);
      const std::size_t n = in_.count(in_.next(name + " の節点数"), 0, limits_.island_bound,
                                      "節点数");
      if (x.size() + n > limits_.element_bound) {
        in_.fail("島堤の節点の合計が上限 " + std::to_string(limits_.element_bound) +
                 " を超えています");
      }
      NodeList list = in_.pairs(n, name + " の節点座標");
      in_.check_element_lengths(list, true);
      reflection.push_back(read_reflection(name, n));
      counts.push_back(n);
      x.insert(x.end(), list.x.begin(), list.x.end());
      y.insert(y.end(), list.y.begin(), list.y.end());
      nodes.islands.push_back(std::move(list));
    }
    std::size_t total = 0;
    for (std::size_t n : counts) total += n;
    check_element_room(zone, total);
    // Builds the elements of all islands in one call, so the reflections were kept aside until
    // now. The loop below relies on one element per node, island by island. With 20 offshore
    // elements and islands of 4 and 6 nodes, first is 21 and the reflecting range 21 to 30.
    CLOSEDELEMENTS(counts, nodes.first_run, kScale, x, y, zone, g);
    std::size_t e = first - 1;
    for (std::size_t i = 0; i < counts.size(); ++i) {
      for (std::size_t k = 0; k < counts[i]; ++k) set_reflection(zone, e++, reflection[i][k], true);
    }
    zone.reflecting = ElementRange{first, zone.elements.size()};
  }

  void read_land_runs(std::size_t g, Zone& zone, ZoneNodes& nodes) {
    if (zone.land_run_count == 0) return;
    // With islands the range already starts at their first element and the land runs only move its
    // end: a run of 5 nodes adds 4 elements, so 21 to 30 becomes 21 to 34.
    if (zone.island_count == 0) zone.reflecting.first = zone.elements.size() + 1;
    for (std::size_t i = 1; i <= zone.land_run_count; ++i) {
      const std::string name = zone_name(g) + " 陸域 " + std::to_string(i);
      NodeList list = read_polyline(name);
      const std::size_t elements = list.x.empty() ? 0 : list.x.size() - 1;
      const std::vector<float> reflection = read_reflection(name, elements);
      const std::size_t first = zone.elements.size();
      check_element_room(zone, elements);
      // Runs are numbered on from the previous zone's depth lines and this zone's islands: with 2
      // and 3 of them, the first land run is number 6.
      OPENELEMENTS(list.x, list.y, kScale, nodes.first_run + zone.island_count + i, zone);
      for (std::size_t k = 0; k < elements; ++k) {
        set_reflection(zone, first + k, reflection[k], true);
      }
      nodes.land_runs.push_back(std::move(list));
    }
    zone.reflecting.last = zone.elements.size();
  }

  void read_depth_lines(std::size_t g, Zone& zone, ZoneNodes& nodes) {
    if (zone.depth_line_count == 0) return;
    zone.depth_line.first = zone.elements.size() + 1;
    const std::size_t run0 = nodes.first_run + zone.island_count + zone.land_run_count;
    for (std::size_t i = 1; i <= zone.depth_line_count; ++i) {
      const std::string name = zone_name(g) + " 岸側等深線 " + std::to_string(i);
      NodeList list = read_polyline(name);
      const std::size_t first = zone.elements.size();
      check_element_room(zone, list.x.empty() ? 0 : list.x.size() - 1);
      OPENELEMENTS(list.x, list.y, kScale, run0 + i, zone);
      for (std::size_t e = first; e < zone.elements.size(); ++e) {
        // Depth lines have no reflection records in the file. The flag is false because R = 0 on a
        // reflecting element would give an absorption of 1, not 0.
        set_reflection(zone, e, 0.0f, false);
      }
      nodes.depth_lines.push_back(std::move(list));
    }
    zone.depth_line.last = zone.elements.size();
  }

  void read_evaluation_points(std::size_t g, Zone& zone) {
    const std::string name = zone_name(g) + " の計算点";
    const std::string& header = in_.next(name + "数");
    const std::size_t p = in_.count(header, 0, limits_.evaluation_bound, "計算点数");
    zone.mesh_pitch = in_.real(header, 5, 1);
    // Without points no coordinate line is expected, so this must return before pairs(), which
    // takes a line even for 0 pairs. The mesh pitch is read in either case.
    if (p == 0) return;
    NodeList points = in_.pairs(p, name + "座標");
    zone.eval_x = std::move(points.x);
    zone.eval_y = std::move(points.y);
  }

  NodeList read_polyline(const std::string& name) {
    const std::size_t n = in_.count(in_.next(name + " の節点数"), 0, limits_.element_bound,
                                    "節点数");
    NodeList list = in_.pairs(n, name + " の節点座標");
    in_.check_element_lengths(list, false);
    return list;
  }

  // The R of each of `elements` elements from the reflection runs that
  // follow; a later run overrides an earlier one. An element that no run
  // covers reflects fully (R = 1).
  std::vector<float> read_reflection(const std::string& name, std::size_t elements) {
    const std::size_t m = in_.count(in_.next(name + " の反射率区間数"), 0, kMaxReflectionRuns,
                                    "反射率区間数");
    std::vector<float> r(elements, 1.0f);
    for (std::size_t k = 1; k <= m; ++k) {
      const std::string& line = in_.next(name + " の反射率区間 " + std::to_string(k));
      const long long from = in_.integer(line, 0);
      const long long to = in_.integer(line, 5);
      const float value = in_.real(line, 10, 2);
      // Keeps the divisor 1 + R in set_reflection above 0.
      if (!(value > -1.0f)) in_.fail("反射率が -1 以下です");
      // Testing each existing element clips the run to the list: 3 to 500 on 8 elements sets 3 to
      // 8, and a run whose start is beyond its end sets nothing.
      for (std::size_t j = 1; j <= elements; ++j) {
        const auto jj = static_cast<long long>(j);
        if (from <= jj && jj <= to) r[j - 1] = value;
      }
    }
    return r;
  }

  // Element index e (0-based) of the zone gets R and, when it reflects, the
  // absorption coefficient (1 - R) / (1 + R).
  void set_reflection(Zone& zone, std::size_t e, float r, bool reflecting) {
    Element& el = zone.elements[e];
    el.reflection = r;
    // R = 1 gives 0, R = 0.5 gives about 0.33 and R = 0 gives 1.
    el.absorption = reflecting ? (1.0f - r) / (1.0f + r) : 0.0f;
  }

  void check_element_room(const Zone& zone, std::size_t more) {
    if (zone.elements.size() + more > limits_.element_bound) {
      in_.fail("線素分の数 " + std::to_string(zone.elements.size() + more) + " が上限 " +
               std::to_string(limits_.element_bound) + " を超えています");
    }
  }

  RecordReader& in_;
  const CalDataLimits& limits_;
  CalData& data_;
};

void read_regular_wave(RecordReader& in, CalData& data) {
  const std::string& line = in.next("規則波の波条件");
  data.regular.height = in.real(line, 0, 2);
  data.regular.period = in.real(line, 10, 2);
  data.regular.direction = in.real(line, 20, 2);
  if (!(data.regular.period > 0.0f)) in.fail("周期が 0 以下です");
}

void read_irregular_wave(RecordReader& in, CalData& data) {
  IrregularWaveConditions& w = data.irregular;
  const std::string& first = in.next("有義波の波条件");
  w.significant_height = in.real(first, 0, 2);
  w.significant_period = in.real(first, 10, 2);
  w.frequencies = static_cast<int>(in.count(first, 20, kMaxFrequencies, "周期分割数"));
  if (!(w.significant_period > 0.0f)) in.fail("周期が 0 以下です");
  if (w.frequencies < 1) in.fail("周期分割数が 1 未満です");
  const std::string& second = in.next("方向スペクトルの条件");
  w.smax = in.real(second, 0, 2);
  w.principal_direction = in.real(second, 10, 2);
  w.right_spread = in.real(second, 20, 2);
  w.left_spread = in.real(second, 30, 2);
  w.directions = static_cast<int>(in.count(second, 40, kMaxDirections, "方向分割数"));
  if (w.directions < 1) in.fail("方向分割数が 1 未満です");
}

}  // namespace

// The observer is called after each complete zone, before the system order is checked and the
// waves are read. If zone 3 is faulty, it has been told of zones 1 and 2.
CalData read_caldata(std::string_view text, const CalDataLimits& limits, WaveRecords waves,
                     CalDataObserver* observer) {
  RecordReader in(text);
  CalData data;
  const std::string& header = in.next("先頭行");
  data.model.gravity = in.real(header, 0, 1);
  if (!(data.model.gravity > 0.0f)) in.fail("重力加速度が 0 以下です");
  // The bound is one more than the zones allowed, so 5 admits 4 zones. A bound of 0 is caught
  // because the unsigned subtraction would wrap round to a huge limit.
  const std::size_t zone_limit = limits.zone_bound > 0 ? limits.zone_bound - 1 : 0;
  const std::size_t zones = in.count(header, 10, zone_limit, "領域数");
  if (zones == 0) in.fail("領域数が 0 です");
  data.model.zones.reserve(zones);
  data.nodes.reserve(zones);

  ZoneReader reader(in, limits, data);
  for (std::size_t g = 1; g <= zones; ++g) {
    reader.read(g);
    if (observer) observer->zone_read(data, g - 1);
  }
  const std::size_t order = system_order(data.model);
  if (order > limits.system_bound) {
    // The message names the record read last, which belongs to the last zone's evaluation points.
    in.fail("全体マトリックスの次数 " + std::to_string(order) + " が上限 " +
            std::to_string(limits.system_bound) + " を超えています");
  }
  if (waves == WaveRecords::regular) {
    read_regular_wave(in, data);
  } else {
    read_irregular_wave(in, data);
  }
  return data;
}

double caldata_model_bytes(const CalDataLimits& limits) {
  // The sums and products are formed in double, so large bounds cannot wrap round as they could in
  // std::size_t.
  const double elements = static_cast<double>(limits.system_bound) + static_cast<double>(limits.element_bound);
  const double points =
      static_cast<double>(limits.zone_bound) * static_cast<double>(limits.evaluation_bound);
  return static_cast<double>(sizeof(Element)) * elements + 2.0 * sizeof(float) * points;
}

}  // namespace solver
