/*
 * Converts mark angles to drawing directions; for axis 0 a north angle of 90 gives 360, which
 * reduced() brings to 0.
 */
#include "display/mark_directions.h"

namespace {

double reduced(double degrees) { return degrees > 359.99999 ? degrees - 360.0 : degrees; }

}  // namespace

double incident_mark_degrees(int axis, double incidentAngle) {
  return axis == 0 ? reduced(360.0 - (incidentAngle - 180.0)) : reduced(incidentAngle + 90.0);
}

double north_mark_degrees(int axis, double northAngle) {
  return axis == 0 ? reduced(360.0 - (northAngle - 90.0)) : northAngle;
}
