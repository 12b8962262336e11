/*
 * Draws with PainterContext into small images and reads the pixels back, and asks it for the
 * capabilities of images and printers. The fixture's tests share one black 64 by 48 RGB32 image,
 * made anew for each test, and check single pixels or counts. The free-standing tests paint the
 * same scene in two ways and compare the whole images: fills and pictures on two image formats,
 * and stamp sheets through DrawState's own method against the context's.
 */
#include "platform/qt/painter_context.h"

#include "platform/pixel_image.h"
#include "platform/stamp_sheet.h"

#include <QImage>
#include <QPrinter>
#include <gtest/gtest.h>

#include "tests/platform/qt/qt_test_app.h"

namespace platform {
namespace {

class PainterContextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    qt_test_app();
    image_ = QImage(64, 48, QImage::Format_RGB32);
    image_.fill(Qt::black);
  }
  // The top byte of an RGB32 pixel is opaque alpha; masking it off lets tests compare with plain
  // 0xRRGGBB values.
  QRgb at(int x, int y) const { return image_.pixel(x, y) & 0xFFFFFFu; }
  QImage image_;
};

TEST_F(PainterContextTest, XorLineDrawnTwiceLeavesTheImageBitIdentical) {
  {
    PainterContext dc(image_);
    dc.fill_rect({10, 10, 40, 30}, {0, 0, 255});
  }
  const QImage before = image_.copy();
  {
    PainterContext dc(image_);
    dc.set_mix(Mix::Xor);
    dc.select_pen({PenStyle::Solid, 1, {150, 150, 150}});
    dc.line(0, 0, 60, 40);
    dc.line(3, 40, 50, 2);
  }
  // Shows that the first pass did change the image. Without this, a context that drew nothing
  // would also pass the final comparison.
  EXPECT_NE(image_, before);
  {
    PainterContext dc(image_);
    dc.set_mix(Mix::Xor);
    dc.select_pen({PenStyle::Solid, 1, {150, 150, 150}});
    dc.line(0, 0, 60, 40);
    dc.line(3, 40, 50, 2);
  }
  EXPECT_EQ(image_, before);
}

TEST_F(PainterContextTest, ViewportOriginShiftsDrawing) {
  PainterContext dc(image_);
  // The origin is added to logical coordinates: 110 - 100 = 10 and 210 - 200 = 10, so the square
  // starts at device pixel (10, 10). The clip box goes the other way and is given in logical
  // units, hence 0 + 100 to 64 + 100 across and 0 + 200 to 48 + 200 down.
  dc.set_viewport_origin({-100, -200});
  dc.fill_rect({110, 210, 112, 212}, {255, 0, 0});
  dc.set_pixel(101, 201, {0, 255, 0});
  EXPECT_EQ(at(10, 10), 0xFF0000u);
  EXPECT_EQ(at(1, 1), 0x00FF00u);
  EXPECT_EQ(dc.clip_box(), (Rect{100, 200, 164, 248}));
}

TEST_F(PainterContextTest, DottedPenPaintsItsGapsInAnOpaqueBackground) {
  {
    PainterContext dc(image_);
    dc.set_background_mode(BackgroundMode::Opaque);
    dc.set_background_colour({0, 0, 255});
    dc.select_pen({PenStyle::Dot, 1, {0, 255, 255}});
    dc.line(0, 5, 40, 5);
  }
  // One pixel of each colour is enough, so the test does not depend on the length of dots and
  // gaps. The end pixels of the line are left out.
  bool cyan = false, blue = false;
  for (int x = 1; x < 39; ++x) {
    cyan |= at(x, 5) == 0x00FFFFu;
    blue |= at(x, 5) == 0x0000FFu;
  }
  EXPECT_TRUE(cyan);
  EXPECT_TRUE(blue);
}

