/*
 * Paints the screen colour map of one result kind into a draw context or straight into a pixel
 * image. Both entry points return early without results and otherwise run ScreenColourMap, whose
 * Paint lays down layers in a fixed order: black ground, value squares and boundary triangles,
 * land blocks, then black strips outside the mesh. Later layers cover what earlier ones spill
 * over, so the order matters. For an image, boxes go through BoxWriter and polygons through a
 * raster context. Node pixels and colours may come ready-made with the source, indexed by held
 * value.
 */
#include "display/colour_map.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <new>

#include "display/cell_metrics.h"
#include "display/cell_subdivision.h"
#include "display/colour_ramp.h"
#include "display/result_grid.h"
#include "model/change/vorn_windoc.h"
#include "model/numbers/whole_numbers.h"
#include "model/plan/line_role.h"
#include "platform/raster_context.h"

using platform::Point;
using platform::Rgb;

namespace {

constexpr Rgb kBlack{0, 0, 0};


// Writes filled boxes of the virtual screen straight into an image that
// holds the client area at the scroll position (one device pixel a pixel),
// as fill_rect of a raster context on it would, without a clip.
class BoxWriter {
 public:
  // From this many pixels a row, rows are copied rather than written.
  static constexpr std::size_t kCopiedRow = 32;

  BoxWriter(platform::PixelImage& image, Point scroll) : image_(image), scroll_(scroll) {}

  void Fill(int left, int top, int right, int bottom, Rgb colour) const {
    // Virtual-screen coordinates become image coordinates here, and the clipping to the image
    // keeps the unchecked writes below within its pixels.
    left = std::max(left - scroll_.x, 0);
    top = std::max(top - scroll_.y, 0);
    right = std::min(right - scroll_.x, image_.width);
    bottom = std::min(bottom - scroll_.y, image_.height);
    if (left >= right || top >= bottom) return;
    const std::uint32_t pixel = platform::PixelImage::pixel_of(colour);
    const std::size_t width = static_cast<std::size_t>(image_.width), count = static_cast<std::size_t>(right - left);
    std::uint32_t* const first = image_.pixels.data() + static_cast<std::size_t>(top) * width + left;
    FillRow(first, count, pixel);
    // A wide box copies its first row into the others.
    std::uint32_t* row = first + width;
    if (count >= kCopiedRow) {
      // The clipped count is at most the image width, so two rows never overlap and memcpy is
      // allowed.
      for (int y = top + 1; y < bottom; ++y, row += width) std::memcpy(row, first, count * sizeof(std::uint32_t));
    } else {
      for (int y = top + 1; y < bottom; ++y, row += width) FillRow(row, count, pixel);
    }
  }

 private:
  // Writes two pixels at a time.
  static void FillRow(std::uint32_t* first, std::size_t count, std::uint32_t pixel) {
    // Both halves hold the same pixel, so byte order does not matter, and memcpy allows a start
    // that is not aligned to eight bytes.
    const std::uint64_t pair = (std::uint64_t{pixel} << 32) | pixel;
    std::size_t x = 0;
    for (; x + 2 <= count; x += 2) std::memcpy(first + x, &pair, sizeof pair);
    // An odd count leaves one pixel over: 5 is written as 2 + 2 + 1.
    if (x < count) first[x] = pixel;
  }

  platform::PixelImage& image_;
  Point scroll_;
};

// The result kind the map shows: 0 or 1.
int map_kind(const CVORN_WINDoc& doc) { return doc.m_Inf.m_nKind != 0 ? 1 : 0; }

// Holds what one painting needs, worked out once in the constructor. It keeps references to the
// context, the source and its document, so it must not outlive them. Members are initialised in
// the order of their declaration: map_ and kind_ must stay declared ahead of levels_ and grid_,
// which are built from them.
class ScreenColourMap {
 public:
  ScreenColourMap(platform::DrawContext& dc, const ColourMapSource& source, const BoxWriter* boxes = nullptr)
      : dc_(dc),
        boxes_(boxes),
        source_(source),
        doc_(source.doc),
        map_(source.doc.m_DigitalMap),
        client_(source.client),
        screen_(source.doc.m_CalArea, source.doc.m_Inf.m_dScreenAngle, source.screen),
        kind_(map_kind(source.doc)),
        levels_(colour_levels_of(source.doc.m_ContPara, map_, kind_)),
        metrics_(screen_cell_metrics_of(source.doc.m_CalArea.GetMeshPitch(), source.screen.GetScale())),
        grid_(map_, kind_) {}

