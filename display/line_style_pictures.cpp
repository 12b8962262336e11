#include "display/line_style_pictures.h"

#include <vector>

#include "display/plot_writer_records.h"

namespace {

using platform::PixelImage;
using platform::Rgb;

constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kScreenColours[5] = {{255, 255, 255}, {0, 255, 255}, {255, 0, 255}, {0, 255, 0}, {255, 0, 0}};
// Pixels of one plot unit of a dash pattern in the pictures.
constexpr int kPixelsPerUnit = 3;

PixelImage filled(int width, int height, Rgb ground) {
  PixelImage image;
  image.resize(width, height);
  image.pixels.assign(image.pixels.size(), PixelImage::pixel_of(ground));
  return image;
}

// The horizontal line across the middle of `image`, `thickness` pixels
// thick, drawn where `on(x)` holds.
template <typename On>
void draw_across(PixelImage& image, int margin, int thickness, Rgb colour, On on) {
  const int top = (image.height - thickness) / 2;
  for (int x = margin; x < image.width - margin; ++x) {
    if (!on(x - margin)) continue;
    for (int y = top; y < top + thickness; ++y)
      image.pixels[static_cast<std::size_t>(y * image.width + x)] = PixelImage::pixel_of(colour);
  }
}

// One period of a plot line style as on/off pixels: a dash, then for each
// dot of the chain a gap and a dot, then the closing gap.
std::vector<bool> period_of(const PlotLineStyle& style) {
  std::vector<bool> period;
  auto run = [&period](double units, bool on) {
    const int pixels = static_cast<int>(units * kPixelsPerUnit + 0.5);
    period.insert(period.end(), static_cast<std::size_t>(pixels > 0 ? pixels : 1), on);
  };
  run(style.dash, true);
  for (int dot = 2; dot < style.pattern; ++dot) {
    run(style.gap, false);
    period.push_back(true);
  }
  run(style.gap, false);
  return period;
}

}  // namespace

PixelImage screen_line_picture(int line_type) {
  PixelImage image = filled(kScreenPictureWidth, kScreenPictureHeight, kBlack);
  if (line_type < 0 || line_type >= 10) return image;
  const bool dashed = line_type >= 5;
  draw_across(image, 4, 1, kScreenColours[line_type % 5], [dashed](int x) { return !dashed || x % 6 < 4; });
  return image;
}

PixelImage drawing_style_picture(int style) {
  PixelImage image = filled(kStylePictureWidth, kStylePictureHeight, kWhite);
  if (style < 1 || style >= kDrawingStyleCount) return image;
  const PlotLineStyle line = style_of_line_style(style);
  const std::vector<bool> period = line.pattern == 1 ? std::vector<bool>{true} : period_of(line);
  draw_across(image, 2, line.width, kBlack, [&period](int x) { return period[static_cast<std::size_t>(x) % period.size()]; });
  return image;
}
