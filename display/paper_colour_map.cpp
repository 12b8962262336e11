/*
 * Paints the current result kind as a colour map on a printed page. DrawColorMap turns an empty
 * map away, then runs one PaperColourMap, whose Paint works in layers: boundary triangles,
 * sub-cells, white land, white strips outside the area, and last the legend, with later layers
 * covering earlier ones. A grid point passes through four coordinate spaces on its way:
 * computation frame, world, paper in mm and device pixels. The levels, cell metrics and frame are
 * worked out once in the constructor and then only read.
 */
#include "display/paper_colour_map.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <new>
#include <vector>

#include "display/cell_metrics.h"
#include "display/cell_subdivision.h"
#include "display/colour_ramp.h"
#include "display/result_grid.h"
#include "display/plot_replay.h"
#include "display/plot_writer_geometry.h"
#include "model/plan/cal_area.h"
#include "model/change/vorn_windoc.h"
#include "platform/draw_scope.h"
#include "model/numbers/whole_numbers.h"

using platform::Point;
using platform::Rgb;

namespace {

constexpr Rgb kWhite{255, 255, 255};
constexpr int kLegendSteps[11] = {0, 25, 51, 76, 102, 127, 153, 178, 204, 230, 255};


// Drawing held inside a box, within the clip the context had, for the
// scope's life; that clip is put back at its end.
class FrameClip {
 public:
  FrameClip(platform::DrawContext& dc, const platform::Rect& box) : dc_(dc), before_(dc.clip_box()) {
    // The new clip is the overlap of both boxes, so a narrower clip set by the caller still holds:
    // {20, 10, 150, 90} within {0, 0, 100, 100} gives {20, 10, 100, 90}.
    dc_.set_clip({std::max(box.left, before_.left), std::max(box.top, before_.top), std::min(box.right, before_.right),
                  std::min(box.bottom, before_.bottom)});
  }
  ~FrameClip() { dc_.set_clip(before_); }
  FrameClip(const FrameClip&) = delete;
  FrameClip& operator=(const FrameClip&) = delete;

 private:
  platform::DrawContext& dc_;
  platform::Rect before_;
};

// A start corner of a sub-cell grid and its directions in the frame.
struct GridStart {
  CPointD at;
  double dx, dy;
};

class PaperColourMap {
 public:
  PaperColourMap(platform::DrawContext& dc, const PaperColourMapSource& source)
      : dc_(dc),
        source_(source),
        doc_(source.doc),
        map_(source.doc.m_DigitalMap),
        page_(source.page),
        frame_(source.doc.m_Inf),
        window_(frame_.Window()),
        kind_(source.doc.m_Inf.m_nKind != 0 ? 1 : 0),
        levels_(colour_levels_of(source.doc.m_ContPara, map_, kind_)),
        metrics_(paper_cell_metrics_of(source.doc.m_CalArea.GetMeshPitch(), source.doc.m_Inf.m_nScale)),
        grid_(map_, kind_),
        device_(page_.m_rcDevice) {}

  void Paint() {
    {
      // The map stays inside the frame: a triangle or a sub-cell across
      // its edge would otherwise show on a page that reaches beyond the
      // device rectangle, which the white strips stop at.
      const FrameClip clip(dc_, FrameBox());
      BoundaryTriangles();
      Cells();
      LandBlocks();
    }
    // These two run after the frame clip has ended, as both paint outside the frame. The legend
    // lies under the frame, on ground the bottom strip may paint white, so it has to come last.
    OutsideStrips();
    Legend();
  }

