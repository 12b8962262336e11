// Zoom in and out: the commands that arm the zoom modes, the clicks and
// drags of those modes, the fit of the drawing frame, the reflection
// coefficient display and the right button's default.
#include <algorithm>

#include "app/core/view.h"
#include "model/tool_modes.h"
#include "model/vorn_windoc.h"
#include "platform/draw_scope.h"

namespace {

constexpr int kZoomIn = kModeZoomIn;
constexpr int kZoomOut = kModeZoomOut;
// The two factors are not inverses: one click in and one click out leave 1.2 * 0.8 = 0.96 of the
// starting scale.
constexpr double kZoomInFactor = 1.2;
constexpr double kZoomOutFactor = 0.8;
// A drag counts as a rectangle only when both sides reach this many pixels.
constexpr int kMinDrag = 10;
// White under an XOR pen inverts each colour channel, so 10,200,30 becomes 245,55,225, and a
// second identical stroke brings 10,200,30 back.
constexpr platform::Rgb kDragColour{255, 255, 255};

// Each direction has three states: armed (this test), pressed and dragged. The mouse handlers
// advance with ++, so the three mode numbers must stay consecutive in that order.
bool zoom_mode(int mode) { return mode == kZoomIn || mode == kZoomOut; }
bool pressed(int mode) { return mode == kModeZoomInPressed || mode == kModeZoomOutPressed; }
bool dragged(int mode) { return mode == kModeZoomInDragged || mode == kModeZoomOutDragged; }
// Relies on the zoom-in modes being numbered before the zoom-out ones; the family test keeps out
// lower numbers that belong to other tools.
bool zooming_in(int mode) { return tool_family(mode) == ToolFamily::Zoom && mode <= kModeZoomInDragged; }

// A drag up or to the left leaves right < left or bottom < top: {50,40,10,20} becomes
// {10,20,50,40}, which the size test and drawing need.
platform::Rect normalised(const platform::Rect& r) {
  return {std::min(r.left, r.right), std::min(r.top, r.bottom), std::max(r.left, r.right),
          std::max(r.top, r.bottom)};
}

}  // namespace

void CVORN_WINView::OnHjKakudai() {
  ToolState& t = tool_state;
  // Switching straight from one armed zoom to the other keeps the remembered mode, so the right
  // button still returns to the tool used before zooming.
  if (!zoom_mode(t.m_nToolMode)) t.m_nPrevMode = t.m_nToolMode;
  t.m_nToolMode = kZoomIn;
}

void CVORN_WINView::OnHjSyukusyou() {
  ToolState& t = tool_state;
  if (!zoom_mode(t.m_nToolMode)) t.m_nPrevMode = t.m_nToolMode;
  t.m_nToolMode = kZoomOut;
}

void CVORN_WINView::OnHjKijyun() {
  const CVorn_Inf& inf = document_.m_Inf;
  // Half the frame's extent in drawing coordinates: a width of 400 at scale 500 gives 400 * 500 /
  // 1000 = 200, so 100 to each side of the centre.
  const double half_w = inf.m_nFrameWidth * static_cast<double>(inf.m_nScale) / 1000.0 / 2.0;
  const double half_h = inf.m_nFrameHeight * static_cast<double>(inf.m_nScale) / 1000.0 / 2.0;
  const CPointD low(inf.m_dFrameCenterX - half_w, inf.m_dFrameCenterY - half_h);
  const CPointD high(inf.m_dFrameCenterX + half_w, inf.m_dFrameCenterY + half_h);
  m_Gamen.CalScale(low, high, CPointD(0, 0), CPointD(m_nClientCX, m_nClientCY), 0);
  m_Gamen.SetZxy(inf.m_dFrameCenterX, inf.m_dFrameCenterY);
  // The frame's corners also become the stored bounds of the document's points, so this command
  // changes document data as well as the display.
  document_.m_Sokuten.Set_pMax(high);
  document_.m_Sokuten.Set_pMin(low);
  // Scrolling to the reference minus half the client size puts the reference in the middle: with a
  // client width of 800 it appears 400 pixels from the left edge.
  show_reference_at(static_cast<int>(kReferenceX - m_nClientCX * 0.5), static_cast<int>(kReferenceY - m_nClientCY * 0.5));
}

