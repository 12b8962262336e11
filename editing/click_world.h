#pragma once

// The world point (m) of a view event's scroll-space point through the
// host's screen transform, and the same point in the computation frame
// (the area's origin subtracted, turned by minus the screen angle), where
// the result picks search.

#include "editing/tool_host.h"
#include "model/cal_area.h"
#include "model/gamen.h"
#include "model/point.h"
#include "model/vorn_windoc.h"
#include "platform/view_event.h"

inline CPointD click_world(ToolHost& host, const platform::ViewEvent& e) {
  double x = e.scrolled.x, y = e.scrolled.y;
  host.screen().Cnv_G_to_K(x, y);
  return {x, y};
}

inline CPointD click_cal_frame(ToolHost& host, const platform::ViewEvent& e) {
  const CVORN_WINDoc& doc = host.document();
  return world_to_cal_frame(doc.m_CalArea, doc.m_Inf.m_dScreenAngle, click_world(host, e));
}
