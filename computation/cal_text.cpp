/*
 * Turns a finished CalPlan into the text of two files: fixed-width columns for the computation
 * data, comma-separated values for the case file. In the first, each zone gives its depth and
 * chain counts, its island, land and depth-line chains, then its evaluation points; the wave
 * conditions come last. Lines are appended to one string with CR LF ends. No limits are checked
 * here, so the plan must already have passed them.
 */
#include "computation/cal_text.h"

#include <cstdio>
#include <utility>
#include <vector>

namespace {

constexpr double kGravity = 9.8;

std::string int_field(int value, int width) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%*d", width, value);
  return buffer;
}

// The width is a minimum: 9999999.99 just fills 10 columns, and a longer number widens its field
// and shifts the columns after it.
std::string real_field(double value, int width, int decimals) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%*.*f", width, decimals, value);
  return buffer;
}

void write_line(std::string& out, const std::string& text) {
  out += text;
  out += "\r\n";
}

// A point list: three pairs of 10-column reals to a line; an empty list is
// one empty line.
void write_pairs(std::string& out, const std::vector<std::pair<CPointD, int>>& points) {
  if (points.empty()) write_line(out, "");
  std::string line;
  for (std::size_t k = 0; k < points.size(); ++k) {
    const auto& [p, decimals] = points[k];
    line += real_field(p.x, 10, decimals) + real_field(p.y, 10, decimals);
    // Ends a line at each third point and at the last: 4 points give lines of 3 and 1, and 3
    // points give one line with no empty line after it.
    if (k % 3 == 2 || k + 1 == points.size()) {
      write_line(out, line);
      line.clear();
    }
  }
}

// Each point carries its own number of decimals, so that mesh nodes and element centres can share
// one list.
std::vector<std::pair<CPointD, int>> with_decimals(const std::vector<CPointD>& points, int decimals) {
  std::vector<std::pair<CPointD, int>> out;
  out.reserve(points.size());
  for (const CPointD& p : points) out.emplace_back(p, decimals);
  return out;
}

void write_chain(std::string& out, const DividedChain& chain, bool reflecting) {
  write_line(out, int_field(static_cast<int>(chain.endPoints.size()), 5));
  write_pairs(out, with_decimals(chain.endPoints, 2));
  // Depth lines have no reflection table, not even a count of 0.
  if (!reflecting) return;
  write_line(out, int_field(static_cast<int>(chain.runs.size()), 5));
  for (const ReflectionRun& run : chain.runs) {
    write_line(out, int_field(run.from, 5) + int_field(run.to, 5) + real_field(run.coefficient, 10, 2));
  }
}

void write_zone(std::string& out, const CalZone& zone, double pitch) {
  write_line(out, real_field(zone.depth, 10, 1) + int_field(static_cast<int>(zone.islands.size()), 5) +
                int_field(static_cast<int>(zone.lands.size()), 5) + int_field(static_cast<int>(zone.depthLines.size()), 5));
  for (const DividedChain& c : zone.islands) write_chain(out, c, true);
  for (const DividedChain& c : zone.lands) write_chain(out, c, true);
  for (const DividedChain& c : zone.depthLines) write_chain(out, c, false);
  const int count = zone.meshCount() + zone.centreCount();
  write_line(out, int_field(count, 5) + real_field(pitch, 10, 1));
  // Stops here because an empty list would still write an empty line.
  if (count == 0) return;
  // Mesh nodes come first with one decimal, then the island and land centres with two. Lines are
  // filled across the change: 4 nodes and 2 centres make two lines of three.
  std::vector<std::pair<CPointD, int>> points = with_decimals(zone.mesh, 1);
  for (const auto* list : {&zone.islands, &zone.lands}) {
    for (const DividedChain& c : *list) {
      for (const CPointD& p : c.centres) points.emplace_back(p, 2);
    }
  }
  write_pairs(out, points);
}

}  // namespace

std::string cal_file_text(const CalPlan& plan) {
  std::string out;
  write_line(out, real_field(kGravity, 10, 1) + int_field(static_cast<int>(plan.zones.size()), 5));
  for (const CalZone& zone : plan.zones) write_zone(out, zone, plan.meshPitch);
  // With irregular waves the direction moves to a second line, and the frequency divisions take
  // its place on the first.
  if (plan.waveType == 0) {
    write_line(out, real_field(plan.waveHeight, 10, 2) + real_field(plan.period, 10, 2) + real_field(plan.direction, 10, 2));
  } else {
    write_line(out, real_field(plan.waveHeight, 10, 2) + real_field(plan.period, 10, 2) + int_field(plan.freqDivisions, 5));
    write_line(out, real_field(plan.smax, 10, 2) + real_field(plan.direction, 10, 2) + real_field(plan.spreadRight, 10, 2) +
                  real_field(plan.spreadLeft, 10, 2) + int_field(plan.dirDivisions, 5));
  }
  return out;
}

std::string case_file_text(const CalPlan& plan) {
  const CalSizes& s = plan.sizes;
  std::string out;
  write_line(out, "\"" + plan.title + "\"");
  write_line(out, "#2");
  write_line(out, std::to_string(s.zones) + "," + std::to_string(s.boundPoints) + "," + std::to_string(s.maxZoneBound) +
                "," + std::to_string(s.maxZoneEval) + "," + std::to_string(s.maxZoneIsland));
  write_line(out, plan.waveType == 0 ? "0" : "1");
  write_line(out, std::to_string(s.zones));
  // Gives mesh nodes and centres separately, where the data file holds only their sum.
  for (const CalZone& z : plan.zones) write_line(out, std::to_string(z.meshCount()) + "," + std::to_string(z.centreCount()));
  return out;
}
