// The drawing context on an image in memory.
#include <gtest/gtest.h>

#include "platform/raster_context.h"

namespace {

using platform::Rgb;

constexpr Rgb kBlack{0, 0, 0}, kRed{255, 0, 0}, kGreen{0, 255, 0};

class Raster : public ::testing::Test {
 protected:
  Raster() {
    // The context was built on the image while it was still empty, so the resize has to come
    // before the fill. Each test then starts from 200 black pixels.
    image_.resize(20, 10);
    dc_.fill_rect({0, 0, 20, 10}, kBlack);
  }
  int Count(Rgb colour) const {
    int n = 0;
    for (int y = 0; y < image_.height; ++y)
      for (int x = 0; x < image_.width; ++x) n += image_.at(x, y) == colour;
    return n;
  }

  // Declared before the context, which is constructed from it.
  platform::PixelImage image_;
  platform::RasterContext dc_{image_};
};

TEST_F(Raster, FillsClipToTheImageAndTheClipBoxAfterTheOrigin) {
  dc_.set_viewport_origin({-100, -50});
  dc_.fill_rect({95, 48, 104, 53}, kRed);  // device -5..4 by -2..3
  // Less the origin the box starts at -5, -2; the image keeps columns 0 to 3 and rows 0 to 2.
  EXPECT_EQ(Count(kRed), 4 * 3);
  dc_.set_clip({100, 50, 102, 51});
  dc_.fill_rect({100, 50, 120, 60}, kGreen);
  // The clip box is given in logical coordinates too: less the origin it is columns 0 and 1 of row
  // 0.
  EXPECT_EQ(Count(kGreen), 2);
  EXPECT_EQ(image_.at(1, 0), kGreen);
}

TEST_F(Raster, PolygonsFillThePixelsWhoseCentresLieInsideAndTheirOutline) {
  dc_.select_brush(platform::Brush::solid(kRed));
  dc_.select_pen({platform::PenStyle::Null, 1, kGreen});
  dc_.polygon({{2, 2}, {8, 2}, {8, 6}, {2, 6}});
  EXPECT_EQ(Count(kRed), 6 * 4);
  dc_.select_pen({platform::PenStyle::Solid, 1, kGreen});
  dc_.polygon({{12, 2}, {18, 2}, {18, 6}, {12, 6}});
  EXPECT_EQ(image_.at(18, 6), kGreen) << "the outline closes on the corners";
  // The outline also covers column 18 and row 6, which a fill leaves out: a 6 by 4 box has 20
  // outline pixels.
  EXPECT_EQ(Count(kGreen), 2 * 6 + 2 * 4);
}

TEST_F(Raster, LinesLeaveOutTheirEndAndXorTwiceRestores) {
  dc_.select_pen({platform::PenStyle::Solid, 1, kRed});
  dc_.line(0, 0, 5, 0);
  EXPECT_EQ(Count(kRed), 5);
  dc_.set_mix(platform::Mix::Xor);
  dc_.line(0, 0, 5, 0);
  // Red over red gives black, so the second stroke erases the first.
  EXPECT_EQ(Count(kRed), 0);
  dc_.line(0, 0, 5, 0);
  dc_.line(0, 0, 5, 0);
  EXPECT_EQ(Count(kBlack), 200);
}

TEST_F(Raster, LinesFarBeyondTheImageAreCutToItFirst) {
  dc_.select_pen({platform::PenStyle::Solid, 1, kRed});
  // Stepping through every point would take two billion steps; only the 20 columns of row 5 count.
  dc_.line(-1000000000, 5, 1000000000, 5);
  EXPECT_EQ(Count(kRed), 20);
  dc_.line(-1000000000, -1000000000, -999999000, -999999000);
  EXPECT_EQ(Count(kRed), 20);
}

TEST_F(Raster, ImagesCopyInOnePiece) {
  platform::PixelImage small;
  small.resize(3, 2);
  std::fill(small.pixels.begin(), small.pixels.end(), platform::PixelImage::pixel_of(kGreen));
  dc_.draw_image(18, 9, small);
  // Only columns 18 and 19 of row 9 lie inside, 2 of the 6 pixels.
  EXPECT_EQ(Count(kGreen), 2) << "clipped at the image's corner";
}

}  // namespace