  void Paint() {
    const Point s = client_.scroll;
    // Drawing uses virtual-screen coordinates, in which the client area starts at the scroll
    // position.
    Fill({s.x, s.y, s.x + client_.width, s.y + client_.height}, kBlack);
    // When a cell is not divided, squares on the nodes take the place of the cell pass; their side
    // S is at least the cell side s.
    if (metrics_.n == 1) NodeSquares();
    BoundaryTriangles();
    if (metrics_.n > 1) {
      // The cell pass starts nothing at a node without the neighbours it needs, so such nodes get
      // a square of their own first.
      IsolatedNodes();
      Cells();
    }
    // Land comes after the colours so that it covers the squares reaching into it.
    LandBlocks();
    OutsideStrips();
  }

 private:
  // A solid square of side d centred on the screen point, skipped when it
  // lies wholly off the client area.
  void Square(Point c, int d, double value) {
    if (SquareOff(c, d)) return;
    FillSquare(c, d, RtnKDHClr(value, levels_, 0));
  }
  // The same for held value i.
  void NodeSquare(int i, int d) {
    const Point c = NodePixel(i);
    if (!SquareOff(c, d)) FillSquare(c, d, NodeColour(i));
  }
  bool SquareOff(Point c, int d) const {
    const int x = c.x - client_.scroll.x, y = c.y - client_.scroll.y, half = d / 2;
    // The comparisons are strict, so a square that just touches the edge is still drawn.
    return x + half < 0 || y + half < 0 || x - half > client_.width || y - half > client_.height;
  }
  void FillSquare(Point c, int d, Rgb colour) {
    const int half = d / 2;
    // The right and bottom sides are exclusive: d = 6 around x = 100 covers the pixels 97 to 102.
    Fill({c.x - half, c.y - half, c.x - half + d, c.y - half + d}, colour);
  }

  // The screen pixel and the colour of held value i.
  Point NodePixel(int i) const {
    // A supplied table is indexed without a check, so it needs an entry for every held value used
    // here, in virtual-screen pixels before scrolling.
    return source_.nodePixels != nullptr ? (*source_.nodePixels)[static_cast<std::size_t>(i)]
                                         : screen_.PixelOfFrame(grid_.Point(i));
  }
  Rgb NodeColour(int i) const {
    // Supplied colours are used as they are and have to belong to the kind and levels being shown.
    return source_.nodeColours != nullptr ? (*source_.nodeColours)[static_cast<std::size_t>(i)]
                                          : RtnKDHClr(grid_.Value(i), levels_, 0);
  }

  void Fill(const platform::Rect& box, Rgb colour) {
    if (boxes_ != nullptr) {
      boxes_->Fill(box.left, box.top, box.right, box.bottom, colour);
    } else {
      dc_.fill_rect(box, colour);
    }
  }

  void NodeSquares() {
    for (int i = 0, values = grid_.MeshValues(); i < values; ++i) NodeSquare(i, metrics_.S);
  }

  void BoundaryTriangles() {
    const CTriangleTable& t = doc_.m_Triangles;
    FlatFills fills(dc_);
    for (int k = 0; k < t.m_nTriCount; ++k) {
      // Only triangles with a non-zero entry in m_pTriExtra are filled; one past the end of that
      // table counts as zero.
      if (static_cast<std::size_t>(k) >= t.m_pTriExtra.size() || t.m_pTriExtra[static_cast<std::size_t>(k)] == 0)
        continue;
      int corner[3];
      Point p[3];
      bool valid = true;
      for (int c = 0; c < 3; ++c) {
        corner[c] = t.Corner(k, c);
        // One corner without a held value drops the whole triangle, and no pixel is looked up from
        // that corner on.
        valid = valid && grid_.Holds(corner[c]);
        if (valid) p[c] = NodePixel(corner[c]);
      }
      if (!valid) continue;
      const int x0 = std::min({p[0].x, p[1].x, p[2].x}), x1 = std::max({p[0].x, p[1].x, p[2].x});
      const int y0 = std::min({p[0].y, p[1].y, p[2].y}), y1 = std::max({p[0].y, p[1].y, p[2].y});
      if (client_.BoxOff(x0, y0, x1, y1)) continue;
      // Each triangle gets one flat colour, that of the mean: 1, 2 and 6 give 3.
      const double mean = (grid_.Value(corner[0]) + grid_.Value(corner[1]) + grid_.Value(corner[2])) / 3.0;
      fills.FillTriangle(p[0], p[1], p[2], RtnKDHClr(mean, levels_, 0));
    }
  }

