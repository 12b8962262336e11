/*
 * Converts between digitiser readings and the drawing: a reading to its world point, and two
 * readings of a horizontal line to the sheet's angle in degrees.
 */
#include "editing/digitiser/digitiser_sheet.h"

#include <cmath>
#include <numbers>

#include "model/numbers/rounding.h"
#include "model/plan/tablet.h"

double sheet_unit_metres(int scale) { return 0.1 * 0.001 * scale; }

CPointD sheet_to_world(const CTablet& sheet, const CPointD& reading) {
  const double k = sheet_unit_metres(sheet.m_nScale);
  // At scale 1:500 one unit is 0.05 m, so a reading 1000 units from the base point lies 50 m from
  // it.
  const double dx = (reading.x - sheet.m_ptRef.x) * k, dy = (reading.y - sheet.m_ptRef.y) * k;
  const double theta = sheet.m_dAngle * std::numbers::pi / 180.0;
  const double tx = dx * std::cos(theta) - dy * std::sin(theta);
  const double ty = dx * std::sin(theta) + dy * std::cos(theta);
  return {ymarume(sheet.m_ptOrigin.x + tx, 3), ymarume(sheet.m_ptOrigin.y + ty, 3)};
}

std::optional<double> sheet_angle(const CPointD& left, const CPointD& right) {
  if (left.x == right.x && left.y == right.y) return std::nullopt;
  // The 90 degrees bring a line to the right to zero: left (0,0) and right (100,0) give
  // atan2(-100, 0) = -90, then 0.
  return std::atan2(left.x - right.x, left.y - right.y) * 180.0 / std::numbers::pi + 90.0;
}
