// The screen colour map on the recording context: a 3 x 3 mesh of pitch 1 m
// with the values 3 x row + column, coloured over the range 0 to 8.
#include <gtest/gtest.h>

#include <vector>

#include "display/colour_map.h"
#include "platform/headless/recording_context.h"
#include "tests/display/mesh_fixture.h"

namespace {

using platform::DrawCall;
using platform::Rect;
using platform::Rgb;

// None of the nine ramp colours is black, so a black fill or polygon cannot be mistaken for a
// value.
constexpr Rgb kBlack{0, 0, 0};

// Holds a harbour with all nine nodes set and a recording context. Paint only adds to the recorded
// calls, so a test that paints more than once clears dc_ in between.
class ColourMap : public ::testing::Test {
 protected:
  explicit ColourMap(bool island = false) : h_(make_harbour(HarbourSpec{3, 2.0, false, island})) {
    Nodes(0x1FF);
  }
  CVORN_WINDoc& doc() { return *h_.doc; }

  // Hands over centres_ as it stands at the call; centres added later reach the document only
  // through another call.
  void Nodes(int mask) { fill_nine_nodes(doc(), mask, centres_); }

  // Paints at `scale` pixels per metre; the node (0, 0) lands on the
  // scroll-space point (15000, 15000), the client shows 14950..15150 by
  // 14900..15100.
  MapPaint Paint(double scale, ClientWindow client = {{14950, 14900}, 200, 200}) {
    h_.screen.SetScale(scale);
    const ColourMapSource source{doc(), h_.screen, client, outline_};
    return ColorContour(dc_, source);
  }
  // Picks the value squares by their exact size, which leaves out the background and the strips
  // outside the area.
  std::vector<DrawCall> SquaresOfSide(int d) const {
    std::vector<DrawCall> out;
    for (const DrawCall& c : dc_.calls_of(DrawCall::Kind::FillRect))
      if (c.rect.width() == d && c.rect.height() == d) out.push_back(c);
    return out;
  }

