/*
 * Draws the harbour plan as separate layers: the painters walk the document's tables, turn world
 * points into scroll-space coordinates through one transform, and draw at once. The caller's order
 * of calls decides what covers what; the black label boxes of draw_mz_block would hide the labels
 * of draw_block if they were drawn after them. The background colour is shared state that fills
 * the gaps of dotted lines, so the painters that turn it blue set it back to black straight after
 * the line.
 */
#include "display/plan_painter.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>

#include "display/screen_draw.h"
#include "model/change/vorn_windoc.h"
#include "model/geometry/gamen.h"
#include "model/geometry/geometry.h"
#include "model/plan/line_role.h"
#include "platform/draw_scope.h"
#include "platform/stamp_sheet.h"
#include "platform/text.h"

using platform::Brush;
using platform::DrawContext;
using platform::DrawScope;
using platform::Mix;
using platform::Pen;
using platform::PenStyle;
using platform::Point;
using platform::Rgb;

namespace {

constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kBlue{0, 0, 255};
constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kCyan{0, 255, 255};
constexpr Rgb kGrey{150, 150, 150};

// Screen colour (palette index) and pen style of the block outlines by line type.
constexpr int kTypeColour[10] = {7, 5, 3, 4, 2, 7, 5, 3, 4, 2};
constexpr int kSolid = 0;
constexpr int kDotted = 2;
int type_style(int type) { return type >= 5 ? kDotted : kSolid; }
// Type 6 gives colour 5 with a dotted pen and type 1 the same colour solid; a type outside 0 to 9
// falls back to colour 7 instead of reading past the table.
int type_colour(int type) { return type >= 0 && type < 10 ? kTypeColour[type] : 7; }
// Palette colours of depth lines: red for a water area's closing line, else cyan.
int depth_line_colour(const CLineZokusei& line) { return line.GetLineShape() == 2 ? 2 : 5; }

std::string text_of(const char* format, double value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, format, value);
  return buffer;
}

// Whether `line` joins the two points, in either direction.
bool joins(const CLineZokusei& line, int a, int b) {
  // Comparing the smaller and the larger numbers separately makes the order irrelevant: a line
  // from 7 to 3 joins 3 and 7.
  return std::min(line.GetPnoSt(), line.GetPnoEd()) == std::min(a, b) &&
         std::max(line.GetPnoSt(), line.GetPnoEd()) == std::max(a, b);
}

// The block mark: an 8 by 8 square with both diagonals, in a palette colour.
void draw_mark(DrawContext& dc, double x, double y, int colour) {
  d_line(x + 4, y + 4, x - 4, y - 4, colour, dc);
  d_line(x + 4, y - 4, x - 4, y + 4, colour, dc);
  d_line(x + 4, y + 4, x + 4, y - 4, colour, dc);
  d_line(x + 4, y + 4, x - 4, y + 4, colour, dc);
  d_line(x - 4, y - 4, x + 4, y - 4, colour, dc);
  d_line(x - 4, y - 4, x - 4, y + 5, colour, dc);
}

}  // namespace

CPointD PlanPainter::screen_of(const CPointD& world) const {
  // Cnv_K_to_G changes its arguments in place, so it is given a copy and the caller's world point
  // stays as it was.
  CPointD p = world;
  transform_.Cnv_K_to_G(p.x, p.y);
  return p;
}

Point PlanPainter::pixel_of(const CPointD& world) const {
  const CPointD p = screen_of(world);
  return {screen_pixel(p.x), screen_pixel(p.y)};
}

CPointD PlanPainter::screen_of_point(int number) const {
  return screen_of(document_.m_Sokuten.GetZokusei(number).GetPoint());
}

