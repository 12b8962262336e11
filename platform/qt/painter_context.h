#pragma once

#include <QPainter>

#include <functional>
#include <memory>

#include "platform/draw_state.h"

class QImage;
class QPaintDevice;

namespace platform {

struct CoveredPixels;

// The drawing context on a Qt paint device: the view's RGB32 back buffer
// (an image) or a printer page. XOR strokes use the raster operation
// source-XOR-destination, so a stroke drawn twice restores the pixels.
// The context paints while it lives; destroy it before the image is shown.
class PainterContext final : public DrawState {
 public:
  explicit PainterContext(QPaintDevice& device);
  // A device that reports itself a plotter (for printing through a
  // plotter driver) or a colour count other than its own.
  PainterContext(QPaintDevice& device, const DeviceCaps& caps);

  void line(int x1, int y1, int x2, int y2) override;
  // The painter set up once for all the lines: the pixels of line() of
  // each.
  void lines(std::span<const Point> ends) override;
  void polyline(const std::vector<Point>& points) override;
  void polygon(const std::vector<Point>& points) override;
  void rectangle(const Rect& r) override;
  void ellipse(const Rect& r) override;
  void round_rect(const Rect& r, int corner_width, int corner_height) override;
  void fill_rect(const Rect& r, Rgb colour) override;
  void set_pixel(int x, int y, Rgb colour) override;
  void text(int x, int y, const std::string& utf8) override;
  Size text_size(const std::string& utf8) const override;
  void draw_image(int x, int y, const PixelImage& image) override;
  // On an RGB32 image, each distinct text of the sheet is drawn once and
  // its pixels copied to every stamp of it: the same pixels as text() at
  // each, thousands of times faster; a kept sheet drawn again at the same
  // place is written once into a transparent picture whose covered pixels
  // the drawings from then on copy into the image. Other devices draw one
  // by one.
  void draw_stamps(const StampSheet& sheet) override;
  // A kept sheet on an RGB32 image is drawn stroke by stroke at its first
  // drawing at a place (a viewport origin, an image size and a clip), and
  // at its second into a transparent picture of the device with the same
  // clip, whose covered pixels the drawings there from then on copy into
  // the image: aliased 1-pixel lines cover their pixels wholly whatever is
  // under them, so these are the pixels the strokes give. Other sheets and
  // devices draw stroke by stroke.
  void draw_strokes(const StrokeSheet& sheet) override;

  // The capabilities Qt reports for a device.
  static DeviceCaps caps_of(QPaintDevice& device);

  // Whether the painter began on the device (a printer whose file or
  // device cannot be opened does not take it).
  bool active() const { return painter_.isActive(); }
  // Ends the painting and gives whether the device took it; nothing is
  // drawn after it.
  bool end() { return painter_.end(); }

 private:
  // Puts the context's state into the painter before a call; strokes
  // take the XOR mix, fills and texts always copy.
  void prepare(bool stroke, bool fill);
  // The image the painter draws on when it is an RGB32 image of one
  // device pixel a pixel, else null.
  QImage* rgb32_image() const;
  // The device rectangle drawing may reach on that image.
  Rect device_reach(const QImage& image) const;
  // A fill or an image written straight into an RGB32 image (the pixels
  // the painter gives); false, with nothing drawn, on other devices.
  bool fill_pixels(const Rect& r, Rgb colour);
  bool copy_pixels(int x, int y, const PixelImage& image);
  // The sheet's stamps written into the image one by one (masks of texts).
  void write_stamps(QImage& image, const StampSheet& sheet);
  // A drawing kept between paints (`kept`, a sheet's backend picture):
  // `draw(dc, target)` draws it on `dc` at its first drawing at a place (a
  // viewport origin, an image size and, when `byClip`, the clip), into a
  // transparent picture of the device at its second (with the clip when
  // `byClip`), whose covered pixels are copied into the image on that and
  // later drawings there. The drawing must cover its pixels wholly.
  using KeptDrawing = std::function<void(PainterContext& dc, QImage& target)>;
  void draw_kept(QImage& image, std::shared_ptr<const void>& kept, bool byClip, const KeptDrawing& draw);
  // Writes the pixels a kept picture covers into the image within the
  // clip.
  void write_covered(QImage& image, const CoveredPixels& covered);

  QPainter painter_;
};

}  // namespace platform
