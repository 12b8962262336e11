/*
 * Draws mouse feedback in XOR, so that drawing a figure a second time erases it. A drag goes
 * through begin_drag(), track_drag() and finish_drag(): m_rcDrag[0] holds the start and current
 * corners in client pixels, m_rcDrag[1] the rectangle now on screen, the default rectangle
 * standing for none. The rubber line keeps just its last end in the tool state, so callers must
 * pass the same anchor until it is erased. Erasing also needs the scroll position the drag
 * rectangle was drawn with, or the old strokes stay and new ones appear.
 */
#include "editing/machine/tool_feedback.h"

#include <algorithm>

#include "editing/machine/tool_host.h"
#include "editing/machine/tool_state.h"
#include "platform/draw_scope.h"

namespace {

constexpr platform::Rgb kDragColour{255, 255, 255};
constexpr platform::Rgb kRubberColour{150, 150, 150};

// A drag may run up or left from its start: corners (50, 40) and (20, 90) give left 20, top 40,
// right 50, bottom 90.
platform::Rect normalised_rect(const platform::Rect& r) {
  return {std::min(r.left, r.right), std::min(r.top, r.bottom), std::max(r.left, r.right),
          std::max(r.top, r.bottom)};
}

bool is_empty_rect(const platform::Rect& r) { return r == platform::Rect{}; }

// A drag corner held far inside int (a click far outside the window), so
// that the rectangle's sides, its width and its place shifted by the
// scroll position stay within int.
platform::Point held_corner(platform::Point client) {
  // Corners at opposite limits lie 2^30 apart, which still leaves room within a 32-bit int for
  // adding a scroll position.
  constexpr int kLimit = 1 << 29;
  return {std::clamp(client.x, -kLimit, kLimit), std::clamp(client.y, -kLimit, kLimit)};
}

platform::Rect shifted_rect(const platform::Rect& r, platform::Point by) {
  return {r.left + by.x, r.top + by.y, r.right + by.x, r.bottom + by.y};
}

// Draws the rectangles (client pixels) in XOR on `dc`, each once.
void xor_rectangles_on(platform::DrawContext& dc, platform::Point scroll,
                     std::initializer_list<const platform::Rect*> rects) {
  platform::DrawScope xor_pen(dc, {.pen = platform::Pen{platform::PenStyle::Solid, 1, kDragColour},
                                   .brush = platform::Brush::hollow(),
                                   .mix = platform::Mix::Xor});
  // A null entry is skipped, which lets track_drag() pass its previous rectangle unconditionally,
  // even on the first move.
  for (const platform::Rect* r : rects)
    if (r) dc.rectangle(shifted_rect(*r, scroll));
}

// The same at once on the view's client.
void xor_rectangles(ToolHost& host, platform::Point scroll, std::initializer_list<const platform::Rect*> rects) {
  host.draw_now([&](platform::DrawContext& dc) { xor_rectangles_on(dc, scroll, rects); });
}

}  // namespace

void draw_shown_drag(platform::DrawContext& dc, const ToolState& tools, platform::Point scroll) {
  if (!is_empty_rect(tools.m_rcDrag[1])) xor_rectangles_on(dc, scroll, {&tools.m_rcDrag[1]});
}

void begin_drag(ToolState& tools, platform::Point client) {
  const platform::Point corner = held_corner(client);
  tools.m_rcDrag[0] = {corner.x, corner.y, corner.x, corner.y};
  // Says that nothing is drawn yet, so the first track_drag() has nothing to erase.
  tools.m_rcDrag[1] = {};
}

void track_drag(ToolHost& host, platform::Point client, platform::Point scroll) {
  ToolState& tools = host.tools();
  const platform::Point corner = held_corner(client);
  tools.m_rcDrag[0].right = corner.x;
  tools.m_rcDrag[0].bottom = corner.y;
  const platform::Rect shown = normalised_rect(tools.m_rcDrag[0]);
  const platform::Rect* previous = is_empty_rect(tools.m_rcDrag[1]) ? nullptr : &tools.m_rcDrag[1];
  xor_rectangles(host, scroll, {previous, &shown});
  // Stored after the drawing because `previous` points at this very field: set earlier, the new
  // rectangle would be drawn twice and so vanish, while the old one stayed.
  tools.m_rcDrag[1] = shown;
}

std::optional<platform::Rect> finish_drag(ToolHost& host, platform::Point scroll) {
  ToolState& tools = host.tools();
  if (!is_empty_rect(tools.m_rcDrag[1])) xor_rectangles(host, scroll, {&tools.m_rcDrag[1]});
  tools.m_rcDrag[1] = {};
  const platform::Rect r = normalised_rect(tools.m_rcDrag[0]);
  tools.m_rcDrag[0] = r;
  // Both sides must reach the limit: 10 by 10 counts, 200 by 9 is taken as a click.
  if (r.width() >= kMinDragPixels && r.height() >= kMinDragPixels) return r;
  return std::nullopt;
}

void track_rubber(ToolHost& host, platform::Point anchor, platform::Point cursor) {
  ToolState& tools = host.tools();
  const bool was_set = tools.rubber_set();
  // The ends were stored from whole pixels, so the cast gives back the exact pixel drawn to; the
  // value is used just when an end was set.
  const platform::Point old{static_cast<int>(tools.m_dRubberX), static_cast<int>(tools.m_dRubberY)};
  host.draw_now([&](platform::DrawContext& dc) {
    platform::DrawScope xor_pen(dc, {.pen = platform::Pen{platform::PenStyle::Solid, 1, kRubberColour},
                                     .mix = platform::Mix::Xor});
    if (was_set) dc.line(anchor.x, anchor.y, old.x, old.y);
    dc.line(anchor.x, anchor.y, cursor.x, cursor.y);
  });
  tools.m_dRubberX = cursor.x;
  tools.m_dRubberY = cursor.y;
}

void erase_rubber(ToolHost& host, platform::Point anchor) {
  ToolState& tools = host.tools();
  if (tools.rubber_set()) {
    const platform::Point old{static_cast<int>(tools.m_dRubberX), static_cast<int>(tools.m_dRubberY)};
    host.draw_now([&](platform::DrawContext& dc) {
      platform::DrawScope xor_pen(dc, {.pen = platform::Pen{platform::PenStyle::Solid, 1, kRubberColour},
                                       .mix = platform::Mix::Xor});
      dc.line(anchor.x, anchor.y, old.x, old.y);
    });
  }
  reset_rubber(tools);
}

// Changes the state alone and leaves the screen as it is, which is why erase_rubber() draws the
// line away before calling this.
void reset_rubber(ToolState& tools) {
  tools.m_dRubberX = ToolState::kRubberUnset - 0.999;
  tools.m_dRubberY = ToolState::kRubberUnset - 0.999;
}
