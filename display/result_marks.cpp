// The marks of the drawing on the screen: incident-direction marks, the
// magnetic-north mark and the drawing-frame outline, all XOR.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>

#include "display/mark_directions.h"
#include "display/result_layers.h"
#include "display/result_pens.h"
#include "model/geometry/text_placement.h"
#include "editing/modes/tool_modes.h"
#include "model/change/vorn_windoc.h"
#include "platform/draw_scope.h"
#include "display/screen_draw.h"
#include "model/numbers/whole_numbers.h"

using platform::DrawContext;
using platform::Mix;
using platform::Point;
using namespace result_pens;

namespace {

constexpr double kDegree = std::numbers::pi / 180.0;
// The north mark counts as unset only when both of its coordinates exceed this.
constexpr double kNorthUnset = 99999999.9;


// A mark's pixel is held to +-4e8, far beyond any screen, so that its
// offsets (each held to +-1e9) and the window's scroll add up within int.
constexpr int kFar = 400000000;
Point held_pixel(Point p) { return {std::clamp(p.x, -kFar, kFar), std::clamp(p.y, -kFar, kFar)}; }

// The point at whole-pixel offsets from p.
Point offset_point(Point p, double dx, double dy) { return {p.x + clamped_pixel(dx), p.y + clamped_pixel(dy)}; }

}  // namespace

// A negative `mark` draws the first `count` marks. Any other draws that one alone, even when it
// lies at or beyond the count, as long as it is below kIncidentMarks.
void ResultLayers::NyusyaDisp(DrawContext& dc, int mark, int scrolled, int labelOn) {
  const CVorn_Inf& inf = doc_.m_Inf;
  // Held to the array's size, since the loop below indexes m_ptIncident up to this count.
  const int count = std::clamp(inf.m_nIncidentCount, 0, kIncidentMarks);
  if (mark < 0 && count == 0) return;
  if (mark >= kIncidentMarks) return;
  const double theta = incident_mark_degrees(inf.m_nAxis, inf.m_dIncidentAngle) * kDegree + screen_.Rotation();
  const bool picked = source_.tool.InMode(kModeIncidenceMove) && source_.tool.pickNyusya >= 0;
  PenKeeper pen(dc, Mix::Xor);
  pen.Colour(picked ? kYellow : kMagenta);
  // mk is pixels per paper millimetre: at 1:2500 and a screen scale of 0.4 it is 2.5 * 0.4 = 1.
  const double c = std::cos(theta), s = std::sin(theta), mk = inf.m_nScale / 1000.0 * screen_.Scale();
  char label[64];
  std::snprintf(label, sizeof label, "H=%3.2fm", inf.m_dWaveHeight);
  const std::string text = label;
  const double h = Mm(3.0);
  // labelOn 0 does not leave the label out but draws it in black.
  const int labelColour = labelOn == 0 ? kBlack : picked ? kYellow : kMagenta;
  const int first = mark < 0 ? 0 : mark, last = mark < 0 ? count - 1 : mark;
  for (int k = first; k <= last; ++k) {
    const Point tip = held_pixel(screen_.PixelOfWorld(inf.m_ptIncident[k]));
    if (!Shown(tip, scrolled)) continue;
    // The barbs are the offsets (3, 1) and (3, -1) mm turned by theta. With theta 0 and mk 2 they
    // lie at (+6, +2) and (+6, -2) from the tip, and the tail at (+42, 0).
    const Point barb1 = offset_point(tip, (3 * c - 1 * s) * mk, (1 * c + 3 * s) * mk);
    const Point barb2 = offset_point(tip, (3 * c + 1 * s) * mk, (3 * s - 1 * c) * mk);
    const Point tail = offset_point(tip, 21 * c * mk, 21 * s * mk);
    dc.polyline({barb1, tip, barb2});
    dc.line(tip.x, tip.y, tail.x, tail.y);
    // A label less than a pixel high is left out; the arrow stays.
    if (h < 1.0) continue;
    // The ends go to p_contdrw left one first, as in HeightDisp; on equal x the tip counts as
    // left.
    const Point& left = tip.x <= tail.x ? tip : tail;
    const Point& right = tip.x <= tail.x ? tail : tip;
    double x = 0.0, y = 0.0, angle = 0.0;
    p_contdrw(left.x, left.y, right.x, right.y, static_cast<int>(text.size()), h / 2.0, h / 2.0, &x, &y, &angle);
    vkanji(x, y, h, h, text, angle, labelColour, 0, dc);
  }
}

