/*
 * Checks the drawing settings record: its defaults, the frame size worked out from paper,
 * direction and margins, the table of paper sizes, and the copying of defaults between records.
 * CalFrameSize reads the paper and margin fields and writes the frame height and width back into
 * the same record, so it has to be called again after any of them changes.
 */
#include "model/plan/vorn_inf.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace {

TEST(VornInf, NewRecordHasTheDrawingDefaults) {
  const CVorn_Inf inf;
  EXPECT_EQ(inf.m_nPaperSize, 3);
  EXPECT_EQ(inf.m_nPaperDir, 0);
  EXPECT_EQ(inf.m_nMarginTop, 10);
  EXPECT_EQ(inf.m_nMarginBottom, 10);
  EXPECT_EQ(inf.m_nMarginLeft, 10);
  EXPECT_EQ(inf.m_nMarginRight, 10);
  // A3 lying down is 297 high and 420 wide: 297 - 20 of margins - 20 more gives 257, and 420 - 20
  // gives 400.
  EXPECT_EQ(inf.m_nFrameHeight, 257);
  EXPECT_EQ(inf.m_nFrameWidth, 400);
  EXPECT_EQ(inf.m_nScale, 500);
  EXPECT_EQ(inf.m_nMouseTol, 5);
  EXPECT_EQ(inf.m_dTabletTol, 1.0);
  EXPECT_EQ(inf.m_nAveMethod, 1);
  for (double h : {inf.m_dAveTextSize, inf.m_dContTextSize, inf.m_dDigiTextSize, inf.m_dDepthTextSize}) {
    EXPECT_EQ(h, 2.5);
  }
  EXPECT_EQ(inf.m_nDispFlag, 3);
  EXPECT_EQ(inf.m_nDivRegular, 8);
  EXPECT_EQ(inf.m_nDivIrregular, 4);
  EXPECT_EQ(inf.m_nReserveN, 2);
  EXPECT_EQ(inf.m_ptNorth.x, 99999999.999);
  EXPECT_EQ(inf.m_ptNorth.y, 99999999.999);
  // "ＭＳゴシック" in CP932.
  EXPECT_EQ(inf.m_strFontName, std::string("\x82\x6C\x82\x72\x83\x53\x83\x56\x83\x62\x83\x4E"));
}

TEST(VornInf, LineTypesHaveStylesAndReflectionsByNumber) {
  const CVorn_Inf inf;
  for (int k = 0; k < 10; ++k) {
    EXPECT_EQ(inf.m_nLineStyle[k], k + 1);
    // Compared within a few units in the last place, because 3 * 0.1 is not the same double as
    // 0.3.
    EXPECT_DOUBLE_EQ(inf.m_dReflect[k], k * 0.1);
  }
  for (int k = 10; k < 17; ++k) EXPECT_EQ(inf.m_nLineStyle[k], 0);
}

// In the initialisers right comes before left. Only their sum enters the width, so a swap would
// not make a test fail.
struct FrameCase {
  int paper;
  int dir;
  int top, bottom, right, left;
  int height, width;
};

class FrameSize : public ::testing::TestWithParam<FrameCase> {};

TEST_P(FrameSize, FollowsPaperDirectionAndMargins) {
  const FrameCase c = GetParam();
  CVorn_Inf inf;
  inf.m_nPaperSize = c.paper;
  inf.m_nPaperDir = c.dir;
  inf.m_nMarginTop = c.top;
  inf.m_nMarginBottom = c.bottom;
  inf.m_nMarginRight = c.right;
  inf.m_nMarginLeft = c.left;
  ASSERT_TRUE(inf.CalFrameSize());
  EXPECT_EQ(inf.m_nFrameHeight, c.height);
  EXPECT_EQ(inf.m_nFrameWidth, c.width);
}

// Direction 0 puts the long side across, 1 puts it upright. The height loses a further 20 beyond
// the margins in either direction: B5 upright gives 257 - 30 - 20 = 207. Results are held between
// 0 and INT_MAX, so A5 with margins of 100 gives 0 by 0, not a negative frame.
INSTANTIATE_TEST_SUITE_P(Papers, FrameSize,
                         ::testing::Values(FrameCase{3, 0, 10, 10, 10, 10, 257, 400},
                                           FrameCase{3, 1, 10, 10, 10, 10, 380, 277},
                                           FrameCase{5, 1, 100, 100, 100, 100, 0, 0},
                                           FrameCase{0, 0, 5, 15, 20, 30, 841 - 40, 1189 - 50},
                                           FrameCase{10, 1, 10, 20, 5, 5, 257 - 50, 172},
                                           FrameCase{6, 0, 0, 0, 0, 0, 708, 1030},
                                           // Margins of any int: the sums do not overflow.
                                           FrameCase{3, 0, INT_MAX, INT_MAX, INT_MAX, INT_MAX, 0, 0},
                                           FrameCase{3, 1, INT_MIN, 0, 0, 0, INT_MAX, 297}));

TEST(VornInf, FrameSizeOfAnUnknownPaperChangesNothing) {
  // Valid papers run from 0 to 10, and these are the numbers just outside. The frame is preset to
  // 1 and 2 to show that a refusal leaves it alone.
  for (int paper : {-1, 11}) {
    CVorn_Inf inf;
    inf.m_nPaperSize = paper;
    inf.m_nFrameHeight = 1;
    inf.m_nFrameWidth = 2;
    EXPECT_FALSE(inf.CalFrameSize());
    EXPECT_EQ(inf.m_nFrameHeight, 1);
    EXPECT_EQ(inf.m_nFrameWidth, 2);
  }
}

TEST(VornInf, PaperTableHoldsElevenSizes) {
  int s = 0;
  int l = 0;
  // The short side comes out first, then the long one.
  ASSERT_TRUE(paper_sides(9, s, l));
  EXPECT_EQ(s, 257);
  EXPECT_EQ(l, 364);
  EXPECT_STREQ(paper_name(0), "Ａ０");
  EXPECT_STREQ(paper_name(10), "Ｂ５");
  EXPECT_STREQ(paper_name(11), "");
  EXPECT_FALSE(paper_sides(11, s, l));
}

TEST(VornInf, DepthIsSetWithTideAndGround) {
  CVorn_Inf inf;
  inf.SetTideAndGround(1.5, -8.0);
  // The depth is the tide minus the ground height: 1.5 - (-8.0) = 9.5.
  EXPECT_EQ(inf.m_dDepth, 9.5);
}

TEST(VornInf, DrawingDefaultsCopyOnlyTheirFields) {
  CVorn_Inf from;
  from.m_nPaperSize = 4;
  from.m_nMarginLeft = 33;
  from.m_dDepthTextSize = 4.0;
  from.m_nAveMethod = 2;
  from.m_dTabletTol = 3.0;
  from.m_nScale = 2000;
  from.m_strTitle = "T";
  CVorn_Inf to;
  copy_drawing_defaults(from, to);
  EXPECT_EQ(to.m_nPaperSize, 4);
  EXPECT_EQ(to.m_nMarginLeft, 33);
  EXPECT_EQ(to.m_dDepthTextSize, 4.0);
  EXPECT_EQ(to.m_nAveMethod, 2);
  EXPECT_EQ(to.m_dTabletTol, 3.0);
  // Scale and title belong to the single drawing, so the target keeps its own 500 and empty title.
  EXPECT_EQ(to.m_nScale, 500);
  EXPECT_EQ(to.m_strTitle, "");
}

}  // namespace