TEST_F(PainterContextTest, HatchedPolygonFillsWithPatternAndOutline) {
  {
    PainterContext dc(image_);
    dc.set_background_colour({0, 0, 0});
    dc.select_brush(Brush::hatched(Hatch::DiagonalCross, {0, 0, 255}));
    dc.select_pen({PenStyle::Solid, 1, {0, 0, 0}});
    dc.polygon({{4, 4}, {44, 4}, {44, 40}, {4, 40}});
  }
  // The counted area lies two pixels inside the outline and holds 36 * 32 = 1152 pixels. More than
  // 50 blue ones show that the hatch was drawn, fewer than 1152 that it was not a solid fill.
  int blue = 0;
  for (int y = 6; y < 38; ++y)
    for (int x = 6; x < 42; ++x) blue += at(x, y) == 0x0000FFu;
  EXPECT_GT(blue, 50);
  EXPECT_LT(blue, 36 * 32);
}

TEST_F(PainterContextTest, TextIsDrawnBelowAndRightOfItsAnchor) {
  {
    PainterContext dc(image_);
    dc.set_background_mode(BackgroundMode::Transparent);
    dc.select_font({"IPAGothic", 14, 400, 0});
    dc.set_text_colour({255, 255, 0});
    dc.text(20, 20, "水深");
  }
  // Only pixels of the pure text colour are counted; blended edge pixels are ignored. A pixel left
  // of x = 20 counts as above too, so that total must stay zero for both directions.
  int above = 0, below = 0;
  for (int y = 0; y < 48; ++y)
    for (int x = 0; x < 64; ++x)
      if (at(x, y) == 0xFFFF00u) (y < 20 || x < 20 ? above : below)++;
  EXPECT_EQ(above, 0);
  EXPECT_GT(below, 10);
}

TEST_F(PainterContextTest, LinesFarBeyondTheImageAreClipped) {
  {
    PainterContext dc(image_);
    dc.select_pen({PenStyle::Solid, 1, {255, 255, 255}});
    // The span of 2000000000 still fits a 32-bit int, but twice that does not, so line arithmetic
    // on uncut ends would overflow.
    dc.line(-1000000000, 5, 1000000000, 5);
    dc.set_mix(Mix::Xor);
    // This diagonal meets row 5 only near x = 5, so its XOR leaves the two end pixels checked
    // below as they were.
    dc.line(-1000000000, -1000000000, 1000000000, 1000000000);
  }
  EXPECT_EQ(at(0, 5), 0xFFFFFFu);
  EXPECT_EQ(at(63, 5), 0xFFFFFFu);
}

TEST_F(PainterContextTest, ImageCapsReportAColourDevice) {
  const DeviceCaps caps = PainterContext::caps_of(image_);
  EXPECT_EQ(caps.width_px, 64);
  EXPECT_EQ(caps.height_px, 48);
  EXPECT_EQ(caps.colours, -1);
  EXPECT_FALSE(caps.plotter);
}

TEST_F(PainterContextTest, APrinterCountsItsColoursByTheColourModeChosen) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setColorMode(QPrinter::GrayScale);
  // The same printer is asked again after its mode changes, so the count must be read at each call
  // and not remembered.
  EXPECT_EQ(PainterContext::caps_of(printer).colours, 2) << "a monochrome device";
  printer.setColorMode(QPrinter::Color);
  const DeviceCaps caps = PainterContext::caps_of(printer);
  EXPECT_EQ(caps.colours, -1);
  EXPECT_FALSE(caps.plotter);
  EXPECT_EQ(caps.dpi_x, printer.resolution());
}