void CVORN_WINView::OnDspHansya() {
  tool_state.m_bDspHansya = tool_state.m_bDspHansya == 1 ? 0 : 1;
  OnHjSaihyouji();
}

platform::CommandState CVORN_WINView::OnUpdateDspHansya() const { return {true, tool_state.m_bDspHansya == 1}; }

void CVORN_WINView::bind_zoom_mouse() {
  // The handlers can stay bound in every mode, because the left-button and move handlers check the
  // tool mode themselves before they start or advance a zoom.
  mouse.left_down = [this](const platform::ViewEvent& e) { zoom_left_down(e); };
  mouse.move = [this](const platform::ViewEvent& e) { zoom_mouse_move(e); };
  mouse.left_up = [this](const platform::ViewEvent& e) { zoom_left_up(e); };
  mouse.right_down = [this](const platform::ViewEvent&) { right_button_default(); };
}

platform::Point CVORN_WINView::scroll() const { return window_ ? window_->scroll_position() : platform::Point{}; }

void CVORN_WINView::ms_point(int x, int y) {
  // The rectangle starts with no size at the press point; moves change only right and bottom, so
  // left and top remain the anchor.
  tool_state.m_rcDrag[0] = {x, y, x, y};
  if (zoom_mode(tool_state.m_nToolMode)) ++tool_state.m_nToolMode;
}

void CVORN_WINView::zoom_left_down(const platform::ViewEvent& e) {
  if (zoom_mode(tool_state.m_nToolMode)) ms_point(e.client.x, e.client.y);
}

void CVORN_WINView::zoom_mouse_move(const platform::ViewEvent& e) {
  ToolState& t = tool_state;
  if (!pressed(t.m_nToolMode) && !dragged(t.m_nToolMode)) return;
  t.m_rcDrag[0].right = e.client.x;
  t.m_rcDrag[0].bottom = e.client.y;
  const platform::Rect shown = normalised(t.m_rcDrag[0]);
  // On the first move the mode is still pressed and nothing has been drawn, so no previous
  // rectangle is passed. Later moves pass the last one to be erased.
  draw_drag_rect(shown, dragged(t.m_nToolMode) ? &t.m_rcDrag[1] : nullptr);
  t.m_rcDrag[1] = shown;
  // Must follow the drawing: advancing earlier would make the first move erase a rectangle that
  // was never on the screen.
  if (pressed(t.m_nToolMode)) ++t.m_nToolMode;
}

void CVORN_WINView::zoom_left_up(const platform::ViewEvent& e) {
  ToolState& t = tool_state;
  t.m_rcDrag[0] = normalised(t.m_rcDrag[0]);
  const int mode = t.m_nToolMode;
  if (!pressed(mode) && !dragged(mode)) return;
  const platform::Rect r = t.m_rcDrag[0];
  // Both sides must reach the minimum, so a 40 by 6 drag is treated as a click at the release
  // point.
  const bool rectangle = dragged(mode) && r.width() >= kMinDrag && r.height() >= kMinDrag;
  if (!rectangle) {
    zoom_about_point(e);
  } else if (zooming_in(mode)) {
    zoom_in_to(r);
  } else {
    zoom_out_from(r);
  }
}

void CVORN_WINView::zoom_about_point(const platform::ViewEvent& e) {
  double wx = e.scrolled.x, wy = e.scrolled.y;
  // Converts in place with the current scale and centre, so it has to come before either of them
  // is changed.
  m_Gamen.Cnv_G_to_K(wx, wy);
  m_Gamen.SetZxy(wx, wy);
  const bool in = zooming_in(tool_state.m_nToolMode);
  m_Gamen.SetScale(m_Gamen.GetScale() * (in ? kZoomInFactor : kZoomOutFactor));
  // Returns to the armed state, so the next click zooms again without the command being chosen
  // anew.
  tool_state.m_nToolMode = in ? kZoomIn : kZoomOut;
  show_reference_at(static_cast<int>(kReferenceX - m_nClientCX * 0.5), static_cast<int>(kReferenceY - m_nClientCY * 0.5));
}

