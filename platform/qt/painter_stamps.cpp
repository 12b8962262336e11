// Stamp sheets on a painter's RGB32 image: each text is drawn once into a
// mask by text() itself, and its covered pixels are then written at every
// stamp, in the sheet's order, within the clip.
#include <QImage>

#include <algorithm>
#include <vector>

#include "platform/qt/painter_context.h"
#include "platform/stamp_sheet.h"

namespace platform {
namespace {

// The pixels text() covers, relative to its anchor, as horizontal runs.
// Not exact when an edge is painted partly (a smoothed glyph) or the text
// reaches the margin of the mask: then the text is drawn by text().
struct TextMask {
  struct Run {
    int dy = 0, dx = 0, length = 0;
  };
  std::vector<Run> runs;
  Rect bounds{};  // relative to the anchor, half-open
  bool exact = false;
  // For the image and reach written (see place_mask): every covered pixel
  // as its distance from the anchor (some twice), and the anchors at which
  // the bounds lie inside the reach (half-open).
  std::vector<qsizetype> offsets;
  Rect inside{};
};

// The mask of a filled rectangle of that size.
TextMask rect_mask(Size size) {
  TextMask mask;
  mask.exact = true;
  for (int dy = 0; dy < size.cy && size.cx > 0; ++dy) mask.runs.push_back({dy, 0, size.cx});
  mask.bounds = {0, 0, std::max(size.cx, 0), std::max(size.cy, 0)};
  return mask;
}

// Sets the mask's pixel offsets and inside anchors for an image of
// `stride` pixels a row and a reach on it.
void place_mask(TextMask& mask, qsizetype stride, const Rect& reach) {
  mask.offsets.clear();
  for (const TextMask::Run& run : mask.runs)
    for (int k = 0; k < run.length; ++k) mask.offsets.push_back(run.dy * stride + run.dx + k);
  // Filled up to a multiple of four with the last pixel again, so they are
  // written four at a time (a pixel written twice is the same pixel).
  while (mask.offsets.size() % 4 != 0) mask.offsets.push_back(mask.offsets.back());
  mask.inside = {reach.left - mask.bounds.left, reach.top - mask.bounds.top, reach.right - mask.bounds.right + 1,
                 reach.bottom - mask.bounds.bottom + 1};
}

constexpr QRgb kInk = 0xFFFFFFFFu, kPaper = 0xFF000000u;
// Rectangles up to this side are written as masks.
constexpr int kMaskedRect = 16;

TextMask text_mask(const StampSheet::Text& text) {
  const int margin = std::max(text.font.pixel_height, 1) + 4;
  QImage image;
  {
    QImage probe(1, 1, QImage::Format_RGB32);
    PainterContext measure(probe);
    measure.select_font(text.font);
    const Size size = measure.text_size(text.utf8);
    image = QImage(size.cx + 2 * margin, size.cy + 2 * margin, QImage::Format_RGB32);
  }
  image.fill(kPaper);
  {
    PainterContext dc(image);
    dc.select_font(text.font);
    dc.set_text_colour({255, 255, 255});
    dc.set_background_mode(BackgroundMode::Transparent);
    dc.text(margin, margin, text.utf8);
  }
  TextMask mask;
  mask.exact = true;
  for (int y = 0; y < image.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width();) {
      if (row[x] == kPaper) {
        ++x;
        continue;
      }
      const bool edge = x == 0 || y == 0 || y + 1 == image.height();
      int end = x;
      while (end < image.width() && row[end] == kInk) ++end;
      if (end == x || edge || end == image.width()) {
        mask.exact = false;
        return mask;
      }
      mask.runs.push_back({y - margin, x - margin, end - x});
      x = end;
    }
  }
  if (mask.runs.empty()) return mask;
  mask.bounds = {mask.runs.front().dx, mask.runs.front().dy, mask.runs.front().dx, mask.runs.back().dy + 1};
  for (const TextMask::Run& run : mask.runs) {
    mask.bounds.left = std::min(mask.bounds.left, run.dx);
    mask.bounds.right = std::max(mask.bounds.right, run.dx + run.length);
  }
  return mask;
}

// The pixels a word covers: the union of its pieces' masks at their
// offsets (its pieces are drawn in one colour, so the order they cover a
// pixel in does not matter). Exact when every piece's mask is.
TextMask word_mask(const StampSheet& sheet, const StampSheet::Text& word, const std::vector<TextMask>& masks) {
  TextMask mask;
  Rect box{};
  bool any = false;
  for (const StampSheet::Piece& piece : word.pieces) {
    if (sheet.piece_text(piece) == nullptr) continue;
    const TextMask& part = masks[static_cast<std::size_t>(piece.text)];
    if (!part.exact) return mask;
    if (part.runs.empty()) continue;
    const Rect b{part.bounds.left + piece.offset.x, part.bounds.top + piece.offset.y,
                 part.bounds.right + piece.offset.x, part.bounds.bottom + piece.offset.y};
    box = any ? Rect{std::min(box.left, b.left), std::min(box.top, b.top), std::max(box.right, b.right),
                     std::max(box.bottom, b.bottom)}
              : b;
    any = true;
  }
  mask.exact = true;
  if (!any) return mask;
  const int width = box.width();
  std::vector<unsigned char> covered(static_cast<std::size_t>(width) * static_cast<std::size_t>(box.height()), 0);
  for (const StampSheet::Piece& piece : word.pieces) {
    if (sheet.piece_text(piece) == nullptr) continue;
    for (const TextMask::Run& run : masks[static_cast<std::size_t>(piece.text)].runs) {
      const std::size_t row = static_cast<std::size_t>(run.dy + piece.offset.y - box.top) * static_cast<std::size_t>(width);
      const std::size_t left = static_cast<std::size_t>(run.dx + piece.offset.x - box.left);
      std::fill_n(covered.begin() + static_cast<std::ptrdiff_t>(row + left), run.length, 1);
    }
  }
  for (int y = 0; y < box.height(); ++y) {
    const unsigned char* row = covered.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
    for (int x = 0; x < width;) {
      if (row[x] == 0) {
        ++x;
        continue;
      }
      int end = x;
      while (end < width && row[end] != 0) ++end;
      mask.runs.push_back({box.top + y, box.left + x, end - x});
      x = end;
    }
  }
  mask.bounds = box;
  return mask;
}

// The masks of a sheet's texts, the words' after their pieces'.
std::vector<TextMask> sheet_masks(const StampSheet& sheet) {
  std::vector<TextMask> masks;
  masks.reserve(sheet.texts.size());
  for (const StampSheet::Text& text : sheet.texts)
    masks.push_back(text.pieces.empty() && text.font.escapement_tenths == 0 ? text_mask(text) : TextMask{});
  for (std::size_t k = 0; k < sheet.texts.size(); ++k)
    if (!sheet.texts[k].pieces.empty()) masks[k] = word_mask(sheet, sheet.texts[k], masks);
  return masks;
}

// A text stamp drawn by text(), as a sheet of its own (a word with its
// pieces).
void draw_alone(DrawState& dc, const StampSheet& sheet, const StampSheet::Stamp& stamp) {
  StampSheet one;
  const StampSheet::Text& text = sheet.texts[static_cast<std::size_t>(stamp.text)];
  one.texts = {{text.utf8, text.font, {}}};
  for (const StampSheet::Piece& piece : text.pieces) {
    const StampSheet::Text* part = sheet.piece_text(piece);
    if (part == nullptr) continue;
    one.texts[0].pieces.push_back({static_cast<int>(one.texts.size()), piece.offset});
    one.texts.push_back(*part);
  }
  if (!text.pieces.empty() && one.texts.size() == 1) return;  // a word of no piece draws nothing
  one.stamps = {stamp};
  one.stamps[0].text = 0;
  dc.DrawState::draw_stamps(one);
}

// Writes stamps straight into the rows of an RGB32 image, within a reach
// (device pixels, half-open).
class StampWriter {
 public:
  StampWriter(QImage& image, const Rect& reach)
      : base_(reinterpret_cast<QRgb*>(image.bits())), stride_(image.bytesPerLine() / 4), reach_(reach) {}

