/*
 * Draws a view's client area into a pixel image that tests can inspect. Resizing blackens the
 * picture before the painter runs, while a redraw runs the painter without blackening first. The
 * free functions paint a picture without a window and count how far two pictures differ.
 */
#include "platform/headless/picture_view_window.h"

#include <algorithm>

#include "platform/headless/picture_context.h"

namespace platform {

namespace {

constexpr std::uint32_t kBlack = 0xFF000000u;

}  // namespace

void PictureViewWindow::resize(int width, int height) {
  picture_.resize(width, height);
  std::fill(picture_.pixels.begin(), picture_.pixels.end(), kBlack);
  if (painter_) paint();
}

void PictureViewWindow::redraw() {
  ++redraws;
  if (painter_) paint();
}

void PictureViewWindow::paint() { draw_on_client(painter_); }

void PictureViewWindow::draw_on_client(const std::function<void(DrawContext&)>& draw) {
  PictureContext dc(picture_);
  // Scrolling down by 100 sets the origin to y = -100, so logical y 120 lands on picture row 20.
  dc.set_viewport_origin({-scroll_.x, -scroll_.y});
  draw(dc);
}

void paint_picture(PixelImage& picture, int width, int height, Point scroll,
                   const std::function<void(DrawContext&)>& draw) {
  picture.resize(width, height);
  std::fill(picture.pixels.begin(), picture.pixels.end(), kBlack);
  PictureContext dc(picture);
  dc.set_viewport_origin({-scroll.x, -scroll.y});
  draw(dc);
}

PixelImage painted_picture(int width, int height, Point scroll, const std::function<void(DrawContext&)>& draw) {
  PixelImage picture;
  paint_picture(picture, width, height, scroll, draw);
  return picture;
}

long differing_pixels(const PixelImage& a, const PixelImage& b) {
  // Pictures of unequal shape have no matching pixels to compare, so the larger pixel count is
  // returned.
  if (a.width != b.width || a.height != b.height)
    return static_cast<long>(std::max(a.pixels.size(), b.pixels.size()));
  if (a.pixels == b.pixels) return 0;
  long differing = 0;
  for (std::size_t k = 0; k < a.pixels.size(); ++k) differing += a.pixels[k] != b.pixels[k];
  return differing;
}

}  // namespace platform