 private:
  CPointD World(CPointD frame) const {
    return cal_frame_to_world(doc_.m_CalArea, doc_.m_Inf.m_dScreenAngle, frame.x, frame.y);
  }
  // Device pixel (fractional) of a paper point.
  double DeviceX(double x) const { return page_.ScreenPosX(x + page_.m_dOffsetX); }
  double DeviceY(double y) const { return page_.ScreenPosY(y + page_.m_dOffsetY); }
  Point Pixel(CPointD paper) const { return {clamped_pixel(DeviceX(paper.x)), clamped_pixel(DeviceY(paper.y))}; }
  // The device pixels of the frame, its border included.
  platform::Rect FrameBox() const {
    const Point lowerLeft = Pixel({0.0, 0.0}), upperRight = Pixel({frame_.Width(), frame_.Height()});
    return {lowerLeft.x, upperRight.y, upperRight.x + 1, lowerLeft.y + 1};
  }
  bool OnDevice(Point p) const {
    return p.x >= device_.left && p.x <= device_.right && p.y >= device_.top && p.y <= device_.bottom;
  }
  bool BoxOffDevice(double x0, double y0, double x1, double y1) const {
    return std::max(x0, x1) < device_.left || std::min(x0, x1) > device_.right ||
           std::max(y0, y1) < device_.top || std::min(y0, y1) > device_.bottom;
  }
  void BoundaryTriangles() {
    const CTriangleTable& t = doc_.m_Triangles;
    for (int k = 0; k < t.m_nTriCount; ++k) {
      if (static_cast<std::size_t>(k) >= t.m_pTriExtra.size() || t.m_pTriExtra[static_cast<std::size_t>(k)] == 0)
        continue;
      std::vector<Point> corners;
      double sum = 0.0;
      bool anyInside = false, valid = true;
      for (int c = 0; c < 3 && valid; ++c) {
        const int v = t.Corner(k, c);
        valid = grid_.Holds(v);
        if (!valid) break;
        const CPointD world = World(grid_.Point(v));
        const CPointD paper = frame_.ToPaper(world);
        const Point pixel = Pixel(paper);
        // One corner that lies in the window, on the paper and on the device at once is enough to
        // paint the triangle; the frame clip trims what sticks out.
        anyInside = anyInside || (window_.Contains(world) && frame_.OnPaper(paper) && OnDevice(pixel));
        corners.push_back(pixel);
        sum += grid_.Value(v);
      }
      if (!valid || !anyInside) continue;
      fill_flat(dc_, corners, RtnKDHClr(sum / 3.0, levels_, 1));
    }
  }

  // The sub-cell centred on the frame point, whole or its half on the
  // edge's side of the diagonal (corners by the start of its grid).
  void SubCell(CPointD centre, double value, const GridStart* half) {
    // The square is tested in the world, then on paper, then in pixels, each time with its half
    // side added, so that one reaching in from outside is kept.
    const double hw = std::fabs(metrics_.h) / 2.0;
    const CPointD world = World(centre);
    if (world.x + hw < window_.xmin || world.x - hw > window_.xmax || world.y + hw < window_.ymin ||
        world.y - hw > window_.ymax)
      return;
    const CPointD p = frame_.ToPaper(world);
    const double hs = metrics_.s / 2.0;
    if (p.x + hs < 0.0 || p.x - hs > frame_.Width() || p.y + hs < 0.0 || p.y - hs > frame_.Height()) return;
    const double left = DeviceX(p.x - hs), right = DeviceX(p.x + hs);
    const double top = DeviceY(p.y + hs), bottom = DeviceY(p.y - hs);
    if (BoxOffDevice(left, top, right, bottom)) return;
    const Rgb colour = RtnKDHClr(value, levels_, 1);
    if (half == nullptr) {
      const int x = clamped_pixel(left), y = clamped_pixel(top);
      // The pixel size is cut to a whole number, so three extra pixels to the right and down close
      // the gaps between neighbours: s = 1.0 at 11.8 pixels per mm gives 11 + 3 = 14.
      dc_.fill_rect({x, y, x + static_cast<int>(metrics_.s * page_.m_dPxPerMmX) + 3,
                     y + static_cast<int>(metrics_.s * page_.m_dPxPerMmY) + 3},
                    colour);
      return;
    }
    // Paper corners of the square: lower-left, upper-left, upper-right,
    // lower-right; the half keeps the three of its start's case.
    const Point ll = Pixel({p.x - hs, p.y - hs}), ul = Pixel({p.x - hs, p.y + hs});
    const Point ur = Pixel({p.x + hs, p.y + hs}), lr = Pixel({p.x + hs, p.y - hs});
    // Each triangle is listed from the start corner along the grid's edge to the opposite corner.
    // From A that is lower left, upper left, upper right, which leaves out the lower right, where
    // C is missing.
    if (half->dx > 0 && half->dy > 0) {
      fill_flat(dc_, {ll, ul, ur}, colour);  // from A
    } else if (half->dx > 0) {
      fill_flat(dc_, {ul, ll, lr}, colour);  // from B
    } else if (half->dy > 0) {
      fill_flat(dc_, {lr, ur, ul}, colour);  // from C
    } else {
      fill_flat(dc_, {ur, lr, ll}, colour);  // from D
    }
  }

