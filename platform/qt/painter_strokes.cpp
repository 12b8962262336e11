// Stroke sheets on a painter's RGB32 image: a kept sheet drawn again at the
// same place copies the pixels its picture covers.
#include <QImage>

#include "platform/qt/painter_context.h"
#include "platform/stroke_sheet.h"

namespace platform {

void PainterContext::draw_strokes(const StrokeSheet& sheet) {
  QImage* image = rgb32_image();
  if (!sheet.kept || image == nullptr || image->format() != QImage::Format_RGB32) {
    DrawState::draw_strokes(sheet);
    return;
  }
  // A clipped line need not give the unclipped line's pixels inside the
  // clip: the picture is drawn with the clip of its drawings.
  draw_kept(*image, sheet.backend_picture, true,
            [&sheet](PainterContext& dc, QImage&) { dc.DrawState::draw_strokes(sheet); });
}

}  // namespace platform
