#pragma once

// The pixel tests' picture of a client window: a 640 x 400 RGB32 back buffer
// filled in a colour no layer draws, a context shifted by the window's scroll
// position and, when asked, clipped to a box inside it; and how many pixels
// two such pictures differ in.

#include <QImage>

#include <functional>

#include "display/result_screen.h"
#include "platform/qt/painter_context.h"

inline constexpr int kPictureWidth = 640, kPictureHeight = 400;

inline QImage client_picture(const ClientWindow& client, bool clipped,
                             const std::function<void(platform::DrawContext&)>& draw) {
  QImage image(kPictureWidth, kPictureHeight, QImage::Format_RGB32);
  image.fill(QColor(20, 60, 120));
  platform::PainterContext dc(image);
  dc.set_viewport_origin({-client.scroll.x, -client.scroll.y});
  if (clipped) dc.set_clip({client.scroll.x + 101, client.scroll.y + 57, client.scroll.x + 503, client.scroll.y + 333});
  draw(dc);
  return image;
}

inline int differing_pixels(const QImage& a, const QImage& b) {
  int differing = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) differing += a.pixel(x, y) != b.pixel(x, y);
  return differing;
}