  // The node values of the sub-grid, (n + 1) x (n + 1), row j, column i.
  void FourCorners(const MeshCell& c) {
    const int n = metrics_.n;
    const double h = metrics_.h;
    std::vector<double> node(static_cast<std::size_t>((n + 1) * (n + 1)));
    auto at = [&](int j, int i) -> double& { return node[static_cast<std::size_t>(j * (n + 1) + i)]; };
    for (int j = 0; j <= n; ++j) {
      // Values are interpolated up the left edge A to B and the right edge C to D, then across
      // between them. With n = 2 and A, B, C, D = 0, 2, 4, 6, row 1 has L = 1 and R = 5, so its
      // middle node is 3.
      const double L = c.A->value + ((c.B->value - c.A->value) / n) * j;
      const double R = c.C->value + ((c.D->value - c.C->value) / n) * j;
      for (int i = 0; i <= n; ++i) at(j, i) = L + ((R - L) / n) * i;
    }
    for (int j = 0; j < n; ++j)
      for (int i = 0; i < n; ++i) {
        const double mean = (at(j, i) + at(j + 1, i) + at(j, i + 1) + at(j + 1, i + 1)) / 4.0;
        SubCell({c.A->at.x + (i + 0.5) * h, c.A->at.y + (j + 0.5) * h}, mean, nullptr);
      }
  }

  void ThreeCorners(const MeshCell& c) {
    const int n = metrics_.n;
    const double h = metrics_.h;
    // Start corner, the corner along its edge and the opposite corner of
    // the triangle, by the missing corner.
    const CellCorner *s, *edge, *diagonal;
    GridStart start;
    // The start is the corner in the same grid row as the missing one, the edge corner lies in the
    // start's column, and the diagonal corner is opposite the start. Exactly one corner may be
    // missing here, which Cells makes sure of by its count, since the other three are read without
    // a test.
    if (!c.C) {
      s = &*c.A, edge = &*c.B, diagonal = &*c.D, start = {s->at, 1, 1};
    } else if (!c.D) {
      s = &*c.B, edge = &*c.A, diagonal = &*c.C, start = {s->at, 1, -1};
    } else if (!c.A) {
      s = &*c.C, edge = &*c.D, diagonal = &*c.B, start = {s->at, -1, 1};
    } else {
      s = &*c.D, edge = &*c.C, diagonal = &*c.A, start = {s->at, -1, -1};
    }
    std::vector<double> node(static_cast<std::size_t>((n + 1) * (n + 1)));
    auto at = [&](int j, int i) -> double& { return node[static_cast<std::size_t>(j * (n + 1) + i)]; };
    for (int j = 0; j <= n; ++j) {
      // Row j has j + 1 nodes, from E on the edge to G on the diagonal. Row 0 is the start corner
      // alone and skips the inner loop, so the division by j never meets zero. With start 0, edge
      // 2, diagonal 4 and n = 2, row 1 is 1, 2 and row 2 is 2, 3, 4.
      const double E = s->value + ((edge->value - s->value) / n) * j;
      const double G = s->value + ((diagonal->value - s->value) / n) * j;
      at(j, 0) = E;
      at(j, j) = G;
      for (int i = 1; i < j; ++i) at(j, i) = E + ((G - E) / j) * i;
    }
    for (int j = 0; j < n; ++j)
      for (int i = 0; i <= j; ++i) {
        const CPointD centre{start.at.x + start.dx * (i + 0.5) * h, start.at.y + start.dy * (j + 0.5) * h};
        // A square on the diagonal has its node (j, j + 1) outside the triangle, still at zero, so
        // the half square takes the mean of the other three: 0, 1 and 2 give 1 in the example
        // above.
        if (i < j) {
          SubCell(centre, (at(j, i) + at(j + 1, i) + at(j, i + 1) + at(j + 1, i + 1)) / 4.0, nullptr);
        } else {
          SubCell(centre, (at(j, j) + at(j + 1, j) + at(j + 1, j + 1)) / 3.0, &start);
        }
      }
  }