void ResultLayers::JihokuDisp(DrawContext& dc, int scrolled, int labelOn) {
  const CVorn_Inf& inf = doc_.m_Inf;
  if (inf.m_ptNorth.x > kNorthUnset && inf.m_ptNorth.y > kNorthUnset) return;
  const Point p = held_pixel(screen_.PixelOfWorld(inf.m_ptNorth));
  if (!Shown(p, scrolled)) return;
  const double b = north_mark_degrees(inf.m_nAxis, inf.m_dNorthAngle);
  // Radians for the strokes; the letter's angle phi is worked out separately in degrees.
  const double theta = b * kDegree + screen_.Rotation();
  const bool active = source_.tool.InMode(kModeNorthMark);
  PenKeeper pen(dc, Mix::Xor);
  pen.Colour(active ? kYellow : kMagenta);
  // Without the hollow brush the ellipse would be filled, and in XOR that would invert everything
  // inside the ring.
  platform::DrawScope hollow(dc, {.brush = platform::Brush::hollow()});
  const double c = std::cos(theta), s = std::sin(theta), mk = inf.m_nScale / 1000.0 * screen_.Scale();
  // mm along u (toward north) and v (across), whole pixels.
  auto at = [&](double along, double across) {
    // Screen y grows downward, hence the minus: with theta 0 and mk 1, at(26, 0) is 26 pixels
    // above p and at(0, 12) is 12 to its right.
    return offset_point(p, (along * s + across * c) * mk, (-along * c + across * s) * mk);
  };
  const int r = clamped_pixel(6 * mk);
  dc.ellipse({p.x - r, p.y - r, p.x + r, p.y + r});
  const Point bar0 = at(0, -12), bar1 = at(0, 12);
  dc.line(bar0.x, bar0.y, bar1.x, bar1.y);
  const Point tail = at(-22, 0), tip = at(26, 0);
  dc.polyline({tail, tip, at(19, -3), at(15, 3)});
  const double h = Mm(4.0);
  if (h < 1.0) return;
  double rotation = 0.0;
  source_.screen.GetAngle(rotation);
  // The small addend carries a sum that rounding left just below a multiple of 360 past it. A sum
  // of 30 gives a phi of about 330.
  const double phi = 360.0 - std::fmod(b + rotation + 0.000001, 360.0);
  const int colour = labelOn == 0 ? kBlack : active ? kYellow : kMagenta;
  // Steps back a quarter of the height along the text direction, half the width of one character,
  // so that the letter is centred on the tip.
  vkanji(tip.x - (h / 4.0) * std::cos(phi * kDegree), tip.y + (h / 4.0) * std::sin(phi * kDegree), h, h, "N", phi,
         colour, 0, dc);
}

// Draws the frame with a 20 mm strip on top, a line between the two, and up to two boxes measured
// from the bottom right corner.
void ResultLayers::ZWakuDisp(DrawContext& dc, int scrolled) {
  const CVorn_Inf& inf = doc_.m_Inf;
  // Every term is held to +-4e8 pixels, so no sum of the frame's corners
  // overflows whatever the file's frame.
  auto px = [this](double mm) { return static_cast<int>(held_to(Mm(mm), -kFar, kFar)); };
  const Point centre = held_pixel(screen_.PixelOfWorld({inf.m_dFrameCenterX, inf.m_dFrameCenterY}));
  const int hw = px(inf.m_nFrameWidth / 2.0), hh = px(inf.m_nFrameHeight / 2.0);
  // For a frame 200 mm high, hh stands for 100 mm and hb for 120 mm.
  const int hb = px(inf.m_nFrameHeight / 2.0 + 20.0);
  const int right = centre.x + hw, bottom = centre.y + hh;
  auto visible = [&](int x0, int y0, int x1, int y1) {
    // The whole box is tested, not its corners: a frame that surrounds the window has every corner
    // outside it and must still be drawn.
    return scrolled != 0 ||
           !source_.client.BoxOff(std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1));
  };
  auto box = [&](int x0, int y0, int x1, int y1) {
    // Callers may give the corners in any order; the boxes below start from their right and bottom
    // edges.
    if (visible(x0, y0, x1, y1)) dc.rectangle({std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1)});
  };
  if (!visible(centre.x - hw, centre.y - hb, right, bottom)) return;
  PenKeeper pen(dc, Mix::Xor);
  pen.Colour(source_.tool.InMode(kModeFrameMove) ? kYellow : kMagenta);
  platform::DrawScope hollow(dc, {.brush = platform::Brush::hollow()});
  dc.rectangle({centre.x - hw, centre.y - hb, right, bottom});
  dc.line(centre.x - hw, centre.y - hh, right, centre.y - hh);
  // 9 plus the scale's digits less one: 2500 gives 9 + 3 = 12. The floor of 1 keeps log10 off zero
  // and negative scales.
  const int characters = 9 + static_cast<int>(std::floor(std::log10(std::max(inf.m_nScale, 1))));
  // 5 mm for each character: 12 of them reach from 10 to 70 mm left of the right edge.
  box(right - px(10), bottom - px(2.5), right - px(10 + 5.0 * characters), bottom - px(7.5));
  // Grows upward by 5 mm an entry: 6 entries span 10 to 40 mm above the bottom edge.
  if (inf.m_nDrawReflect == 1)
    box(right - px(10), bottom - px(10), right - px(60), bottom - px(10 + 5.0 * inf.m_nLegendCount));
}
