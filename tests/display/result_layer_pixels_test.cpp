// The result layers as the view keeps them between paints (the colour map's
// bitmap, the contour pixels in a stroke sheet, the digital map's stamp
// sheet) against the same layers drawn anew the way they always were (the
// colour map painted straight into a bitmap, each contour segment a line of
// its own, the values on a fresh sheet): the same pixels on the first paint
// and on the paints from what was kept (the second makes the pictures the
// third lays over the screen), fitted and zoomed, turned and not, with and
// without a clip, on a plane Kd (straight contours) and on a standing wave
// over it (curved contours with their bends, labels over the bends and,
// fitted, segments of no length); every layer together against all of them
// drawn anew.
#include <gtest/gtest.h>

#include <QImage>

#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include "computation/contours/contour_generation.h"
#include "computation/contours/triangulation.h"
#include "computation/contours/work_progress.h"
#include "display/colour_map.h"
#include "display/result_drawing_key.h"
#include "display/result_layer_caches.h"
#include "display/result_layers.h"
#include "display/result_pens.h"
#include "editing/machine/contour_runs.h"
#include "editing/machine/result_tool_view.h"
#include "editing/modes/tool_modes.h"
#include "platform/qt/painter_context.h"
#include "platform/raster_context.h"
#include "tests/computation/contours/harbour_fixture.h"
#include "tests/display/client_picture.h"
#include "tests/platform/qt/qt_test_app.h"

namespace {

constexpr int kWidth = kPictureWidth, kHeight = kPictureHeight;

// Contours with runs marked for deletion (mode 107), with vertices marked
// by an area deletion (mode 108) and by the height check (mode 114).
enum class Layer { ColourMap, Contours, MarkedContours, AreaMarkedContours, CheckedContours, Digital, All };

struct Case {
  Layer layer;
  bool zoomed;
  double angle;  // screen rotation, degrees
  bool clipped;
  bool curved = false;
};

void PrintTo(const Case& c, std::ostream* os) {
  const char* names[] = {"colour map",         "contours",    "contours being deleted", "contours marked in an area",
                         "contours checked", "digital map", "every layer"};
  *os << names[static_cast<int>(c.layer)] << (c.zoomed ? ", zoomed" : ", fitted") << ", " << c.angle << " degrees"
      << (c.clipped ? ", clipped" : "") << (c.curved ? ", curved" : "");
}

// The harbour of the table: Kd a plane, or a standing wave over it.
HarbourSpec harbour_of(const Case& c) {
  HarbourSpec spec{60, 1500.0, true, true, 0.0006, 0.0004};
  if (c.curved) {
    spec.wave = 0.35;
    spec.wavelength = 600.0;
  }
  return spec;
}

class ResultLayerPixels : public ::testing::TestWithParam<Case> {
 protected:
  ResultLayerPixels() : h_(make_harbour(harbour_of(GetParam()))) {
    qt_test_app();
    const Case& c = GetParam();
    CVORN_WINDoc& doc = *h_.doc;
    doc.m_Inf.m_nScale = 5000;
    doc.m_Inf.m_dDigiTextSize = 2.5;
    CContPara& para = doc.m_ContPara;
    para.SetZ1(0, 0.05);
    para.SetZ2(0, 1.76);
    para.SetPitch(0, 0.09);
    NoProgress progress;
    Cal_Triangle(doc, doc.Results(), progress);
    Cal_Contour(doc, doc.m_ContGroup[0], 0, progress);
    if (c.curved) {
      // Labels, some of them at bends.
      CContGroup& group = doc.m_ContGroup[0];
      for (int l = 0; l < group.GetmyCount(); ++l)
        for (int i = 4; i + 1 < group.PGetCount(l); i += 9) {
          CContPoint point = group.PGetContPoint(l, i);
          point.m_nLabel = 1;
          group.PSetContPoint(l, i, point);
        }
    }
    CDigitalMap& map = doc.m_DigitalMap;
    int shown = 0;
    for (int row = 0; row < map.GetmyCount(); row += 2)
      for (int column = 0; column < map.GetmxCount(); column += 2)
        if (const int v = map.GetLSsw(row, column); v >= 0) map.SetDrawFlag(v, ++shown % 7 == 0 ? 2 : 1);
    if (c.layer == Layer::MarkedContours) {
      tool_.toolMode = kModeContourRunDelete;
      const CContGroup& group = doc.m_ContGroup[0];
      for (int l = 0; l < group.GetmyCount(); ++l)
        for (int i = 3; i + 1 < group.PGetCount(l); i += 6) runs_.push_back({l, group.PGetId(l), i, i + 1});
      tool_.runMarked = marked_by(runs_);
    }
    if (c.layer == Layer::AreaMarkedContours || c.layer == Layer::CheckedContours) {
      tool_.toolMode = c.layer == Layer::AreaMarkedContours ? kModeContourAreaDelete : kModeContourCheck;
      CContGroup& group = doc.m_ContGroup[0];
      for (int l = 0; l < group.GetmyCount(); ++l)
        for (int i = 0; i < group.PGetCount(l); ++i) {
          CContPoint point = group.PGetContPoint(l, i);
          point.m_nDelMark = (i + l) % 7 < 3 ? 1 : 0;
          group.PSetContPoint(l, i, point);
        }
    }
    h_.screen.SetAngle(c.angle);
    h_.screen.SetScale(c.zoomed ? 40.0 / h_.pitch : 0.24);
    h_.screen.SetZxy(750.0, 750.0);
  }

