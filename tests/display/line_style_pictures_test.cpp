/*
 * Reads single pixels of the line style sample pictures to check colour, thickness and dashes.
 * Each test draws a picture per style and scans it along the line for gaps; the second also scans
 * across it for thickness.
 */
#include <gtest/gtest.h>

#include "display/line_style_pictures.h"

namespace {

// Screen pictures: solid rows 1 to 5, dashed rows 6 to 10, the row's colour on black.
TEST(LineStylePictures, ScreenPicturesShowTheTypesColourAndDash) {
  struct Case {
    int type;
    platform::Rgb colour;
    bool dashed;
  };
  // Types count from 0, so type 5 is row 6, the first dashed one, and white again like type 0.
  const Case cases[] = {{0, {255, 255, 255}, false}, {1, {0, 255, 255}, false}, {4, {255, 0, 0}, false},
                        {5, {255, 255, 255}, true},  {7, {255, 0, 255}, true},  {8, {0, 255, 0}, true}};
  for (const Case& c : cases) {
    const platform::PixelImage image = screen_line_picture(c.type);
    EXPECT_EQ(image.at(0, 0), (platform::Rgb{0, 0, 0})) << c.type;
    int lit = 0, dark = 0;
    // Scans along the line, clear of the picture's left edge; black pixels between coloured ones
    // are the gaps of a dash.
    for (int x = 4; x < 56; ++x) {
      const platform::Rgb p = image.at(x, 8);
      if (p == c.colour) ++lit;
      if (p == platform::Rgb{0, 0, 0}) ++dark;
    }
    EXPECT_GT(lit, 0) << c.type;
    EXPECT_EQ(dark > 0, c.dashed) << c.type;
  }
}

// Drawing pictures: black on white, thick styles two pixels, breaks by pattern.
TEST(LineStylePictures, DrawingPicturesFollowThePlotsPatternsAndWidths) {
  struct Case {
    int style;
    int thickness;
    bool broken;
  };
  const Case cases[] = {{0, 0, false}, {1, 1, false}, {2, 1, true}, {5, 1, true}, {6, 2, false}, {9, 2, true}};
  for (const Case& c : cases) {
    const platform::PixelImage image = drawing_style_picture(c.style);
    EXPECT_EQ(image.width, 30);
    EXPECT_EQ(image.height, 18);
    int thickness = 0;
    // Column 2 must lie inside the first dash, or a broken style would measure 0 thick.
    for (int y = 0; y < image.height; ++y) thickness += image.at(2, y) == platform::Rgb{0, 0, 0} ? 1 : 0;
    EXPECT_EQ(thickness, c.thickness) << c.style;
    int gaps = 0;
    // Style 0 shows no line, so its blank row would count as gaps; the condition skips the scan.
    for (int x = 2; x < 28 && c.style > 0; ++x) gaps += image.at(x, 8) == platform::Rgb{255, 255, 255} ? 1 : 0;
    EXPECT_EQ(gaps > 0, c.broken) << c.style;
  }
}

}  // namespace