  qsizetype stride() const { return stride_; }
  const Rect& reach() const { return reach_; }

  void fill(Rect box, QRgb pixel) const {
    box.left = std::max(box.left, reach_.left);
    box.top = std::max(box.top, reach_.top);
    box.right = std::min(box.right, reach_.right);
    box.bottom = std::min(box.bottom, reach_.bottom);
    for (int y = box.top; y < box.bottom; ++y) run(row(y) + box.left, box.right - box.left, pixel);
  }

  void text(Point at, const TextMask& mask, QRgb pixel) const {
    const Rect& inside = mask.inside;
    if (at.x >= inside.left && at.x < inside.right && at.y >= inside.top && at.y < inside.bottom) {
      QRgb* const anchor = row(at.y) + at.x;
      const qsizetype* const offsets = mask.offsets.data();
      const std::size_t count = mask.offsets.size();
      for (std::size_t k = 0; k < count; k += 4) {
        anchor[offsets[k]] = pixel;
        anchor[offsets[k + 1]] = pixel;
        anchor[offsets[k + 2]] = pixel;
        anchor[offsets[k + 3]] = pixel;
      }
    } else {
      clipped(at, mask, pixel);
    }
  }

 private:
  // A mask whose bounds cross the edge of the reach.
  void clipped(Point at, const TextMask& mask, QRgb pixel) const {
    const Rect box{at.x + mask.bounds.left, at.y + mask.bounds.top, at.x + mask.bounds.right,
                   at.y + mask.bounds.bottom};
    if (box.right <= reach_.left || box.left >= reach_.right || box.bottom <= reach_.top || box.top >= reach_.bottom)
      return;
    for (const TextMask::Run& r : mask.runs)
      fill({at.x + r.dx, at.y + r.dy, at.x + r.dx + r.length, at.y + r.dy + 1}, pixel);
  }
  QRgb* row(int y) const { return base_ + static_cast<qsizetype>(y) * stride_; }
  static void run(QRgb* first, int length, QRgb pixel) {
    for (int k = 0; k < length; ++k) first[k] = pixel;
  }