  void Cells() {
    const int rows = grid_.Rows(), columns = grid_.Columns();
    for (int r = 0; r + 1 < rows; ++r)
      for (int c = 0; c + 1 < columns; ++c) {
        const MeshCell cell{grid_.Corner(r, c), grid_.Corner(r + 1, c), grid_.Corner(r, c + 1),
                            grid_.Corner(r + 1, c + 1)};
        if (cell.Count() == 4) {
          FourCorners(cell);
        } else if (cell.Count() == 3) {
          ThreeCorners(cell);
        }
      }
  }

  void LandBlocks() {
    for_each_land_outline(doc_, source_.blockOutline, [this](const std::vector<CPointD>& outline) {
      std::vector<CPointD> world;
      world.reserve(outline.size());
      // The box starts inside out so that the first point sets all four sides; an empty outline
      // leaves it so and is dropped by the test below.
      WorldWindow box{1e300, -1e300, 1e300, -1e300};
      for (CPointD p : outline) {
        // The outline comes in the view's coordinates, so each copied point is turned back into
        // world coordinates in place before it can go to paper.
        source_.screen.Cnv_G_to_K(p.x, p.y);
        world.push_back(p);
        box.xmin = std::min(box.xmin, p.x);
        box.xmax = std::max(box.xmax, p.x);
        box.ymin = std::min(box.ymin, p.y);
        box.ymax = std::max(box.ymax, p.y);
      }
      if (box.xmax < window_.xmin || box.xmin > window_.xmax || box.ymax < window_.ymin || box.ymin > window_.ymax)
        return;
      std::vector<Point> points;
      points.reserve(world.size());
      for (const CPointD& p : world) points.push_back(Pixel(frame_.ToPaper(p)));
      fill_flat(dc_, points, kWhite);
    });
  }

  void OutsideStrips() {
    const CCalArea& area = doc_.m_CalArea;
    const double pitch = area.GetMeshPitch();
    CPointD a = frame_.ToPaper(World({0.0, 0.0}));
    // The area spans one pitch less than its node count, so 101 nodes at pitch 10 end at 1000. The
    // two corners may come out in either order on paper, hence the min and max.
    CPointD b = frame_.ToPaper(World({pitch * (area.GetMeshCountX() - 1), pitch * (area.GetMeshCountY() - 1)}));
    const double x0 = std::min(a.x, b.x), x1 = std::max(a.x, b.x);
    const double y0 = std::min(a.y, b.y), y1 = std::max(a.y, b.y);
    const platform::Rect& d = device_;
    const int left = clamped_pixel(DeviceX(std::max(x0, 0.0)));
    const int right = clamped_pixel(DeviceX(std::min(x1, frame_.Width())));
    const int top = clamped_pixel(DeviceY(std::min(y1, frame_.Height())));
    const int bottom = clamped_pixel(DeviceY(std::max(y0, 0.0)));
    if (left > d.left && left < d.right) dc_.fill_rect({d.left, d.top, left, d.bottom}, kWhite);
    if (right > d.left && right < d.right) dc_.fill_rect({right, d.top, d.right, d.bottom}, kWhite);
    if (top > d.top && top < d.bottom) dc_.fill_rect({d.left, d.top, d.right, top}, kWhite);
    if (bottom > d.top && bottom < d.bottom) dc_.fill_rect({d.left, bottom, d.right, d.bottom}, kWhite);
  }

