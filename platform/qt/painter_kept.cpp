// Drawings kept between paints on a painter's RGB32 image: drawn at their
// first drawing at a place, kept as the pixels they cover from the second.
#include <QImage>

#include <memory>
#include <optional>

#include "platform/qt/covered_pixels.h"
#include "platform/qt/painter_context.h"

namespace platform {
namespace {

// What a painter keeps of a drawing at a place: the viewport origin, the
// image size and (for a drawing that depends on it) the clip of its
// drawings, and from the second drawing there on the pixels it covered.
struct KeptPlace {
  Point origin;
  QSize size;
  std::optional<Rect> clip;
  bool made = false;
  CoveredPixels covered;
};

}  // namespace

void PainterContext::draw_kept(QImage& image, std::shared_ptr<const void>& kept, bool byClip,
                               const KeptDrawing& draw) {
  const Point origin = viewport_origin();
  const std::optional<Rect> clipKey = byClip ? clip() : std::nullopt;
  auto place = std::static_pointer_cast<const KeptPlace>(kept);
  const bool here = place && place->origin == origin && place->size == image.size() && place->clip == clipKey;
  if (!here) {
    auto drawn = std::make_shared<KeptPlace>();
    drawn->origin = origin;
    drawn->size = image.size();
    drawn->clip = clipKey;
    kept = drawn;
    draw(*this, image);
    return;
  }
  if (!place->made) {
    auto made = std::make_shared<KeptPlace>(*place);
    made->made = true;
    QImage picture(image.size(), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    {
      PainterContext painter(picture);
      painter.set_viewport_origin(origin);
      if (clipKey) painter.set_clip(*clipKey);
      draw(painter, picture);
    }
    made->covered = covered_pixels(picture);
    place = made;
    kept = made;
  }
  write_covered(image, place->covered);
}

void PainterContext::write_covered(QImage& image, const CoveredPixels& covered) {
  if (covered.part.isNull()) {
    copy_runs(covered, image, device_reach(image));
    return;
  }
  if (covered.opaque) {
    lay_over_opaque(covered, image, device_reach(image));
    return;
  }
  prepare(false, false);
  const Point origin = viewport_origin();
  painter_.drawImage(QPoint(covered.corner.x() - origin.x, covered.corner.y() - origin.y), covered.part);
}

}  // namespace platform
