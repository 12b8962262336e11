#include "computation/cal_text.h"

#include <cstdio>
#include <utility>
#include <vector>

namespace {

constexpr double kGravity = 9.8;

std::string Int(int value, int width) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%*d", width, value);
  return buffer;
}

std::string Real(double value, int width, int decimals) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%*.*f", width, decimals, value);
  return buffer;
}

void Line(std::string& out, const std::string& text) {
  out += text;
  out += "\r\n";
}

// A point list: three pairs of 10-column reals to a line; an empty list is
// one empty line.
void Pairs(std::string& out, const std::vector<std::pair<CPointD, int>>& points) {
  if (points.empty()) Line(out, "");
  std::string line;
  for (std::size_t k = 0; k < points.size(); ++k) {
    const auto& [p, decimals] = points[k];
    line += Real(p.x, 10, decimals) + Real(p.y, 10, decimals);
    if (k % 3 == 2 || k + 1 == points.size()) {
      Line(out, line);
      line.clear();
    }
  }
}

std::vector<std::pair<CPointD, int>> with_decimals(const std::vector<CPointD>& points, int decimals) {
  std::vector<std::pair<CPointD, int>> out;
  out.reserve(points.size());
  for (const CPointD& p : points) out.emplace_back(p, decimals);
  return out;
}

void Chain(std::string& out, const DividedChain& chain, bool reflecting) {
  Line(out, Int(static_cast<int>(chain.endPoints.size()), 5));
  Pairs(out, with_decimals(chain.endPoints, 2));
  if (!reflecting) return;
  Line(out, Int(static_cast<int>(chain.runs.size()), 5));
  for (const ReflectionRun& run : chain.runs) {
    Line(out, Int(run.from, 5) + Int(run.to, 5) + Real(run.coefficient, 10, 2));
  }
}

void Zone(std::string& out, const CalZone& zone, double pitch) {
  Line(out, Real(zone.depth, 10, 1) + Int(static_cast<int>(zone.islands.size()), 5) +
                Int(static_cast<int>(zone.lands.size()), 5) + Int(static_cast<int>(zone.depthLines.size()), 5));
  for (const DividedChain& c : zone.islands) Chain(out, c, true);
  for (const DividedChain& c : zone.lands) Chain(out, c, true);
  for (const DividedChain& c : zone.depthLines) Chain(out, c, false);
  const int count = zone.meshCount() + zone.centreCount();
  Line(out, Int(count, 5) + Real(pitch, 10, 1));
  if (count == 0) return;
  std::vector<std::pair<CPointD, int>> points = with_decimals(zone.mesh, 1);
  for (const auto* list : {&zone.islands, &zone.lands}) {
    for (const DividedChain& c : *list) {
      for (const CPointD& p : c.centres) points.emplace_back(p, 2);
    }
  }
  Pairs(out, points);
}

}  // namespace

std::string cal_file_text(const CalPlan& plan) {
  std::string out;
  Line(out, Real(kGravity, 10, 1) + Int(static_cast<int>(plan.zones.size()), 5));
  for (const CalZone& zone : plan.zones) Zone(out, zone, plan.meshPitch);
  if (plan.waveType == 0) {
    Line(out, Real(plan.waveHeight, 10, 2) + Real(plan.period, 10, 2) + Real(plan.direction, 10, 2));
  } else {
    Line(out, Real(plan.waveHeight, 10, 2) + Real(plan.period, 10, 2) + Int(plan.freqDivisions, 5));
    Line(out, Real(plan.smax, 10, 2) + Real(plan.direction, 10, 2) + Real(plan.spreadRight, 10, 2) +
                  Real(plan.spreadLeft, 10, 2) + Int(plan.dirDivisions, 5));
  }
  return out;
}

std::string case_file_text(const CalPlan& plan) {
  const CalSizes& s = plan.sizes;
  std::string out;
  Line(out, "\"" + plan.title + "\"");
  Line(out, "#2");
  Line(out, std::to_string(s.zones) + "," + std::to_string(s.boundPoints) + "," + std::to_string(s.maxZoneBound) +
                "," + std::to_string(s.maxZoneEval) + "," + std::to_string(s.maxZoneIsland));
  Line(out, plan.waveType == 0 ? "0" : "1");
  Line(out, std::to_string(s.zones));
  for (const CalZone& z : plan.zones) Line(out, std::to_string(z.meshCount()) + "," + std::to_string(z.centreCount()));
  return out;
}
