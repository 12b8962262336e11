// The colour ramp, its levels and the cell metrics of the colour maps.
#include <gtest/gtest.h>

#include "display/cell_metrics.h"
#include "display/colour_bar.h"
#include "display/colour_ramp.h"

namespace {

using platform::Rgb;

constexpr Rgb kBlack{0, 0, 0}, kWhite{255, 255, 255};

// One value with its colour in both modes of RtnKDHClr: 0 for the screen, 1 for paper. They differ
// only outside the range, black against white.
struct RampCase {
  double value;
  Rgb screen;
  Rgb paper;
};

TEST(ColourRamp, BandEdgesInsideAndOutsideOnScreenAndPaper) {
  // The range 0 to 4 is used as given; the data extremes of 9 play no part.
  const ColourLevels levels = colour_levels_of(0.0, 4.0, 9.0, 9.0);  // L = 0, 1, 2, 3, 4
  // A rising channel is cut to a whole number, 0.9999 x 255 = 254.97 giving 254. A falling one
  // subtracts the cut amount from 255, so the middle of a band gives 127 when rising but 128 when
  // falling.
  const RampCase cases[] = {
      {-0.0001, kBlack, kWhite},         // below L0
      {0.0, {0, 0, 255}, {0, 0, 255}},   // L0: blue
      {0.5, {0, 127, 255}, {0, 127, 255}},
      {0.9999, {0, 254, 255}, {0, 254, 255}},  // not yet band 2
      {0.99995, {0, 255, 255}, {0, 255, 255}},  // within 0.0001 below L1: band 2
      {1.0, {0, 255, 255}, {0, 255, 255}},     // L1: cyan
      {1.5, {0, 255, 128}, {0, 255, 128}},
      {1.99995, {0, 255, 0}, {0, 255, 0}},     // band 3, red clamped to 0: pure green
      {2.0, {0, 255, 0}, {0, 255, 0}},         // L2: green
      {2.5, {127, 255, 0}, {127, 255, 0}},
      {3.0, {255, 255, 0}, {255, 255, 0}},     // L3: yellow
      {3.5, {255, 128, 0}, {255, 128, 0}},
      {4.0, {255, 0, 0}, {255, 0, 0}},         // L4: red
      {4.0001, kBlack, kWhite},                // above L4
  };
  for (const RampCase& c : cases) {
    EXPECT_EQ(RtnKDHClr(c.value, levels, 0), c.screen) << c.value;
    EXPECT_EQ(RtnKDHClr(c.value, levels, 1), c.paper) << c.value;
  }
}

TEST(ColourRamp, LevelsFromTheRangeTheDataOrBothEndsSwapped) {
  // A range of 0 to 0.005 gives way to the data's 0.2 to 1.0, whose quarter steps of 0.2 put L2 at
  // 0.6.
  const ColourLevels data = colour_levels_of(0.0, 0.005, 0.2, 1.0);
  EXPECT_DOUBLE_EQ(data.L[0], 0.2);
  EXPECT_DOUBLE_EQ(data.L[2], 0.6);
  EXPECT_DOUBLE_EQ(data.L[4], 1.0);
  // The ends arrive in reverse order and are sorted: 0.5 + 1.5 / 4 = 0.875.
  const ColourLevels swapped = colour_levels_of(2.0, 0.5, 0.0, 9.0);
  EXPECT_DOUBLE_EQ(swapped.L[0], 0.5);
  EXPECT_DOUBLE_EQ(swapped.L[1], 0.875);
  EXPECT_DOUBLE_EQ(swapped.L[4], 2.0);
}

TEST(ColourRamp, ARangeOfZeroWidthPaintsItsValueInTheMiddleColour) {
  // Equal ends away from zero are kept and not replaced by the data range, so all five levels are
  // 0.7.
  const ColourLevels flat = colour_levels_of(0.7, 0.7, 0.0, 1.0);
  EXPECT_EQ(RtnKDHClr(0.7, flat, 0), (Rgb{0, 255, 0}));
  EXPECT_EQ(RtnKDHClr(0.8, flat, 0), kBlack);
  // Here the range is empty at zero and the data are all equal, which leads to the same flat
  // levels by the other path.
  const ColourLevels allEqual = colour_levels_of(0.0, 0.0, 0.3, 0.3);
  EXPECT_EQ(RtnKDHClr(0.3, allEqual, 1), (Rgb{0, 255, 0}));
}

struct MetricCase {
  double pixels;  // pitch x scale
  int S, n, q;
  double h;       // for a pitch of 1 m
};

TEST(CellMetrics, NodeSquareSubSquaresAndTheirSideOnScreen) {
  // S and q come out even and not below the true size: 3.1 gives 4, 4.4 gives 6. n turns from 1 to
  // 2 between 4.4 and 4.5 pixels and stays at 10 from 30 pixels on.
  const MetricCase cases[] = {
      {2.0, 2, 1, 2, 1.0},      {3.0, 4, 1, 4, 1.0},   {3.1, 4, 1, 4, 1.0},
      {4.4, 6, 1, 6, 1.0},      {4.5, 6, 2, 4, 0.5},   {30.0, 30, 10, 4, 0.1},
      {40.0, 40, 10, 4, 0.1},   {200.0, 200, 10, 20, 0.1},
  };
  for (const MetricCase& c : cases) {
    const ScreenCellMetrics m = screen_cell_metrics_of(1.0, c.pixels);
    EXPECT_DOUBLE_EQ(m.s, c.pixels);
    EXPECT_EQ(m.S, c.S) << c.pixels;
    EXPECT_EQ(m.n, c.n) << c.pixels;
    // q is compared only where the cell is really divided.
    if (m.n > 1) {
      EXPECT_EQ(m.q, c.q) << c.pixels;
    }
    EXPECT_DOUBLE_EQ(m.h, c.h) << c.pixels;
  }
  EXPECT_DOUBLE_EQ(screen_cell_metrics_of(-2.0, 1.5).s, 3.0) << "the side is a length";
}

TEST(CellMetrics, SubCellsOfAboutOneMillimetreOnPaper) {
  // 10 m at 1:500 is 20 mm, so 20 sub-cells of 1 mm, each 0.5 m in the field.
  const PaperCellMetrics fine = paper_cell_metrics_of(10.0, 500);  // 20 mm cells
  EXPECT_DOUBLE_EQ(fine.c, 20.0);
  EXPECT_EQ(fine.n, 20);
  EXPECT_DOUBLE_EQ(fine.s, 1.0);
  EXPECT_DOUBLE_EQ(fine.h, 0.5);
  const PaperCellMetrics coarse = paper_cell_metrics_of(1.0, 2000);  // 0.5 mm cells
  // A cell already smaller than 1 mm is not divided, so its sub-cell is the whole cell.
  EXPECT_EQ(coarse.n, 1);
  EXPECT_DOUBLE_EQ(coarse.s, 0.5);
}

}  // namespace

namespace {

TEST(ColourBar, TheRampFromBlueToRed) {
  // With 161 columns, column 80 is the exact middle. The three probes use different rows, since
  // the colour depends on the column only.
  const platform::PixelImage bar = colour_bar_image(161, 3);
  EXPECT_EQ(bar.at(0, 0), (platform::Rgb{0, 0, 255}));
  EXPECT_EQ(bar.at(80, 2), (platform::Rgb{0, 255, 0}));
  EXPECT_EQ(bar.at(160, 1), (platform::Rgb{255, 0, 0}));
}

}  // namespace
