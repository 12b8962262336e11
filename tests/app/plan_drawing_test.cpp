/*
 * Draws the sample harbour into a recording context and checks the calls it collects: colours,
 * pens, positions and order. Each layer is first drawn alone through its own draw function, then
 * all together through OnDraw, where the order decides what covers what. The last tests cover
 * paper, with OnPrint and the hooks that build and free the plot. Lines are looked up by their
 * world end points and labels by their colour, so the checks depend on the coordinates of the
 * sample plan.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "app/core/view.h"
#include "model/vorn_windoc.h"
#include "platform/headless/recording_context.h"
#include "platform/headless/scripted_prompt.h"
#include "platform/text.h"
#include "tests/app/sample_plan.h"

namespace {

using platform::DrawCall;
using platform::Mix;
using platform::PenStyle;
using platform::Point;
using platform::Rgb;
using Kind = DrawCall::Kind;

constexpr Rgb kWhite{255, 255, 255}, kCyan{0, 255, 255}, kMagenta{255, 0, 255}, kRed{255, 0, 0},
    kBlue{0, 0, 255}, kGreen{0, 255, 0}, kGrey{150, 150, 150}, kBlack{0, 0, 0};

// Sets centre and scale by hand instead of fitting, so one metre is one pixel and no window or
// client size is needed.
class PlanDrawing : public ::testing::Test {
 protected:
  PlanDrawing() : doc_(&prompt_), view_(doc_, prompt_) {
    build_sample_harbour(doc_);
    view_.m_Gamen.SetZxy(300, 200);
    view_.m_Gamen.SetScale(1.0);
  }
  Point screen(double x, double y) const {
    // The parameters are copies, converted in place; the cast then cuts off fractions of a pixel.
    view_.m_Gamen.Cnv_K_to_G(x, y);
    return {static_cast<int>(x), static_cast<int>(y)};
  }
  // The lines drawn between two world points, in drawing order.
  std::vector<DrawCall> strokes_near(double x1, double y1, double x2, double y2) const {
    // The tolerance of one pixel takes in the shifted copies of a double stroke. Direction counts:
    // a line drawn from the second point to the first is not found.
    const Point a = screen(x1, y1), b = screen(x2, y2);
    std::vector<DrawCall> out;
    for (const DrawCall& c : dc_.calls_of(Kind::Line)) {
      const Point p = c.points[0], q = c.points[1];
      if (std::abs(p.x - a.x) <= 1 && std::abs(p.y - a.y) <= 1 && std::abs(q.x - b.x) <= 1 &&
          std::abs(q.y - b.y) <= 1)
        out.push_back(c);
    }
    return out;
  }
  // The characters drawn in one colour, joined.
  std::string text_in(Rgb colour) const {
    // Text is recorded character by character, so labels of one colour run together in drawing
    // order: two breakwater labels read as one string.
    std::string out;
    for (const DrawCall& c : dc_.calls_of(Kind::Text))
      if (c.text_colour == colour) out += c.text;
    return out;
  }

  platform::ScriptedPrompt prompt_;
  CVORN_WINDoc doc_;
  CVORN_WINView view_;
  platform::RecordingContext dc_;
};

TEST_F(PlanDrawing, OrdinaryLinesAreGreyWhateverTheirType) {
  const int a = doc_.m_Sokuten.AddSokuten(10, 10, 0, 0, "");
  const int b = doc_.m_Sokuten.AddSokuten(50, 10, 0, 0, "");
  doc_.m_Line.Add_Line(10, 10, 50, 10, 0, 0, 3, 0.0, 0.0, 0, a, b);
  view_.draw_line_0(dc_);
  const auto lines = strokes_near(10, 10, 50, 10);
  // A single stroke, unlike the three an outline gets.
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].pen, (platform::Pen{PenStyle::Solid, 1, kGrey}));
  EXPECT_EQ(lines[0].mix, Mix::Copy);
  EXPECT_EQ(dc_.calls_of(Kind::Line).size(), 1u);  // the sample has no ordinary line
}

TEST_F(PlanDrawing, OutlinesTakeTheColourAndStyleOfTheirLineTypeAsADoubleStroke) {
  CLineZokusei coast = doc_.m_Line.GetZokusei(4);  // second line of the bay's head, type 1
  view_.draw_line_1(dc_);
  const auto cyan = strokes_near(150, 380, 300, 390);
  // An outline is drawn three times: one pixel to the right, one pixel down, and last in its true
  // place. The two comparisons below measure the first two against the third.
  ASSERT_EQ(cyan.size(), 3u);
  EXPECT_EQ(cyan[0].pen, (platform::Pen{PenStyle::Solid, 1, kCyan}));
  EXPECT_EQ(cyan[0].points[0].x, cyan[2].points[0].x + 1);
  EXPECT_EQ(cyan[1].points[0].y, cyan[2].points[0].y + 1);
  EXPECT_EQ(strokes_near(0, 400, 150, 380).at(0).pen.colour, kWhite);
  EXPECT_EQ(strokes_near(80, 150, 140, 170).at(0).pen.colour, kMagenta);
  EXPECT_EQ(strokes_near(280, 200, 460, 200).at(0).pen.colour, kRed);

  // coast is a copy, so the change has no effect until SetZokusei stores it.
  coast.SetHtbl(7);
  doc_.m_Line.SetZokusei(4, coast);
  // Without this the cyan strokes of the first drawing would be found again.
  dc_.clear();
  view_.draw_line_1(dc_);
  const auto dotted = strokes_near(150, 380, 300, 390);
  ASSERT_EQ(dotted.size(), 3u);
  EXPECT_EQ(dotted[0].pen, (platform::Pen{PenStyle::Dot, 1, kMagenta}));
}

TEST_F(PlanDrawing, DepthLinesAreCyanDotsAndClosingLinesRedDotsOnBlue) {
  view_.draw_line_1(dc_);
  const auto depth = strokes_near(0, 300, 600, 300);
  ASSERT_EQ(depth.size(), 1u);
  EXPECT_EQ(depth[0].pen, (platform::Pen{PenStyle::Dot, 1, kCyan}));
  // The background colour is checked because it fills the gaps between the dots.
  EXPECT_EQ(depth[0].background_colour, kBlue);
  const auto closing = strokes_near(560, 0, 40, 0);
  ASSERT_EQ(closing.size(), 1u);
  EXPECT_EQ(closing[0].pen.colour, kRed);
  EXPECT_EQ(closing[0].background_colour, kBlue);
  // The blue background must not leak into what is drawn next, so the context ends up back on
  // black.
  EXPECT_EQ(dc_.background_colour(), kBlack);
}

TEST_F(PlanDrawing, BlockMarksLabelsAndWaterAreaRings) {
  view_.draw_block(dc_);
  EXPECT_EQ(text_in(kRed), "地形");
  EXPECT_EQ(text_in(kMagenta), "島堤島堤");
  // Each water area gives its depth and then its number in angle brackets.
  EXPECT_EQ(text_in(kGreen), "-12.0m<1>-6.0m<2>");
  // The terrain label's first character sits 10 px left of the mark, its
  // baseline 10 px above it.
  const Point mark = screen(200, 395);
  const auto labels = dc_.calls_of(Kind::Text);
  ASSERT_FALSE(labels.empty());
  // The recorded point lies 22 px above the mark: 10 up to the baseline and 12 more to the top of
  // the character.
  EXPECT_EQ(labels[0].points[0], (Point{mark.x - 10, mark.y - 10 - 12}));
  // The water-area ring's depth line as a double stroke, not the rest of its ring.
  // In both water areas, each along its own ring.
  EXPECT_EQ(strokes_near(0, 300, 600, 300).size(), 3u);
  // The two areas share this line but run along it in opposite directions, so each direction holds
  // one triple stroke.
  EXPECT_EQ(strokes_near(600, 300, 0, 300).size(), 3u);
  EXPECT_EQ(strokes_near(40, 0, 560, 0).size(), 3u);
  EXPECT_EQ(strokes_near(40, 0, 560, 0)[0].pen.colour, kRed);
  // Chain ends: blue segment (of no length, the ends being the chain's end
  // points) and two circles at each end of the coast.
  EXPECT_EQ(strokes_near(40, 0, 40, 0).at(0).pen.colour, kBlue);
  EXPECT_EQ(strokes_near(560, 0, 560, 0).at(0).pen.colour, kBlue);
  EXPECT_EQ(dc_.calls_of(Kind::Ellipse).size(), 4u);
}

TEST_F(PlanDrawing, ReflectionLabelsRunAlongTheirSegments) {
  // The reflection coefficients appear only with this switch on.
  view_.m_bDspHansya = 1;
  view_.draw_block(dc_);
  const std::string all = text_in(kGreen);
  EXPECT_NE(all.find("1.00"), std::string::npos);
  EXPECT_NE(all.find("0.90"), std::string::npos);
  EXPECT_NE(all.find("0.50"), std::string::npos);  // island
  // The breakwater's bottom edge runs left to right: an upright label.
  bool upright = false;
  // An escapement of 0 means text that is not turned. One matching character is enough, since each
  // is recorded with its own font.
  for (const DrawCall& c : dc_.calls_of(Kind::Text))
    if (c.text_colour == kGreen && c.text == "0" && c.font.pixel_height == 14 &&
        c.font.escapement_tenths == 0)
      upright = true;
  EXPECT_TRUE(upright);
}

TEST_F(PlanDrawing, PointsAreRedSquaresAndTheComputationAreaIsDottedWhite) {
  view_.draw_point(dc_);
  const auto squares = dc_.calls_of(Kind::FillRect);
  // One square for each point in use, so unused entries of the table must not be drawn.
  EXPECT_EQ(static_cast<int>(squares.size()), doc_.m_Sokuten.CountInUse());
  const Point p = screen(40, 0);
  // The first point of the sample is at (40, 0); its square reaches 2 px to each side.
  EXPECT_EQ(squares[0].rect, (platform::Rect{p.x - 2, p.y - 2, p.x + 2, p.y + 2}));
  EXPECT_EQ(squares[0].colour, kRed);

  dc_.clear();
  view_.draw_calrect(dc_);
  const auto sides = dc_.calls_of(Kind::Line);
  ASSERT_EQ(sides.size(), 4u);
  for (const DrawCall& side : sides) EXPECT_EQ(side.pen, (platform::Pen{PenStyle::Dot, 1, kWhite}));
  EXPECT_EQ(strokes_near(15, 15, 585, 15).size(), 1u);
  EXPECT_EQ(text_in(kWhite), "メッシュ数：2204");
}

TEST_F(PlanDrawing, NoComputationAreaDrawsNothing) {
  // A negative mesh count marks a document without a computation area; neither sides nor label may
  // appear.
  doc_.m_CalArea.SetMeshCountX(-1);
  view_.draw_calrect(dc_);
  EXPECT_TRUE(dc_.calls().empty());
}

TEST_F(PlanDrawing, PaintLayersInTheirOrder) {
  // Switches on what OnDraw would otherwise leave out: the water-area display, a rubber line from
  // picked point 0 to the mouse in tool mode 201, and the highlight of picked point 3.
  view_.m_bDspSuisin = 1;
  view_.m_nToolMode = 201;
  view_.m_nPickPt[0] = 0;
  view_.m_dRubberX = 15100;
  view_.m_dRubberY = 14900;
  view_.m_nPickTen = 3;
  view_.OnDraw(dc_);
  const auto& calls = dc_.calls();
  // Gives the index of the first matching call, or the number of calls if there is none.
  auto first = [&](auto pred) {
    return std::find_if(calls.begin(), calls.end(), pred) - calls.begin();
  };
  const auto hatch = first([](const DrawCall& c) {
    return c.kind == Kind::Polygon && c.brush.kind == platform::BrushKind::Hatch;
  });
  const auto island_cut = first([](const DrawCall& c) {
    return c.kind == Kind::Polygon && c.brush.kind == platform::BrushKind::Solid;
  });
  const auto label_box = first([](const DrawCall& c) { return c.kind == Kind::RoundRect; });
  const auto outline = first([](const DrawCall& c) { return c.kind == Kind::Line && c.pen.colour == kWhite; });
  const auto point = first([](const DrawCall& c) { return c.kind == Kind::FillRect && c.colour == kRed; });
  const auto rubber = first([](const DrawCall& c) { return c.mix == Mix::Xor; });
  const auto picked = first([](const DrawCall& c) {
    return c.kind == Kind::FillRect && c.colour == Rgb{255, 255, 0};
  });
  // The island is painted solid over the hatch, so the hatch has to come first; labels, outlines
  // and points then lie on top of both.
  EXPECT_LT(hatch, island_cut);
  EXPECT_LT(island_cut, label_box);
  EXPECT_LT(label_box, outline);
  EXPECT_LT(outline, point);
  EXPECT_LT(point, rubber);
  EXPECT_LT(rubber, picked);
  // Rules out the not-found index for the last layer. As each layer above is smaller than the
  // next, this proves that all of them were drawn.
  EXPECT_LT(picked, static_cast<long>(calls.size()));
  EXPECT_EQ(dc_.calls_of(Kind::RoundRect).size(), 2u);
  EXPECT_EQ(dc_.calls_of(Kind::Polygon).size(), 4u);
  ASSERT_EQ(dc_.shown_xor().size(), 1u);
  EXPECT_EQ(dc_.shown_xor()[0].pen, (platform::Pen{PenStyle::Solid, 1, kGrey}));
  // Drawing the rubber line again at the same place must erase it, which works only if both
  // drawings use the same points and pen.
  view_.draw_rabrect(dc_);
  EXPECT_TRUE(dc_.shown_xor().empty());
}

TEST_F(PlanDrawing, WaterAreaDisplayOffShowsNeitherHatchNorLabelBox) {
  // The fixture leaves the display switch alone, so this is the paint without water areas; the
  // depth labels still appear, just without their box.
  view_.OnDraw(dc_);
  EXPECT_TRUE(dc_.calls_of(Kind::Polygon).empty());
  EXPECT_TRUE(dc_.calls_of(Kind::RoundRect).empty());
  EXPECT_NE(text_in(kGreen).find("-6.0m"), std::string::npos);
  EXPECT_TRUE(dc_.shown_xor().empty());  // no rubber line outside its tool modes
}

}  // namespace

namespace {

TEST_F(PlanDrawing, PrinterPaintTakesTheDeviceMeasuresAndPrintsTheColourMapOnColourDevicesOnly) {
  // The device, the document's colour-map switch, whether the map is expected on paper, and the
  // colour count the view should end up with.
  struct Case {
    platform::DeviceCaps caps;
    int colour_map;
    bool map_printed;
    int colours;
  };
  const std::vector<Case> cases = {
      {{4960, 7016, 210, 297, 600, 600, -1, false}, 1, true, -1},
      {{4960, 7016, 210, 297, 600, 600, 256, false}, 1, true, 256},
      {{4960, 7016, 210, 297, 600, 600, 2, false}, 1, false, 2},
      {{4960, 7016, 210, 297, 600, 600, -1, true}, 1, false, 2},
      {{4960, 7016, 210, 297, 600, 600, -1, false}, 0, false, -1},
  };
  for (const Case& c : cases) {
    std::vector<std::string> layers;
    // Recorders take the place of the two paper layers. They refer to this round's own list, so
    // they are set again in each round.
    view_.set_layer(CVORN_WINView::Layer::PaperColourMap,
                    [&](platform::DrawContext&, int) { layers.push_back("map"); });
    view_.set_layer(CVORN_WINView::Layer::PlotReplay,
                    [&](platform::DrawContext&, int) { layers.push_back("plot"); });
    doc_.m_Inf.m_nColorMap = c.colour_map;
    platform::RecordingContext printer(c.caps);
    view_.OnPrint(printer);
    EXPECT_EQ(layers, c.map_printed ? (std::vector<std::string>{"map", "plot"})
                                    : (std::vector<std::string>{"plot"}));
    EXPECT_EQ(view_.m_nPrnColors, c.colours);
    // Pixels per millimetre come from the resolution, 600 / 25.4 = 23.622, and not from the paper
    // size, where 4960 / 210 would give 23.619.
    EXPECT_DOUBLE_EQ(view_.m_dPxPerMmX, 600 / 25.4);
    EXPECT_EQ(view_.m_rcDevice, (platform::Rect{0, 0, 4960, 7016}));
    EXPECT_TRUE(printer.calls().empty());  // no screen layer on paper
  }
}

}  // namespace

namespace {

TEST_F(PlanDrawing, PreparePrintingBuildsThePlotAndFreesItWhenTheDialogIsCancelled) {
  int made = 0, freed = 0, result = 0;
  // The result is read at the time of the call, so the test can change it between attempts.
  view_.printing.make_plot = [&] {
    ++made;
    return result;
  };
  view_.printing.free_plot = [&] { ++freed; };

  // A failed plot ends the preparation before the dialog is shown, and there is nothing to free:
  // the count after the next attempt is still only 1.
  result = -1;  // the plot file cannot be built: no dialog
  bool asked = false;
  EXPECT_FALSE(view_.OnPreparePrinting([&] { return asked = true; }));
  EXPECT_FALSE(asked);

  result = 0;
  // The plot is built before the dialog, so cancelling has to free it.
  EXPECT_FALSE(view_.OnPreparePrinting([] { return false; }));  // dialog cancelled
  EXPECT_EQ(freed, 1);
  EXPECT_TRUE(view_.OnPreparePrinting([] { return true; }));
  // After an accepted dialog the plot must last through the printing, and the end of printing
  // frees it.
  view_.OnEndPrinting();
  // Three attempts to build, of which one failed, and one free for each of the other two.
  EXPECT_EQ(made, 3);
  EXPECT_EQ(freed, 2);
}

TEST_F(PlanDrawing, PrintingWithoutItsPartSaysSo) {
  prompt_.expect("Kestrow", "「印刷」はまだ使用できません。", platform::Answer::Ok);
  // With no plot hook set, the user gets a message and printing stops, even though the dialog
  // would have been accepted.
  EXPECT_FALSE(view_.OnPreparePrinting([] { return true; }));
  // This fixture has no TearDown check, so the test itself makes sure that the message appeared.
  EXPECT_TRUE(prompt_.expect_all_used()) << prompt_.report();
}

}  // namespace
