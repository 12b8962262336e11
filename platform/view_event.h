#pragma once

#include "platform/draw_context.h"

namespace platform {

// A point of the plan in world units (m).
struct WorldPoint {
  double x = 0.0, y = 0.0;
};

// The mouse buttons, as a set of bits.
enum MouseButton : unsigned { kNoButton = 0, kLeftButton = 1, kRightButton = 2, kMiddleButton = 4 };

// One input event of a view's client area, as the window system hands it to
// the plain-C++ view: what happened, where (in client pixels and in scroll
// space, the client point plus the scroll position) and which buttons.
struct ViewEvent {
  enum class Kind { Move, Press, Release };
  Kind kind = Kind::Move;
  // Client pixels.
  Point client{};
  // Scroll-space units: client point plus scroll position.
  Point scrolled{};
  // The plan's point under `scrolled`, through the view's screen transform;
  // the view's tool machine fills it in before any tool sees the event.
  WorldPoint world{};
  // The button that went down or up (press and release).
  MouseButton button = kNoButton;
  // The buttons held after the event.
  unsigned buttons = kNoButton;

  bool is_press(MouseButton b) const { return kind == Kind::Press && button == b; }
  bool is_release(MouseButton b) const { return kind == Kind::Release && button == b; }
};

// How far from the origin a pointer position or a scroll position reaches,
// in pixels: far beyond any screen, and near enough that sums and
// differences of positions stay within an int.
inline constexpr int kPointerReach = 1 << 28;

inline int within_pointer_reach(int v) { return v < -kPointerReach ? -kPointerReach : v > kPointerReach ? kPointerReach : v; }

// An event at client point `client` with scroll position `scroll`, both
// held within the pointer's reach.
inline ViewEvent make_view_event(ViewEvent::Kind kind, Point client, Point scroll, MouseButton button = kNoButton,
                                 unsigned buttons = kNoButton) {
  ViewEvent e;
  e.kind = kind;
  e.client = {within_pointer_reach(client.x), within_pointer_reach(client.y)};
  e.scrolled = {e.client.x + within_pointer_reach(scroll.x), e.client.y + within_pointer_reach(scroll.y)};
  e.button = button;
  e.buttons = buttons;
  return e;
}

}  // namespace platform
