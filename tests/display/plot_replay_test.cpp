#include <gtest/gtest.h>

#include <cmath>

#include "display/plot_display_list.h"
#include "display/plot_replay.h"
#include "platform/headless/recording_context.h"
#include "display/screen_draw.h"
#include "platform/text.h"

namespace {

using platform::DrawCall;

constexpr platform::Rgb kBlack{0, 0, 0};
constexpr platform::Rgb kWhite{255, 255, 255};

// A replay on a recorder of 2000 x 1600 pixels at `pxPerMm`, with 10 mm
// margins; records are given in the file's form.
struct Replay {
  explicit Replay(double pxPerMm = 10.0, int colours = -1) {
    replay.m_rcDevice = {0, 0, 2000, 1600};
    replay.m_dPxPerMmX = replay.m_dPxPerMmY = pxPerMm;
    replay.m_nPrnColors = colours;
    replay.m_dOffsetX = replay.m_dOffsetY = 10.0;
    replay.InitMyView();
  }
  std::vector<DrawCall> Run(std::vector<std::string> records,
                            DrawCall::Kind kind = DrawCall::Kind::Line) {
    records.insert(records.begin(), "PS1,1,1,1");
    list.ReadLines(records);
    replay.DrawFigure(list, dc);
    return dc.calls_of(kind);
  }
  PlotDisplayList list;
  PlotReplay replay;
  platform::RecordingContext dc;
};

double call_length(const DrawCall& c) {
  return std::hypot(c.points[1].x - c.points[0].x, c.points[1].y - c.points[0].y);
}

TEST(PlotReplay, MarginsAreAddedAndYRunsDown) {
  Replay r;
  const auto lines = r.Run({"DL0,0,1000000,0,100000,0,1,1,3"});
  ASSERT_EQ(lines.size(), 1u);
  // (10, 10) mm -> (100, 1600 - 100); (20, 10) mm -> (200, 1500).
  EXPECT_EQ(lines[0].points, (std::vector<platform::Point>{{100, 1500}, {200, 1500}}));
  EXPECT_EQ(lines[0].pen, (platform::Pen{platform::PenStyle::Solid, 1, kBlack}));
}

TEST(PlotReplay, DashedLineBeginsAndEndsWithAFullDash) {
  Replay r(100.0);
  // 10 mm, dash 2, gap 1, pattern 2: 4 dashes over a nominal 11 mm.
  const auto lines = r.Run({"DL0,0,1000000,0,200000,100000,2,1,3"});
  ASSERT_EQ(lines.size(), 4u);
  const double scale = 10.0 / 11.0;
  for (int k = 0; k < 4; ++k) {
    EXPECT_NEAR(lines[k].points[0].x, 1000 + 100 * 3 * k * scale, 1.0) << k;
    EXPECT_NEAR(call_length(lines[k]), 100 * 2 * scale, 1.0) << k;
  }
  EXPECT_EQ(lines.back().points[1].x, 2000);
}

TEST(PlotReplay, DashAndShortStrokesOfPatternsThreeAndFour) {
  for (const int pattern : {3, 4}) {
    Replay r(100.0);
    const auto lines =
        r.Run({"DL0,0,1000000,0,200000,100000," + std::to_string(pattern) + ",1,3"});
    // Period D + G(2p - 3); m = int((10 + q) / (2 + q) + 0.5) dashes and
    // p - 2 short strokes between each pair.
    const double q = 2.0 * pattern - 3.0;
    const int m = static_cast<int>((10 + q) / (2 + q) + 0.5);
    EXPECT_EQ(static_cast<int>(lines.size()), m + (m - 1) * (pattern - 2)) << pattern;
  }
}

TEST(PlotReplay, WidthsDrawParallelStrokesAndTinyPatternsAreSolid) {
  struct Case {
    std::string record;
    std::size_t strokes;
  };
  const Case cases[] = {{"DL0,0,1000000,0,100000,0,1,2,2", 5},
                        {"DL0,0,1000000,0,100000,0,1,0,2", 1},
                        {"DL0,0,1000000,0,100000,0,1,3,2", 9},
                        {"DL0,0,1000000,0,5000,4000,2,1,3", 1}};
  for (const Case& c : cases) {
    Replay r(100.0);
    const auto lines = r.Run({c.record});
    ASSERT_EQ(lines.size(), c.strokes) << c.record;
    if (c.strokes == 5) {
      // 0.05 mm apart: 5 px at 100 px/mm, spread over 0.2 mm, alternating.
      for (std::size_t k = 0; k < 5; ++k) {
        EXPECT_EQ(lines[k].points[0].y, 600 + 10 - 5 * static_cast<int>(k)) << k;
        EXPECT_EQ(lines[k].points[0].x, k % 2 == 0 ? 1000 : 2000) << k;
      }
    }
  }
  Replay degenerate;
  EXPECT_EQ(degenerate.replay.Dsp_Dline(5, 5, 5.0005, 5, 1, 0, 1, 1, degenerate.dc), -1);
  EXPECT_EQ(degenerate.replay.Dsp_Dline(5, 5, 5.05, 5, 2, 1, 2, 1, degenerate.dc), -1);
}

TEST(PlotReplay, ShortPenStepsAddUpUntilTheyExceedTheMinimumStep) {
  Replay r;
  std::vector<std::string> records{"PL0,0,3,0"};
  for (int k = 1; k <= 9; ++k) records.push_back("PL" + std::to_string(k * 10000) + ",0,2,0");
  const auto lines = r.Run(records);
  // 1 px steps: a line whenever the pen has moved 3 px.
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].points, (std::vector<platform::Point>{{100, 1500}, {103, 1500}}));
  EXPECT_EQ(lines[2].points, (std::vector<platform::Point>{{106, 1500}, {109, 1500}}));
}

