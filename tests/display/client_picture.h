#pragma once

// The pixel tests' picture of a client window: a 640 x 400 RGB32 back buffer
// filled in a colour no layer draws, a context shifted by the window's scroll
// position and, when asked, clipped to a box inside it (one of the tests'
// or a given one); and how many pixels
// two such pictures differ in.

#include <QImage>

#include <functional>
#include <optional>

#include "display/result_screen.h"
#include "platform/qt/painter_context.h"

inline constexpr int kPictureWidth = 640, kPictureHeight = 400;

// Clipped to `clip` given relative to the window's top-left corner.
inline QImage client_picture(const ClientWindow& client, const std::optional<platform::Rect>& clip,
                             const std::function<void(platform::DrawContext&)>& draw) {
  QImage image(kPictureWidth, kPictureHeight, QImage::Format_RGB32);
  image.fill(QColor(20, 60, 120));
  platform::PainterContext dc(image);
  dc.set_viewport_origin({-client.scroll.x, -client.scroll.y});
  if (clip)
    dc.set_clip({client.scroll.x + clip->left, client.scroll.y + clip->top, client.scroll.x + clip->right,
                 client.scroll.y + clip->bottom});
  draw(dc);
  return image;
}

inline QImage client_picture(const ClientWindow& client, bool clipped,
                             const std::function<void(platform::DrawContext&)>& draw) {
  return client_picture(client, clipped ? std::optional<platform::Rect>({101, 57, 503, 333}) : std::nullopt, draw);
}

inline int differing_pixels(const QImage& a, const QImage& b) {
  int differing = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) differing += a.pixel(x, y) != b.pixel(x, y);
  return differing;
}