// Fills and images on an RGB32 image (written into its rows) and on an
// ARGB32 one (drawn by the painter) give the same pixels: partly and wholly
// outside, beyond int's reach, scrolled, clipped, and of negative size.
TEST(PainterPixels, FillsAndImagesPaintWhatThePainterPaints) {
  qt_test_app();
  PixelImage picture;
  picture.resize(23, 17);
  // The factors keep each channel within a byte: 22 * 11 = 242 and 16 * 15 = 240. Neighbouring
  // pixels differ, so a picture shifted by one pixel would show.
  for (int y = 0; y < 17; ++y)
    for (int x = 0; x < 23; ++x) picture.pixels[static_cast<std::size_t>(y * 23 + x)] = PixelImage::pixel_of({static_cast<std::uint8_t>(x * 11), static_cast<std::uint8_t>(y * 15), 77});
  struct Case {
    Point origin;
    bool clipped;
  };
  for (const Case c : {Case{{0, 0}, false}, Case{{-3, -2}, true}, Case{{30, -40}, false}, Case{{-7, 5}, true}}) {
    auto paint = [&](QImage::Format format) {
      QImage image(70, 50, format);
      image.fill(QColor(10, 20, 90));
      {
        PainterContext dc(image);
        dc.set_viewport_origin(c.origin);
        if (c.clipped) dc.set_clip({5, 4, 60, 41});
        dc.fill_rect({-10, -10, 200, 200}, {1, 2, 3});
        dc.fill_rect({10, 8, 30, 20}, {200, 40, 0});
        dc.fill_rect({60, 40, 90, 70}, {0, 250, 0});
        dc.fill_rect({30, 30, 20, 35}, {255, 255, 0});  // negative width
        dc.fill_rect({5, 5, 5, 25}, {9, 9, 9});         // empty
        // With the origin {30, -40} the right edge would become 2147483647 + 30, which int cannot
        // hold; the rectangle must be dropped and not wrap round into the image.
        dc.fill_rect({2147483000, 3, 2147483647, 9}, {255, 0, 255});
        dc.draw_image(12, 9, picture);
        dc.draw_image(-15, 40, picture);
        // Overflows even with no origin: 2147483640 + 23 columns passes the largest int.
        dc.draw_image(2147483640, 0, picture);
        dc.draw_image(55, -10, picture);
      }
      // Both results are brought to one format, so that the comparison is about pixels only.
      return image.convertToFormat(QImage::Format_RGB32);
    };
    EXPECT_EQ(paint(QImage::Format_RGB32), paint(QImage::Format_ARGB32)) << c.origin.x << "," << c.origin.y;
  }
}

// Many overlapping texts, words and squares, also beyond the clip and the
// image edge, on an image of one or two device pixels a pixel: the sheet gives
// the pixels of one call a stamp.
TEST(PainterStamps, ASheetPaintsWhatOneCallAStampPaints) {
  qt_test_app();
  StampSheet sheet;
  sheet.texts = {{"1", {"IPAGothic", 9, 400, 0}, {}}, {".", {"IPAGothic", 9, 400, 0}, {}},
                 {"水", {"IPAGothic", 13, 700, 0}, {}}, {"7", {"IPAGothic", 9, 400, 450}, {}}};
  // Words: overlapping pieces, a turned piece (drawn by text()), a piece
  // out of range and one that is itself a word (both draw nothing).
  sheet.add_word("1.1水", {}, {{0, {0, 0}}, {1, {3, 0}}, {0, {5, 1}}, {2, {-2, 4}}});
  sheet.add_word("17", {}, {{0, {0, 0}}, {3, {4, 0}}});
  // Numbers continue from the four texts into the words, so 4 is the first word, while 9 and -1
  // name nothing.
  sheet.add_word("1?", {}, {{0, {0, 0}}, {9, {4, 0}}, {4, {6, 0}}, {-1, {0, 0}}});
  for (int k = 0; k < 400; ++k) {
    // Spreads the stamps over x from -12 to 137 and y from -9 to 100, without a random generator;
    // k = 5 gives {23, 36}.
    const Point at{(k * 37) % 150 - 12, (k * 53) % 110 - 9};
    const Rgb colour{static_cast<std::uint8_t>(k * 5), 255, static_cast<std::uint8_t>(255 - k)};
    // Every fifth stamp is a square; the others take numbers 0 to 6, the four texts and then the
    // three words.
    if (k % 5 == 0) sheet.add_rect(at, {3, 3}, colour);
    else sheet.add_text(at, k % 7, colour);
  }
  for (const qreal ratio : {1.0, 2.0}) {
    auto paint = [&](bool oneByOne) {
      QImage image(140, 100, QImage::Format_RGB32);
      // At ratio 2 the 140 by 100 stored pixels cover only 70 by 50 logical ones, so more stamps
      // cross the edge or miss the image.
      image.setDevicePixelRatio(ratio);
      image.fill(QColor(10, 20, 90));
      PainterContext dc(image);
      dc.set_viewport_origin({-3, -2});
      dc.set_clip({5, 4, 120, 90});
      if (oneByOne) {
        // The qualified name bypasses virtual dispatch and runs DrawState's version, which serves
        // as the reference.
        dc.DrawState::draw_stamps(sheet);
      } else {
        dc.draw_stamps(sheet);
      }
      return image;
    };
    EXPECT_EQ(paint(false), paint(true)) << ratio;
  }
}

