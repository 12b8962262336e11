/*
 * Builds a polygon vertex by vertex in the view's tool state, in the slot that which_ selects.
 * Because the band is erased by drawing it again, click and close draw it with the old vertices
 * and cursor before they change anything. A caller ends the entry with close, then drop or take.
 */
#include "editing/tools/polygon_entry.h"

#include <cmath>

#include "editing/machine/tool_machine.h"
#include "editing/machine/tool_state.h"
#include "model/geometry/polygon_tests.h"
#include "model/geometry/polyline.h"

namespace {

constexpr double kSameVertex = 1e-10;

bool same_vertex(CPointD a, CPointD b) {
  return std::fabs(a.x - b.x) < kSameVertex && std::fabs(a.y - b.y) < kSameVertex;
}

// May `polygon` take the side from its last vertex to `to`?
bool side_allowed(const CPolyLine& polygon, CPointD to) {
  const CPointD last = polygon.TailPoint();
  return ave_chk_ktn(last.x, last.y, to.x, to.y, &polygon) != 1;
}

}  // namespace

ToolState& PolygonEntry::state() const { return machine_.host().tools(); }

// Returns the owning pointer itself by reference, so assigning, resetting or moving from it
// changes the tool state.
std::unique_ptr<CPolyLine>& PolygonEntry::held() const {
  return which_ == EnteredPolygon::Averaging ? state().m_pAvePoly : state().m_pDelPoly;
}

bool PolygonEntry::entering() const { return held() && held()->GetCount() > 0; }

const CPolyLine* PolygonEntry::polygon() const { return held().get(); }

CPointD PolygonEntry::cursor() const {
  const ToolState& t = state();
  return which_ == EnteredPolygon::Averaging ? CPointD(t.m_dAveRubberX, t.m_dAveRubberY)
                                             : CPointD(t.m_dDelRubberX, t.m_dDelRubberY);
}

void PolygonEntry::set_cursor(CPointD at) {
  ToolState& t = state();
  (which_ == EnteredPolygon::Averaging ? t.m_dAveRubberX : t.m_dDelRubberX) = at.x;
  (which_ == EnteredPolygon::Averaging ? t.m_dAveRubberY : t.m_dDelRubberY) = at.y;
}

void PolygonEntry::draw_band() {
  if (!entering()) return;
  machine_.host().draw_now(
      [this](platform::DrawContext& dc) { machine_.draw_polygon_band(dc, *held(), cursor()); });
}

bool PolygonEntry::click(CPointD world) {
  // NaN must be stopped here: comparisons with it are false, so same_vertex would not catch it.
  if (!std::isfinite(world.x) || !std::isfinite(world.y)) return false;
  if (!entering()) {
    held() = std::make_unique<CPolyLine>(world);
    set_cursor(world);
    draw_band();
    return true;
  }
  const CPolyLine& polygon = *held();
  if (same_vertex(world, polygon.TailPoint()) || !side_allowed(polygon, world)) return false;
  draw_band();
  held()->AddPolyLine(world);
  set_cursor(world);
  draw_band();
  return true;
}

void PolygonEntry::follow(CPointD world) {
  if (!entering()) return;
  // The band is tracked on a copy of the cursor point, which is written back afterwards so the
  // next erase matches what was drawn.
  CPointD at = cursor();
  machine_.track_polygon_band(*held(), at, world);
  set_cursor(at);
}

CPolyLine* PolygonEntry::close() {
  if (!entering()) return nullptr;
  draw_band();
  CPolyLine& polygon = *held();
  if (polygon.GetCount() < 3 || !side_allowed(polygon, polygon.HeadPoint())) {
    drop();
    return nullptr;
  }
  // The first vertex is stored twice from here on: a triangle has a count of 4.
  polygon.AddPolyLine(polygon.HeadPoint());
  return &polygon;
}

void PolygonEntry::hide_band() { set_cursor(CPointD(kBandHidden, kBandHidden)); }

void PolygonEntry::drop() { held().reset(); }

std::unique_ptr<CPolyLine> PolygonEntry::take() { return std::move(held()); }
