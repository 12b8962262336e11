#pragma once

#include <cstdint>
#include <optional>
#include <unordered_set>
#include <vector>

#include "editing/imports/point_grid.h"
#include "model/change/document_door.h"
#include "model/plan/cal_area.h"
#include "model/plan/line.h"
#include "model/plan/sokuten.h"
#include "model/plan/vorn_inf.h"

class CVORN_WINDoc;

namespace platform {
class Prompt;
}

// Imported points closer than this (m) to a point of the plan are that
// point.
inline constexpr double kImportMergeDistance = 0.1;

// The plan point of imported coordinates (m): both rounded to 3 decimals;
// nothing when either is not finite then.
std::optional<CPointD> rounded_plan_point(double x, double y);

// A working copy of the parts of a plan that the imports change: settings,
// points, lines and computation area. An import builds on the copy and
// commits it only when it has succeeded, so the document is changed whole
// or not at all. Points and lines are added through VertexPoint and
// Segment only: the draft keeps where its points lie and which points its
// lines join, so that a vertex or a segment is looked up without passing
// over the whole table.
class PlanDraft {
 public:
  // Copies the document's plan; the full-table messages go to `prompt`.
  PlanDraft(const CVORN_WINDoc& doc, platform::Prompt& prompt);

  // The point for a vertex at (x, y): the nearest point closer than
  // kImportMergeDistance (the lower number of two as near), or a new point
  // (pen 0, plot mark 0) there. -1 when the point table is full (the draft
  // is then spoiled).
  int VertexPoint(double x, double y);

  // A line from point a to point b with the given attributes, unless b is
  // a or a line in use already joins them. The line number, or -1 when no
  // line was made (skipped, or the table is full and the draft spoiled).
  int Segment(int a, int b, int type, double reflection, double transmission);

  // True once a table refused an entry: the draft must not be committed.
  bool Spoiled() const { return m_bSpoiled; }

  int PointsAdded() const { return m_nPointsAdded; }
  // The vertices given a point, new or found.
  int VerticesTaken() const { return m_nVerticesTaken; }
  // The lines made on the draft, in the order they were made.
  const std::vector<int>& LinesAdded() const { return m_nLinesAdded; }

  // Writes what the draft changed into the document as one commit (the
  // slots that differ, the settings and the computation area), the results
  // discarded with it when `discard_results`. The door's view (when one)
  // repaints itself afterwards.
  void CommitTo(const DocumentDoor& door, bool discard_results = false);

  CVorn_Inf m_Inf;
  CSokuten m_Sokuten;
  CLine m_Line;
  CCalArea m_CalArea;

 private:
  static std::uint64_t Joint(int a, int b);

  PointGrid m_grid;
  // The point pairs that lines in use join, smaller number first (Joint).
  std::unordered_set<std::uint64_t> m_joined;
  bool m_bSpoiled = false;
  int m_nPointsAdded = 0;
  int m_nVerticesTaken = 0;
  std::vector<int> m_nLinesAdded;
};
