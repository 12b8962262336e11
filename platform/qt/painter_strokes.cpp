// Stroke sheets on a painter's RGB32 image: a kept sheet drawn again at the
// same place copies the pixels its picture covers.
#include <QImage>

#include <memory>
#include <optional>

#include "platform/qt/covered_pixels.h"
#include "platform/qt/painter_context.h"
#include "platform/stroke_sheet.h"

namespace platform {
namespace {

// What a painter keeps of a kept sheet drawn at a place: the viewport
// origin, the image size and the clip (logical units) of the drawing, and
// from the second drawing there on the pixels the strokes covered on a
// transparent picture of the device drawn with that clip (a clipped line
// need not give the unclipped line's pixels inside the clip).
struct KeptStrokes {
  Point origin;
  QSize size;
  std::optional<Rect> clip;
  bool made = false;
  CoveredPixels covered;
};

}  // namespace

void PainterContext::draw_strokes(const StrokeSheet& sheet) {
  QImage* image = rgb32_image();
  if (!sheet.kept || image == nullptr || image->format() != QImage::Format_RGB32) {
    DrawState::draw_strokes(sheet);
    return;
  }
  draw_kept_strokes(*image, sheet);
}

void PainterContext::draw_kept_strokes(QImage& image, const StrokeSheet& sheet) {
  const Point origin = viewport_origin();
  auto kept = std::static_pointer_cast<const KeptStrokes>(sheet.backend_picture);
  const bool here = kept && kept->origin == origin && kept->size == image.size() && kept->clip == clip();
  if (!here) {
    auto place = std::make_shared<KeptStrokes>();
    place->origin = origin;
    place->size = image.size();
    place->clip = clip();
    sheet.backend_picture = place;
    DrawState::draw_strokes(sheet);
    return;
  }
  if (!kept->made) {
    auto made = std::make_shared<KeptStrokes>(*kept);
    made->made = true;
    QImage picture(image.size(), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    {
      PainterContext painter(picture);
      painter.set_viewport_origin(origin);
      if (clip()) painter.set_clip(*clip());
      painter.DrawState::draw_strokes(sheet);
    }
    made->covered = covered_pixels(picture);
    kept = made;
    sheet.backend_picture = made;
  }
  write_covered(image, kept->covered);
}

}  // namespace platform
