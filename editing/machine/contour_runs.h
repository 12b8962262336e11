#pragma once

// The runs of contour segments a view marks for deletion (tool mode 107).
// The view holds them, not the document: each is a stretch of visible
// segments of one contour line, held by the line's identity, so that a
// line traced anew, read again or discarded (in any window) takes its runs
// with it, and so does a deletion that hid a segment of a run.

#include <optional>
#include <vector>

class CContGroup;

struct ContourRun {
  int line = -1;
  long id = 0;
  // The segments first .. end - 1 (segment j runs from vertex j to j + 1).
  int first = 0, end = 0;
  bool operator==(const ContourRun&) const = default;
  bool holds(int l, int segment) const { return l == line && segment >= first && segment < end; }
};

// The run through segment `segment` of line `line`: the visible segments
// joined to it on both sides. None when that segment is not visible or
// the line has no such segment.
std::optional<ContourRun> contour_run_through(const CContGroup& group, int line, int segment);

// True while the line in the run's place is the run's line and every
// segment of the run is visible.
bool contour_run_stands(const CContGroup& group, const ContourRun& run);

// The run of `runs` holding segment `segment` of line `line`; null when none.
const ContourRun* contour_run_holding(const std::vector<ContourRun>& runs, int line, int segment);

// Marks the run through the segment, or takes it back when a run of
// `runs` holds the segment already: true when `runs` changed.
bool toggle_contour_run(std::vector<ContourRun>& runs, const CContGroup& group, int line, int segment);

// Hides the segments of each run that stands.
void hide_contour_runs(CContGroup& group, const std::vector<ContourRun>& runs);