  // Whether node (r, c) starts a cell of the cell pass.
  bool StartsNoCell(int r, int c, int rows, int columns) const {
    const bool lastRow = r == rows - 1, lastColumn = c == columns - 1;
    if (lastRow && lastColumn) return true;
    // On the last row and the last column a cell shrinks to an edge, so the one neighbour along
    // that edge decides; elsewhere any of the three neighbours is enough.
    if (lastRow) return grid_.Node(r, c + 1) < 0;
    if (lastColumn) return grid_.Node(r + 1, c) < 0;
    return grid_.Node(r + 1, c) < 0 && grid_.Node(r, c + 1) < 0 && grid_.Node(r + 1, c + 1) < 0;
  }

  // A node with neighbours only to the left or below is drawn here too, because the test looks
  // just at the cell of which it is corner A.
  void IsolatedNodes() {
    const int rows = grid_.Rows(), columns = grid_.Columns();
    for (int r = 0; r < rows; ++r)
      for (int c = 0; c < columns; ++c) {
        // A node off the window is passed over before its neighbours are read.
        const int v = grid_.Node(r, c);
        if (v < 0 || SquareOff(NodePixel(v), metrics_.q) || !StartsNoCell(r, c, rows, columns)) continue;
        FillSquare(NodePixel(v), metrics_.q, NodeColour(v));
      }
  }

  std::optional<CellCorner> Corner(int r, int c, bool exists) const {
    // With exists false the grid is not asked for a corner beyond its last row or column.
    return exists ? grid_.Corner(r, c) : std::nullopt;
  }

  // True when no sub-square of a cell starting near held value `any` can
  // reach the client area: every centre lies within 1.5 cell sides of it.
  bool CellOff(int any) const {
    const Point p = NodePixel(any);
    // The farthest corner of a cell is about 1.42 sides away, so 1.5 sides take in every centre; q
    // and two more pixels allow for the size of the square and rounding.
    const int reach = clamped_pixel(1.5 * metrics_.s) + metrics_.q + 2;
    return client_.BoxOff(p.x - reach, p.y - reach, p.x + reach, p.y + reach);
  }

  void Cells() {
    const int rows = grid_.Rows(), columns = grid_.Columns();
    const auto square = [this](CPointD centre, double value) {
      Square(screen_.PixelOfFrame(centre), metrics_.q, value);
    };
    for (int r = 0; r < rows; ++r)
      for (int c = 0; c < columns; ++c) {
        const bool lastRow = r == rows - 1, lastColumn = c == columns - 1;
        // Nothing lies above or to the right of the last node, so no cell or edge begins there.
        if (lastRow && lastColumn) continue;
        // The corners' nodes first: a cell off the window is passed over
        // before its corners are read, and when its first node is held,
        // before the other nodes are.
        const int a = grid_.Node(r, c);
        if (a >= 0 && CellOff(a)) continue;
        // A corner outside the grid gets -1 and is then treated like a node without a value.
        const int b = lastRow ? -1 : grid_.Node(r + 1, c);
        const int cc = lastColumn ? -1 : grid_.Node(r, c + 1);
        // In the last row the cell is only the edge from A to C, and in the last column the edge
        // from A to B; both ends must be held.
        if (lastRow && !(a >= 0 && cc >= 0)) continue;
        if (lastColumn && !(a >= 0 && b >= 0)) continue;
        const int any = a >= 0 ? a : b >= 0 ? b : cc;
        // With only D held, any is negative and the cell is passed over; a single corner would
        // give no sub-squares anyway.
        if (any < 0 || CellOff(any)) continue;
        MeshCell cell{Corner(r, c, true), Corner(r + 1, c, !lastRow), Corner(r, c + 1, !lastColumn),
                      Corner(r + 1, c + 1, !lastRow && !lastColumn)};
        for_each_sub_square(cell, metrics_.n, metrics_.h, square);
      }
  }

  void LandBlocks() {
    for_each_land_outline(doc_, source_.blockOutline, [this](const std::vector<CPointD>& outline) {
      std::vector<Point> points;
      points.reserve(outline.size());
      // The outline is taken as screen coordinates already; nothing is projected here.
      for (const CPointD& p : outline) points.push_back({clamped_pixel(p.x), clamped_pixel(p.y)});
      // Reading points[0] relies on for_each_land_outline passing on no empty outline.
      int x0 = points[0].x, x1 = x0, y0 = points[0].y, y1 = y0;
      for (const Point& p : points) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
      }
      if (!client_.BoxOff(x0, y0, x1, y1)) fill_flat(dc_, points, kBlack);
    });
  }

