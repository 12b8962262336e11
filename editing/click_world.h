#pragma once

// The world point (m) of a view event's scroll-space point through the
// host's screen transform.

#include "editing/tool_host.h"
#include "model/gamen.h"
#include "model/point.h"
#include "platform/view_event.h"

inline CPointD click_world(ToolHost& host, const platform::ViewEvent& e) {
  double x = e.scrolled.x, y = e.scrolled.y;
  host.screen().Cnv_G_to_K(x, y);
  return {x, y};
}
