/*
 * Changes the drawing's scale and reference point, then scrolls so that this point lies at the
 * client centre. The end of a drag chooses the path: no rectangle zooms about the click, otherwise
 * the rectangle sets the scale. All three paths finish in show_reference_at, which scrolls before
 * it repaints.
 */
#include "editing/tools/zoom_tool.h"

#include "editing/machine/tool_state.h"
#include "model/geometry/gamen.h"

namespace {

constexpr double kZoomInFactor = 1.2;
constexpr double kZoomOutFactor = 0.8;

bool zooming_in(int mode) { return mode >= kModeZoomIn && mode <= kModeZoomInDragged; }

}  // namespace

void ZoomTool::drag_ended(const platform::ViewEvent& up, std::optional<platform::Rect> rectangle, int pressed_mode) {
  // The mode at the press decides the direction, not the current one.
  const bool in = zooming_in(pressed_mode);
  // Client to scrolled pixels: a release at client x 100 and scrolled x 1300 gives 1200, to be
  // added to the rectangle's client coordinates.
  const platform::Point scroll{up.scrolled.x - up.client.x, up.scrolled.y - up.client.y};
  if (!rectangle) {
    zoom_about(up.world, in);
  } else if (in) {
    zoom_in_to(*rectangle, scroll);
  } else {
    zoom_out_from(*rectangle, scroll);
  }
}

void ZoomTool::zoom_about(platform::WorldPoint at, bool in) {
  CGamen& g = host_.screen();
  g.SetZxy(at.x, at.y);
  // The factors do not cancel: in and then out leaves 1.2 * 0.8 = 0.96 of the scale.
  g.SetScale(g.GetScale() * (in ? kZoomInFactor : kZoomOutFactor));
  const platform::Size c = viewport_.client_size();
  show_reference_at(static_cast<int>(CGamen::kReferenceX - c.cx * 0.5),
                    static_cast<int>(CGamen::kReferenceY - c.cy * 0.5));
}

void ZoomTool::zoom_in_to(const platform::Rect& r, platform::Point scroll) {
  CGamen& g = host_.screen();
  const platform::Size c = viewport_.client_size();
  double cx = (r.left + r.right) / 2.0 + scroll.x, cy = (r.top + r.bottom) / 2.0 + scroll.y;
  // Converts in place, and must run before CalScale while the old scale still applies.
  g.Cnv_G_to_K(cx, cy);
  const double old_scale = g.GetScale();
  // Dividing by the old scale undoes it: 200 pixels at scale 2 are passed as 100.
  g.CalScale(CPointD(0, 0), CPointD(r.width() / old_scale, r.height() / old_scale), CPointD(0, 0),
             CPointD(c.cx, c.cy), 0);
  g.SetZxy(cx, cy);
  show_reference_at(CGamen::kReferenceX - c.cx / 2, CGamen::kReferenceY - c.cy / 2);
}

void ZoomTool::zoom_out_from(const platform::Rect& r, platform::Point scroll) {
  CGamen& g = host_.screen();
  const platform::Size c = viewport_.client_size();
  const double old_scale = g.GetScale();
  double cx = scroll.x + c.cx / 2.0, cy = scroll.y + c.cy / 2.0;
  g.Cnv_G_to_K(cx, cy);
  g.CalScale(CPointD(0, 0), CPointD(c.cx / old_scale, c.cy / old_scale), CPointD(0, 0),
             CPointD(r.width(), r.height()), 1);
  double dx = (r.left + r.right) / 2.0 + scroll.x, dy = (r.top + r.bottom) / 2.0 + scroll.y;
  g.Cnv_G_to_K(dx, dy);
  // Mirrors the rectangle's centre in the client's: with cx 100 and dx 130 the reference goes to
  // 70.
  g.SetZxy(2 * cx - dx, 2 * cy - dy);
  show_reference_at(CGamen::kReferenceX - c.cx / 2, CGamen::kReferenceY - c.cy / 2);
}

void ZoomTool::show_reference_at(int scroll_x, int scroll_y) {
  host_.screen().SetGxy(CGamen::kReferenceX, CGamen::kReferenceY);
  viewport_.scroll_to(scroll_x, scroll_y);
  host_.tools().m_rcDrag[1] = {};
  host_.redraw();
}
