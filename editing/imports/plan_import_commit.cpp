/*
 * Collects an import on copies of the document's points, lines, settings and area, then writes
 * them back through one commit. VertexPoint turns a position into a point number, Segment joins
 * two such numbers, and CommitTo carries over the slots that differ. A failed insert spoils the
 * draft, after which VertexPoint and Segment give -1; CommitTo does not test this, so the caller
 * must check Spoiled() first.
 */
#include "editing/imports/plan_import_commit.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "model/change/document_commit.h"
#include "model/change/vorn_windoc.h"
#include "model/numbers/rounding.h"

std::optional<CPointD> rounded_plan_point(double x, double y) {
  const double rx = ymarume(x, 3);
  const double ry = ymarume(y, 3);
  if (!std::isfinite(rx) || !std::isfinite(ry)) return std::nullopt;
  return CPointD(rx, ry);
}

PlanDraft::PlanDraft(const CVORN_WINDoc& doc, platform::Prompt& prompt)
    : m_Inf(doc.m_Inf),
      m_Sokuten(doc.m_Sokuten),
      m_Line(doc.m_Line),
      m_CalArea(doc.m_CalArea),
      m_grid(m_Sokuten, kImportMergeDistance) {
  m_Sokuten.SetPrompt(&prompt);
  m_Line.SetPrompt(&prompt);
  // The plan's own lines are entered too, so an imported segment between two points already joined
  // adds no duplicate.
  for (int i = 0; i < m_Line.GetMaxCount(); ++i) {
    if (!m_Line.InUse(i)) continue;
    const CLineZokusei line = m_Line.GetZokusei(i);
    m_joined.insert(Joint(line.GetPnoSt(), line.GetPnoEd()));
  }
}

std::uint64_t PlanDraft::Joint(int a, int b) {
  // The smaller number goes into the upper 32 bits, so both directions share one key: 7 to 3 and 3
  // to 7 both give 3 x 2^32 + 7.
  const auto lo = static_cast<std::uint32_t>(std::min(a, b)), hi = static_cast<std::uint32_t>(std::max(a, b));
  return (static_cast<std::uint64_t>(lo) << 32) | hi;
}

int PlanDraft::VertexPoint(double x, double y) {
  if (m_bSpoiled) return -1;
  const int near = m_grid.Near(x, y);
  if (near >= 0) {
    ++m_nVerticesTaken;
    return near;
  }
  const int added = m_Sokuten.AddSokuten(x, y, 0, 0, "");
  if (added < 0) {
    m_bSpoiled = true;
    return -1;
  }
  // The new point joins the grid at once, so that later vertices of the same file can merge with
  // it.
  m_grid.Add(added, m_Sokuten.GetZokusei(added).GetPoint());
  ++m_nPointsAdded;
  ++m_nVerticesTaken;
  return added;
}

int PlanDraft::Segment(int a, int b, int type, double reflection, double transmission) {
  if (m_bSpoiled || a < 0 || b < 0 || a == b || m_joined.count(Joint(a, b)) != 0) return -1;
  // The ends come from the point table because a merged vertex lies on the existing point, not on
  // its own coordinates.
  const CPointD pa = m_Sokuten.GetZokusei(a).GetPoint();
  const CPointD pb = m_Sokuten.GetZokusei(b).GetPoint();
  const int line = m_Line.Add_Line(pa.x, pa.y, pb.x, pb.y, 0, 0, type, reflection, transmission, 0, a, b);
  if (line < 0) {
    m_bSpoiled = true;
    return -1;
  }
  m_joined.insert(Joint(a, b));
  m_nLinesAdded.push_back(line);
  return line;
}

namespace {

// Writes into `to` every slot of `from` that differs from it.
template <class Table>
void put_changed_slots(const Table& from, Table& to) {
  for (int i = 0; i < from.GetMaxCount(); ++i)
    if (!(from.GetZokusei(i) == to.GetZokusei(i))) to.Put(i, from.GetZokusei(i));
}

}  // namespace

void PlanDraft::CommitTo(const DocumentDoor& door, bool discard_results) {
  DocumentCommit commit(door);
  commit.drawn_on_origin();
  if (discard_results) commit.discard_results();
  commit.settings() = m_Inf;
  const PlanPart plan = commit.plan();
  put_changed_slots(m_Sokuten, plan.points);
  put_changed_slots(m_Line, plan.lines);
  commit.area() = m_CalArea;
  commit.apply();
}