// A kept sheet of few and of many stamps, and of dots one pixel apart (its
// pixels kept as runs or, for dots, as a picture), with and without a clip,
// and one with a turned text (drawn by text()): every drawing at the same
// place gives the pixels of one call a stamp, the first as the later ones.
TEST(PainterStamps, AKeptSheetPaintsWhatOneCallAStampPaintsAtEveryDrawing) {
  qt_test_app();
  struct Case {
    int stamps;  // 0: dots one pixel apart
    bool clipped, turned;
  };
  for (const Case c : {Case{40, false, false}, Case{40, true, false}, Case{3000, false, false},
                       Case{3000, true, false}, Case{0, false, false}, Case{0, true, false}, Case{400, true, true}}) {
    StampSheet sheet;
    sheet.texts = {{"1", {"IPAGothic", 9, 400, 0}, {}}, {".", {"IPAGothic", 9, 400, 0}, {}},
                   {"8", {"IPAGothic", 12, 700, c.turned ? 450 : 0}, {}}};
    sheet.add_word("1.8", {}, {{0, {0, 0}}, {1, {4, 0}}, {2, {6, 0}}});
    for (int k = 0; k < c.stamps; ++k) {
      // The places repeat after 1650 stamps, the least common multiple of 150 and 110, so with
      // 3000 stamps some lie exactly on earlier ones.
      const Point at{(k * 37) % 150 - 12, (k * 53) % 110 - 9};
      const Rgb colour{static_cast<std::uint8_t>(k * 5), 255, static_cast<std::uint8_t>(255 - k)};
      if (k % 5 == 0) sheet.add_rect(at, {3, 3}, colour);
      else sheet.add_text(at, k % 4, colour);
    }
    // Odd rows start one pixel later, which makes a chessboard of 70 dots a row, 7000 in all, with
    // no two side by side in a row.
    for (int y = 0; y < 100 && c.stamps == 0; ++y)
      for (int x = y % 2; x < 140; x += 2) sheet.add_rect({x, y}, {1, 1}, {static_cast<std::uint8_t>(x), 200, 40});
    if (c.stamps == 0) sheet.add_text({30, 20}, 2, {255, 0, 0});
    auto paint = [&](bool oneByOne) {
      QImage image(140, 100, QImage::Format_RGB32);
      image.fill(QColor(10, 20, 90));
      PainterContext dc(image);
      dc.set_viewport_origin({-3, -2});
      if (c.clipped) dc.set_clip({5, 4, 120, 90});
      if (oneByOne) {
        dc.DrawState::draw_stamps(sheet);
      } else {
        dc.draw_stamps(sheet);
      }
      return image;
    };
    // Painted before the sheet is marked as kept, so the reference cannot come from kept pixels.
    const QImage expected = paint(true);
    sheet.kept = true;
    for (int drawing = 1; drawing <= 3; ++drawing)
      EXPECT_EQ(paint(false), expected) << c.stamps << " stamps, drawing " << drawing << (c.clipped ? ", clipped" : "");
  }
}

}  // namespace
}  // namespace platform
