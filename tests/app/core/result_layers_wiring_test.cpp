// The view's result layers: the colour map at the bottom when it is
// switched on, the marks and layers reading the view's tool state, and the
// paper colour map under the plot on a colour printer; what the view keeps
// between paints follows every change of the document.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>

#include "app/core/view.h"
#include "app/core/view_printing.h"
#include "app/core/view_result_layers.h"
#include "model/change/document_commit.h"
#include "model/change/vorn_windoc.h"
#include "platform/headless/recording_context.h"
#include "platform/raster_context.h"
#include "platform/headless/scripted_prompt.h"
#include "tests/app/core/test_folder.h"
#include "tests/computation/contours/harbour_fixture.h"
#include "tests/fixture_writes.h"

namespace {

using platform::DrawCall;

class ResultLayersWiring : public ::testing::Test {
 protected:
  // The screen is copied before the scale is set, as the copy would overwrite it. The viewport
  // origin moves logical point (14900, 14850) to the top left pixel, which brings the harbour into
  // the 300 x 200 client area.
  ResultLayersWiring() {
    view_.m_Gamen = h_.screen;
    view_.m_Gamen.SetScale(10.0);
    view_.OnSize(300, 200);
    bind_view_result_layers(view_, prompt_);
    dc_.set_viewport_origin({-14900, -14850});
  }
  void TearDown() override { EXPECT_TRUE(prompt_.expect_all_used()) << prompt_.report(); }
  CVORN_WINDoc& doc() { return *h_.doc; }

