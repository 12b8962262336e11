/*
 * Replays the order list entry by entry: each entry picks a record, the margins are added to its
 * points, and a drawer turns them into strokes. The pen position is kept in device pixels and
 * carries over from one record to the next, so the order of the entries matters. The strokes of
 * Dsp_Plot() and dsp_PLline() meet the clipping rectangle and the minimum step in Dsp_Plot(). A CS
 * record sets that rectangle for the entries after it, and it stays in force until another CS or
 * InitMyView(). SetDevice() must come first, since the conversions to pixels depend on it.
 */
#include "display/plot_replay.h"

#include <algorithm>
#include <cmath>

#include "display/plot_display_list.h"
#include "display/plot_writer_geometry.h"
#include "model/numbers/whole_numbers.h"
#include "platform/draw_scope.h"

namespace {

// Marks "no pen position" in both pen coordinates. It is compared exactly, which works because the
// same constant is stored.
constexpr double kNoPen = -999999.0;
// Steps of at most this many square pixels are not drawn.
constexpr double kMinStep2 = 5.0;

// Gives null for an index outside the array, and DrawRecord() then skips the entry.
template <typename Record>
const Record* record_at(const std::vector<Record>& array, int index) {
  return index >= 0 && static_cast<std::size_t>(index) < array.size()
             ? &array[static_cast<std::size_t>(index)]
             : nullptr;
}

int pixel(double v) { return rounded_int(v); }

}  // namespace

// Dots per inch over 25.4 mm gives pixels per mm: 254 dpi is 10 pixels a mm. The two axes may
// differ.
void PlotReplay::SetDevice(const platform::DeviceCaps& caps) {
  m_rcDevice = {0, 0, caps.width_px, caps.height_px};
  m_dPxPerMmX = caps.dpi_x / 25.4;
  m_dPxPerMmY = caps.dpi_y / 25.4;
  m_nPrnColors = caps.colours;
}

void PlotReplay::InitMyView() {
  m_bClip = false;
  m_dClipXmax = m_dClipYmax = 99999.9;
  m_dClipXmin = m_dClipYmin = -99999.9;
}

void PlotReplay::DrawFigure(const PlotDisplayList& list, platform::DrawContext& dc) {
  const platform::DrawScope scope(dc, {.pen = platform::Pen{platform::PenStyle::Solid, 1, {0, 0, 0}},
                                        .background_mode = platform::BackgroundMode::Transparent,
                                        .text_colour = platform::Rgb{0, 0, 0}});
  // The font is released while the scope is still alive, before it restores the context's own
  // settings.
  for (const CJun& entry : list.Jun) DrawRecord(list, entry, dc);
  ReleaseFont(dc);
}

// Margins go on points only; sizes, radii and angles pass unchanged. Header and HL entries draw
// nothing and end in the default case.
void PlotReplay::DrawRecord(const PlotDisplayList& list, const CJun& entry,
                            platform::DrawContext& dc) {
  const double ox = m_dOffsetX, oy = m_dOffsetY;
  switch (entry.type) {
    case kPlotCS:
      if (const CCslin* r = record_at(list.Cslin, entry.index)) SetClip(*r);
      break;
    case kPlotDL:
      if (const CDline* r = record_at(list.Dline, entry.index)) {
        Dsp_Dline(r->x1 + ox, r->y1 + oy, r->x2 + ox, r->y2 + oy, r->dash, r->gap, r->pattern,
                  r->width, dc);
      }
      break;
    case kPlotPL:
      if (const CPlot* r = record_at(list.Plot, entry.index)) Dsp_Plot(r->x + ox, r->y + oy, r->pen, dc);
      break;
    case kPlotLL:
      if (const CPLline* r = record_at(list.PLline, entry.index)) dsp_PLline(r->x + ox, r->y + oy, r->pen, dc);
      break;
    case kPlotAP:
      if (const CAploff* r = record_at(list.Aploff, entry.index)) {
        Dsp_Aploff(r->x + ox, r->y + oy, r->size, r->code, dc);
      }
      break;
    case kPlotEL:
      if (const CDelips* r = record_at(list.Delips, entry.index)) {
        Dsp_Delips(r->cx + ox, r->cy + oy, r->rx, r->ry, r->rotation, r->start, r->end, r->penMode, dc);
      }
      break;
    case kPlotGC:
      if (const CGcir* r = record_at(list.Gcir, entry.index)) {
        Dsp_Gcir(r->xs + ox, r->ys + oy, r->xc + ox, r->yc + oy, r->xe + ox, r->ye + oy, r->direction, dc);
      }
      break;
    case kPlotGG:
      if (const CGG* r = record_at(list.GG, entry.index)) {
        s_gcir(r->xc + ox, r->yc + oy, r->radius, r->start, r->end, r->mode, dc);
      }
      break;
    case kPlotAH:
      if (const CArohd* r = record_at(list.Arohd, entry.index)) {
        Dsp_Arohd(r->x1 + ox, r->y1 + oy, r->x2 + ox, r->y2 + oy, r->length, r->width, r->kind, dc);
      }
      break;
    case kPlotAL:
      if (const CApdlin* r = record_at(list.Apdlin, entry.index)) {
        // Dsp_Apdlin() takes a whole record, so the margins are added to a copy and the list can
        // be replayed again with others.
        CApdlin moved = *r;
        moved.x1 += ox;
        moved.y1 += oy;
        moved.x2 += ox;
        moved.y2 += oy;
        Dsp_Apdlin(moved, dc);
      }
      break;
    case kPlotVJ:
      if (const CVkanji* r = record_at(list.Vkanji, entry.index)) {
        Dsp_Vkanji(r->x + ox, r->y + oy, r->height, r->advance, r->text, r->angle, r->unused1,
                   r->colourFlag, r->unused2, dc);
      }
      break;
    default:
      break;
  }
}