  void OutsideStrips() {
    const CCalArea& area = doc_.m_CalArea;
    const Point o = screen_.PixelOfWorld(area.GetPoint());
    const double side = area.GetMeshPitch() * screen_.Scale();
    // The extent is one less than the count times the side: a count of 101 at 5 pixels gives 500.
    // The vertical extent is subtracted below because pixel rows grow downwards.
    int xa = o.x, xb = o.x + clamped_pixel(side * (area.GetMeshCountX() - 1));
    int ya = o.y, yb = o.y - clamped_pixel(side * (area.GetMeshCountY() - 1));
    // The strips need the ends in ascending order, whatever the sign of the side.
    if (xa > xb) std::swap(xa, xb);
    if (ya > yb) std::swap(ya, yb);
    const Point s = client_.scroll;
    const int w = client_.width, h = client_.height;
    xa -= s.x;
    xb -= s.x;
    ya -= s.y;
    yb -= s.y;
    auto strip = [&](int l, int t, int r, int b) { Fill({s.x + l, s.y + t, s.x + r, s.y + b}, kBlack); };
    // A strip is drawn only when its border falls inside the client area. Each one runs the full
    // height or width, so corners may be filled twice with the same black.
    if (xa > 0 && xa < w) strip(0, 0, xa, h);
    if (ya > 0 && ya < h) strip(0, 0, w, ya);
    if (xb > 0 && xb < w) strip(xb, 0, w, h);
    if (yb > 0 && yb < h) strip(0, yb, w, h);
  }

  platform::DrawContext& dc_;
  const BoxWriter* boxes_;  // null: boxes are filled through dc_
  const ColourMapSource& source_;
  const CVORN_WINDoc& doc_;
  const CDigitalMap& map_;
  ClientWindow client_;
  ResultScreen screen_;
  int kind_;
  ColourLevels levels_;
  ScreenCellMetrics metrics_;
  ResultGrid grid_;
};

}  // namespace

// Blocks flagged kWaterArea and blocks with an empty outline are passed over; an empty outline
// source gives no calls at all.
void for_each_land_outline(const CVORN_WINDoc& doc, const BlockOutlineSource& outlines,
                        const std::function<void(const std::vector<CPointD>&)>& land) {
  if (!outlines) return;
  const CBlock& blocks = doc.m_Block;
  for (int b = 0; b < blocks.GetCount(); ++b) {
    if (blocks.GetZokusei(b).GetFlag() == kWaterArea) continue;
    const std::vector<CPointD> outline = outlines(b);
    if (!outline.empty()) land(outline);
  }
}

// Works out the colours that ScreenColourMap would otherwise compute node by node, in the order of
// the held values, so that they can serve as nodeColours. They must be made again when the values,
// the kind or the contour settings change.
std::vector<Rgb> node_colours_of(const CVORN_WINDoc& doc) {
  const CDigitalMap& map = doc.m_DigitalMap;
  const int kind = map_kind(doc);
  const ColourLevels levels = colour_levels_of(doc.m_ContPara, map, kind);
  const ResultGrid grid(map, kind);
  std::vector<Rgb> colours;
  // A negative count would turn into a huge size in the cast, so it is raised to 0 first.
  colours.reserve(static_cast<std::size_t>(std::max(map.HeldValues(), 0)));
  for (int i = 0; i < map.HeldValues(); ++i) colours.push_back(RtnKDHClr(grid.Value(i), levels, 0));
  return colours;
}

MapPaint ColorContour(platform::DrawContext& dc, const ColourMapSource& source) {
  if (source.doc.m_DigitalMap.GetalCount() <= 0) return MapPaint::NoResults;
  try {
    ScreenColourMap(dc, source).Paint();
  } catch (const std::bad_alloc&) {
    // Only a failed allocation becomes a return value; other exceptions go on to the caller. Part
    // of the map may already be on the context by then.
    return MapPaint::OutOfMemory;
  }
  return MapPaint::Painted;
}

MapPaint ColorContourInto(platform::PixelImage& image, const ColourMapSource& source) {
  if (source.doc.m_DigitalMap.GetalCount() <= 0) return MapPaint::NoResults;
  const Point scroll = source.client.scroll;
  try {
    platform::RasterContext dc(image);
    // The context shifts by the same scroll that BoxWriter subtracts, so polygons and boxes land
    // on matching image pixels.
    dc.set_viewport_origin({-scroll.x, -scroll.y});
    const BoxWriter boxes(image, scroll);
    ScreenColourMap(dc, source, &boxes).Paint();
  } catch (const std::bad_alloc&) {
    return MapPaint::OutOfMemory;
  }
  return MapPaint::Painted;
}
