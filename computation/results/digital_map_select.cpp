/*
 * Marks the mesh values to print by stepping in both directions from the base point and flagging
 * the node found at each stop.
 */
#include "computation/results/digital_map_select.h"

#include <algorithm>

#include "model/change/vorn_windoc.h"

namespace {

// Walks base, base + step, ... below upper + 0.001, then base - step, ...
// above lower - 0.001, by repeated addition and subtraction.
template <class Visit>
void walk(double base, double step, double lower, double upper, Visit visit) {
  for (double v = base; v < upper + 0.001; v += step) visit(v);
  // Starts one step below the base, which the upward walk has already visited.
  for (double v = base - step; v > lower - 0.001; v -= step) visit(v);
}

}  // namespace

bool SetDigitalMap(CDigitalMap& map, const CCalArea& area) {
  const CPointD base = map.GetKijyunP();
  const double across = map.GetPitch_Y();
  const double up = map.GetPitch_T();
  const double p = area.GetMeshPitch();
  // Checked before a flag is touched; a step of 0 would keep walk from ending.
  if (base.x > 99999999.9 || base.y > 99999999.9 || !(across > 0.0) || !(up > 0.0) || !(p > 0.0)) return false;
  const double far_x = p * (area.GetMeshCountX() - 1);
  const double far_y = p * (area.GetMeshCountY() - 1);
  for (int i = 0; i < map.GetmsCount(); ++i) map.SetDrawFlag(i, 0);
  // The mesh is counted from 0, and min and max keep the bounds in order when a count of 0 makes
  // the far edge negative.
  walk(base.y, up, std::min(0.0, far_y), std::max(0.0, far_y), [&](double y) {
    walk(base.x, across, std::min(0.0, far_x), std::max(0.0, far_x), [&](double x) {
      const int v = map.SearchMesh(x, y, p);
      if (v >= 0) map.SetDrawFlag(v, 1);
    });
  });
  return true;
}