  QImage Paint(const std::function<void(platform::DrawContext&)>& draw) {
    return client_picture(client_, GetParam().clipped, draw);
  }

  // The layer as the view draws it, with what it keeps.
  void DrawKept(platform::DrawContext& dc) {
    const ResultLayerSource source{*h_.doc, h_.screen, client_, tool_, &caches_, 0};
    Draw(dc, source, true);
  }
  // The layer as it was always drawn.
  void DrawAnew(platform::DrawContext& dc) {
    const ResultLayerSource source{*h_.doc, h_.screen, client_, tool_};
    Draw(dc, source, false);
  }

  void Draw(platform::DrawContext& dc, const ResultLayerSource& source, bool kept) {
    const ColourMapSource map{*h_.doc, h_.screen, client_, {}};
    switch (GetParam().layer) {
      case Layer::ColourMap:
        if (kept) {
          caches_.colourMap.Paint(dc, map, result_drawing_key(*h_.doc, h_.screen, client_, 0));
        } else {
          platform::PixelImage bitmap;
          bitmap.resize(kWidth, kHeight);
          platform::RasterContext memory(bitmap);
          memory.set_viewport_origin({-client_.scroll.x, -client_.scroll.y});
          ASSERT_EQ(ColorContour(memory, map), MapPaint::Painted);
          dc.draw_image(client_.scroll.x, client_.scroll.y, bitmap);
        }
        break;
      case Layer::Contours:
      case Layer::MarkedContours:
      case Layer::AreaMarkedContours:
      case Layer::CheckedContours:
        if (kept) {
          ResultLayers(source).DrawContour(dc, -1, 0);
        } else {
          DrawContourLineByLine(dc, source);
        }
        break;
      case Layer::Digital:
        ResultLayers(source).DrawDigital(dc, -1, 0);
        break;
      case Layer::All:
        if (kept) {
          caches_.colourMap.Paint(dc, map, result_drawing_key(*h_.doc, h_.screen, client_, 0));
          ResultLayers(source).PaintAll(dc);
        } else {
          platform::PixelImage bitmap;
          bitmap.resize(kWidth, kHeight);
          platform::RasterContext memory(bitmap);
          memory.set_viewport_origin({-client_.scroll.x, -client_.scroll.y});
          ColorContour(memory, map);
          dc.draw_image(client_.scroll.x, client_.scroll.y, bitmap);
          ResultLayers(source).PaintAll(dc);
        }
        break;
    }
  }

