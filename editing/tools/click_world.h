#pragma once

// The world point (m) of a view event, and the same point in the
// computation frame (the area's origin subtracted, turned by minus the
// screen angle), where the result picks search.

#include "editing/machine/tool_host.h"
#include "model/change/vorn_windoc.h"
#include "model/geometry/gamen.h"
#include "model/geometry/point.h"
#include "model/plan/cal_area.h"
#include "platform/view_event.h"

inline CPointD click_world(const platform::ViewEvent& e) { return {e.world.x, e.world.y}; }

inline CPointD click_cal_frame(ToolHost& host, const platform::ViewEvent& e) {
  const CVORN_WINDoc& doc = host.document();
  return world_to_cal_frame(doc.m_CalArea, doc.m_Inf.m_dScreenAngle, click_world(e));
}
