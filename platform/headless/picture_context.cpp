#include "platform/headless/picture_context.h"

#include <cmath>
#include <cstdint>
#include <numbers>

namespace platform {
namespace {

// The character at `i` and its length in bytes (a broken sequence is one
// character of one byte).
std::pair<char32_t, std::size_t> character_at(const std::string& utf8, std::size_t i) {
  const auto lead = static_cast<unsigned char>(utf8[i]);
  const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
  if (length == 1 || i + length > utf8.size()) return {lead, 1};
  char32_t code = lead & (0x3F >> (length - 1));
  for (std::size_t k = 1; k < length; ++k) code = (code << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
  return {code, length};
}

// Whether pixel (i, j) of the character's cell is inked: about half of
// them, a pattern of its own for every character.
bool inked(char32_t code, int i, int j) {
  std::uint32_t v = static_cast<std::uint32_t>(code) * 0x9E3779B1u ^ static_cast<std::uint32_t>(i) * 0x85EBCA6Bu ^
                    static_cast<std::uint32_t>(j) * 0xC2B2AE35u;
  v ^= v >> 15;
  v *= 0x2C1B3C6Du;
  v ^= v >> 12;
  return (v & 1u) != 0;
}

}  // namespace

void PictureContext::text(int x, int y, const std::string& utf8) {
  const Font f = font();
  const int h = f.pixel_height > 0 ? f.pixel_height : 1;
  const double angle = f.escapement_tenths / 10.0 * std::numbers::pi / 180.0;
  const double c = std::cos(angle), s = std::sin(angle);
  const bool opaque = background_mode() == BackgroundMode::Opaque;
  const Rgb ink = text_colour(), paper = background_colour();
  int along = 0;  // the cell's left side, pixels along the baseline
  for (std::size_t i = 0; i < utf8.size();) {
    const auto [code, length] = character_at(utf8, i);
    i += length;
    const bool half = code < 0x80 || (code >= 0xFF61 && code <= 0xFF9F);
    const int width = half ? h / 2 : h;
    for (int v = 0; v < h; ++v)
      for (int u = 0; u < width; ++u) {
        const bool on = inked(code, u, v);
        if (!on && !opaque) continue;
        // The pixel's centre, turned counter-clockwise on the screen.
        const double cu = along + u + 0.5, cv = v + 0.5;
        set_pixel(x + static_cast<int>(std::floor(cu * c + cv * s)), y + static_cast<int>(std::floor(cv * c - cu * s)),
                  on ? ink : paper);
      }
    along += width;
  }
}

}  // namespace platform
