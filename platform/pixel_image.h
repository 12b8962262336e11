#pragma once

#include <cstdint>
#include <vector>

#include "platform/draw_context.h"

namespace platform {

// An image in memory: rows of 32-bit pixels 0xFFRRGGBB, top row first.
struct PixelImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;

  // Resizes to w x h (contents undefined); may throw std::bad_alloc.
  void resize(int w, int h) {
    width = w > 0 ? w : 0;
    height = h > 0 ? h : 0;
    pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  }
  static std::uint32_t pixel_of(Rgb c) {
    return 0xFF000000u | (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b;
  }
  Rgb at(int x, int y) const {
    const std::uint32_t p = pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)];
    return {static_cast<std::uint8_t>(p >> 16), static_cast<std::uint8_t>(p >> 8), static_cast<std::uint8_t>(p)};
  }
};

}  // namespace platform