// Pixel y grows downwards, so the corner with the larger paper y has the smaller pixel y. With the
// bottom at 1000 and 10 pixels a mm, ymax 80 becomes 200 and ymin 20 becomes 800; min and max put
// them back in order.
void PlotReplay::SetClip(const CCslin& r) {
  const double x1 = ScreenPosX(r.xmax + m_dOffsetX), y1 = ScreenPosY(r.ymax + m_dOffsetY);
  const double x2 = ScreenPosX(r.xmin + m_dOffsetX), y2 = ScreenPosY(r.ymin + m_dOffsetY);
  m_dClipXmax = std::max(x1, x2);
  m_dClipYmax = std::max(y1, y2);
  m_dClipXmin = std::min(x1, x2);
  m_dClipYmin = std::min(y1, y2);
  m_bClip = true;
}

// A non-zero AND of two points' codes means that both lie beyond the same side, so the line
// between them cannot cross the device. A point on the edge itself counts as inside.
int PlotReplay::Outcode(double px, double py) const {
  return (px < m_rcDevice.left ? 1 : 0) | (px > m_rcDevice.right ? 2 : 0) |
         (py < m_rcDevice.top ? 4 : 0) | (py > m_rcDevice.bottom ? 8 : 0);
}

// A move or figure start only changes state, kPenEnd changes nothing, and an unknown code returns
// -1 with the pen left where it was.
int PlotReplay::Dsp_Plot(double x, double y, int pen, platform::DrawContext& dc) {
  if (pen == kPenEnd) return 0;
  const double px = ScreenPosX(x), py = ScreenPosY(y);
  switch (pen) {
    case kPenMove:
      m_dPenX = px;
      m_dPenY = py;
      return 0;
    case kPenFigure:
      m_dFigureX = px;
      m_dFigureY = py;
      m_dPenX = m_dPenY = kNoPen;
      return 0;
    case kPenDraw:
      break;
    default:
      return -1;
  }
  if (m_dPenX == kNoPen && m_dPenY == kNoPen) {
    // A draw right after a figure start has no pen position: a move.
    m_dPenX = px;
    m_dPenY = py;
    return 0;
  }
  // Clipping shortens these copies only. The pen is later set to the full end point, so the next
  // segment starts from the true position and not from the clipping edge.
  double sx = m_dPenX, sy = m_dPenY, ex = px, ey = py;
  if (m_bClip && yl_soto(&sx, &sy, &ex, &ey, m_dClipXmin, m_dClipYmin, m_dClipXmax, m_dClipYmax) == -1) {
    m_dPenX = px;
    m_dPenY = py;
    return 0;
  }
  // After a step too short to draw, the pen stays put, so short steps add up. With points 1 pixel
  // apart along a line, the squared distances are 1, 4 and 9, and the third point draws one line
  // of 3 pixels.
  if ((ex - sx) * (ex - sx) + (ey - sy) * (ey - sy) > kMinStep2) {
    dc.line(pixel(sx), pixel(sy), pixel(ex), pixel(ey));
    m_dPenX = px;
    m_dPenY = py;
  }
  return 0;
}

// Tests against the device rectangle first, so that contour segments wholly beyond one side cost
// no clipping or drawing; the pen still follows them. Points on the chain and at its end are
// treated alike.
int PlotReplay::dsp_PLline(double x, double y, int pen, platform::DrawContext& dc) {
  const double px = ScreenPosX(x), py = ScreenPosY(y);
  if (pen == kContourStart) {
    if (Outcode(px, py) != 0) {
      m_dPenX = px;
      m_dPenY = py;
      return 0;
    }
    return Dsp_Plot(x, y, kPenMove, dc);
  }
  if ((Outcode(px, py) & Outcode(m_dPenX, m_dPenY)) != 0) {
    m_dPenX = px;
    m_dPenY = py;
    return 0;
  }
  if (IsColourDevice() && m_nColorMap == 1 && m_nContColor == 1) {
    // The white pen lasts for this one segment; the scope puts the previous pen back on return.
    const platform::DrawScope white(dc, {.pen = platform::Pen{platform::PenStyle::Solid, 1, {255, 255, 255}}});
    return Dsp_Plot(x, y, kPenDraw, dc);
  }
  return Dsp_Plot(x, y, kPenDraw, dc);
}