void PlanPainter::draw_mz_block(DrawContext& dc) const {
  const CBlock& blocks = document_.m_Block;
  auto fill_blocks = [&](int flag) {
    for (int b = 0; b < blocks.GetCount(); ++b) {
      const CBlockZokusei block = blocks.GetZokusei(b);
      if (block.GetFlag() != flag) continue;
      std::vector<Point> ring;
      for (int p : block.PointNumbers()) ring.push_back(pixel_of(document_.m_Sokuten.GetZokusei(p).GetPoint()));
      dc.polygon(ring);
    }
  };
  {
    DrawScope hatch(dc, {.brush = Brush::hatched(platform::Hatch::DiagonalCross, kBlue)});
    dc.set_background_colour(kBlack);
    // Water first, islands second: the solid black fill cuts the islands out of the hatching that
    // is already there.
    fill_blocks(kWaterArea);
    hatch.brush(Brush::solid(kBlack));
    fill_blocks(kIslandBlock);
  }
  dc.set_background_colour(kBlack);

  const DrawScope boxes(dc, {.pen = Pen{PenStyle::Solid, 1, kCyan}, .brush = Brush::solid(kBlack), .mix = Mix::Copy});
  for (int b = 0; b < blocks.GetCount(); ++b) {
    const CBlockZokusei block = blocks.GetZokusei(b);
    if (block.GetFlag() != kWaterArea) continue;
    const Point at = pixel_of(block.GetPoint());
    dc.round_rect({at.x - 20, at.y - 20, at.x + 20, at.y + 22}, 20, 20);
  }
}

CPointD PlanPainter::shown_at(int number, const CPointD& stored) const {
  // The list is searched from the front, so the first entry for a point wins; without a list or an
  // entry the stored place stands. shown_ only points at the caller's list, which must stay alive
  // as long as the painter draws with it.
  if (shown_)
    for (const auto& [point, at] : *shown_)
      if (point == number) return at;
  return stored;
}

void PlanPainter::draw_line_0(DrawContext& dc) const {
  const DrawScope grey(dc, {.pen = Pen{PenStyle::Solid, 1, kGrey}, .mix = Mix::Copy});
  dc.set_background_colour(kBlack);
  const CLine& lines = document_.m_Line;
  for (int i = 0; i < lines.GetMaxCount(); ++i) {
    if (!lines.InUse(i)) continue;
    const CLineZokusei line = lines.GetZokusei(i);
    if (line.GetFlag() != kOrdinaryLine) continue;
    const CPointD a = screen_of(shown_at(line.GetPnoSt(), line.GetPointSt()));
    const CPointD b = screen_of(shown_at(line.GetPnoEd(), line.GetPointEd()));
    d_line(a.x, a.y, b.x, b.y, dc);
  }
}

void PlanPainter::draw_line_1(DrawContext& dc) const {
  const DrawScope copy(dc, {.mix = Mix::Copy});
  const CLine& lines = document_.m_Line;
  for (int i = 0; i < lines.GetMaxCount(); ++i) {
    if (!lines.InUse(i)) continue;
    const CLineZokusei line = lines.GetZokusei(i);
    const CPointD a = screen_of(shown_at(line.GetPnoSt(), line.GetPointSt()));
    const CPointD b = screen_of(shown_at(line.GetPnoEd(), line.GetPointEd()));
    switch (line.GetFlag()) {
      case kTerrainLine:
      case kIslandLine:
        d_line(a.x, a.y, b.x, b.y, type_style(line.GetHtbl()), type_colour(line.GetHtbl()), 1, dc);
        break;
      case kDepthLine:
        // The blue must go back to black before the next line, or a dotted outline after it would
        // be drawn on blue too. Depth lines in a water area's ring are drawn once more, as a
        // double stroke, by draw_ring_depth_lines.
        dc.set_background_colour(kBlue);
        d_line(a.x, a.y, b.x, b.y, kDotted, depth_line_colour(line), dc);
        dc.set_background_colour(kBlack);
        break;
      default:
        break;
    }
  }
}

