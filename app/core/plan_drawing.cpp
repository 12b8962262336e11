// The harbour plan on the screen: water areas, lines, blocks, points,
// computation area and the rubber line of the line tools.
#include <cmath>
#include <cstdio>
#include <numbers>

#include "app/core/view.h"
#include "model/geometry.h"
#include "model/vorn_windoc.h"
#include "platform/draw_scope.h"
#include "platform/screen_draw.h"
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
constexpr Rgb kYellow{255, 255, 0};

// Screen colour (palette index) and pen style of the block outlines by line type.
constexpr int kTypeColour[10] = {7, 5, 3, 4, 2, 7, 5, 3, 4, 2};
constexpr int kSolid = 0;
constexpr int kDotted = 2;
int type_style(int type) { return type >= 5 ? kDotted : kSolid; }
int type_colour(int type) { return type >= 0 && type < 10 ? kTypeColour[type] : 7; }

Point pixel(const CPointD& p) { return {screen_pixel(p.x), screen_pixel(p.y)}; }

std::string text_of(const char* format, double value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, format, value);
  return buffer;
}

}  // namespace

void CVORN_WINView::draw_mz_block(DrawContext& dc) {
  const CBlock& blocks = document_.m_Block;
  auto fill_blocks = [&](int flag) {
    for (int b = 0; b < blocks.GetCount(); ++b) {
      const CBlockZokusei block = blocks.GetZokusei(b);
      if (block.GetFlag() != flag) continue;
      std::vector<Point> ring;
      for (int p : block.PointNumbers())
        ring.push_back(pixel(screen_of(document_.m_Sokuten.GetZokusei(p).GetPoint())));
      dc.polygon(ring);
    }
  };
  {
    DrawScope hatch(dc, {.brush = Brush::hatched(platform::Hatch::DiagonalCross, kBlue)});
    dc.set_background_colour(kBlack);
    fill_blocks(3);
    hatch.brush(Brush::solid(kBlack));
    fill_blocks(2);
  }
  dc.set_background_colour(kBlack);

  const DrawScope boxes(dc, {.pen = Pen{PenStyle::Solid, 1, kCyan}, .brush = Brush::solid(kBlack), .mix = Mix::Copy});
  for (int b = 0; b < blocks.GetCount(); ++b) {
    const CBlockZokusei block = blocks.GetZokusei(b);
    if (block.GetFlag() != 3) continue;
    const Point at = pixel(screen_of(block.GetPoint()));
    dc.round_rect({at.x - 20, at.y - 20, at.x + 20, at.y + 22}, 20, 20);
  }
}

void CVORN_WINView::draw_line_0(DrawContext& dc) {
  const DrawScope grey(dc, {.pen = Pen{PenStyle::Solid, 1, kGrey}, .mix = Mix::Copy});
  dc.set_background_colour(kBlack);
  const CLine& lines = document_.m_Line;
  for (int i = 0; i < lines.GetMaxCount(); ++i) {
    if (!lines.InUse(i)) continue;
    const CLineZokusei line = lines.GetZokusei(i);
    if (line.GetFlag() != 0) continue;
    const CPointD a = screen_of(line.GetPointSt()), b = screen_of(line.GetPointEd());
    d_line(a.x, a.y, b.x, b.y, dc);
  }
}

void CVORN_WINView::draw_line_1(DrawContext& dc) {
  const DrawScope copy(dc, {.mix = Mix::Copy});
  const CLine& lines = document_.m_Line;
  for (int i = 0; i < lines.GetMaxCount(); ++i) {
    if (!lines.InUse(i)) continue;
    const CLineZokusei line = lines.GetZokusei(i);
    const CPointD a = screen_of(line.GetPointSt()), b = screen_of(line.GetPointEd());
    switch (line.GetFlag()) {
      case 1:
      case 2:
        d_line(a.x, a.y, b.x, b.y, type_style(line.GetHtbl()), type_colour(line.GetHtbl()), 1, dc);
        break;
      case 3:
        dc.set_background_colour(kBlue);
        d_line(a.x, a.y, b.x, b.y, kDotted, line.GetLineShape() == 2 ? 2 : 5, dc);
        dc.set_background_colour(kBlack);
        break;
      default:
        break;
    }
  }
}

