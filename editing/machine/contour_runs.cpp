/*
 * Finds, marks and hides stretches of visible contour segments, the visibility of a segment being
 * kept in its start vertex. A picked segment is widened to its whole run, or takes back the run
 * that holds it; hiding tests each run again first.
 */
#include "editing/machine/contour_runs.h"

#include <algorithm>

#include "model/results/cont_group.h"

namespace {

// A line of n vertices has n - 1 segments; the bounds are checked before the vertex is read, which
// also stops the widening loops at the line's ends.
bool segment_visible(const CContGroup& group, int line, int segment) {
  return segment >= 0 && segment + 1 < group.PGetCount(line) && group.PGetContPoint(line, segment).m_nVisible != 0;
}

}  // namespace

std::optional<ContourRun> contour_run_through(const CContGroup& group, int line, int segment) {
  if (!segment_visible(group, line, segment)) return std::nullopt;
  // With segments 2 to 5 visible and 3 picked, the run grows from 3..4 to first 2, end 6.
  ContourRun run{line, group.PGetId(line), segment, segment + 1};
  while (segment_visible(group, line, run.end)) ++run.end;
  while (segment_visible(group, line, run.first - 1)) --run.first;
  return run;
}

bool contour_run_stands(const CContGroup& group, const ContourRun& run) {
  // An empty run is refused here, as the loop below would pass it untested.
  if (run.id == 0 || group.PGetId(run.line) != run.id || run.first >= run.end) return false;
  for (int j = run.first; j < run.end; ++j)
    if (!segment_visible(group, run.line, j)) return false;
  return true;
}

const ContourRun* contour_run_holding(const std::vector<ContourRun>& runs, int line, int segment) {
  const auto it = std::find_if(runs.begin(), runs.end(), [&](const ContourRun& r) { return r.holds(line, segment); });
  return it == runs.end() ? nullptr : &*it;
}

bool toggle_contour_run(std::vector<ContourRun>& runs, const CContGroup& group, int line, int segment) {
  if (const ContourRun* held = contour_run_holding(runs, line, segment)) {
    runs.erase(runs.begin() + (held - runs.data()));
    return true;
  }
  const std::optional<ContourRun> run = contour_run_through(group, line, segment);
  if (!run) return false;
  runs.push_back(*run);
  return true;
}

void hide_contour_runs(CContGroup& group, const std::vector<ContourRun>& runs) {
  for (const ContourRun& run : runs) {
    if (!contour_run_stands(group, run)) continue;
    for (int j = run.first; j < run.end; ++j) {
      CContPoint start = group.PGetContPoint(run.line, j);
      start.m_nVisible = 0;
      group.PSetContPoint(run.line, j, start);
    }
  }
}