  Harbour h_;
  std::vector<GridValue> centres_;
  BlockOutlineSource outline_;
  platform::RecordingContext dc_{{2000, 2000, 500, 500, 96, 96, -1, false}};
};

TEST_F(ColourMap, OneSquarePerValueInTheRampColoursThenTheStripsOutsideTheArea) {
  ASSERT_EQ(Paint(2.0), MapPaint::Painted);
  const std::vector<DrawCall> fills = dc_.calls_of(DrawCall::Kind::FillRect);
  // The background comes first, then nine node squares at 1 to 9, then four strips at 10 to 13.
  ASSERT_EQ(fills.size(), 1u + 9u + 4u);
  EXPECT_EQ(fills[0].rect, (Rect{14950, 14900, 15150, 15100}));
  EXPECT_EQ(fills[0].colour, kBlack);
  // The levels are 0, 2, 4, 6 and 8, so even values fall on a pure ramp colour and odd ones
  // halfway between two.
  const Rgb ramp[9] = {{0, 0, 255},   {0, 127, 255}, {0, 255, 255}, {0, 255, 128}, {0, 255, 0},
                       {127, 255, 0}, {255, 255, 0}, {255, 128, 0}, {255, 0, 0}};
  for (int i = 0; i < 9; ++i) {
    // Rows go up the screen, so y falls as the row rises: value 5, in row 1 and column 2, is
    // centred on (15004, 14998).
    const int x = 15000 + 2 * (i % 3), y = 15000 - 2 * (i / 3);
    EXPECT_EQ(fills[1 + i].rect, (Rect{x - 1, y - 1, x + 1, y + 1})) << i;
    EXPECT_EQ(fills[1 + i].colour, ramp[i]) << i;
  }
  // The area spans 15000..15004 by 14996..15000 on the scroll space.
  EXPECT_EQ(fills[10].rect, (Rect{14950, 14900, 15000, 15100})) << "left";
  // The strips must follow the squares: a node on the left edge covers 14999 to 15001, and the
  // left strip paints over the pixel column that sticks out. Strips overlap in the corners, which
  // does no harm in one colour.
  EXPECT_EQ(fills[11].rect, (Rect{14950, 14900, 15150, 14996})) << "top";
  EXPECT_EQ(fills[12].rect, (Rect{15004, 14900, 15150, 15100})) << "right";
  EXPECT_EQ(fills[13].rect, (Rect{14950, 15000, 15150, 15100})) << "bottom";
  for (int k = 10; k < 14; ++k) EXPECT_EQ(fills[static_cast<std::size_t>(k)].colour, kBlack);
}

TEST_F(ColourMap, SquaresOffTheClientAreaAreSkipped) {
  // The client ends at 14200, some 800 pixels short of the nodes.
  Paint(2.0, {{14000, 14000}, 200, 200});
  EXPECT_TRUE(SquaresOfSide(2).empty());
}

TEST_F(ColourMap, WithoutResultsNothingIsPainted) {
  doc().m_DigitalMap.ClearResults();
  EXPECT_EQ(Paint(2.0), MapPaint::NoResults);
  // Not even the black background is drawn when there are no results.
  EXPECT_TRUE(dc_.calls().empty());
}

struct MaskCase {
  int mask;
  std::size_t subSquares;
  const char* what;
};

TEST_F(ColourMap, SubSquaresOfTheCellsAndTheIsolatedNodes) {
  // With n = 2 a full cell gives 4 squares and an edge 2. For 0x1EF the four cells give 4, 3, 3
  // and 1 by which corner is missing, the four outer edges 8 and the last node 1, together 20.
  const MaskCase cases[] = {
      {0x1FF, 16 + 4 + 4 + 1, "full grid: four cells, bottom and left edges of the last row and column, last node"},
      {0x1EF, 20, "centre missing: three-corner cells"},
      {0x101, 2, "two lonely nodes"},
      {0x018, 3, "B and D of the first cell: skipped, (1,0)-(1,1) an edge of the next row, (1,1) isolated"},
      {0x012, 3, "C and D of the first cell: skipped, (0,1)-(1,1) an edge, (1,1) isolated"},
      {0x1C0, 5, "the last row paints its bottom edges"},
      {0x124, 5, "the last column paints its left edges"},
  };
  for (const MaskCase& c : cases) {
    Nodes(c.mask);
    // Without this the squares of the earlier masks would be counted again.
    dc_.clear();
    Paint(4.5);  // n = 2, side 4
    EXPECT_EQ(SquaresOfSide(4).size(), c.subSquares) << c.what;
  }
}

TEST_F(ColourMap, BilinearSubSquaresCarryTheirValuesColour) {
  Paint(4.5);
  const std::vector<DrawCall> squares = SquaresOfSide(4);
  ASSERT_FALSE(squares.empty());
  // The isolated last node first, then cell (0, 0), whose sub-square at
  // (0.5, 0.5) m holds 2 and lands on (15002, 14997).
  EXPECT_EQ(squares[0].colour, (Rgb{255, 0, 0}));
  EXPECT_EQ(squares[0].rect, (Rect{15007, 14989, 15011, 14993}));
  EXPECT_EQ(squares[1].colour, (Rgb{0, 0, 255}));
  // The field is x + 3y, so 0.5 + 1.5 = 2, which is the second level: cyan.
  EXPECT_EQ(squares[4].colour, (Rgb{0, 255, 255}));
  EXPECT_EQ(squares[4].rect, (Rect{15000, 14995, 15004, 14999}));
}

// Adds three element centres, two triangles and a land outline to the mesh; the outline callback
// notes which blocks it is asked for.
class ColourMapWithIsland : public ColourMap {
 protected:
  ColourMapWithIsland() : ColourMap(true) {
    for (int k = 0; k < 3; ++k) centres_.push_back({CPointD(0.5 + 0.5 * k, 1.5), 6.0 + k});
    // The base constructor filled the document while centres_ was still empty, so it is filled
    // again.
    Nodes(0x1FF);
    CTriangleTable& t = doc().m_Triangles;
    t.Allocate(2);
    // Three value indices per triangle. The nine nodes take 0 to 8, so 9 is the first centre,
    // whose value is 6. Only the triangle marked 1 in m_pTriExtra is expected to be drawn.
    t.m_pTriValue = {0, 1, 9, 0, 1, 3};
    t.m_pTriExtra = {1, 0};
    outline_ = [this](int block) {
      asked_.push_back(block);
      return std::vector<CPointD>{{15000, 15000}, {15002.7, 15000}, {15002, 14998}, {15000, 15000}};
    };
  }
  std::vector<int> asked_;
};

TEST_F(ColourMapWithIsland, BoundaryTrianglesInTheirMeanColourAndLandBlocksBlackOverTheSquares) {
  Paint(2.0);
  const std::vector<DrawCall> polygons = dc_.calls_of(DrawCall::Kind::Polygon);
  ASSERT_EQ(polygons.size(), 2u) << "one boundary triangle, one land block";
  // Corners 0, 1 and the centre 6 at (0.5, 1.5): mean 7 / 3, band 2.
  EXPECT_EQ(polygons[0].points.size(), 4u);
  EXPECT_EQ(polygons[0].points[2], (platform::Point{15001, 14997}));
  // The value 7 / 3 lies a sixth of the way from level 2 to level 4, so blue has dropped by 42
  // from 255 to 213.
  EXPECT_EQ(polygons[0].brush.colour, (Rgb{0, 255, 213}));
  EXPECT_EQ(polygons[0].pen.colour, polygons[0].brush.colour);
  EXPECT_EQ(asked_, std::vector<int>{1}) << "the water area gives no land";
  // The outline's 15002.7 is cut to 15002, not rounded.
  EXPECT_EQ(polygons[1].points[1], (platform::Point{15002, 15000}));
  EXPECT_EQ(polygons[1].brush.colour, kBlack);
  const std::vector<DrawCall>& calls = dc_.calls();
  std::size_t lastSquare = 0, land = 0;
  for (std::size_t k = 0; k < calls.size(); ++k) {
    if (calls[k].kind == DrawCall::Kind::FillRect && calls[k].rect.width() == 2) lastSquare = k;
    if (calls[k].kind == DrawCall::Kind::Polygon && calls[k].brush.colour == kBlack) land = k;
  }
  // The land must come after the last square, or values would show on top of it. With no land
  // polygon found, land stays 0 and the check fails.
  EXPECT_GT(land, lastSquare);
}

}  // namespace