void CVORN_WINView::zoom_in_to(const platform::Rect& r) {
  const platform::Point s = scroll();
  // The rectangle is in client pixels while the conversion works on scrolled positions, hence the
  // added scroll offset.
  double cx = (r.left + r.right) / 2.0 + s.x, cy = (r.top + r.bottom) / 2.0 + s.y;
  m_Gamen.Cnv_G_to_K(cx, cy);
  const double old_scale = m_Gamen.GetScale();
  // Dividing by the old scale gives the rectangle's size in drawing units: 200 pixels at scale 2
  // are 100 units, which are then fitted to the client area.
  m_Gamen.CalScale(CPointD(0, 0), CPointD(r.width() / old_scale, r.height() / old_scale), CPointD(0, 0),
                   CPointD(m_nClientCX, m_nClientCY), 0);
  m_Gamen.SetZxy(cx, cy);
  tool_state.m_nToolMode = kZoomIn;
  show_reference_at(kReferenceX - m_nClientCX / 2, kReferenceY - m_nClientCY / 2);
}

void CVORN_WINView::zoom_out_from(const platform::Rect& r) {
  const platform::Point s = scroll();
  const double old_scale = m_Gamen.GetScale();
  // The middle of the window is converted under the old scale; after CalScale the same pixel would
  // stand for another place.
  double cx = s.x + m_nClientCX / 2.0, cy = s.y + m_nClientCY / 2.0;
  m_Gamen.Cnv_G_to_K(cx, cy);
  // The reverse of zooming in: the extent now filling the window is fitted into the dragged
  // rectangle.
  m_Gamen.CalScale(CPointD(0, 0), CPointD(m_nClientCX / old_scale, m_nClientCY / old_scale), CPointD(0, 0),
                   CPointD(r.width(), r.height()), 1);
  double dx = (r.left + r.right) / 2.0 + s.x, dy = (r.top + r.bottom) / 2.0 + s.y;
  m_Gamen.Cnv_G_to_K(dx, dy);
  // Moves the centre so that the old middle lands in the rectangle. With cx = 100 and the
  // rectangle's middle at dx = 130, the new centre is 70, leaving 100 the same 30 units off
  // centre.
  m_Gamen.SetZxy(2 * cx - dx, 2 * cy - dy);
  tool_state.m_nToolMode = kZoomOut;
  show_reference_at(kReferenceX - m_nClientCX / 2, kReferenceY - m_nClientCY / 2);
}

// Callers set the scale and centre first, since this ends with the redraw. It also forgets the
// last drag rectangle.
void CVORN_WINView::show_reference_at(int scroll_x, int scroll_y) {
  m_Gamen.SetGxy(kReferenceX, kReferenceY);
  if (window_) window_->scroll_to(scroll_x, scroll_y);
  tool_state.m_rcDrag[1] = {};
  OnHjSaihyouji();
}

void CVORN_WINView::draw_drag_rect(const platform::Rect& r, const platform::Rect* previous) {
  if (!window_) return;
  const platform::Point s = scroll();
  auto shifted = [&](const platform::Rect& q) {
    return platform::Rect{q.left + s.x, q.top + s.y, q.right + s.x, q.bottom + s.y};
  };
  window_->draw_on_client([&](platform::DrawContext& dc) {
    const platform::DrawScope xor_frame(dc, {.pen = platform::Pen{platform::PenStyle::Solid, 1, kDragColour},
                                             .brush = platform::Brush::hollow(),
                                             .mix = platform::Mix::Xor});
    // XOR drawing the old rectangle again erases it, so it must be exactly the one drawn last.
    if (previous) dc.rectangle(shifted(*previous));
    dc.rectangle(shifted(r));
  });
}

void CVORN_WINView::right_button_default() {
  ToolState& t = tool_state;
  // Leaving an armed zoom restores the earlier tool with its picks intact; otherwise the tool,
  // picks and selection counts are all reset together.
  if (zoom_mode(t.m_nToolMode)) {
    t.m_nToolMode = t.m_nPrevMode;
    t.m_nPrevMode = 0;
  } else {
    t.m_nToolMode = 0;
    t.m_nPrevMode = 0;
    t.m_nPickPt[0] = t.m_nPickPt[1] = -1;
    t.m_nPickTen = t.m_nPickSen = t.m_nPickBlk = t.m_nTabPrevTen = -1;
    t.m_nSelTenCount = 0;
    t.m_nSelSenCount = 0;
  }
  OnHjSaihyouji();
}
