/*
 * Draws the context's shapes, images and texts through one QPainter. The pen, brush, clip, origin
 * and mix live in the DrawState base, and prepare() loads them into the painter afresh before each
 * painter drawing, so no call depends on what an earlier one left there. Closed shapes are drawn
 * in two passes, fill and then outline, because only strokes take the XOR mix. Solid fills and
 * images first try a direct write into the pixels and use the painter when that declines.
 */
#include "platform/qt/painter_context.h"

#include <QFont>
#include <QImage>
#include <QFontMetrics>
#include <QPaintDevice>
#include <QPolygon>
#include <QPrinter>

#include "platform/pixel_image.h"

namespace platform {
namespace {

QColor qt_colour(Rgb c) { return QColor(c.r, c.g, c.b); }

Qt::PenStyle qt_pen_style(PenStyle style) {
  switch (style) {
    case PenStyle::Solid: return Qt::SolidLine;
    case PenStyle::Dash: return Qt::DashLine;
    case PenStyle::Dot: return Qt::DotLine;
    case PenStyle::DashDot: return Qt::DashDotLine;
    case PenStyle::DashDotDot: return Qt::DashDotDotLine;
    case PenStyle::Null: return Qt::NoPen;
  }
  return Qt::SolidLine;
}

Qt::BrushStyle qt_hatch(Hatch hatch) {
  switch (hatch) {
    case Hatch::Horizontal: return Qt::HorPattern;
    case Hatch::Vertical: return Qt::VerPattern;
    case Hatch::ForwardDiagonal: return Qt::FDiagPattern;
    case Hatch::BackwardDiagonal: return Qt::BDiagPattern;
    case Hatch::Cross: return Qt::CrossPattern;
    case Hatch::DiagonalCross: return Qt::DiagCrossPattern;
  }
  return Qt::DiagCrossPattern;
}

QBrush qt_brush(const Brush& b) {
  switch (b.kind) {
    case BrushKind::Solid: return QBrush(qt_colour(b.colour), Qt::SolidPattern);
    case BrushKind::Hatch: return QBrush(qt_colour(b.colour), qt_hatch(b.hatch));
    case BrushKind::Hollow: return QBrush(Qt::NoBrush);
  }
  return QBrush(Qt::NoBrush);
}

QPolygon qt_polygon(const std::vector<Point>& points) {
  QPolygon polygon;
  polygon.reserve(static_cast<int>(points.size()));
  for (const Point& p : points) polygon << QPoint(p.x, p.y);
  return polygon;
}

// A rectangle whose outline, drawn with a 1-pixel pen, stays inside the
// half-open rectangle r.
QRect outline_rect(const Rect& r) { return QRect(r.left, r.top, r.width() - 1, r.height() - 1); }

// Qt refuses a pixel size of zero or less, so such heights become 1. Weights reduce to two steps:
// 700 and above is bold, 600 is normal.
QFont qt_font(const Font& f) {
  QFont font(QString::fromStdString(f.face));
  font.setPixelSize(f.pixel_height > 0 ? f.pixel_height : 1);
  font.setWeight(f.weight >= 700 ? QFont::Bold : QFont::Normal);
  font.setStyleStrategy(QFont::NoAntialias);
  return font;
}

}  // namespace

DeviceCaps PainterContext::caps_of(QPaintDevice& device) {
  DeviceCaps caps;
  caps.width_px = device.width();
  caps.height_px = device.height();
  caps.width_mm = device.widthMM();
  caps.height_mm = device.heightMM();
  caps.dpi_x = device.logicalDpiX();
  caps.dpi_y = device.logicalDpiY();
  // Depth 1 gives 2 colours and depth 8 gives 256; deeper devices give -1, which also keeps the
  // shift within int's range.
  caps.colours = device.depth() > 8 ? -1 : (1 << device.depth());
  // A printer's depth says nothing of its ink: the colour mode chosen in
  // the print dialog does. Greyscale prints as a monochrome device.
  if (device.devType() == QInternal::Printer)
    caps.colours = static_cast<QPrinter&>(device).colorMode() == QPrinter::GrayScale ? 2 : -1;
  // No printer of this platform is of the plotter kind.
  caps.plotter = false;
  return caps;
}

PainterContext::PainterContext(QPaintDevice& device) : PainterContext(device, caps_of(device)) {}

// The painter begins on the device here, so the device must outlive the context. With antialiasing
// off, strokes cover whole pixels, which drawing an XOR stroke twice relies on to restore them.
PainterContext::PainterContext(QPaintDevice& device, const DeviceCaps& caps)
    : DrawState(caps), painter_(&device) {
  painter_.setRenderHint(QPainter::Antialiasing, false);
  painter_.setRenderHint(QPainter::TextAntialiasing, false);
}

// The order matters: the reset drops the previous call's translation and any rotation by text(),
// then the clip is set in device coordinates, and only then does the origin move. Setting the clip
// after translate() would shift it by the viewport origin.
void PainterContext::prepare(bool stroke, bool fill) {
  painter_.resetTransform();
  if (clip()) {
    const Rect c = to_device(*clip());
    painter_.setClipRect(QRect(c.left, c.top, c.width(), c.height()));
  } else {
    // Without this, a clip from an earlier call would stay in force after the context's own was
    // removed.
    painter_.setClipping(false);
  }
  painter_.translate(viewport_origin().x, viewport_origin().y);
  // XOR applies only when a stroke is asked for, so the fill pass of a shape copies its colour
  // even while the mix is Xor.
  painter_.setCompositionMode(stroke && mix() == Mix::Xor
                                  ? QPainter::RasterOp_SourceXorDestination
                                  : QPainter::CompositionMode_SourceOver);
  painter_.setBackgroundMode(background_mode() == BackgroundMode::Opaque ? Qt::OpaqueMode
                                                                         : Qt::TransparentMode);
  painter_.setBackground(QBrush(qt_colour(background_colour())));
  if (stroke) {
    const Pen p = pen();
    QPen qpen(qt_colour(p.colour));
    qpen.setStyle(qt_pen_style(p.style));
    qpen.setWidth(p.width > 1 ? p.width : 0);  // 0: a cosmetic 1-pixel pen
    qpen.setCapStyle(Qt::FlatCap);
    qpen.setJoinStyle(Qt::MiterJoin);
    painter_.setPen(qpen);
  } else {
    painter_.setPen(Qt::NoPen);
  }
  painter_.setBrush(fill ? qt_brush(brush()) : QBrush(Qt::NoBrush));
}

void PainterContext::line(int x1, int y1, int x2, int y2) {
  prepare(true, false);
  painter_.drawLine(x1, y1, x2, y2);
}

void PainterContext::lines(std::span<const Point> ends) {
  if (ends.size() < 2) return;
  // One prepare() serves all the lines, since no state changes between them. The points are taken
  // in pairs: five points give two lines and the last is ignored.
  prepare(true, false);
  // One drawLine() each: drawLines() strokes each line after the first
  // with what the line before it left (where a polyline's joint would be),
  // which may add a pixel at its start.
  for (std::size_t k = 0; k + 1 < ends.size(); k += 2) painter_.drawLine(ends[k].x, ends[k].y, ends[k + 1].x, ends[k + 1].y);
}

void PainterContext::polyline(const std::vector<Point>& points) {
  if (points.size() < 2) return;
  prepare(true, false);
  painter_.drawPolyline(qt_polygon(points));
}

// The fill goes first so that the outline lies over its edge. With the odd-even rule, regions
// enclosed an even number of times, such as the centre of a five-pointed star, stay unfilled.
void PainterContext::polygon(const std::vector<Point>& points) {
  if (points.size() < 2) return;
  prepare(false, true);
  painter_.drawPolygon(qt_polygon(points), Qt::OddEvenFill);
  prepare(true, false);
  painter_.drawPolygon(qt_polygon(points), Qt::OddEvenFill);
}

void PainterContext::rectangle(const Rect& r) {
  prepare(false, true);
  painter_.drawRect(outline_rect(r));
  prepare(true, false);
  painter_.drawRect(outline_rect(r));
}

void PainterContext::ellipse(const Rect& r) {
  prepare(false, true);
  painter_.drawEllipse(outline_rect(r));
  prepare(true, false);
  painter_.drawEllipse(outline_rect(r));
}

void PainterContext::round_rect(const Rect& r, int corner_width, int corner_height) {
  // The corner sizes are full widths and heights of the corner ellipse, while Qt takes radii: a
  // corner width of 5 becomes 2.5.
  const qreal rx = corner_width / 2.0, ry = corner_height / 2.0;
  prepare(false, true);
  painter_.drawRoundedRect(outline_rect(r), rx, ry);
  prepare(true, false);
  painter_.drawRoundedRect(outline_rect(r), rx, ry);
}

void PainterContext::fill_rect(const Rect& r, Rgb colour) {
  // True also means that nothing of the rectangle was within reach, so there is nothing left to
  // draw. False comes before any pixel is touched, and the painter does the whole fill.
  if (fill_pixels(r, colour)) return;
  prepare(false, false);
  painter_.fillRect(QRect(r.left, r.top, r.width(), r.height()), qt_colour(colour));
}

void PainterContext::draw_image(int x, int y, const PixelImage& image) {
  if (image.width <= 0 || image.height <= 0) return;
  if (copy_pixels(x, y, image)) return;
  prepare(false, false);
  // The view borrows the image's pixels without copying them, so they must stay alive until
  // drawImage() returns. Rows are packed at four bytes a pixel, 12 bytes for a width of 3, and
  // RGB32 ignores the top byte.
  const QImage view(reinterpret_cast<const uchar*>(image.pixels.data()), image.width, image.height,
                    image.width * 4, QImage::Format_RGB32);
  painter_.drawImage(QPoint(x, y), view);
}

void PainterContext::set_pixel(int x, int y, Rgb colour) {
  prepare(false, false);
  // A one-pixel fill needs no pen, so neither the pen's width nor the XOR mix affects it.
  painter_.fillRect(QRect(x, y, 1, 1), qt_colour(colour));
}

void PainterContext::text(int x, int y, const std::string& utf8) {
  prepare(false, false);
  const QFont font = qt_font(this->font());
  painter_.setFont(font);
  // prepare() left the painter without a pen, and drawText() takes its colour from the pen, so it
  // is set afterwards.
  painter_.setPen(qt_colour(text_colour()));
  // Moving to (x, y) before rotating makes the text turn about that point. Qt's positive angles
  // run clockwise, hence the minus: an escapement of 900 tenths becomes -90 degrees and the text
  // runs upwards.
  painter_.translate(x, y);
  painter_.rotate(-this->font().escapement_tenths / 10.0);
  const QFontMetrics metrics(font);
  // drawText() places the baseline, so adding the ascent makes (x, y) the top left corner of the
  // unrotated text.
  painter_.drawText(QPoint(0, metrics.ascent()), QString::fromStdString(utf8));
}

// Measures with the font text() draws with, but along the baseline: the escapement does not enter
// the size.
Size PainterContext::text_size(const std::string& utf8) const {
  const QFontMetrics metrics(qt_font(font()));
  return {metrics.horizontalAdvance(QString::fromStdString(utf8)), metrics.height()};
}

}  // namespace platform
