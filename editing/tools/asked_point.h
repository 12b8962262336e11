#pragma once

// A point a tool constructs and asks about (an extension, a foot, a
// crossing): while the question is up it is only the asking view's own
// mark, so that no other view shows it and no reading can join it; it goes
// into the plan through its own commit when the user keeps it. What the
// tool holds is checked again after the question, since a reading or
// another window may have changed the plan meanwhile.

#include <optional>

#include "model/geometry/point.h"
#include "platform/draw_context.h"

class ToolHost;

enum class AskedPoint {
  Kept,     // added
  Again,    // not added: a point lies there, or the user declined
  Refused,  // not added, and the tool's step ends (a held record changed, a full table)
};

// Asks `text` (caption `caption`, OK/Cancel) about a new point at `at`;
// `shown` holds it while the question is up.
AskedPoint ask_to_add_point(ToolHost& host, std::optional<CPointD>& shown, const CPointD& at, const char* text,
                            const char* caption);

// The red square of the point being asked about, when there is one.
void paint_asked_point(platform::DrawContext& dc, ToolHost& host, const std::optional<CPointD>& shown);
