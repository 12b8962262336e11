#pragma once

// The XOR feedback of the mouse tools: the drag rectangle of the
// drag-capable modes (a drag counts only when both sides reach 10 pixels)
// and the rubber line of the two-click tools. Both keep their state in the
// view's tool state and draw through the tool host.

#include <optional>

#include "platform/draw_context.h"

class ToolHost;
struct ToolState;

inline constexpr int kMinDragPixels = 10;

// Button down: the start corner (client pixels).
void begin_drag(ToolState& tools, platform::Point client);
// Mouse move with the button held: the current corner becomes `client`,
// the rectangle is drawn and the one drawn before (if any) erased.
void track_drag(ToolHost& host, platform::Point client, platform::Point scroll);
// Button up: the drawn rectangle is erased and the stored one emptied. The
// normalised rectangle (client pixels) when the drag counts, none for a
// click.
std::optional<platform::Rect> finish_drag(ToolHost& host, platform::Point scroll);

// Draws the drag rectangle last drawn again on `dc` (a repaint, so that
// the screen still shows what the tool state says is drawn).
void draw_shown_drag(platform::DrawContext& dc, const ToolState& tools, platform::Point scroll);

// The rubber line from `anchor` (scroll space) to the cursor: the line
// drawn before is erased, the new one drawn and its end kept.
void track_rubber(ToolHost& host, platform::Point anchor, platform::Point cursor);
// Erases the rubber line from `anchor` when one is on screen, and forgets
// its end.
void erase_rubber(ToolHost& host, platform::Point anchor);
// Forgets the rubber end (after a repaint that no longer shows it).
void reset_rubber(ToolState& tools);
