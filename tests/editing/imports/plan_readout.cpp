/*
 * Reads a document's plan into plain vectors that a test can compare with literals, and joins
 * lines into import texts. The readers walk every slot up to GetMaxCount and skip the free ones,
 * so a position in a result is a slot number only while no slot before it is free.
 */
#include "plan_readout.h"

#include <cmath>

std::vector<PlanPoint> plan_points(const CVORN_WINDoc& doc) {
  std::vector<PlanPoint> points;
  for (int i = 0; i < doc.m_Sokuten.GetMaxCount(); ++i) {
    if (!doc.m_Sokuten.InUse(i)) continue;
    const CPointD p = doc.m_Sokuten.GetZokusei(i).GetPoint();
    // Compared to the millimetre: the plan holds 3 decimals.
    points.push_back({std::round(p.x * 1000.0) / 1000.0, std::round(p.y * 1000.0) / 1000.0});
  }
  return points;
}

std::vector<int> line_numbers_of(const CVORN_WINDoc& doc) {
  std::vector<int> numbers;
  for (int i = 0; i < doc.m_Line.GetMaxCount(); ++i) {
    if (doc.m_Line.InUse(i)) numbers.push_back(i);
  }
  return numbers;
}

std::vector<PlanLine> lines_of(const CVORN_WINDoc& doc) {
  std::vector<PlanLine> lines;
  for (int i : line_numbers_of(doc)) {
    const CLineZokusei line = doc.m_Line.GetZokusei(i);
    lines.push_back({line.GetPnoSt(), line.GetPnoEd()});
  }
  return lines;
}

std::string joined_text(const std::vector<std::string>& lines, const char* lineEnd) {
  std::string text;
  // The line end follows the last line too.
  for (const std::string& line : lines) text += line + lineEnd;
  return text;
}

void PrintTo(const PlanPoint& p, std::ostream* os) { *os << "(" << p.x << ", " << p.y << ")"; }

void PrintTo(const PlanLine& l, std::ostream* os) { *os << l.start << "-" << l.end; }
