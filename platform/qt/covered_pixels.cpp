#include "platform/qt/covered_pixels.h"

#include <algorithm>
#include <cstring>

namespace platform {
namespace {

// The covered runs of a picture of opaque and transparent pixels into
// `covered`, and the box that holds them (half-open, empty when none);
// false when a pixel is partly covered.
bool keep_runs(const QImage& picture, CoveredPixels& covered, Rect& box) {
  const int width = picture.width(), height = picture.height();
  box = {width, height, 0, 0};
  for (int y = 0; y < height; ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
    for (int x = 0; x < width;) {
      // Mostly transparent: passed over four pixels at a time.
      while (x + 4 <= width && (row[x] | row[x + 1] | row[x + 2] | row[x + 3]) == 0) x += 4;
      if (x == width) break;
      if (row[x] == 0) {
        ++x;
        continue;
      }
      int end = x;
      while (end < width && qAlpha(row[end]) == 255) ++end;
      if (end == x) return false;
      covered.runs.push_back({y, x, end - x});
      covered.pixels.insert(covered.pixels.end(), row + x, row + end);
      box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, end), y + 1};
      x = end;
    }
  }
  return true;
}

// A run costs about as much to copy as this many pixels of a picture laid
// over the image.
constexpr qsizetype kRunPixels = 4;
// Runs up to this length are copied pixel by pixel.
constexpr int kShortRun = 8;

}  // namespace

CoveredPixels covered_pixels(const QImage& picture) {
  CoveredPixels covered;
  Rect box;
  const bool runs = keep_runs(picture, covered, box);
  if (!runs || static_cast<qsizetype>(covered.runs.size()) * kRunPixels > qsizetype{box.width()} * box.height()) {
    covered.runs = {};
    covered.pixels = {};
    if (!runs) box = {0, 0, picture.width(), picture.height()};
    covered.part = picture.copy(box.left, box.top, box.width(), box.height());
    covered.corner = {box.left, box.top};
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
    QRgb* const to = base + run.y * stride + left;
    const QRgb* const from = first + (left - run.x);
    // Most runs of lines are a few pixels: copied without a call.
    if (right - left <= kShortRun) {
      for (int k = 0; k < right - left; ++k) to[k] = from[k];
    } else {
      std::memcpy(to, from, static_cast<std::size_t>(right - left) * sizeof(QRgb));
    }
  }
}

}  // namespace platform