void PlanPainter::draw_block(DrawContext& dc, bool reflection) const {
  const DrawScope red(dc, {.pen = Pen{PenStyle::Solid, 1, kRed}, .mix = Mix::Copy});
  const CBlock& blocks = document_.m_Block;
  for (int b = 0; b < blocks.GetCount(); ++b) {
    const CBlockZokusei block = blocks.GetZokusei(b);
    const int flag = block.GetFlag();
    if (flag == kWorkingBlock) continue;
    const CPointD ref = screen_of(block.GetPoint());
    const double x = screen_pixel(ref.x), y = screen_pixel(ref.y);
    draw_mark(dc, x, y, flag + 1);

    const std::vector<int>& ring = block.PointNumbers();
    const std::vector<int>& ring_lines = block.LineNumbers();
    if (flag == kTerrainBlock) {
      vkanji(x - 10, y - 10, 12, 12, block.GetString(), 0, 2, 0, dc);
      // front() and back() need a ring that is not empty. The start tangent belongs to the first
      // point and the end tangent to the last.
      if (!ring.empty()) {
        draw_chain_end(dc, ring.front(), block.GetSTan());
        draw_chain_end(dc, ring.back(), block.GetETan());
      }
    } else if (flag == kIslandBlock) {
      vkanji(x - 10, y - 10, 12, 12, block.GetString(), 0, 3, 0, dc);
    } else if (flag == kWaterArea) {
      vkanji(x - 15, y - 5, 12, 12, block.GetString(), 0, 4, 0, dc);
      char order[32];
      std::snprintf(order, sizeof order, "<%d>", block.GetNS_no());
      vkanji(x - 8, y + 20, 12, 12, order, 0, 4, 0, dc);
      draw_ring_depth_lines(dc, ring, ring_lines);
    }
    if (reflection && flag != kWaterArea) draw_reflections(dc, ring, ring_lines);
  }
}

// A terrain chain's end: a blue segment from its end point to the tangent
// point, and two circles around the tangent point with the selected pen.
void PlanPainter::draw_chain_end(DrawContext& dc, int point_number, const CPointD& end_world) const {
  const CPointD from = screen_of_point(point_number), end = screen_of(end_world);
  d_line(from.x, from.y, end.x, end.y, 1, dc);
  // The hollow brush keeps the circles from covering the segment's end, and radii of 5 and 4
  // together give one thicker ring. The pen is the red one that draw_block selected.
  const DrawScope hollow(dc, {.brush = Brush::hollow()});
  const int ex = screen_pixel(end.x), ey = screen_pixel(end.y);
  dc.ellipse({ex - 5, ey - 5, ex + 5, ey + 5});
  dc.ellipse({ex - 4, ey - 4, ex + 4, ey + 4});
}

// The depth lines of a water area's ring that join consecutive points of
// the ring, dotted on blue as a double stroke.
void PlanPainter::draw_ring_depth_lines(DrawContext& dc, const std::vector<int>& ring,
                                        const std::vector<int>& ring_lines) const {
  // Line k belongs to points k and k + 1, so 4 points use at most 3 lines. The bound is written k
  // + 1 < size because size - 1 would wrap round to a huge number for an empty ring.
  for (std::size_t k = 0; k < ring_lines.size() && k + 1 < ring.size(); ++k) {
    const CLineZokusei line = document_.m_Line.GetZokusei(ring_lines[k]);
    if (line.GetFlag() != kDepthLine || !joins(line, ring[k], ring[k + 1])) continue;
    const CPointD a = screen_of_point(ring[k]), c = screen_of_point(ring[k + 1]);
    dc.set_background_colour(kBlue);
    d_line(a.x, a.y, c.x, c.y, kDotted, depth_line_colour(line), 1, dc);
    dc.set_background_colour(kBlack);
  }
}

namespace {

// The angle of a text along the screen segment from p1 to p2 (degrees,
// counter-clockwise, screen y downward).
double text_angle(const CPointD& p1, const CPointD& p2) {
  // Adding 90 makes a segment to the right 0 degrees: from (0, 0) to (10, 0) atan2(-10, 0) is -90,
  // plus 90. To (0, -10), up the screen, the result is 0 + 90 = 90, and to (-10, 0) it is 180.
  return std::atan2(p1.x - p2.x, p1.y - p2.y) * 180.0 / std::numbers::pi + 90.0;
}

// Whether a text at this angle would stand on its head.
bool reads_upside_down(double angle) {
  // The two fmod steps bring any angle into 0 to 360: -30 becomes 330, which reads upright. The
  // 1e-9 margins count vertical texts, at 90 and 270, as upright, so that rounding does not flip
  // them.
  const double turned = std::fmod(std::fmod(angle, 360.0) + 360.0, 360.0);
  return turned > 90.0 + 1e-9 && turned < 270.0 - 1e-9;
}

}  // namespace

