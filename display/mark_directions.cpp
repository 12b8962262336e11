#include "display/mark_directions.h"

namespace {

double Reduced(double degrees) { return degrees > 359.99999 ? degrees - 360.0 : degrees; }

}  // namespace

double IncidentMarkDegrees(int axis, double incidentAngle) {
  return axis == 0 ? Reduced(360.0 - (incidentAngle - 180.0)) : Reduced(incidentAngle + 90.0);
}

double NorthMarkDegrees(int axis, double northAngle) {
  return axis == 0 ? Reduced(360.0 - (northAngle - 90.0)) : northAngle;
}
