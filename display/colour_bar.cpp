/*
 * Sweeps a value from 0 at the first column to 1 at the last through the colour function of the
 * maps and repeats each column's pixel down the image.
 */
#include "display/colour_bar.h"

#include "display/colour_ramp.h"

platform::PixelImage colour_bar_image(int width, int height) {
  platform::PixelImage bar;
  bar.resize(width, height);
  const ColourLevels levels = colour_levels_of(0.0, 1.0, 0.0, 1.0);
  for (int x = 0; x < bar.width; ++x) {
    // Five columns get 0, 0.25, 0.5, 0.75 and 1; a single column gets 0, which avoids dividing by
    // zero.
    const double value = bar.width > 1 ? static_cast<double>(x) / (bar.width - 1) : 0.0;
    const std::uint32_t pixel = platform::PixelImage::pixel_of(RtnKDHClr(value, levels, 0));
    for (int y = 0; y < bar.height; ++y) bar.pixels[static_cast<std::size_t>(y * bar.width + x)] = pixel;
  }
  return bar;
}
