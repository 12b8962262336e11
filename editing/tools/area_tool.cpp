#include "editing/tools/area_tool.h"

#include <cmath>

#include "computation/area_node_bound.h"
#include "model/change/document_commit.h"
#include "model/change/result_presence.h"
#include "model/change/vorn_windoc.h"
#include "model/geometry/gamen.h"
#include "model/numbers/rounding.h"
#include "model/numbers/whole_numbers.h"
#include "platform/prompt.h"

namespace {

constexpr double kNoPitch = 0.0001;

// A signed side snapped to whole mesh pitches of p pixels. At a small scale
// a side may span more pitches than an int counts; the arithmetic stays in
// doubles and only the pixel, which lies within the side, is taken whole.
int snapped(int side, double p) { return truncated_int(std::trunc(side / p) * p + 0.5); }

// The corner of a drag whose side from `start` is snapped, held to what
// pixel positions may be.
int snapped_corner(int start, int corner, double p) {
  const double side = static_cast<double>(corner) - start;
  return clamped_pixel(start + snapped(truncated_int(side), p));
}

// The nodes along a side of `side` pixels, as a double: a side may hold
// more of them than an int counts (the area is then refused).
double node_count(int side, double p) { return std::trunc(side / p + 0.5) + 1; }

}  // namespace

double AreaTool::pitch_pixels() const {
  const double pitch = host_.document().m_CalArea.GetMeshPitch();
  if (pitch < kNoPitch) return 0.0;
  return pitch * host_.screen().GetScale();
}

platform::Point AreaTool::snap_drag_corner(platform::Point start, platform::Point corner) const {
  const double p = pitch_pixels();
  if (!(p > 0.0)) return corner;
  return {snapped_corner(start.x, corner.x, p), snapped_corner(start.y, corner.y, p)};
}

void AreaTool::drag_ended(const platform::ViewEvent& up, std::optional<platform::Rect> rectangle, int) {
  if (rectangle) set_area(*rectangle, {up.scrolled.x - up.client.x, up.scrolled.y - up.client.y});
  host_.redraw();
}

void AreaTool::set_area(const platform::Rect& client, platform::Point scroll) {
  const CVORN_WINDoc& doc = host_.document();
  const double p = pitch_pixels();
  const double nx = p > 0.0 ? node_count(client.width(), p) : 0;
  const double ny = p > 0.0 ? node_count(client.height(), p) : 0;
  platform::Prompt& prompt = host_.prompt();
  if (!area_within_bound(nx, ny)) {
    prompt.tell(kAreaTooLargeText, kAreaTooLargeCaption, platform::Icon::Exclamation);
    return;
  }
  const bool running = host_.computation_running();
  if (!discard_agreed(doc, running, prompt, kAreaDiscardsResultsText)) return;
  double x = client.left + scroll.x, y = client.bottom + scroll.y;
  host_.screen().Cnv_G_to_K(x, y);
  DocumentCommit edit(host_.door());
  CCalArea& area = edit.area();
  area.SetPoint(ymarume(x, 3), ymarume(y, 3));
  area.SetMeshCountX(static_cast<int>(nx));
  area.SetMeshCountY(static_cast<int>(ny));
  edit.discard_results();
  edit.apply();
}
