/*
 * Draws temporary marks of the editing tools over the plan. The drawing functions take a line or
 * point from the model's tables, skip it when its slot is not in use, turn its world coordinates
 * into screen coordinates through CGamen and then draw on the given context. point_mark only looks
 * the point up and leaves the drawing to point_mark_at, which also serves places that are no
 * stored point.
 */
#include "editing/machine/tool_marks.h"

#include "display/screen_draw.h"
#include "model/geometry/gamen.h"
#include "model/plan/line.h"
#include "model/plan/sokuten.h"
#include "platform/draw_scope.h"
#include "platform/text.h"

namespace {

constexpr int kPaletteRed = 2;
constexpr int kPaletteYellow = 6;
constexpr int kDotStyle = 2;
constexpr int kSolidStyle = 0;
constexpr double kSignSize = 14.0;
constexpr platform::Rgb kGrey{150, 150, 150};

// Takes the point by value because the conversion writes its result back into the coordinates; the
// caller's world point stays unchanged.
CPointD screen_point_of(const CGamen& gamen, CPointD p) {
  gamen.Cnv_K_to_G(p.x, p.y);
  return p;
}

void thin_line(platform::DrawContext& dc, const CPointD& a, const CPointD& b, platform::Rgb colour) {
  platform::DrawScope pen(dc, {.pen = platform::Pen{platform::PenStyle::Solid, 1, colour}});
  d_line(a.x, a.y, b.x, b.y, dc);
}

}  // namespace

void line_select(platform::DrawContext& dc, const CGamen& gamen, const CLine& lines, int line, int style) {
  // The sign is tested first, so a negative number never reaches the table lookup.
  if (line < 0 || !lines.InUse(line)) return;
  const CLineZokusei record = lines.GetZokusei(line);
  const CPointD a = screen_point_of(gamen, record.GetPointSt()), b = screen_point_of(gamen, record.GetPointEd());
  platform::DrawScope plain(dc, {.mix = platform::Mix::Copy});
  switch (style) {
    case kLineBoldYellow: d_line(a.x, a.y, b.x, b.y, kSolidStyle, kPaletteYellow, 1, dc); break;
    case kLineThinYellow: thin_line(dc, a, b, kMarkYellow); break;
    case kLineDottedRed: d_line(a.x, a.y, b.x, b.y, kDotStyle, kPaletteRed, dc); break;
    default: thin_line(dc, a, b, kGrey); break;
  }
}

void line_muki(platform::DrawContext& dc, const CGamen& gamen, const CSokuten& points, const int pair[2]) {
  // Both ends are tested before anything is drawn, so a half-set pair leaves no lone sign.
  if (!points.InUse(pair[0]) || !points.InUse(pair[1])) return;
  // Static, so the conversion to code page 932 runs on the first call that gets here and not at
  // each repaint.
  static const std::string plus = platform::utf8_to_cp932("＋");
  static const std::string minus = platform::utf8_to_cp932("－");
  const CPointD p0 = screen_point_of(gamen, points.GetZokusei(pair[0]).GetPoint());
  const CPointD p1 = screen_point_of(gamen, points.GetZokusei(pair[1]).GetPoint());
  vkanji(p0.x, p0.y, kSignSize, kSignSize, plus, 0, kPaletteYellow, 0, dc);
  vkanji(p1.x, p1.y, kSignSize, kSignSize, minus, 0, kPaletteYellow, 0, dc);
}

void point_mark(platform::DrawContext& dc, const CGamen& gamen, const CSokuten& points, int point,
                platform::Rgb colour) {
  if (!points.InUse(point)) return;
  point_mark_at(dc, gamen, points.GetZokusei(point).GetPoint(), colour);
}

void point_mark_at(platform::DrawContext& dc, const CGamen& gamen, const CPointD& world, platform::Rgb colour) {
  const CPointD at = screen_point_of(gamen, world);
  const int x = screen_pixel(at.x), y = screen_pixel(at.y);
  // A point at pixel (100, 50) gives the rectangle 98, 48, 102, 52.
  dc.fill_rect({x - 2, y - 2, x + 2, y + 2}, colour);
}
