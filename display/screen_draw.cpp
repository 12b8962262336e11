/*
 * Draws lines and Shift-JIS text on a given context, with coordinates truncated by screen_pixel.
 * The line forms that choose a pen hold it in a DrawScope for the length of the call. Text takes
 * two stages: vkanji_pieces works out bytes, heights and corners without a context, then vkanji
 * sets font and colours and draws those pieces in order. The face name is the one setting that
 * lasts between calls.
 */
#include "display/screen_draw.h"

#include <cmath>
#include <numbers>

#include "platform/draw_scope.h"
#include "platform/text.h"

using platform::DrawContext;
using platform::Pen;
using platform::PenStyle;
using platform::Rgb;

namespace {

// A function-local static, so the face exists even if another static initialiser asks for it
// first.
std::string& face_setting() {
  static std::string face = "IPAGothic";
  return face;
}

PenStyle pen_style(int style) {
  return style >= 0 && style <= 5 ? static_cast<PenStyle>(style) : PenStyle::Solid;
}

}  // namespace

const std::string& fixed_face() { return face_setting(); }
void set_fixed_face(const std::string& face) { face_setting() = face; }

int d_line(double x1, double y1, double x2, double y2, DrawContext& dc) {
  dc.line(screen_pixel(x1), screen_pixel(y1), screen_pixel(x2), screen_pixel(y2));
  return 0;
}

int d_line(double x1, double y1, double x2, double y2, int colour, DrawContext& dc) {
  return d_line(x1, y1, x2, y2, 0, colour, dc);
}

int d_line(double x1, double y1, double x2, double y2, int style, int colour, DrawContext& dc) {
  const platform::DrawScope scope(dc, {.pen = Pen{pen_style(style), 1, ddsp_chclr(colour)}});
  return d_line(x1, y1, x2, y2, dc);
}

int d_line(double x1, double y1, double x2, double y2, int style, int colour, int width,
           DrawContext& dc) {
  const platform::DrawScope scope(dc, {.pen = Pen{pen_style(style), width, ddsp_chclr(colour)}});
  const int ix1 = screen_pixel(x1), iy1 = screen_pixel(y1);
  const int ix2 = screen_pixel(x2), iy2 = screen_pixel(y2);
  // The ends are truncated before the offsets are added, so the strokes lie exactly one pixel
  // apart, and the 1e9 limit leaves room for the + 1.
  dc.line(ix1 + 1, iy1, ix2 + 1, iy2);
  dc.line(ix1, iy1 + 1, ix2, iy2 + 1);
  dc.line(ix1, iy1, ix2, iy2);
  return 0;
}

KanjiAxes::KanjiAxes(double angle) {
  const double rad = angle * std::numbers::pi / 180.0;
  const double up = (angle + 90.0) * std::numbers::pi / 180.0;
  ax = std::cos(rad);
  // The sine is negated because screen y grows downward: at 90 degrees the baseline runs towards
  // smaller y.
  ay = -std::sin(rad);
  ux = std::cos(up);
  uy = -std::sin(up);
}

void vkanji_pieces(double x, double y, double h, double w, std::string_view text, const KanjiAxes& axes,
                   std::vector<KanjiPiece>& pieces) {
  pieces.clear();
  const double ax = axes.ax, ay = axes.ay;
  // The spare width of a full cell, shared equally on both sides of the glyph. With h 20 and w 24,
  // d is 4: a double-byte character shifts by 2 and advances 24, a single-byte one shifts by 1 and
  // advances 12.
  const double d = w - h;
  double px = x, py = y;

  auto piece = [&](std::string_view bytes, double height, double along, double rise) {
    const platform::Point at = kanji_cell_corner(px, py, d, along, rise, axes);
    pieces.push_back({bytes, static_cast<int>(height), at.x, at.y});
  };

  for (std::size_t i = 0; i < text.size();) {
    const char c = text[i];
    // Any other backslash is drawn as a character. One that is the second byte of a double-byte
    // character is consumed with its lead byte below and never tested here.
    const bool escape = c == '\\' && i + 1 < text.size() &&
                        (text[i + 1] == 'U' || text[i + 1] == 'u' || text[i + 1] == 'D' ||
                         text[i + 1] == 'd');
    if (escape) {
      const bool upper = text[i + 1] == 'U' || text[i + 1] == 'u';
      i += 2;
      // An escape at the very end has nothing to shrink and draws nothing.
      if (i >= text.size()) break;
      // A lead byte with no byte after it is taken as a single byte, which keeps substr and i
      // inside the text.
      const std::size_t length =
          kanji_lead_byte(static_cast<unsigned char>(text[i])) && i + 1 < text.size() ? 2 : 1;
      // The rise is to the top of the half-height cell: h for the upper half, h / 2 for the lower,
      // whose foot then rests on the baseline.
      piece(text.substr(i, length), h / 2, 0.25, upper ? h : 0.5 * h);
      px += 0.5 * w * ax;
      py += 0.5 * w * ay;
      i += length;
      continue;
    }
    if (kanji_lead_byte(static_cast<unsigned char>(c)) && i + 1 < text.size()) {
      piece(text.substr(i, 2), h, 0.5, h);
      px += w * ax;
      py += w * ay;
      i += 2;
    } else {
      piece(text.substr(i, 1), h, 0.25, h);
      px += 0.5 * w * ax;
      py += 0.5 * w * ay;
      i += 1;
    }
  }
}

platform::Font vkanji_font(double angle) {
  // fmod bounds the angle before it is cut to whole degrees and multiplied: 405.7 gives 45, then
  // 450.
  return {fixed_face(), 0, 400, screen_pixel(std::fmod(angle, 360.0)) * 10};
}

int vkanji(double x, double y, double h, double w, const std::string& text, double angle,
           int colour, int opaque, DrawContext& dc) {
  // The font and the background are put back at the end; the text colour stays.
  platform::DrawScope scope(dc, {.background_colour = dc.background_colour(), .font = dc.font()});
  dc.set_text_colour(ddsp_chclr(colour));
  if (opaque == 1) {
    scope.background_mode(platform::BackgroundMode::Opaque);
    scope.background_colour({0, 0, 0});
  } else {
    scope.background_mode(platform::BackgroundMode::Transparent);
  }
  platform::Font font = vkanji_font(angle);
  std::vector<KanjiPiece> pieces;
  vkanji_pieces(x, y, h, w, text, KanjiAxes(angle), pieces);
  for (const KanjiPiece& piece : pieces) {
    // The font starts at height 0, so the first piece with a height selects it; after that only a
    // change of height does.
    if (font.pixel_height != piece.pixel_height) {
      font.pixel_height = piece.pixel_height;
      scope.font(font);
    }
    dc.text(piece.x, piece.y, platform::cp932_to_utf8(piece.cp932));
  }
  return static_cast<int>(text.size());
}
