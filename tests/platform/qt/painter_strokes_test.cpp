// A kept stroke sheet on a painter's image against the same sheet drawn
// stroke by stroke, at every drawing of a series that keeps, changes and
// lifts the clip and moves the origin.
#include <QImage>
#include <gtest/gtest.h>

#include <optional>

#include "platform/qt/painter_context.h"
#include "platform/stroke_sheet.h"
#include "tests/platform/qt/qt_test_app.h"

namespace platform {
namespace {

// Polylines of three colours in every direction, beyond the image edge
// and the clips, crossing each other, and dots; dense: many short ones
// close together among pixels one pixel apart (their picture kept as a part,
// not as runs).
StrokeSheet crossing_strokes(bool dense) {
  StrokeSheet sheet;
  const Rgb colours[] = {{255, 255, 255}, {255, 255, 0}, {0, 255, 255}};
  const int count = dense ? 200 : 60;
  for (int k = 0; k < count; ++k) {
    const Point a{(k * 37) % 170 - 20, (k * 53) % 130 - 15};
    const int reach = dense ? 4 : 90;
    const Point points[] = {a,
                            {a.x + (k * 7) % (2 * reach + 1) - reach, a.y + (k * 11) % (2 * reach + 1) - reach},
                            {a.x + (k % 3) - 1, a.y + reach / 2},
                            {a.x - reach / 3, a.y + (k % 5)}};
    const Rgb colour = colours[k % 3];
    if (k % 9 == 0) {
      sheet.add_dot(a, colour);
    } else {
      sheet.add_polyline(points, 2 + k % 3, colour);
    }
  }
  for (int y = 0; y < 110 && dense; ++y)
    for (int x = y % 2; x < 150; x += 2) {
      const Point pixel[] = {{x, y}, {x + 1, y}};
      sheet.add_polyline(pixel, 2, colours[(x + y) % 3]);
    }
  return sheet;
}

struct Place {
  Point origin;
  std::optional<Rect> clip;
};

QImage draw(const StrokeSheet& sheet, const Place& place, bool oneByOne) {
  QImage image(150, 110, QImage::Format_RGB32);
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) image.setPixel(x, y, qRgb(x * 3 % 256, y * 5 % 256, (x ^ y) % 256));
  PainterContext dc(image);
  dc.set_viewport_origin(place.origin);
  if (place.clip) dc.set_clip(*place.clip);
  dc.select_pen({PenStyle::Dash, 3, {1, 2, 3}});
  dc.set_mix(Mix::Xor);
  if (oneByOne) {
    dc.DrawState::draw_strokes(sheet);
  } else {
    dc.draw_strokes(sheet);
  }
  EXPECT_EQ(dc.pen(), (Pen{PenStyle::Dash, 3, {1, 2, 3}}));
  EXPECT_EQ(dc.mix(), Mix::Xor);
  return image;
}

TEST(PainterStrokes, AKeptSheetPaintsWhatItsStrokesPaintAtEveryDrawing) {
  qt_test_app();
  const Place plain{{-3, -2}, std::nullopt}, clipped{{-3, -2}, Rect{5, 4, 120, 90}},
      otherClip{{-3, -2}, Rect{17, -6, 88, 71}}, moved{{4, 9}, Rect{17, -6, 88, 71}};
  const Place series[] = {plain,     plain, plain, clipped, clipped, clipped, otherClip, otherClip,
                          otherClip, moved, moved, moved,   plain,   plain,   clipped,   plain};
  for (const bool dense : {false, true}) {
    StrokeSheet sheet = crossing_strokes(dense);
    sheet.kept = true;
    int drawing = 0;
    for (const Place& place : series) {
      ++drawing;
      EXPECT_EQ(draw(sheet, place, false), draw(sheet, place, true))
          << (dense ? "dense" : "sparse") << " sheet, drawing " << drawing;
    }
  }
}

TEST(PainterStrokes, ASheetNotKeptAndOneOnAnotherDevicePaintItsStrokes) {
  qt_test_app();
  StrokeSheet sheet = crossing_strokes(false);
  const Place place{{-3, -2}, Rect{5, 4, 120, 90}};
  EXPECT_EQ(draw(sheet, place, false), draw(sheet, place, true)) << "not kept";
  sheet.kept = true;
  for (int drawing = 1; drawing <= 3; ++drawing) {
    auto on_argb = [&](bool oneByOne) {
      QImage image(150, 110, QImage::Format_ARGB32_Premultiplied);
      image.fill(Qt::transparent);
      PainterContext dc(image);
      dc.set_viewport_origin(place.origin);
      if (oneByOne) {
        dc.DrawState::draw_strokes(sheet);
      } else {
        dc.draw_strokes(sheet);
      }
      return image;
    };
    EXPECT_EQ(on_argb(false), on_argb(true)) << "drawing " << drawing;
  }
}

}  // namespace
}  // namespace platform