TEST(PlotReplay, DrawAfterAFigureStartIsAMove) {
  Replay r;
  EXPECT_TRUE(r.Run({"PL10000000,10000000,3,0", "PL0,0,23,0", "PL5000000,0,2,0"}).empty());
  EXPECT_EQ(r.Run({"PL0,0,23,0", "PL5000000,0,2,0", "PL5000000,5000000,2,0"}).size(), 1u);
}

TEST(PlotReplay, ClippingRectangleOfTheLastCsRecord) {
  Replay r;
  const auto lines = r.Run({"CS0,0,500000,500000", "PL100000,100000,3,0", "PL2000000,100000,2,0"});
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].points, (std::vector<platform::Point>{{110, 1490}, {150, 1490}}));
}

TEST(PlotReplay, ArcsAreDrawnAsChords) {
  Replay r(100.0);
  // A quarter circle of radius 1 mm: int(pi / 2 x 1 x 10) = 15 chords.
  const auto quarter = r.Run({"GG0,0,100000,0,9000000,1"});
  ASSERT_EQ(quarter.size(), 15u);
  EXPECT_EQ(quarter.front().points[0], (platform::Point{1100, 600}));
  EXPECT_EQ(quarter.back().points[1], (platform::Point{1000, 500}));
  // A full circle of GC with start = end; clockwise swaps the ends.
  Replay full(100.0);
  const auto circle = full.Run({"GC1400000,9500000,2000000,9500000,1400000,9500000,1,3"});
  EXPECT_EQ(circle.size(), 376u);
  for (const DrawCall& c : circle) {
    EXPECT_NEAR(std::hypot(c.points[0].x - 3000, c.points[0].y - (1600 - 10500)), 600, 1.0);
  }
}

TEST(PlotReplay, ClockwiseArcsRunFromTheirEndAndEllipsesJoinWhenAsked) {
  Replay r(100.0);
  // Clockwise from (1, 0) to (0, 1) about the origin: the arc runs
  // counter-clockwise from (0, 1) through 270 degrees back to (1, 0).
  const auto arc = r.Run({"GC100000,0,0,0,0,100000,2,3"});
  ASSERT_FALSE(arc.empty());
  EXPECT_EQ(arc.front().points[0], (platform::Point{1000, 500}));
  EXPECT_EQ(arc.back().points[1], (platform::Point{1100, 600}));
  for (const DrawCall& c : arc) EXPECT_TRUE(c.points[1].x <= 1000 || c.points[1].y >= 600);
  // An elliptic arc with pen mode 2 starts with a line from the pen.
  Replay e(100.0);
  const auto joined = e.Run({"PL0,0,3,0", "EL0,0,200000,100000,0,0,18000000,2"});
  ASSERT_FALSE(joined.empty());
  EXPECT_EQ(joined.front().points, (std::vector<platform::Point>{{1000, 600}, {1200, 600}}));
  EXPECT_EQ(joined.back().points[1], (platform::Point{800, 600}));
}