  // Each visible segment of each contour line a line of its own.
  void DrawContourLineByLine(platform::DrawContext& dc, const ResultLayerSource& source) {
    using namespace result_pens;
    const CVORN_WINDoc& doc = *h_.doc;
    const CContGroup& group = doc.m_ContGroup[0];
    const ResultScreen screen(doc.m_CalArea, doc.m_Inf.m_dScreenAngle, h_.screen);
    const auto marked = [&](int l, int i) {
      const bool startMarked = group.PGetContPoint(l, i).m_nDelMark != 0;
      const bool endMarked = group.PGetContPoint(l, i + 1).m_nDelMark != 0;
      const int mode = source.tool.toolMode;
      return (mode == kModeContourRunDelete && contour_run_holding(runs_, l, i) != nullptr) ||
             (mode == kModeContourAreaDelete && startMarked && endMarked) || (mode == kModeContourCheck && startMarked);
    };
    {
      PenKeeper pen(dc, platform::Mix::Copy);
      for (int l = 0; l < group.GetmyCount(); ++l)
        for (int i = 0; i + 1 < group.PGetCount(l); ++i) {
          const CContPoint start = group.PGetContPoint(l, i);
          if (start.m_nVisible == 0 || start.m_nLabel == 1) continue;
          const platform::Point a = screen.PixelOfFrame(start.m_pt);
          const platform::Point b = screen.PixelOfFrame(group.PGetContPoint(l, i + 1).m_pt);
          if (source.client.BothBeyondOneSide(a, b)) continue;
          pen.Colour(marked(l, i) ? kYellow : kWhite);
          dc.line(a.x, a.y, b.x, b.y);
        }
    }
    // The labels in the place of their segments.
    ResultLayers labels(source);
    for (int l = 0; l < group.GetmyCount(); ++l)
      for (int i = 0; i + 1 < group.PGetCount(l); ++i) {
        const CContPoint start = group.PGetContPoint(l, i);
        if (start.m_nVisible == 0 || start.m_nLabel != 1) continue;
        labels.HeightDisp(dc, start.m_pt, group.PGetContPoint(l, i + 1).m_pt, group.PGetZ(l), 0,
                          marked(l, i) ? 6 : 7, 0);
      }
  }
  // The segments of no length on the screen.
  int zero_length_segments() const {
    const CContGroup& group = h_.doc->m_ContGroup[0];
    const ResultScreen screen(h_.doc->m_CalArea, h_.doc->m_Inf.m_dScreenAngle, h_.screen);
    int n = 0;
    for (int l = 0; l < group.GetmyCount(); ++l)
      for (int i = 0; i + 1 < group.PGetCount(l); ++i)
        n += screen.PixelOfFrame(group.PGetContPoint(l, i).m_pt) == screen.PixelOfFrame(group.PGetContPoint(l, i + 1).m_pt);
    return n;
  }

