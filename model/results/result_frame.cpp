/*
 * Compares frames exactly, without tolerance, so 0 and 360 degrees count as different.
 */
#include "model/results/result_frame.h"

#include <cmath>

bool ResultFrame::operator==(const ResultFrame& other) const {
  const bool same_angle = angle == other.angle || (std::isnan(angle) && std::isnan(other.angle));
  return same_angle && origin == other.origin;
}
