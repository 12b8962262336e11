// The paper colour map on the recording context: the 3 x 3 mesh of pitch
// 1 m with the values 3 x row + column at 1:100 (10 mm cells of ten 1 mm
// sub-cells) in a frame of 100 x 80 mm centred on the area, 4 pixels per
// mm, margins of 10 mm.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display/paper_colour_map.h"
#include "display/plot_replay.h"
#include "platform/headless/recording_context.h"
#include "platform/pixel_image.h"
#include "platform/raster_context.h"
#include "tests/display/mesh_fixture.h"

namespace {

using platform::DrawCall;
using platform::Rect;
using platform::Rgb;

constexpr Rgb kWhite{255, 255, 255};

class PaperMap : public ::testing::Test {
 protected:
  PaperMap() {
    CVorn_Inf& inf = doc().m_Inf;
    inf.m_nScale = 100;
    inf.m_nFrameWidth = 100;
    inf.m_nFrameHeight = 80;
    inf.m_dFrameCenterX = 1.0;
    inf.m_dFrameCenterY = 1.0;
    page_.m_rcDevice = {0, 0, 600, 600};
    page_.m_dPxPerMmX = page_.m_dPxPerMmY = 4.0;
    page_.m_dOffsetX = page_.m_dOffsetY = 10.0;
    page_.m_nPrnColors = -1;
    Nodes(0x1FF);
  }
  CVORN_WINDoc& doc() { return *h_.doc; }
  void Nodes(int mask) { fill_nine_nodes(doc(), mask); }
  MapPaint Paint() {
    dc_.clear();
    return DrawColorMap(dc_, PaperColourMapSource{doc(), h_.screen, page_, {}});
  }
  std::vector<DrawCall> FillsOf(int w, int h) const {
    std::vector<DrawCall> out;
    for (const DrawCall& c : dc_.calls_of(DrawCall::Kind::FillRect))
      if (c.rect.width() == w && c.rect.height() == h) out.push_back(c);
    return out;
  }