// The reflection coefficient of each line's type, along the line, about
// 10 pixels back from its midpoint and 5 to the side.
void PlanPainter::draw_reflections(DrawContext& dc, const std::vector<int>& ring,
                                   const std::vector<int>& ring_lines) const {
  for (std::size_t k = 0; k < ring_lines.size() && k + 1 < ring.size(); ++k) {
    const CLineZokusei line = document_.m_Line.GetZokusei(ring_lines[k]);
    const int type = line.GetHtbl();
    // The type is the index into m_dReflect below, so one outside the table is skipped before it
    // is used.
    if (type < 0 || type >= kLineTypeCount) continue;
    CPointD p1 = screen_of_point(ring[k]), p2 = screen_of_point(ring[k + 1]);
    // The label reads upright whatever the line's direction: a line that
    // runs right to left on the screen is labelled as if it ran the other way.
    if (reads_upside_down(text_angle(p1, p2))) std::swap(p1, p2);
    // The offsets below are measured from p1 and the midpoint, so the swap has to come first; the
    // label's side and setback then follow the direction it is read in, and text_angle gives the
    // upright angle.
    const double mx = (p1.x + p2.x) / 2, my = (p1.y + p2.y) / 2;
    double m1x = 0, m1y = 0, qx = 0, qy = 0, ax = 0, ay = 0;
    jcal_vrt(p1.x, p1.y, mx, my, -5, &m1x, &m1y);
    jcal_vrt(m1x, m1y, p1.x, p1.y, 5, &qx, &qy);
    jcal_hrz(qx, qy, m1x, m1y, -10, &ax, &ay);
    vkanji(ax, ay, 14, 14, text_of("%0.2lf", document_.m_Inf.m_dReflect[type]), text_angle(p1, p2), 4, 0, dc);
  }
}

void PlanPainter::draw_point(DrawContext& dc) const {
  // The marks in one sheet: the same squares as a fill each, in one call.
  const CSokuten& points = document_.m_Sokuten;
  platform::StampSheet marks;
  for (int i = 0; i < points.GetMaxCount(); ++i) {
    if (!points.InUse(i)) continue;
    const Point at = pixel_of(shown_at(i, points.GetZokusei(i).GetPoint()));
    marks.add_rect({at.x - 2, at.y - 2}, {4, 4}, kRed);
  }
  dc.draw_stamps(marks);
}

void PlanPainter::draw_calrect(DrawContext& dc) const {
  const CCalArea& area = document_.m_CalArea;
  const int nx = area.GetMeshCountX(), ny = area.GetMeshCountY();
  if (nx < 1) return;
  dc.set_background_colour(kBlack);
  const CPointD p0 = area.GetPoint();
  // The far corner lies one pitch less than the node count away in each direction. Together with
  // the first corner it is enough for the rectangle, as the four sides are drawn parallel to the
  // screen's axes.
  const CPointD p1 = cal_frame_to_world(area, document_.m_Inf.m_dScreenAngle, (nx - 1.0) * area.GetMeshPitch(),
                                        (ny - 1.0) * area.GetMeshPitch());
  const CPointD s0 = screen_of(p0), s1 = screen_of(p1);
  const double x0 = s0.x, y0 = s0.y, x1 = s1.x, y1 = s1.y;
  d_line(x0, y0, x1, y0, kDotted, 7, dc);
  d_line(x1, y0, x1, y1, kDotted, 7, dc);
  d_line(x1, y1, x0, y1, kDotted, 7, dc);
  d_line(x0, y1, x0, y0, kDotted, 7, dc);
  char count[64];
  // The number is the product of both counts, 201 by 101 giving 20301, taken as long to match %ld.
  // The text is converted to code page 932 before vkanji gets it.
  std::snprintf(count, sizeof count, "メッシュ数：%ld", static_cast<long>(nx) * ny);
  vkanji(x0, y0 + 20, 14, 14, platform::utf8_to_cp932(count), 0, 7, 0, dc);
}
