#include "platform/qt/covered_pixels.h"

#include <QRect>

#include <algorithm>
#include <cstring>

namespace platform {
namespace {

// The covered runs of a picture of opaque and transparent pixels into
// `covered`, and the box that holds them; false when a pixel is partly
// covered.
bool keep_runs(const QImage& picture, CoveredPixels& covered, QRect& box) {
  for (int y = 0; y < picture.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
    for (int x = 0; x < picture.width();) {
      if (row[x] == 0) {
        ++x;
        continue;
      }
      int end = x;
      while (end < picture.width() && qAlpha(row[end]) == 255) ++end;
      if (end == x) return false;
      covered.runs.push_back({y, x, end - x});
      covered.pixels.insert(covered.pixels.end(), row + x, row + end);
      box |= QRect(x, y, end - x, 1);
      x = end;
    }
  }
  return true;
}

// A run costs about as much to copy as this many pixels of a picture laid
// over the image.
constexpr qsizetype kRunPixels = 4;

}  // namespace

CoveredPixels covered_pixels(const QImage& picture) {
  CoveredPixels covered;
  QRect box;
  const bool runs = keep_runs(picture, covered, box);
  if (!runs || static_cast<qsizetype>(covered.runs.size()) * kRunPixels > qsizetype{box.width()} * box.height()) {
    covered.runs = {};
    covered.pixels = {};
    if (!runs) box = picture.rect();
    covered.part = picture.copy(box);
    covered.corner = box.topLeft();
    covered.opaque = runs;
  }
  return covered;
}

void lay_over_opaque(const CoveredPixels& covered, QImage& image, const Rect& reach) {
  const QImage& part = covered.part;
  const QPoint corner = covered.corner;
  const int left = std::max(corner.x(), reach.left), right = std::min(corner.x() + part.width(), reach.right);
  const int top = std::max(corner.y(), reach.top), bottom = std::min(corner.y() + part.height(), reach.bottom);
  for (int y = top; y < bottom; ++y) {
    auto* const row = reinterpret_cast<QRgb*>(image.scanLine(y));
    const auto* const from = reinterpret_cast<const QRgb*>(part.constScanLine(y - corner.y()));
    for (int x = left; x < right; ++x) {
      const QRgb pixel = from[x - corner.x()];
      row[x] = pixel != 0 ? pixel : row[x];
    }
  }
}

void copy_runs(const CoveredPixels& covered, QImage& image, const Rect& reach) {
  auto* const base = reinterpret_cast<QRgb*>(image.bits());
  const qsizetype stride = image.bytesPerLine() / 4;
  const QRgb* pixels = covered.pixels.data();
  for (const CoveredPixels::Run& run : covered.runs) {
    const QRgb* const first = pixels;
    pixels += run.length;
    if (run.y < reach.top || run.y >= reach.bottom) continue;
    const int left = std::max(run.x, reach.left), right = std::min(run.x + run.length, reach.right);
    if (left >= right) continue;
    std::memcpy(base + run.y * stride + left, first + (left - run.x),
                static_cast<std::size_t>(right - left) * sizeof(QRgb));
  }
}

}  // namespace platform
