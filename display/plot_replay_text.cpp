// Replay of texts: laid out character by character, with the font cache.
#include <cmath>
#include <numbers>

#include "display/plot_replay.h"
#include "model/numbers/whole_numbers.h"
#include "platform/draw_scope.h"
#include "display/screen_draw.h"
#include "platform/text.h"

namespace {

constexpr double kDegree = std::numbers::pi / 180.0;

// Characters taller than this many pixels cannot show on any page.
constexpr double kTallestText = 65536.0;

// The font's rotation in tenths of a degree: the angle in whole degrees,
// taken modulo a multiple of 360 degrees first, so every angle fits an int.
int whole_tenths(double angle) { return truncated_int(std::fmod(angle, 3600000.0)) * 10; }

// The gap from 0xA0 to 0xDF belongs to single-byte characters, the half-width katakana.
bool is_cp932_lead_byte(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }

bool is_escape(const std::string& text, std::size_t i) {
  if (text[i] != '\\' || i + 1 >= text.size()) return false;
  const char k = text[i + 1];
  return k == 'U' || k == 'u' || k == 'D' || k == 'd';
}

}  // namespace

void PlotReplay::SelectFont(int height, double angle, platform::DrawContext& dc) {
  const int tenths = whole_tenths(angle);
  if (m_bFont && height == m_nFontHeight && whole_tenths(m_dFontAngle) == tenths) return;
  const platform::Font replaced = dc.select_font({fixed_face(), height, 400, tenths});
  // Only the first selection saves the replaced font; later ones would save a font of this cache,
  // and ReleaseFont could not restore the original.
  if (!m_bFont) m_fontReplaced = replaced;
  m_bFont = true;
  m_nFontHeight = height;
  m_dFontAngle = angle;
}

// Takes the context SelectFont worked on. A second call selects nothing, as m_bFont is already
// false.
void PlotReplay::ReleaseFont(platform::DrawContext& dc) {
  if (m_bFont) dc.select_font(m_fontReplaced);
  m_bFont = false;
  m_nFontHeight = -1;
  m_dFontAngle = -9999.0;
}

int PlotReplay::Dsp_Vkanji(double x, double y, double h, double w, const std::string& text,
                           double angle, int /*unused1*/, int colourFlag, int /*unused2*/,
                           platform::DrawContext& dc) {
  const bool white = IsColourDevice() && m_nColorMap == 1 && colourFlag == 2;
  platform::DrawScope scope(dc);
  if (white) scope.text_colour({255, 255, 255});
  return p_vkanji(ScreenPosX(x), ScreenPosY(y), h * m_dPxPerMmX, w * m_dPxPerMmX, text, angle, dc);
}

int PlotReplay::p_vkanji(double x, double y, double h, double w, const std::string& text,
                         double angle, platform::DrawContext& dc) {
  // Screen y grows downwards, hence the negated sines. (ax, ay) points along the text and (ux, uy)
  // towards its top.
  const double ax = std::cos(angle * kDegree), ay = -std::sin(angle * kDegree);
  const double ux = std::cos((angle + 90.0) * kDegree), uy = -std::sin((angle + 90.0) * kDegree);
  double px = x, py = y;
  auto draw = [&](const std::string& piece, double height, double along, double rise) {
    const double tx = px + along * ax + rise * ux, ty = py + along * ay + rise * uy;
    // Written as a negated comparison so that a NaN height is refused too. The caller still
    // advances by the cell.
    if (!(std::fabs(height) <= kTallestText) || !std::isfinite(tx) || !std::isfinite(ty)) return;
    SelectFont(truncated_int(height), angle, dc);
    try {
      dc.text(rounded_int(tx), rounded_int(ty), platform::cp932_to_utf8(piece));
    } catch (const platform::TextConversionError&) {
      // A byte that is not CP932 draws nothing and still takes its cell.
    }
  };
  std::size_t i = 0;
  while (i < text.size()) {
    if (is_escape(text, i)) {
      const bool upper = text[i + 1] == 'U' || text[i + 1] == 'u';
      i += 2;
      if (i >= text.size()) break;
      const std::size_t n = is_cp932_lead_byte(static_cast<unsigned char>(text[i])) && i + 1 < text.size() ? 2 : 1;
      // An escape shrinks just the next character to half size. With h = 10 an upper one fills
      // heights 5 to 10, a lower one 0 to 5; either advances by w / 2, even for a two-byte
      // character.
      draw(text.substr(i, n), h / 2, (w - h) / 4, upper ? h : h / 2);
      px += w / 2 * ax;
      py += w / 2 * ay;
      i += n;
    } else if (is_cp932_lead_byte(static_cast<unsigned char>(text[i])) && i + 1 < text.size()) {
      // Centres a character of width h in a cell of width w: w = 12 and h = 10 leave 1 on both
      // sides. Taking both bytes at once also keeps a trail byte 0x5C from being read as the
      // backslash of an escape.
      draw(text.substr(i, 2), h, (w - h) / 2, h);
      px += w * ax;
      py += w * ay;
      i += 2;
    } else {
      draw(text.substr(i, 1), h, (w - h) / 4, h);
      px += w / 2 * ax;
      py += w / 2 * ay;
      i += 1;
    }
  }
  return static_cast<int>(i);
}