TEST(PlotReplay, SymbolsOfTheTable) {
  struct Case {
    int code;
    std::size_t ellipses, lines, texts, pixels;
  };
  const Case cases[] = {{20, 2, 0, 0, 0}, {13, 1, 2, 0, 0}, {34, 0, 6, 0, 0}, {45, 0, 4, 0, 0},
                        {2, 0, 0, 0, 1},  {51, 1, 0, 1, 0}, {63, 1, 0, 1, 0}, {66, 1, 4, 0, 0},
                        {67, 0, 4, 0, 0}, {70, 0, 0, 0, 0}, {18, 1, 0, 0, 0}};
  for (const Case& c : cases) {
    Replay r(100.0);
    r.Run({"AP500000,500000,200000," + std::to_string(c.code) + ",3"});
    EXPECT_EQ(r.dc.calls_of(DrawCall::Kind::Ellipse).size(), c.ellipses) << c.code;
    EXPECT_EQ(r.dc.calls_of(DrawCall::Kind::Line).size(), c.lines) << c.code;
    EXPECT_EQ(r.dc.calls_of(DrawCall::Kind::Text).size(), c.texts) << c.code;
    EXPECT_EQ(r.dc.calls_of(DrawCall::Kind::Pixel).size(), c.pixels) << c.code;
  }
  Replay twenty(100.0);
  const auto circles = twenty.Run({"AP500000,500000,200000,20,3"}, DrawCall::Kind::Ellipse);
  ASSERT_EQ(circles.size(), 2u);
  // Diameters equal to the size (2 mm) and half of it, hollow.
  EXPECT_EQ(circles[0].rect, (platform::Rect{1400, 0, 1600, 200}));
  EXPECT_EQ(circles[1].rect, (platform::Rect{1450, 50, 1550, 150}));
  EXPECT_EQ(circles[0].brush.kind, platform::BrushKind::Hollow);
  const auto letter = Replay(100.0).Run({"AP500000,500000,200000,51,3"}, DrawCall::Kind::Text);
  ASSERT_EQ(letter.size(), 1u);
  EXPECT_EQ(letter[0].text, "石");
}

TEST(PlotReplay, SymbolLineEndsAtTheSymbolsAndStopsAtAnUncrossedTriangle) {
  Replay r(100.0);
  // Circles of 2 mm at both ends, 10 mm apart: the line runs 1 mm to 9 mm.
  const auto lines = r.Run({"AL0,0,200000,10,1000000,0,200000,10,100000,0,1,1"});
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].points, (std::vector<platform::Point>{{1100, 600}, {1900, 600}}));
  EXPECT_EQ(r.dc.calls_of(DrawCall::Kind::Ellipse).size(), 2u);
  Replay triangle(100.0);
  // The end triangle of size 0 is a point the line never crosses.
  triangle.Run({"AL0,0,200000,10,1000000,0,0,40,100000,0,1,1"});
  EXPECT_EQ(triangle.dc.calls_of(DrawCall::Kind::Ellipse).size(), 1u);
  EXPECT_TRUE(triangle.dc.calls_of(DrawCall::Kind::Line).empty());
}

TEST(PlotReplay, ArrowsDrawHeadsAndShaft) {
  for (const auto& [kind, strokes] : {std::pair{0, 2u}, std::pair{10, 3u}, std::pair{20, 5u}}) {
    Replay r(100.0);
    EXPECT_EQ(r.Run({"AH0,0,1000000,0,300000,200000," + std::to_string(kind) + ",3"}).size(), strokes);
  }
  Replay head(100.0);
  const auto h = head.Run({"AH0,0,1000000,0,300000,200000,0,3"});
  ASSERT_EQ(h.size(), 2u);
  EXPECT_EQ(h[0].points[0], (platform::Point{1700, 700}));
  EXPECT_EQ(h[0].points[1], (platform::Point{2000, 600}));
}

TEST(PlotReplay, TextsCarryTheirFontHeightAngleAndCharacterCells) {
  Replay r;
  const auto texts =
      r.Run({"VJ0,0,300000,300000,3000000,1,3," + platform::utf8_to_cp932("A港\\Ub")}, DrawCall::Kind::Text);
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[0].text, "A");
  EXPECT_EQ(texts[0].font, (platform::Font{fixed_face(), 30, 400, 300}));
  // Half-width: top-left at the anchor moved up by the height (30 px at 30
  // degrees: up is 120 degrees, y down).
  EXPECT_EQ(texts[0].points[0], (platform::Point{100 - 15, 1500 - 26}));
  // The double-byte character starts half an advance later.
  EXPECT_EQ(texts[1].text, "港");
  EXPECT_EQ(texts[1].points[0], (platform::Point{static_cast<int>(std::lround(100 + 15 * std::cos(M_PI / 6) - 15)),
                                                 static_cast<int>(std::lround(1500 - 15 * 0.5 - 25.98))}));
  // The escaped character is half height.
  EXPECT_EQ(texts[2].font.pixel_height, 15);
  EXPECT_EQ(texts[2].text_colour, kBlack);
  // The context's own font comes back after the replay.
  EXPECT_EQ(r.dc.font(), platform::Font{});
}

