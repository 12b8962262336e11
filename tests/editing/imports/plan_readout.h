#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "model/change/vorn_windoc.h"

// The points of the plan in slot order, free slots left out.
struct PlanPoint {
  double x;
  double y;
  bool operator==(const PlanPoint&) const = default;
};

// A line of the plan by its end point numbers and its type.
struct PlanLine {
  int start;
  int end;
  bool operator==(const PlanLine&) const = default;
};

std::vector<PlanPoint> plan_points(const CVORN_WINDoc& doc);
std::vector<PlanLine> lines_of(const CVORN_WINDoc& doc);
// The used lines' numbers in slot order.
std::vector<int> line_numbers_of(const CVORN_WINDoc& doc);

// Joins lines with the given line end.
std::string joined_text(const std::vector<std::string>& lines, const char* lineEnd = "\n");

void PrintTo(const PlanPoint& p, std::ostream* os);
void PrintTo(const PlanLine& l, std::ostream* os);