  void Legend() {
    const double W = frame_.Width();
    {
      const platform::DrawScope scope(dc_, {.background_mode = platform::BackgroundMode::Transparent,
                                            .background_colour = kWhite,
                                            .font = dc_.font(),
                                            .text_colour = Rgb{0, 0, 0}});
      PlotReplay writer = page_;
      const double labels[3] = {levels_.L[0], (levels_.L[0] + levels_.L[4]) / 2.0, levels_.L[4]};
      const double at[3] = {W - 58.5, W - 37.75, W - 17.0};
      for (int k = 0; k < 3; ++k) {
        char label[64];
        std::snprintf(label, sizeof label, "%3.2f", labels[k]);
        writer.Dsp_Vkanji(at[k] + page_.m_dOffsetX, -4.0 + page_.m_dOffsetY, 3.0, 3.0, label, 0.0, 0, 1, 0, dc_);
      }
    }
    const double top = DeviceY(-4.0), bottom = DeviceY(-7.0);
    if (bottom < device_.top || top > device_.bottom) return;
    // The three extra pixels of width hide the gaps that cutting to whole pixels would leave, and
    // the next box covers the surplus. The 41 boxes of 1 mm reach from W - 55.5 to W - 14.5.
    const int w = static_cast<int>(1.0 * page_.m_dPxPerMmX) + 3, h = static_cast<int>(3.0 * page_.m_dPxPerMmY);
    for (int k = 0; k <= 40; ++k) {
      const double x0 = DeviceX(W - 55.5 + k), x1 = DeviceX(W - 54.5 + k);
      if (x1 < device_.left || x0 > device_.right) continue;
      const int x = clamped_pixel(x0), y = clamped_pixel(top);
      dc_.fill_rect({x, y, x + w, y + h}, legend_box_colour(k));
    }
  }

  platform::DrawContext& dc_;
  const PaperColourMapSource& source_;
  const CVORN_WINDoc& doc_;
  const CDigitalMap& map_;
  const PlotReplay& page_;
  // The fields are initialised in the order they stand here: window_ needs frame_, levels_ and
  // grid_ need map_ and kind_, and device_ needs page_, so that order must be kept.
  PlotFrame frame_;
  WorldWindow window_;
  int kind_;
  ColourLevels levels_;
  PaperCellMetrics metrics_;
  ResultGrid grid_;
  platform::Rect device_;
};

}  // namespace

platform::Rgb legend_box_colour(int k) {
  // The index is clamped, so a k below 0 gives blue and one above 40 gives red. Box 15 falls in
  // the second part: {0, 255, t(5)} = {0, 255, 127}.
  const auto t = [](int i) { return static_cast<std::uint8_t>(kLegendSteps[std::clamp(i, 0, 10)]); };
  if (k <= 10) return {0, t(k), 255};
  if (k <= 20) return {0, 255, t(20 - k)};
  if (k <= 30) return {t(k - 20), 255, 0};
  return {255, t(40 - k), 0};
}

MapPaint DrawColorMap(platform::DrawContext& dc, const PaperColourMapSource& source) {
  if (source.doc.m_DigitalMap.GetalCount() <= 0) return MapPaint::NoResults;
  try {
    PaperColourMap(dc, source).Paint();
  } catch (const std::bad_alloc&) {
    // What was painted stays on the page. The old clip is put back as the exception leaves Paint's
    // inner block, and other kinds of exception go on to the caller.
    return MapPaint::OutOfMemory;
  }
  return MapPaint::Painted;
}