TEST(PlotReplay, WhiteContoursAndTextsOnlyOnColourDevicesWithTheColourMap) {
  struct Case {
    int colours, colourMap, contColour;
    platform::Rgb pen, text;
  };
  const Case cases[] = {{-1, 1, 1, kWhite, kWhite}, {256, 1, 1, kWhite, kWhite},
                        {2, 1, 1, kBlack, kBlack},  {-1, 0, 1, kBlack, kBlack},
                        {-1, 1, 0, kBlack, kWhite}};
  for (const Case& c : cases) {
    Replay r(10.0, c.colours);
    r.replay.m_nColorMap = c.colourMap;
    r.replay.m_nContColor = c.contColour;
    const auto lines = r.Run({"LL0,0,0,3", "LL1000000,0,1,3", "LL2000000,0,2,3", "VJ0,0,300000,300000,0,2,3,1.00"});
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].pen.colour, c.pen) << c.colours;
    const auto texts = r.dc.calls_of(DrawCall::Kind::Text);
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(texts[0].text_colour, c.text) << c.colours;
    EXPECT_EQ(r.dc.pen().colour, kBlack);
    EXPECT_EQ(r.dc.text_colour(), kBlack);
  }
}

TEST(PlotReplay, ContourPointsOutsideTheDeviceOnOneSideDrawNothing) {
  Replay r;
  // Both beyond the top of the device.
  EXPECT_TRUE(r.Run({"LL0,20000000,0,3", "LL1000000,20000000,1,3", "LL1000000,21000000,2,3"}).empty());
  // From outside into the device: drawn.
  EXPECT_EQ(Replay().Run({"LL0,20000000,0,3", "LL1000000,0,2,3"}).size(), 1u);
}

}  // namespace

namespace {

// Records whose work has no bound of their own: the replay does what the
// page can show, and no more.
TEST(PlotReplayBounds, ALineWiderThanThePageIsAFill) {
  Replay r;
  const auto lines = r.Run({"DL0,0,10000000,0,100000,0,1,2000000000,3"});
  EXPECT_LT(lines.size(), 5000u);
  const auto fills = r.dc.calls_of(DrawCall::Kind::Polygon);
  ASSERT_EQ(fills.size(), 1u);
  EXPECT_EQ(fills[0].brush, platform::Brush::solid(kBlack));
}

TEST(PlotReplayBounds, AWideLineOnThePageKeepsEveryStroke) {
  Replay r;
  // 10 mm wide: 4 x 99 + 1 strokes 0.05 mm apart, all on the page.
  EXPECT_EQ(r.Run({"DL0,0,10000000,0,100000,0,1,100,3"}).size(), 397u);
}

TEST(PlotReplayBounds, DashesOfAHugeCountAreDrawnOnlyOnThePage) {
  Replay r;
  const std::vector<std::vector<std::string>> files = {
      {"DL0,0,10000000000,0,1,1,2,1,3"},           // dashes of 0.00001 mm along 100 m
      {"DL0,0,10000000,0,100000,100000,2000000000,1,3"},  // two billion dots a period
  };
  for (const auto& file : files) {
    Replay fresh;
    EXPECT_LT(fresh.Run(file).size(), 100000u) << file[0];
  }
}

TEST(PlotReplayBounds, AnArcOfAHugeRadiusHasBoundedChords) {
  Replay r;
  r.Run({"EL10000000,10000000,999999999999999,999999999999999,0,0,36000000,3"});
  EXPECT_LE(r.dc.calls().size(), 70000u);
}

TEST(PlotReplayBounds, HugeTextAnglesAndHeightsNeedNoCastOutsideInt) {
  Replay r;
  r.Run({"VJ1000000,1000000,300000,300000,999999999999999999,1,3,AB",
         "VJ1000000,1000000,999999999999999999,300000,0,1,3,CD"},
        DrawCall::Kind::Text);
  const auto texts = r.dc.calls_of(DrawCall::Kind::Text);
  ASSERT_EQ(texts.size(), 2u);  // the two characters of normal height
  EXPECT_EQ(texts[0].font.escapement_tenths % 10, 0);
}

TEST(PlotReplayBounds, NumbersThatAreNoNumbersDrawNothing) {
  Replay r;
  const auto lines = r.Run({"DL1e999,0,1000000,0,100000,0,1,1,3", "EL1000000,1000000,nan,100000,0,0,36000000,3"});
  EXPECT_TRUE(lines.empty());
}

}  // namespace