void CVORN_WINView::draw_block(DrawContext& dc) {
  const DrawScope red(dc, {.pen = Pen{PenStyle::Solid, 1, kRed}, .mix = Mix::Copy});
  const CBlock& blocks = document_.m_Block;
  const CSokuten& points = document_.m_Sokuten;
  auto screen_point = [&](int number) { return screen_of(points.GetZokusei(number).GetPoint()); };
  for (int b = 0; b < blocks.GetCount(); ++b) {
    const CBlockZokusei block = blocks.GetZokusei(b);
    const int flag = block.GetFlag();
    if (flag == 0) continue;
    const CPointD ref = screen_of(block.GetPoint());
    const double x = screen_pixel(ref.x), y = screen_pixel(ref.y);
    const int mark = flag + 1;
    d_line(x + 4, y + 4, x - 4, y - 4, mark, dc);
    d_line(x + 4, y - 4, x - 4, y + 4, mark, dc);
    d_line(x + 4, y + 4, x + 4, y - 4, mark, dc);
    d_line(x + 4, y + 4, x - 4, y + 4, mark, dc);
    d_line(x - 4, y - 4, x + 4, y - 4, mark, dc);
    d_line(x - 4, y - 4, x - 4, y + 5, mark, dc);

    const std::vector<int>& ring = block.PointNumbers();
    const std::vector<int>& ring_lines = block.LineNumbers();
    if (flag == 1) {
      vkanji(x - 10, y - 10, 12, 12, block.GetString(), 0, 2, 0, dc);
      auto chain_end = [&](int point_number, const CPointD& end_world) {
        const CPointD from = screen_point(point_number), end = screen_of(end_world);
        d_line(from.x, from.y, end.x, end.y, 1, dc);
        const DrawScope hollow(dc, {.brush = Brush::hollow()});
        const int ex = screen_pixel(end.x), ey = screen_pixel(end.y);
        dc.ellipse({ex - 5, ey - 5, ex + 5, ey + 5});
        dc.ellipse({ex - 4, ey - 4, ex + 4, ey + 4});
      };
      if (!ring.empty()) {
        chain_end(ring.front(), block.GetSTan());
        chain_end(ring.back(), block.GetETan());
      }
    } else if (flag == 2) {
      vkanji(x - 10, y - 10, 12, 12, block.GetString(), 0, 3, 0, dc);
    } else if (flag == 3) {
      vkanji(x - 15, y - 5, 12, 12, block.GetString(), 0, 4, 0, dc);
      char order[32];
      std::snprintf(order, sizeof order, "<%d>", block.GetNS_no());
      vkanji(x - 8, y + 20, 12, 12, order, 0, 4, 0, dc);
      for (std::size_t k = 0; k < ring_lines.size() && k + 1 < ring.size(); ++k) {
        const CLineZokusei line = document_.m_Line.GetZokusei(ring_lines[k]);
        if (line.GetFlag() != 3) continue;
        const int lo = std::min(ring[k], ring[k + 1]), hi = std::max(ring[k], ring[k + 1]);
        if (std::min(line.GetPnoSt(), line.GetPnoEd()) != lo ||
            std::max(line.GetPnoSt(), line.GetPnoEd()) != hi)
          continue;
        const CPointD a = screen_point(ring[k]), c = screen_point(ring[k + 1]);
        dc.set_background_colour(kBlue);
        d_line(a.x, a.y, c.x, c.y, kDotted, line.GetLineShape() == 2 ? 2 : 5, 1, dc);
        dc.set_background_colour(kBlack);
      }
    }

    if (m_bDspHansya == 1 && flag != 3) {
      for (std::size_t k = 0; k < ring_lines.size() && k + 1 < ring.size(); ++k) {
        const CLineZokusei line = document_.m_Line.GetZokusei(ring_lines[k]);
        const int type = line.GetHtbl();
        if (type < 0 || type >= kLineTypeCount) continue;
        const CPointD p1 = screen_point(ring[k]), p2 = screen_point(ring[k + 1]);
        const double mx = (p1.x + p2.x) / 2, my = (p1.y + p2.y) / 2;
        double m1x = 0, m1y = 0, qx = 0, qy = 0, ax = 0, ay = 0;
        jcal_vrt(p1.x, p1.y, mx, my, -5, &m1x, &m1y);
        jcal_vrt(m1x, m1y, p1.x, p1.y, 5, &qx, &qy);
        jcal_hrz(qx, qy, m1x, m1y, -10, &ax, &ay);
        const double angle = std::atan2(p1.x - p2.x, p1.y - p2.y) * 180.0 / std::numbers::pi + 90.0;
        vkanji(ax, ay, 14, 14, text_of("%0.2lf", document_.m_Inf.m_dReflect[type]), angle, 4, 0, dc);
      }
    }
  }
}