  Harbour h_ = make_harbour(HarbourSpec{3, 2.0});
  PlotReplay page_;
  platform::RecordingContext dc_{{600, 600, 150, 150, 102, 102, -1, false}};
};

TEST_F(PaperMap, SubCellsOfOneMillimetreOverlappingByThreePixels) {
  ASSERT_EQ(Paint(), MapPaint::Painted);
  const std::vector<DrawCall> subCells = FillsOf(4 + 3, 4 + 3);
  ASSERT_EQ(subCells.size(), 4u * 100u);
  // The first sub-cell of cell (0, 0): centre (0.05, 0.05) m, paper (40.5, 30.5) mm.
  EXPECT_EQ(subCells[0].rect.left, 200);
  EXPECT_EQ(subCells[0].rect.top, 600 - 4 * 41);
  EXPECT_EQ(subCells[0].colour, (Rgb{0, 25, 255})) << "the mean of its four nodes, 0.2";
}

TEST_F(PaperMap, WhiteOutsideTheAreaThenTheLegend) {
  Paint();
  const std::vector<DrawCall> fills = dc_.calls_of(DrawCall::Kind::FillRect);
  std::vector<Rect> white;
  for (const DrawCall& c : fills)
    if (c.colour == kWhite) white.push_back(c.rect);
  // The area spans paper 40..60 by 30..50 mm.
  EXPECT_EQ(white, (std::vector<Rect>{{0, 0, 200, 600}, {280, 0, 600, 600}, {0, 0, 600, 360}, {0, 440, 600, 600}}));
  const std::vector<DrawCall> boxes = FillsOf(7, 12);
  ASSERT_EQ(boxes.size(), 41u);
  EXPECT_EQ(boxes[0].rect.left, static_cast<int>((100 - 55.5 + 10) * 4));
  EXPECT_EQ(boxes[0].rect.top, 600 - 4 * 6);
  const Rgb ramp[5] = {{0, 0, 255}, {0, 255, 255}, {0, 255, 0}, {255, 255, 0}, {255, 0, 0}};
  for (int k = 0; k < 5; ++k) EXPECT_EQ(boxes[static_cast<std::size_t>(10 * k)].colour, ramp[k]);
  std::string labels;
  for (const DrawCall& t : dc_.calls_of(DrawCall::Kind::Text)) {
    labels += t.text;
    EXPECT_EQ(t.text_colour, (Rgb{0, 0, 0}));
  }
  EXPECT_EQ(labels, "0.004.008.00");
}

TEST_F(PaperMap, ThreeCornerCellsAsTriangularHalvesTwoCornerCellsNotAtAll) {
  Nodes(0x1EF);  // the centre missing
  Paint();
  EXPECT_EQ(FillsOf(7, 7).size(), 4u * 45u);
  EXPECT_EQ(dc_.calls_of(DrawCall::Kind::Polygon).size(), 4u * 10u) << "the halves on the diagonals";
  Nodes(0x003);
  Paint();
  EXPECT_TRUE(FillsOf(7, 7).empty());
}

TEST_F(PaperMap, OutOfRangeValuesWhiteAndNothingWithoutResults) {
  doc().m_ContPara.SetClrR2(0, 2.0);
  Paint();
  const std::vector<DrawCall> subCells = FillsOf(7, 7);
  ASSERT_EQ(subCells.size(), 400u);
  EXPECT_EQ(subCells.back().colour, kWhite) << "8 lies above the range";
  doc().m_DigitalMap.ClearResults();
  EXPECT_EQ(Paint(), MapPaint::NoResults);
  EXPECT_TRUE(dc_.calls().empty());
}

// A PDF page shows what is drawn beyond the printer's device rectangle (its
// unprintable border): here the device ends 2 mm right of the frame on a
// surface 38 mm wider. The frame, moved to centre x -3.5 m, cuts the mesh
// at world x 1.5 m, and a boundary triangle reaches from node (0, 1) to an
// element centre at (1.9, 0.5) and node (0, 2) beyond the frame's edge.
TEST_F(PaperMap, NothingOfTheMapShowsBeyondTheFrameEvenOutsideTheDevice) {
  doc().m_Inf.m_dFrameCenterX = -3.5;
  fill_nine_nodes(doc(), 0x1FF, {{CPointD(1.9, 0.5), 4.0}});
  CTriangleTable& t = doc().m_Triangles;
  t.Allocate(1);
  t.m_pTriValue = {1, 2, 9};
  t.m_pTriExtra = {1};
  page_.m_rcDevice = {0, 0, 448, 600};
  platform::PixelImage page;
  page.resize(600, 600);
  std::fill(page.pixels.begin(), page.pixels.end(), platform::PixelImage::pixel_of(kWhite));
  platform::RasterContext dc(page);
  ASSERT_EQ(DrawColorMap(dc, PaperColourMapSource{doc(), h_.screen, page_, {}}), MapPaint::Painted);
  // The frame's right border: paper x 100 mm plus the margin, 4 pixels a mm.
  constexpr int kFrameRight = (100 + 10) * 4;
  int coloured = 0;
  for (int y = 0; y < page.height; ++y)
    for (int x = 0; x < page.width; ++x) coloured += page.at(x, y) != kWhite && x > kFrameRight;
  EXPECT_EQ(coloured, 0);
  EXPECT_NE(page.at(kFrameRight - 2, 600 - 4 * 41), kWhite) << "the map reaches the border";
  // What the clip was before the map is back.
  EXPECT_EQ(dc.clip_box(), (Rect{0, 0, 600, 600}));
}

TEST(PaperMapLegend, FixedColoursFromBlueToRed) {
  EXPECT_EQ(legend_box_colour(5), (Rgb{0, 127, 255}));
  EXPECT_EQ(legend_box_colour(15), (Rgb{0, 255, 127}));
  EXPECT_EQ(legend_box_colour(25), (Rgb{127, 255, 0}));
  EXPECT_EQ(legend_box_colour(35), (Rgb{255, 127, 0}));
}

}  // namespace
