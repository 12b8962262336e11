#pragma once

#include <functional>

#include "platform/pixel_image.h"
#include "platform/view_window.h"

namespace platform {

// A view's window for tests that look at what it shows: its screen is a
// picture of pixels, the back buffer of the program's window. A redraw
// paints the picture anew at once with the window's painter (the view's
// erase and paint handlers), as the program's window does; a drawing on
// the client lands on the picture as it is. Texts leave the pixels of
// PictureContext. Redraws are counted.
class PictureViewWindow final : public ViewWindow {
 public:
  using Painter = std::function<void(DrawContext&)>;

  // The client size: a black picture of that size, painted at once when
  // there is a painter (the program's window repaints when resized).
  void resize(int width, int height);
  void set_painter(Painter painter) { painter_ = std::move(painter); }

  Point scroll_position() const override { return scroll_; }
  void scroll_to(int x, int y) override { scroll_ = {x, y}; }
  void redraw() override;
  void draw_on_client(const std::function<void(DrawContext&)>& draw) override;

  const PixelImage& picture() const { return picture_; }
  int redraws = 0;

 private:
  void paint();

  PixelImage picture_;
  Painter painter_;
  Point scroll_{};
};

// A black picture of `width` x `height` pixels on which `draw` drew, with
// a context shifted by minus `scroll`; painted into `picture` (whose room is
// used again) or made.
void paint_picture(PixelImage& picture, int width, int height, Point scroll,
                   const std::function<void(DrawContext&)>& draw);
PixelImage painted_picture(int width, int height, Point scroll, const std::function<void(DrawContext&)>& draw);

// The pixels in which two pictures differ (every pixel of the larger when
// their sizes differ).
long differing_pixels(const PixelImage& a, const PixelImage& b);

}  // namespace platform