void CVORN_WINView::draw_point(DrawContext& dc) {
  const CSokuten& points = document_.m_Sokuten;
  for (int i = 0; i < points.GetMaxCount(); ++i) {
    if (!points.InUse(i)) continue;
    const Point at = pixel(screen_of(points.GetZokusei(i).GetPoint()));
    dc.fill_rect({at.x - 2, at.y - 2, at.x + 2, at.y + 2}, kRed);
  }
}

void CVORN_WINView::draw_calrect(DrawContext& dc) {
  const CCalArea& area = document_.m_CalArea;
  const int nx = area.GetMeshCountX(), ny = area.GetMeshCountY();
  if (nx < 1) return;
  dc.set_background_colour(kBlack);
  const CPointD p0 = area.GetPoint();
  const CPointD p1 = CalFrameToWorld(area, m_Gamen.m_dAngle, (nx - 1) * area.GetMeshPitch(),
                                     (ny - 1) * area.GetMeshPitch());
  const CPointD s0 = screen_of(p0), s1 = screen_of(p1);
  const double x0 = s0.x, y0 = s0.y, x1 = s1.x, y1 = s1.y;
  d_line(x0, y0, x1, y0, kDotted, 7, dc);
  d_line(x1, y0, x1, y1, kDotted, 7, dc);
  d_line(x1, y1, x0, y1, kDotted, 7, dc);
  d_line(x0, y1, x0, y0, kDotted, 7, dc);
  char count[64];
  std::snprintf(count, sizeof count, "メッシュ数：%ld", static_cast<long>(nx) * ny);
  vkanji(x0, y0 + 20, 14, 14, platform::utf8_to_cp932(count), 0, 7, 0, dc);
}

void CVORN_WINView::draw_rabrect(DrawContext& dc) {
  if (m_nPickPt[0] < 0) return;
  const DrawScope xor_pen(dc, {.pen = Pen{PenStyle::Solid, 1, kGrey}, .mix = Mix::Xor});
  const CPointD anchor = screen_of(document_.m_Sokuten.GetZokusei(m_nPickPt[0]).GetPoint());
  d_line(anchor.x, anchor.y, m_dRubberX, m_dRubberY, dc);
}

void CVORN_WINView::draw_picked_points(DrawContext& dc) {
  auto square = [&](int number) {
    const Point at = pixel(screen_of(document_.m_Sokuten.GetZokusei(number).GetPoint()));
    dc.fill_rect({at.x - 2, at.y - 2, at.x + 2, at.y + 2}, kYellow);
  };
  if (m_nPickTen != -1) square(m_nPickTen);
  for (int i = 0; i < m_nSelTenCount && i < kSelectionCapacity; ++i) square(m_nSelTen[i]);
}
