// The digital map drawn as one stamp sheet on the view's RGB32 back buffer
// against the values drawn one by one (a square and vkanji each, in map
// order): the same pixels at several densities, screen rotations, text
// sizes and clips.
#include <gtest/gtest.h>

#include <QImage>

#include <ostream>
#include <string>

#include "display/number_format.h"
#include "display/result_layers.h"
#include "display/screen_draw.h"
#include "platform/qt/painter_context.h"
#include "tests/display/client_picture.h"
#include "tests/computation/contours/harbour_fixture.h"
#include "tests/platform/qt/qt_test_app.h"

namespace {

constexpr int kWidth = kPictureWidth, kHeight = kPictureHeight;

struct Case {
  int nodes;
  int every;          // every n-th node in both directions shown
  double angle;       // screen rotation, degrees
  double pixelsPerM;  // screen scale
  double textMm;
  bool clipped;       // drawn inside a clip rectangle
};

void PrintTo(const Case& c, std::ostream* os) {
  *os << c.nodes << " nodes, every " << c.every << ", " << c.angle << " degrees, " << c.pixelsPerM
      << " px/m, " << c.textMm << " mm" << (c.clipped ? ", clipped" : "");
}

class DigitalMapPixels : public ::testing::TestWithParam<Case> {
 protected:
  DigitalMapPixels() : h_(make_harbour(HarbourSpec{GetParam().nodes, 1500.0, true, true, 0.0006, 0.0004})) {
    qt_test_app();
    const Case& c = GetParam();
    CVORN_WINDoc& doc = *h_.doc;
    doc.m_Inf.m_nScale = 5000;
    doc.m_Inf.m_dDigiTextSize = c.textMm;
    CDigitalMap& map = doc.m_DigitalMap;
    int shown = 0;
    for (int row = 0; row < map.GetmyCount(); row += c.every)
      for (int column = 0; column < map.GetmxCount(); column += c.every)
        if (const int v = map.GetLSsw(row, column); v >= 0) map.SetDrawFlag(v, ++shown % 7 == 0 ? 2 : 1);
    h_.screen.SetAngle(c.angle);
    h_.screen.SetScale(c.pixelsPerM);
    h_.screen.SetZxy(750.0, 750.0);
  }

  QImage Paint(bool oneByOne) {
    return client_picture(client_, GetParam().clipped, [&](platform::DrawContext& dc) {
      if (oneByOne) {
        DrawOneByOne(dc);
      } else {
        const ResultLayerSource source{*h_.doc, h_.screen, client_, ResultToolView{}};
        ResultLayers(source).DrawDigital(dc, -1, 0);
      }
    });
  }

  // Each value as a square and its text, one after the other.
  void DrawOneByOne(platform::DrawContext& dc) {
    const CVORN_WINDoc& doc = *h_.doc;
    const CDigitalMap& map = doc.m_DigitalMap;
    const ResultScreen screen(doc.m_CalArea, doc.m_Inf.m_dScreenAngle, h_.screen);
    const double h = mm_to_pixels(doc.m_Inf.m_dDigiTextSize, doc.m_Inf.m_nScale, screen.Scale());
    for (int i = 0; i < std::min(map.GetmsCount(), map.HeldValues()); ++i) {
      const int flag = map.GetDrawFlag(i);
      if (flag == 0) continue;
      const int colour = flag == 1 ? 5 : 6;
      const platform::Point p = screen.PixelOfFrame(map.ValueAt(i).GetPoint());
      if (!client_.Contains(p)) continue;
      dc.fill_rect({p.x, p.y, p.x + 3, p.y + 3}, ddsp_chclr(colour));
      if (h < 1.0) continue;
      const std::string text = format_number("%3.2f", map.ValueAt(i).GetKDH(doc.m_Inf.m_nKind));
      vkanji(p.x - (static_cast<double>(text.size()) - 2.75) * h / 2.0, p.y, h, h, text, 0.0, colour, 0, dc);
    }
  }

  Harbour h_;
  ClientWindow client_{{15000 - kWidth / 2, 15000 - kHeight / 2}, kWidth, kHeight};
};

TEST_P(DigitalMapPixels, SameAsOneByOne) {
  const QImage expected = Paint(true);
  const QImage actual = Paint(false);
  ASSERT_NE(expected, QImage(kWidth, kHeight, QImage::Format_RGB32));
  EXPECT_EQ(differing_pixels(expected, actual), 0);
}

// Fit: the 1.5 km harbour over 360 pixels; zoomed: a few cells a window.
INSTANTIATE_TEST_SUITE_P(Densities, DigitalMapPixels,
                         ::testing::Values(Case{120, 1, 0.0, 0.24, 2.5, false},
                                           Case{120, 1, 30.0, 0.24, 2.5, true},
                                           Case{90, 2, 90.0, 0.3, 4.0, false},
                                           Case{60, 1, 0.0, 2.0, 2.5, true},
                                           Case{60, 1, 217.5, 2.0, 1.3, false},
                                           Case{60, 3, 0.0, 1.0, 0.9, false},
                                           Case{30, 10, 45.0, 0.5, 2.5, false}));

}  // namespace