  Harbour h_;
  // The runs marked in the marked-contours layer.
  std::vector<ContourRun> runs_;
  ResultToolView tool_;
  ResultLayerCaches caches_;
  ClientWindow client_{{15000 - kWidth / 2, 15000 - kHeight / 2}, kWidth, kHeight};
};

TEST_P(ResultLayerPixels, KeptDrawingIsTheDrawingAnew) {
  h_.doc->m_Inf.m_nDispFlag = 3;
  const QImage expected = Paint([this](platform::DrawContext& dc) { DrawAnew(dc); });
  QImage blank(kWidth, kHeight, QImage::Format_RGB32);
  blank.fill(QColor(20, 60, 120));
  ASSERT_GT(differing_pixels(expected, blank), 0);
  const QImage first = Paint([this](platform::DrawContext& dc) { DrawKept(dc); });
  const QImage again = Paint([this](platform::DrawContext& dc) { DrawKept(dc); });
  const QImage third = Paint([this](platform::DrawContext& dc) { DrawKept(dc); });
  EXPECT_EQ(differing_pixels(expected, first), 0) << "first paint";
  EXPECT_EQ(differing_pixels(expected, again), 0) << "paint from what was kept";
  EXPECT_EQ(differing_pixels(expected, third), 0) << "paint from what was kept, again";
  const Layer layer = GetParam().layer;
  if (GetParam().curved && !GetParam().zoomed) {
    EXPECT_GT(zero_length_segments(), 0) << "segments of no length among the curved contours";
  }
  if (layer == Layer::ColourMap || layer == Layer::All) {
    EXPECT_EQ(caches_.colourMap.paints(), 1);
  }
  if (layer != Layer::ColourMap && layer != Layer::Digital) {
    EXPECT_EQ(caches_.contours.transforms(), 1);
    EXPECT_EQ(caches_.contourStrokes.changes(), 1) << "the sheet built again is the kept one";
  }
  if (layer == Layer::Digital || layer == Layer::All) {
    EXPECT_EQ(caches_.digital.builds(), 1);
  }
  if (layer == Layer::ColourMap || layer == Layer::Digital || layer == Layer::All) {
    EXPECT_EQ(caches_.nodes.transforms(), 1) << "the node pixels are shared by the colour map and the values";
  }
}

// The contours painted from what was kept while the clip comes, changes and
// goes between paints, and when the colours change (the height check marks
// every other vertex) after the fifth: each paint gives the pixels drawn
// anew with its clip.
class ContourPaintSeries : public ResultLayerPixels {};

TEST_P(ContourPaintSeries, AClipOrColoursChangedBetweenPaintsGiveTheDrawingAnew) {
  h_.doc->m_Inf.m_nDispFlag = 3;
  using Clip = std::optional<platform::Rect>;
  const Clip none, box = platform::Rect{101, 57, 503, 333}, other = platform::Rect{-20, 31, 377, 412};
  int paint = 0;
  for (const Clip& clip : {none, box, box, box, other, other, other, none, none, box}) {
    if (++paint == 6) {
      tool_.toolMode = kModeContourCheck;
      CContGroup& group = h_.doc->m_ContGroup[0];
      for (int l = 0; l < group.GetmyCount(); ++l)
        for (int i = 0; i < group.PGetCount(l); ++i) {
          CContPoint point = group.PGetContPoint(l, i);
          point.m_nDelMark = i % 2;
          group.PSetContPoint(l, i, point);
        }
    }
    const QImage expected = client_picture(client_, clip, [this](platform::DrawContext& dc) { DrawAnew(dc); });
    const QImage kept = client_picture(client_, clip, [this](platform::DrawContext& dc) { DrawKept(dc); });
    EXPECT_EQ(differing_pixels(expected, kept), 0) << "paint " << paint;
  }
  EXPECT_EQ(caches_.contourStrokes.changes(), 2);
}

std::vector<Case> every_layer() {
  std::vector<Case> cases;
  for (Layer layer : {Layer::ColourMap, Layer::Contours, Layer::MarkedContours, Layer::AreaMarkedContours,
                      Layer::CheckedContours, Layer::Digital, Layer::All})
    for (bool zoomed : {false, true})
      for (double angle : {0.0, 30.0})
        for (bool clipped : {false, true})
          for (bool curved : {false, true}) cases.push_back({layer, zoomed, angle, clipped, curved});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(EveryLayer, ResultLayerPixels, ::testing::ValuesIn(every_layer()));

// The layers with contours, unclipped (the series sets its own clips).
std::vector<Case> contour_layers() {
  std::vector<Case> cases;
  for (const Case& c : every_layer())
    if (c.layer != Layer::ColourMap && c.layer != Layer::Digital && !c.clipped) cases.push_back(c);
  return cases;
}

INSTANTIATE_TEST_SUITE_P(ContourLayers, ContourPaintSeries, ::testing::ValuesIn(contour_layers()));

// The colour map painted from what was kept after a new colour range came
// through a commit (the view is told of it, which counts its changes): the
// colours of the nodes are worked out again, the map is the map drawn anew.
class ColourMapAfterANewRange : public ResultLayerPixels {};

TEST_P(ColourMapAfterANewRange, GivesTheMapDrawnAnew) {
  h_.doc->m_Inf.m_nDispFlag = 3;
  const ColourMapSource map{*h_.doc, h_.screen, client_, {}};
  const auto kept = [&](long changes) {
    return Paint([&](platform::DrawContext& dc) {
      caches_.colourMap.Paint(dc, map, result_drawing_key(*h_.doc, h_.screen, client_, changes));
    });
  };
  const QImage before = kept(0);
  CContPara& para = h_.doc->m_ContPara;
  para.SetClrR1(0, para.GetClrR1(0) + 0.4);
  para.SetClrR2(0, para.GetClrR2(0) - 0.2);
  const QImage after = kept(1);
  const QImage expected = Paint([this](platform::DrawContext& dc) { DrawAnew(dc); });
  ASSERT_GT(differing_pixels(expected, before), 0) << "the new range colours the map otherwise";
  EXPECT_EQ(differing_pixels(expected, after), 0);
}

INSTANTIATE_TEST_SUITE_P(ColourMap, ColourMapAfterANewRange,
                         ::testing::Values(Case{Layer::ColourMap, false, 0.0, false}, Case{Layer::ColourMap, true, 30.0, true}));

}  // namespace
