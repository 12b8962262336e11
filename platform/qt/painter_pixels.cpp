// Fills and images written straight into the rows of a painter's RGB32
// image: the pixels QPainter gives for an opaque fill and for an RGB32
// image laid over with no scaling, without its setup per call and without
// its splitting of large fills among threads.
#include <QImage>

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "platform/pixel_image.h"
#include "platform/qt/painter_context.h"

namespace platform {
namespace {

// The part of [from, to) within [low, high), in 64 bits so that a device
// coordinate beyond int is cut, not wrapped.
struct Span {
  int from = 0, to = 0;
  bool empty() const { return from >= to; }
};
Span within(std::int64_t from, std::int64_t to, int low, int high) {
  return {static_cast<int>(std::clamp<std::int64_t>(from, low, high)),
          static_cast<int>(std::clamp<std::int64_t>(to, low, high))};
}

}  // namespace

bool PainterContext::fill_pixels(const Rect& r, Rgb colour) {
  QImage* image = rgb32_image();
  // A rectangle of negative size is left to the painter, which turns it.
  if (image == nullptr || r.right < r.left || r.bottom < r.top) return false;
  const Rect reach = device_reach(*image);
  const Point o = viewport_origin();
  const Span xs = within(std::int64_t{r.left} + o.x, std::int64_t{r.right} + o.x, reach.left, reach.right);
  const Span ys = within(std::int64_t{r.top} + o.y, std::int64_t{r.bottom} + o.y, reach.top, reach.bottom);
  if (xs.empty() || ys.empty()) return true;
  const QRgb pixel = qRgb(colour.r, colour.g, colour.b);
  auto* const base = reinterpret_cast<QRgb*>(image->bits());
  const qsizetype stride = image->bytesPerLine() / 4;
  // The first row is filled, the others copy it.
  QRgb* const first = base + ys.from * stride + xs.from;
  std::fill(first, first + (xs.to - xs.from), pixel);
  const std::size_t bytes = static_cast<std::size_t>(xs.to - xs.from) * sizeof(QRgb);
  for (int y = ys.from + 1; y < ys.to; ++y) std::memcpy(base + y * stride + xs.from, first, bytes);
  return true;
}

bool PainterContext::copy_pixels(int x, int y, const PixelImage& source) {
  QImage* image = rgb32_image();
  if (image == nullptr) return false;
  const Rect reach = device_reach(*image);
  const Point o = viewport_origin();
  const std::int64_t left = std::int64_t{x} + o.x, top = std::int64_t{y} + o.y;
  const Span xs = within(left, left + source.width, reach.left, reach.right);
  const Span ys = within(top, top + source.height, reach.top, reach.bottom);
  if (xs.empty() || ys.empty()) return true;
  auto* const base = reinterpret_cast<QRgb*>(image->bits());
  const qsizetype stride = image->bytesPerLine() / 4;
  const std::size_t bytes = static_cast<std::size_t>(xs.to - xs.from) * sizeof(QRgb);
  for (int row = ys.from; row < ys.to; ++row) {
    const std::uint32_t* from = source.pixels.data() +
                                static_cast<std::size_t>(row - top) * static_cast<std::size_t>(source.width) +
                                static_cast<std::size_t>(xs.from - left);
    std::memcpy(base + row * stride + xs.from, from, bytes);
  }
  return true;
}

}  // namespace platform
