/*
 * Draws a sample harbour through the view onto contexts that record each drawing call, then checks
 * the order, colours and texts of what was recorded. The screen tests set the view's tool state
 * first and call its drawing methods, and clear the recording wherever two drawings are compared.
 * The printing tests put small callbacks in the view's paper layers and plot hooks, so they show
 * when the view calls these parts and not what the real ones draw. No printing part is bound by
 * the fixture, which the last test relies on.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "app/core/view.h"
#include "model/change/vorn_windoc.h"
#include "platform/headless/recording_context.h"
#include "platform/headless/scripted_prompt.h"
#include "tests/app/core/sample_plan.h"

namespace {

using platform::DrawCall;
using platform::Mix;
using platform::PenStyle;
using platform::Rgb;
using Kind = DrawCall::Kind;

constexpr Rgb kWhite{255, 255, 255}, kRed{255, 0, 0}, kGreen{0, 255, 0}, kGrey{150, 150, 150};

class PlanDrawing : public ::testing::Test {
 protected:
  // The view starts from a fixed origin and a scale of 1.0, so the recorded calls don't depend on
  // a window size or a fit to the plan.
  PlanDrawing() : doc_(&prompt_), view_(doc_, prompt_) {
    build_sample_harbour(doc_);
    view_.m_Gamen.SetZxy(300, 200);
    view_.m_Gamen.SetScale(1.0);
  }

  platform::ScriptedPrompt prompt_;
  CVORN_WINDoc doc_;
  CVORN_WINView view_;
  platform::RecordingContext dc_;
};

TEST_F(PlanDrawing, PaintLayersInTheirOrder) {
  // The water area display, a tool mode with a rubber line, its start point and a picked point are
  // all switched on, because a layer that is off would leave nothing to order.
  view_.tool_state.m_bDspSuisin = 1;
  view_.tool_state.m_nToolMode = 201;
  view_.tool_state.m_nPickPt[0] = 0;
  view_.tool_state.m_dRubberX = 15100;
  view_.tool_state.m_dRubberY = 14900;
  view_.tool_state.m_nPickTen = 3;
  view_.OnDraw(dc_);
  const auto& calls = dc_.calls();
  // Index of the first call that matches, or the number of calls when none does. The strict chain
  // of comparisons below ends under that number, so a missing layer fails the test just as a
  // misplaced one does.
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
  EXPECT_LT(hatch, island_cut);
  EXPECT_LT(island_cut, label_box);
  EXPECT_LT(label_box, outline);
  EXPECT_LT(outline, point);
  EXPECT_LT(point, rubber);
  EXPECT_LT(rubber, picked);
  EXPECT_LT(picked, static_cast<long>(calls.size()));
  // The order looks at first matches only; these totals also catch a box or polygon that is drawn
  // twice or left out.
  EXPECT_EQ(dc_.calls_of(Kind::RoundRect).size(), 2u);
  EXPECT_EQ(dc_.calls_of(Kind::Polygon).size(), 4u);
  ASSERT_EQ(dc_.shown_xor().size(), 1u);
  EXPECT_EQ(dc_.shown_xor()[0].pen, (platform::Pen{PenStyle::Solid, 1, kGrey}));
  // Drawing the same XOR line a second time restores the pixels, so after this call no rubber line
  // may remain shown.
  view_.draw_rabrect(dc_);
  EXPECT_TRUE(dc_.shown_xor().empty());
}

TEST_F(PlanDrawing, TheReflectionDisplayToggleShowsTheCoefficients) {
  view_.draw_block(dc_);
  EXPECT_EQ(dc_.text_in(kGreen).find("1.00"), std::string::npos);
  // The context gathers calls until cleared; without this the second search would also cover the
  // first drawing.
  dc_.clear();
  view_.OnDspHansya();
  view_.draw_block(dc_);
  EXPECT_NE(dc_.text_in(kGreen).find("1.00"), std::string::npos);
}

TEST_F(PlanDrawing, WaterAreaDisplayOffShowsNeitherHatchNorLabelBox) {
  // The water area display is left as the view starts, which is off. The depth text must still
  // appear, since it doesn't belong to that display.
  view_.OnDraw(dc_);
  EXPECT_TRUE(dc_.calls_of(Kind::Polygon).empty());
  EXPECT_TRUE(dc_.calls_of(Kind::RoundRect).empty());
  EXPECT_NE(dc_.text_in(kGreen).find("-6.0m"), std::string::npos);
  EXPECT_TRUE(dc_.shown_xor().empty());  // no rubber line outside its tool modes
}

}  // namespace

namespace {

// The map is printed when it is switched on and the device has other than 2 colours; a count of -1
// passes as colour. The fourth case sets the last caps flag, which makes the view use 2 colours
// although the count given is -1.
TEST_F(PlanDrawing, PrinterPaintTakesTheDeviceMeasuresAndPrintsTheColourMapOnColourDevicesOnly) {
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
    // Both layers are set again on each pass, because the callbacks hold a reference to that
    // pass's own list.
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
    // Device dots per inch over 25.4 mm per inch: 600 / 25.4 is about 23.62 pixels per mm.
    EXPECT_DOUBLE_EQ(view_.m_dPxPerMmX, 600 / 25.4);
    EXPECT_EQ(view_.m_rcDevice, (platform::Rect{0, 0, 4960, 7016}));
    EXPECT_TRUE(printer.calls().empty());  // no screen layer on paper
  }
}

}  // namespace

namespace {

TEST_F(PlanDrawing, PreparePrintingBuildsThePlotAndFreesItWhenTheDialogIsCancelled) {
  int made = 0, freed = 0, result = 0;
  // The hook reads result by reference, so the test decides the outcome of each build by changing
  // the variable between calls.
  view_.printing.make_plot = [&] {
    ++made;
    return result;
  };
  view_.printing.free_plot = [&] { ++freed; };

  result = -1;  // the plot file cannot be built: no dialog
  bool asked = false;
  // The callback assigns on purpose: it records that the dialog was asked for and accepts it in
  // one expression.
  EXPECT_FALSE(view_.OnPreparePrinting([&] { return asked = true; }));
  EXPECT_FALSE(asked);

  result = 0;
  EXPECT_FALSE(view_.OnPreparePrinting([] { return false; }));  // dialog cancelled
  // One release so far, for the cancelled dialog: the build that failed before it must not be
  // released.
  EXPECT_EQ(freed, 1);
  EXPECT_TRUE(view_.OnPreparePrinting([] { return true; }));
  view_.OnEndPrinting();
  // Three builds were tried: failed, cancelled and accepted. Only the last two succeeded, and each
  // is released once, by the cancel and by the end of printing.
  EXPECT_EQ(made, 3);
  EXPECT_EQ(freed, 2);
}

// With no plot hook bound the view must tell the user and refuse, without reaching the print
// dialog's acceptance.
TEST_F(PlanDrawing, PrintingWithoutItsPartSaysSo) {
  prompt_.expect("Kestrow", "「印刷」はまだ使用できません。", platform::Answer::Ok);
  EXPECT_FALSE(view_.OnPreparePrinting([] { return true; }));
  EXPECT_TRUE(prompt_.expect_all_used()) << prompt_.report();
}

}  // namespace