  QRgb* base_;
  qsizetype stride_;
  Rect reach_;
};

}  // namespace

QImage* PainterContext::rgb32_image() const {
  QPaintDevice* device = painter_.device();
  if (device == nullptr || device->devType() != QInternal::Image) return nullptr;
  auto* image = static_cast<QImage*>(device);
  // A kept sheet's picture is premultiplied ARGB, its stamps opaque.
  const bool pixels = image->format() == QImage::Format_RGB32 || image->format() == QImage::Format_ARGB32_Premultiplied;
  return pixels && image->devicePixelRatio() == 1.0 ? image : nullptr;
}

Rect PainterContext::device_reach(const QImage& image) const {
  Rect reach{0, 0, image.width(), image.height()};
  if (clip()) {
    const Rect c = to_device(*clip());
    reach = {std::max(reach.left, c.left), std::max(reach.top, c.top), std::min(reach.right, c.right),
             std::min(reach.bottom, c.bottom)};
  }
  return reach;
}

void PainterContext::draw_stamps(const StampSheet& sheet) {
  QImage* image = rgb32_image();
  // A mask costs a small drawing of its own: worth it for many stamps.
  if (image == nullptr || sheet.stamps.size() < 8 * sheet.texts.size() + 8) {
    DrawState::draw_stamps(sheet);
    return;
  }
  if (sheet.kept && image->format() == QImage::Format_RGB32) {
    // Stamps cover their pixels wholly and are written within the reach, so
    // the picture is made without the clip.
    draw_kept(*image, sheet.backend_picture, false,
              [&sheet](PainterContext& dc, QImage& target) { dc.write_stamps(target, sheet); });
    return;
  }
  write_stamps(*image, sheet);
}

void PainterContext::write_stamps(QImage& image, const StampSheet& sheet) {
  std::vector<TextMask> masks = sheet_masks(sheet);
  const Point origin = viewport_origin();
  // The painter draws on these same bits, so direct writes and painter
  // calls (a text that has no exact mask) keep their order.
  const StampWriter writer(image, device_reach(image));
  for (TextMask& mask : masks) place_mask(mask, writer.stride(), writer.reach());
  // The rectangles of the last small size met are written as a mask.
  Size rectSize{-1, -1};
  TextMask rect;
  for (const StampSheet::Stamp& stamp : sheet.stamps) {
    const Point at{stamp.at.x + origin.x, stamp.at.y + origin.y};
    const QRgb pixel = qRgb(stamp.colour.r, stamp.colour.g, stamp.colour.b);
    const TextMask* mask = &rect;
    if (stamp.text >= 0) {
      mask = &masks[static_cast<std::size_t>(stamp.text)];
    } else if (stamp.size.cx > kMaskedRect || stamp.size.cy > kMaskedRect) {
      writer.fill({at.x, at.y, at.x + stamp.size.cx, at.y + stamp.size.cy}, pixel);
      continue;
    } else if (!(stamp.size == rectSize)) {
      rect = rect_mask(stamp.size);
      place_mask(rect, writer.stride(), writer.reach());
      rectSize = stamp.size;
    }
    if (mask->exact) {
      writer.text(at, *mask, pixel);
    } else {
      draw_alone(*this, sheet, stamp);
    }
  }
}

}  // namespace platform
