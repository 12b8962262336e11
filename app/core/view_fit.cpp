// Fitting the whole plan or the drawing frame into the window.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "app/core/view.h"
#include "model/change/vorn_windoc.h"
#include "model/plan/line_role.h"

void CVORN_WINView::OnInitialUpdate() {
  follow_document_frame();
  OnHjZentai();
}

// Fits the points in use and the ends of the terrain blocks into the client area. The box is
// measured along axes turned by the view angle: at 90 degrees the world point (10, 0) is measured
// as (0, -10), and `world` turns it back to (10, 0).
void CVORN_WINView::OnHjZentai() {
  const double a = m_Gamen.m_dAngle * std::numbers::pi / 180.0;
  const double c = std::cos(a), s = std::sin(a);
  const CSokuten& points = document_.m_Sokuten;
  // The limits start reversed, so the first point replaces all four; with no point they are
  // overwritten below before use.
  double max_x = -1e14, max_y = -1e14, min_x = 1e14, min_y = 1e14;
  int count = 0;
  auto extend = [&](const CPointD& p) {
    const double x = p.x * c + p.y * s, y = p.y * c - p.x * s;
    max_x = std::max(max_x, x);
    max_y = std::max(max_y, y);
    min_x = std::min(min_x, x);
    min_y = std::min(min_y, y);
  };
  for (int i = 0; i < points.GetMaxCount(); ++i)
    if (points.InUse(i)) {
      extend(points.GetZokusei(i).GetPoint());
      ++count;
    }
  // Blocks widen the box but are not counted, so they are ignored when no point is in use.
  if (count > 0)
    for (int b = 0; b < document_.m_Block.GetCount(); ++b) {
      const CBlockZokusei block = document_.m_Block.GetZokusei(b);
      if (block.GetFlag() != kTerrainBlock) continue;
      extend(block.GetSTan());
      extend(block.GetETan());
    }
  if (count == 0) {
    max_x = min_x = 15000.0;
    max_y = min_y = 15000.0;
  }
  // The box centre and corners turned back into world axes.
  auto world = [&](double x, double y) { return CPointD(x * c - y * s, x * s + y * c); };
  const CPointD centre = world((max_x + min_x) / 2, (max_y + min_y) / 2);
  // A single point has no extent to take a scale from, so it is shown at 1.0.
  if (count > 1) {
    m_Gamen.CalScale(CPointD(min_x, min_y), CPointD(max_x, max_y), CPointD(0, 0),
                     CPointD(m_nClientCX, m_nClientCY), 0);
  } else {
    m_Gamen.SetScale(1.0);
  }
  if (count > 0) {
    m_Gamen.SetZxy(centre.x, centre.y);
    fitted_ = {world(min_x, min_y), world(max_x, max_y)};
  } else {
    fitted_ = {CPointD(15000, 15000), CPointD(15000, 15000)};
    m_Gamen.SetZxy(15000, 15000);
  }
  // The world centre set by SetZxy is pinned to the reference position; scrolling to half a client
  // size before it puts it mid-window, 400 pixels in for a client 800 wide.
  m_Gamen.SetGxy(kReferenceX, kReferenceY);
  if (window_)
    window_->scroll_to(static_cast<int>(kReferenceX - m_nClientCX * 0.5),
                       static_cast<int>(kReferenceY - m_nClientCY * 0.5));
  OnHjSaihyouji();
}

// Fits the drawing frame, whose size is multiplied by the plan scale and divided by 1000: a width
// of 400 at scale 500 gives 200, so 100 on each side of the centre.
void CVORN_WINView::OnHjKijyun() {
  const CVorn_Inf& inf = document_.m_Inf;
  const double half_w = inf.m_nFrameWidth * static_cast<double>(inf.m_nScale) / 1000.0 / 2.0;
  const double half_h = inf.m_nFrameHeight * static_cast<double>(inf.m_nScale) / 1000.0 / 2.0;
  const CPointD low(inf.m_dFrameCenterX - half_w, inf.m_dFrameCenterY - half_h);
  const CPointD high(inf.m_dFrameCenterX + half_w, inf.m_dFrameCenterY + half_h);
  m_Gamen.CalScale(low, high, CPointD(0, 0), CPointD(m_nClientCX, m_nClientCY), 0);
  m_Gamen.SetZxy(inf.m_dFrameCenterX, inf.m_dFrameCenterY);
  fitted_ = {low, high};
  show_reference_at(static_cast<int>(kReferenceX - m_nClientCX * 0.5), static_cast<int>(kReferenceY - m_nClientCY * 0.5));
}

void CVORN_WINView::show_reference_at(int scroll_x, int scroll_y) {
  m_Gamen.SetGxy(kReferenceX, kReferenceY);
  if (window_) window_->scroll_to(scroll_x, scroll_y);
  tool_state.m_rcDrag[1] = {};
  OnHjSaihyouji();
}