  // The harbour owns the document that the view refers to, so it must be declared before the view.
  Harbour h_ = make_harbour(HarbourSpec{11, 10.0, false, false, 0.1, 0.0});
  platform::ScriptedPrompt prompt_;
  CVORN_WINView view_{*h_.doc, prompt_};
  platform::RecordingContext dc_{{300, 200, 80, 53, 96, 96, -1, false}};
};

TEST_F(ResultLayersWiring, TheColourMapIsTheBottomLayerOnlyWhenSwitchedOn) {
  view_.OnDraw(dc_);
  EXPECT_TRUE(dc_.calls_of(DrawCall::Kind::Image).empty());
  fixture_write(doc(), [](CVORN_WINDoc& doc) { doc.m_Inf.m_nColorMap = 1; });
  dc_.clear();
  view_.OnDraw(dc_);
  ASSERT_FALSE(dc_.calls().empty());
  EXPECT_EQ(dc_.calls().front().kind, DrawCall::Kind::Image) << "painted in memory, copied in one piece";
  // The visible part in logical units: 14900 + 300 = 15200 and 14850 + 200 = 15050, so the map
  // covers the whole client area.
  EXPECT_EQ(dc_.calls().front().rect, (platform::Rect{14900, 14850, 15200, 15050}));
  // The switch stays on while the results go, so the missing image can only be due to the missing
  // results.
  fixture_write(doc(), [](CVORN_WINDoc& doc) { doc.m_DigitalMap.ClearResults(); });
  dc_.clear();
  view_.OnDraw(dc_);
  EXPECT_TRUE(dc_.calls_of(DrawCall::Kind::Image).empty()) << "no results, no map";
}

// The erase is passed over only where the colour map is copied over every
// pixel it would blacken: the picture on a screen of stale pixels is the
// one drawn after a black fill, with the map on and off, with and without
// results, and on a screen larger than the client area.
TEST_F(ResultLayersWiring, TheBackgroundIsErasedUnlessTheColourMapCoversTheClipBox) {
  struct Case {
    const char* what;
    int colourMap;
    bool results;
    int width, height;  // of the screen
    // Whether OnEraseBkgnd must fill the background, checked as one recorded fill or none.
    bool erased;
  };
  // In the last case the screen is 40 pixels wider and 30 higher than the 300 x 200 client area.
  // The map leaves that margin uncovered, so the erase is needed even with the map on.
  for (const Case c : {Case{"map on", 1, true, 300, 200, false}, Case{"map off", 0, true, 300, 200, true},
                       Case{"no results", 1, false, 300, 200, true},
                       Case{"screen beyond the client", 1, true, 340, 230, true}}) {
    // Each case has a harbour of its own, since clearing the results in one would leave the next
    // without a map.
    Harbour h = make_harbour(HarbourSpec{11, 10.0, false, false, 0.1, 0.0});
    if (!c.results) h.doc->m_DigitalMap.ClearResults();
    h.doc->m_Inf.m_nColorMap = c.colourMap;
    CVORN_WINView view(*h.doc, prompt_);
    view.m_Gamen = h.screen;
    view.m_Gamen.SetScale(10.0);
    view.OnSize(300, 200);
    bind_view_result_layers(view, prompt_);
    // Paints a full erase and draw over stale pixels, with or without a black fill beforehand. The
    // stale value is not black, so a pixel that neither step covers differs between the two
    // pictures.
    const auto paint = [&](bool blackFirst) {
      platform::PixelImage image;
      image.resize(c.width, c.height);
      std::fill(image.pixels.begin(), image.pixels.end(), 0xFF123456u);  // what was there before
      platform::RasterContext dc(image);
      dc.set_viewport_origin({-14900, -14850});
      if (blackFirst) dc.fill_rect(dc.clip_box(), {0, 0, 0});
      view.OnEraseBkgnd(dc);
      view.OnDraw(dc);
      return image.pixels;
    };
    EXPECT_EQ(paint(false), paint(true)) << c.what;
    // Equal pictures would also come from a view that erases every time. Counting the fills of the
    // erase alone shows that it is really passed over when the map covers the screen.
    platform::RecordingContext recorded{{c.width, c.height, 80, 53, 96, 96, -1, false}};
    recorded.set_viewport_origin({-14900, -14850});
    view.OnEraseBkgnd(recorded);
    EXPECT_EQ(recorded.calls_of(DrawCall::Kind::FillRect).size(), c.erased ? 1u : 0u) << c.what;
  }
}

TEST_F(ResultLayersWiring, ThePolygonBeingEnteredComesFromTheToolState) {
  ToolState& tool = view_.tool_state;
  // The polygon has the corners (1, 1) and (5, 1) and the rubber point is (5, 5). That gives three
  // lines: the entered side, (5, 1) to (5, 5), and back from there to (1, 1).
  tool.m_pAvePoly = std::make_unique<CPolyLine>(CPointD(1, 1));
  tool.m_pAvePoly->AddPolyLine(CPointD(5, 1));
  tool.m_dAveRubberX = 5;
  tool.m_dAveRubberY = 5;
  auto yellowXor = [&] {
    dc_.clear();
    view_.OnDraw(dc_);
    return std::count_if(dc_.calls().begin(), dc_.calls().end(), [](const DrawCall& c) {
      return c.kind == DrawCall::Kind::Line && c.mix == platform::Mix::Xor && c.pen.colour == platform::Rgb{255, 255, 0};
    });
  };
  // The polygon exists already, but outside its tool mode nothing of it may be drawn.
  EXPECT_EQ(yellowXor(), 0);
  tool.m_nToolMode = 121;
  EXPECT_EQ(yellowXor(), 3) << "the entered side, the rubber band and its closing side";
}

TEST_F(ResultLayersWiring, AColourPrinterPrintsThePaperColourMapUnderThePlot) {
  const std::filesystem::path start = fresh_test_folder();
  bind_view_printing(view_, prompt_, [start] { return start; }, [] { return std::string("Kestrow 1.0"); });
  // The frame is centred on (5, 5) at a scale of 100, so 10 m of harbour take 100 mm of paper.
  // Cells of 1 mm make 100 x 100 = 10000 of them, the number the fill count below must exceed.
  fixture_write(doc(), [](CVORN_WINDoc& doc) {
    CVorn_Inf& inf = doc.m_Inf;
    inf.m_nColorMap = 1;
    inf.m_nScale = 100;
    inf.m_dFrameCenterX = inf.m_dFrameCenterY = 5.0;
  });
  ASSERT_TRUE(view_.OnPreparePrinting([] { return true; }));
  platform::RecordingContext page({4960, 3508, 420, 297, 300, 300, -1, false});
  view_.OnPrint(page);
  const auto& calls = page.calls();
  const auto firstLine = std::find_if(calls.begin(), calls.end(), [](const DrawCall& c) { return c.kind == DrawCall::Kind::Line; });
  // Searched from the back, so this is the last fill. When even that one comes before the first
  // line, the whole map lies under the plot.
  const auto lastFill = std::find_if(calls.rbegin(), calls.rend(), [](const DrawCall& c) { return c.kind == DrawCall::Kind::FillRect; });
  // Both must be found before their positions are compared: base() - 1 turns the reverse iterator
  // into the position of the fill itself, which exists only if there was a match.
  ASSERT_NE(firstLine, calls.end());
  ASSERT_NE(lastFill, calls.rend());
  EXPECT_LT(lastFill.base() - 1 - calls.begin(), firstLine - calls.begin()) << "the map first, the plot over it";
  EXPECT_GT(page.calls_of(DrawCall::Kind::FillRect).size(), 100u * 100u) << "1 mm sub-cells of the 100 x 100 mm area";
  // The first print is ended before the next is prepared, so the monochrome page replays a plot of
  // its own. The map is still switched on in the document, and only the device's 2 colours keep it
  // off the page.
  view_.OnEndPrinting();
  platform::RecordingContext monochrome({4960, 3508, 420, 297, 300, 300, 2, false});
  ASSERT_TRUE(view_.OnPreparePrinting([] { return true; }));
  view_.OnPrint(monochrome);
  EXPECT_TRUE(monochrome.calls_of(DrawCall::Kind::FillRect).empty()) << "no colour map in black and white";
  view_.OnEndPrinting();
}

// --- what the view keeps between paints follows the document -----------

// The view's repaint after a change against a fresh view's, both painted on
// an image in memory (fills, lines, polygons, the colour map's bitmap and
// the squares of the values; texts leave no pixels there).
struct KeptChange {
  const char* what;
  // Receives the document, the view whose repaint is checked and a second view of the same
  // document, which serves as another window.
  std::function<void(CVORN_WINDoc&, CVORN_WINView& view, CVORN_WINView& other)> change;
};

// gtest prints a failing parameter with this operator, so the report names the change.
std::ostream& operator<<(std::ostream& out, const KeptChange& c) { return out << c.what; }

class KeptDrawing : public ::testing::TestWithParam<KeptChange> {
 protected:
  // Contours, colour map and results are all in place before the first paint, so each change has
  // something visible to alter. Both views get the same screen, scale and size, and differ only in
  // which one is painted and compared.
  KeptDrawing() {
    fixture_write(*h_.doc, [this](CVORN_WINDoc& doc) {
      EXPECT_TRUE(show_harbour_contours(h_, 2.0, 0.25));
      doc.m_Inf.m_nColorMap = 1;
    });
    for (CVORN_WINView* v : {&view_, &other_}) {
      v->m_Gamen = h_.screen;
      v->m_Gamen.SetScale(20.0);
      v->OnSize(300, 200);
      bind_view_result_layers(*v, prompt_);
    }
  }

