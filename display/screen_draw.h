#pragma once

// The small screen-drawing routines that the plan drawing, the result
// marks and the editing tools share: the eight-colour palette, the four
// line forms and the Shift-JIS text writer. They draw on the context they
// are given and keep no state between calls; the line forms put back the
// pen they select, the text writer its font and background.

#include <string>
#include <string_view>
#include <vector>

#include "platform/draw_context.h"

// A screen coordinate truncated to a whole pixel, held inside +-1e9 (a
// point far outside the scroll space after a deep zoom, or not a number,
// must not overflow the integer).
inline int screen_pixel(double coordinate) {
  if (!(coordinate == coordinate)) return 0;  // not a number
  if (coordinate > 1e9) return 1000000000;
  if (coordinate < -1e9) return -1000000000;
  return static_cast<int>(coordinate);
}

// The palette: 0 black, 1 blue, 2 red, 3 magenta, 4 green, 5 cyan,
// 6 yellow, 7 white; any other index black.
inline platform::Rgb ddsp_chclr(int index) {
  static constexpr platform::Rgb palette[8] = {{0, 0, 0},   {0, 0, 255},   {255, 0, 0},   {255, 0, 255},
                                        {0, 255, 0}, {0, 255, 255}, {255, 255, 0}, {255, 255, 255}};
  return index >= 0 && index < 8 ? palette[index] : platform::Rgb{0, 0, 0};
}

// A segment in screen units (truncated to integers); each returns 0.
// Styles: 0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot, 5 none. The
// forms that take a style select their pen for the one segment only.
// With the pen already selected:
int d_line(double x1, double y1, double x2, double y2, platform::DrawContext& dc);
// Solid, 1 pixel, in a palette colour:
int d_line(double x1, double y1, double x2, double y2, int colour, platform::DrawContext& dc);
// 1 pixel in a style and a palette colour:
int d_line(double x1, double y1, double x2, double y2, int style, int colour,
           platform::DrawContext& dc);
// A bold line: a pen of that width, style and colour stroked three times,
// shifted one pixel right, one pixel down, and in place.
int d_line(double x1, double y1, double x2, double y2, int style, int colour, int width,
           platform::DrawContext& dc);

// Writes a Shift-JIS text (CP932 bytes) along a baseline from (x, y), the
// lower-left corner of its first character, at `angle` degrees
// counter-clockwise; h is the character height, w its advance (a
// double-byte character advances w, a single-byte one w / 2). "\U" and
// "\D" draw the next character at half height in the upper or lower half
// of the line. Colour is a palette index; opaque 1 draws on black. Returns
// the number of bytes of the text.
int vkanji(double x, double y, double h, double w, const std::string& text, double angle,
           int colour, int opaque, platform::DrawContext& dc);

// Where vkanji puts each character of a text: its CP932 bytes, the glyph
// height in pixels and the top-left corner of its cell (the anchor of
// DrawContext::text), in the order it draws them.
struct KanjiPiece {
  std::string_view cp932;
  int pixel_height = 0;
  int x = 0, y = 0;
};
// The unit vectors of a text at `angle` degrees, on the screen (y down):
// along the baseline and upward.
struct KanjiAxes {
  explicit KanjiAxes(double angle);
  double ax = 1.0, ay = 0.0, ux = 0.0, uy = -1.0;
};
// Where the top-left corner of a character's cell lies from vkanji's pen:
// d is the width less the height, `along` the part of it along the
// baseline, `rise` the rise above the baseline. Made once for the many
// characters of one size and angle.
class KanjiCellOffset {
 public:
  KanjiCellOffset(double d, double along, double rise, const KanjiAxes& axes)
      : alongX_(along * d * axes.ax), alongY_(along * d * axes.ay), riseX_(rise * axes.ux), riseY_(rise * axes.uy) {}
  // The corner of the cell of a character with the pen at (px, py).
  platform::Point CornerAt(double px, double py) const {
    return {CornerXAt(px), screen_pixel(py + alongY_ + riseY_)};
  }
  int CornerXAt(double px) const { return screen_pixel(px + alongX_ + riseX_); }

 private:
  double alongX_, alongY_, riseX_, riseY_;
};
inline platform::Point kanji_cell_corner(double px, double py, double d, double along, double rise,
                                         const KanjiAxes& axes) {
  return KanjiCellOffset(d, along, rise, axes).CornerAt(px, py);
}
// Whether a CP932 byte leads a double-byte character.
inline bool kanji_lead_byte(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }
// Whether every byte of the text is a character of its own: no lead byte of
// a double-byte character and no half-height escape.
inline bool kanji_single_bytes(std::string_view text) {
  for (const char c : text)
    if (c == '\\' || kanji_lead_byte(static_cast<unsigned char>(c))) return false;
  return true;
}
// Replaces `pieces` by those of the text (the text must outlive them).
void vkanji_pieces(double x, double y, double h, double w, std::string_view text, const KanjiAxes& axes,
                   std::vector<KanjiPiece>& pieces);
// The font vkanji selects for a text at `angle` (its height set per piece).
platform::Font vkanji_font(double angle);

// The face that stands for the system's fixed Japanese face
// ("ＭＳ ゴシック") on this machine; a setting of the program.
const std::string& fixed_face();
void set_fixed_face(const std::string& face);
