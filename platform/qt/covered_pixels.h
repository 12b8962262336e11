#pragma once

#include <QImage>
#include <QPoint>

#include <vector>

#include "platform/draw_context.h"

namespace platform {

// The pixels a drawing covered on a transparent picture of the device,
// kept to be written again into the device's image: either as the runs of
// covered pixels in each row (few runs), copied into the image, or as the
// part of the picture that holds them (many), laid over the image. A
// picture with a pixel partly covered is kept whole as a part.
struct CoveredPixels {
  struct Run {
    int y = 0, x = 0, length = 0;
  };
  std::vector<Run> runs;
  std::vector<QRgb> pixels;  // of the runs, one after another
  QImage part;               // the part laid over the image, when not runs
  QPoint corner;             // the part's top-left corner on the device
  bool opaque = false;       // every pixel of the part covered wholly or not at all
};

// What a drawing covered on `picture`, a premultiplied ARGB image filled
// transparent before it.
CoveredPixels covered_pixels(const QImage& picture);

// Copies the runs into an RGB32 image within a reach (device pixels,
// half-open).
void copy_runs(const CoveredPixels& covered, QImage& image, const Rect& reach);
// Lays an opaque part over an RGB32 image within a reach: its covered
// pixels replace the image's, as the painter's source-over gives them.
void lay_over_opaque(const CoveredPixels& covered, QImage& image, const Rect& reach);

}  // namespace platform