  platform::PixelImage Paint(CVORN_WINView& view) {
    platform::PixelImage image;
    // Sized from the view at the time of the call, so a resized view is painted at its new size.
    image.resize(view.m_nClientCX, view.m_nClientCY);
    platform::RasterContext dc(image);
    dc.set_viewport_origin({-14900, -14850});
    view.OnEraseBkgnd(dc);
    view.OnDraw(dc);
    return image;
  }

  Harbour h_ = make_harbour(HarbourSpec{11, 10.0, false, false, 0.1, 0.02});
  platform::ScriptedPrompt prompt_;
  CVORN_WINView view_{*h_.doc, prompt_};
  CVORN_WINView other_{*h_.doc, prompt_};
};

TEST_P(KeptDrawing, TheRepaintAfterAChangeIsAFreshViewsPaint) {
  const platform::PixelImage before = Paint(view_);
  // The first paint lets the view fill whatever it keeps; the second must give the same pixels
  // from it. This also makes sure that there is something kept when the change comes.
  EXPECT_EQ(Paint(view_).pixels, before.pixels) << "nothing changed";
  // From here on view_ still holds what it kept from the earlier paints, while the fresh view
  // below starts with nothing. A kept drawing that misses the change shows up as a difference
  // between the two.
  GetParam().change(*h_.doc, view_, other_);
  const platform::PixelImage after = Paint(view_);
  CVORN_WINView fresh(*h_.doc, prompt_);
  // Screen and client size come from the changed view, so that zooming, panning and resizing reach
  // the fresh view too. Other changes reach it through the shared document.
  fresh.m_Gamen = view_.m_Gamen;
  fresh.OnSize(view_.m_nClientCX, view_.m_nClientCY);
  bind_view_result_layers(fresh, prompt_);
  const platform::PixelImage expected = Paint(fresh);
  // Without this, a change that has no effect on the picture would pass the comparison below and
  // prove nothing.
  EXPECT_NE(expected.pixels, before.pixels) << "the change shows";
  EXPECT_EQ(after.pixels, expected.pixels);
}

// The first five cases change the document through a commit. The last three change only the view
// itself, its scale, origin or client size, so no document change tells it that what it keeps is
// out of date.
INSTANTIATE_TEST_SUITE_P(
    Changes, KeptDrawing,
    ::testing::Values(
        KeptChange{"results imported",
                   [](CVORN_WINDoc& doc, CVORN_WINView&, CVORN_WINView&) {
                     DocumentCommit commit(doc, kNoView);
                     CDigitalMap& map = commit.digital_map();
                     // Halving each KD value keeps the grid as it is and alters the values alone,
                     // so the view can't rely on the grid's shape to notice new results.
                     for (int i = 0; i < map.HeldValues(); ++i) map.ValueAt(i).SetKD(map.ValueAt(i).GetKD() * 0.5);
                     commit.apply();
                   }},
        KeptChange{"results discarded",
                   [](CVORN_WINDoc& doc, CVORN_WINView&, CVORN_WINView&) {
                     DocumentCommit commit(doc, kNoView);
                     commit.discard_results();
                     commit.apply();
                   }},
        KeptChange{"contours edited",
                   [](CVORN_WINDoc& doc, CVORN_WINView&, CVORN_WINView&) {
                     DocumentCommit commit(doc, kNoView);
                     CContGroup& group = commit.contours(0);
                     for (int l = 0; l < group.GetmyCount(); ++l) {
                       // Works on a copy of the first point of each contour, which has to be put
                       // back to count. The shift of 2.0 in x is 40 screen units at the fixture's
                       // scale of 20, well visible in the picture.
                       CContPoint p = group.PGetContPoint(l, 0);
                       p.m_pt.x += 2.0;
                       group.PSetContPoint(l, 0, p);
                     }
                     commit.apply();
                   }},
        KeptChange{"values shown",
                   [](CVORN_WINDoc& doc, CVORN_WINView&, CVORN_WINView&) {
                     DocumentCommit commit(doc, kNoView);
                     CDigitalMap& map = commit.digital_map();
                     // Flags every second value, so the picture gains the squares of some values
                     // while the results themselves stay the same.
                     for (int i = 0; i < map.GetmsCount(); i += 2) map.SetDrawFlag(i, 1);
                     commit.apply();
                   }},
        KeptChange{"screen turned in another window",
                   [](CVORN_WINDoc& doc, CVORN_WINView&, CVORN_WINView& other) {
                     // The commit is made in the name of the other view, so this checks that the
                     // change also reaches a window that did not make it.
                     DocumentCommit commit(doc, &other);
                     // The angle is written straight to the document, so it must stand between the
                     // making of the commit and apply().
                     doc.m_Inf.m_dScreenAngle = 30.0;
                     commit.apply();
                   }},
        KeptChange{"zoomed", [](CVORN_WINDoc&, CVORN_WINView& view,
                                CVORN_WINView&) { view.m_Gamen.SetScale(view.m_Gamen.GetScale() * 1.5); }},
        KeptChange{"panned", [](CVORN_WINDoc&, CVORN_WINView& view,
                                CVORN_WINView&) { view.m_Gamen.SetZxy(3.0, 4.0); }},
        KeptChange{"resized", [](CVORN_WINDoc&, CVORN_WINView& view, CVORN_WINView&) { view.OnSize(260, 190); }}));

}  // namespace
