/*
 * Turns a dragged rectangle into the document's calculation area. During the drag snap_drag_corner
 * holds the corner to whole mesh pitches; at the end drag_ended hands the rectangle and the scroll
 * offset to set_area. Its two refusals, too many nodes and results the user wants to keep, come
 * before the PlanEdit is made, so they leave the area as it was.
 */
#include "editing/area_tool.h"

#include "editing/plan_edit.h"
#include "editing/screen_rotation.h"
#include "model/gamen.h"
#include "model/rounding.h"
#include "model/vorn_windoc.h"
#include "platform/prompt.h"

namespace {

constexpr double kNoPitch = 0.0001;

// A signed side snapped to whole mesh pitches of p pixels.
int snapped(int side, double p) { return static_cast<int>(static_cast<int>(side / p) * p + 0.5); }

// Rounding undoes the pixel loss of snapping, and n pitches have n + 1 nodes: 31 pixels at 10.4 is
// 2.98, so 3 pitches and 4 nodes.
int node_count(int side, double p) { return static_cast<int>(side / p + 0.5) + 1; }

}  // namespace

double AreaTool::pitch_pixels() const {
  const double pitch = host_.document().m_CalArea.GetMeshPitch();
  // Callers read 0 as no mesh, which also keeps them from dividing by a vanishing pitch.
  if (pitch < kNoPitch) return 0.0;
  return pitch * host_.screen().GetScale();
}

platform::Point AreaTool::snap_drag_corner(platform::Point start, platform::Point corner) const {
  const double p = pitch_pixels();
  if (p <= 0.0) return corner;
  return {start.x + snapped(corner.x - start.x, p), start.y + snapped(corner.y - start.y, p)};
}

void AreaTool::drag_ended(const platform::ViewEvent& up, std::optional<platform::Rect> rectangle, int) {
  if (rectangle) set_area(*rectangle, {up.scrolled.x - up.client.x, up.scrolled.y - up.client.y});
  host_.redraw();
}

void AreaTool::set_area(const platform::Rect& client, platform::Point scroll) {
  CVORN_WINDoc& doc = host_.document();
  const double p = pitch_pixels();
  const int nx = p > 0.0 ? node_count(client.width(), p) : 0;
  const int ny = p > 0.0 ? node_count(client.height(), p) : 0;
  platform::Prompt& prompt = host_.prompt();
  if (static_cast<long>(nx) * ny > kMeshNodeLimit) {
    prompt.tell(kTooManyNodesText, kTooManyNodesCaption, platform::Icon::Error);
    return;
  }
  if (has_result_values(doc) && prompt.ask(kAreaDiscardsResultsText, kAreaDiscardsResultsCaption, platform::Buttons::YesNo,
                                    platform::Icon::Question) != platform::Answer::Yes)
    return;
  // The lower-left corner becomes the area's origin, moved from client to scroll space before the
  // conversion to world units.
  double x = client.left + scroll.x, y = client.bottom + scroll.y;
  host_.screen().Cnv_G_to_K(x, y);
  PlanEdit edit(doc, [this] { host_.plan_changed(); });
  doc.m_CalArea.SetPoint(ymarume(x, 3), ymarume(y, 3));
  doc.m_CalArea.SetMeshCountX(nx);
  doc.m_CalArea.SetMeshCountY(ny);
  edit.discard_results();
  edit.apply();
}
