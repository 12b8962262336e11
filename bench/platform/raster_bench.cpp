// The drawing context on an image in memory, on an image of 1600 x 1000
// pixels: small triangles closed on their first corner, outlined in their
// colour (as the colour map's boundary triangles are), a polygon of many
// corners across the image (as a land block is), and lines, with and
// without a clip.

#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

#include "platform/raster_context.h"

namespace {

constexpr int kWidth = 1600, kHeight = 1000;

struct Canvas {
  platform::PixelImage image;
  platform::RasterContext dc{image};

  explicit Canvas(bool clipped) {
    image.resize(kWidth, kHeight);
    if (clipped) dc.set_clip({100, 50, kWidth - 100, kHeight - 50});
  }
};

// `count` triangles with corners up to `side` pixels apart, anywhere on
// the image and a little beyond it.
std::vector<std::vector<platform::Point>> triangles(int count, int side) {
  std::mt19937 rng(7);
  const auto in = [&rng](int low, int high) {
    return low + static_cast<int>(rng() % static_cast<unsigned>(high - low + 1));
  };
  std::vector<std::vector<platform::Point>> out;
  for (int k = 0; k < count; ++k) {
    const platform::Point a{in(-side, kWidth + side), in(-side, kHeight + side)};
    const platform::Point b{a.x + in(-side, side), a.y + in(-side, side)};
    const platform::Point c{a.x + in(-side, side), a.y + in(-side, side)};
    out.push_back({a, b, c, a});
  }
  return out;
}

void BM_RasterSmallTriangles(benchmark::State& state) {
  Canvas canvas(state.range(0) != 0);
  const std::vector<std::vector<platform::Point>> shapes = triangles(1750, 4);
  for (auto _ : state) {
    int k = 0;
    for (const std::vector<platform::Point>& t : shapes) {
      const platform::Rgb colour{static_cast<std::uint8_t>(k), static_cast<std::uint8_t>(k >> 8), 90};
      canvas.dc.select_pen({platform::PenStyle::Solid, 1, colour});
      canvas.dc.select_brush(platform::Brush::solid(colour));
      canvas.dc.polygon(t);
      ++k;
    }
    benchmark::DoNotOptimize(canvas.image.pixels.data());
  }
}

// A ring of 4000 corners with a wavy rim, most of the image inside.
void BM_RasterLargePolygon(benchmark::State& state) {
  Canvas canvas(state.range(0) != 0);
  std::vector<platform::Point> ring;
  for (int k = 0; k < 4000; ++k) {
    const double t = 2.0 * 3.14159265358979 * k / 4000.0, r = 1.0 + 0.05 * std::sin(37.0 * t);
    ring.push_back({static_cast<int>(800 + 900 * r * std::cos(t)), static_cast<int>(500 + 560 * r * std::sin(t))});
  }
  canvas.dc.select_pen({platform::PenStyle::Solid, 1, {0, 0, 0}});
  canvas.dc.select_brush(platform::Brush::solid({0, 0, 0}));
  for (auto _ : state) {
    canvas.dc.polygon(ring);
    benchmark::DoNotOptimize(canvas.image.pixels.data());
  }
}

// 5000 lines of up to 200 pixels, by XOR.
void BM_RasterLines(benchmark::State& state) {
  Canvas canvas(state.range(0) != 0);
  std::vector<std::vector<platform::Point>> lines;
  for (const std::vector<platform::Point>& t : triangles(5000, 200)) lines.push_back({t[0], t[1]});
  canvas.dc.select_pen({platform::PenStyle::Solid, 1, {200, 100, 50}});
  canvas.dc.set_mix(platform::Mix::Xor);
  for (auto _ : state) {
    for (const std::vector<platform::Point>& l : lines) canvas.dc.line(l[0].x, l[0].y, l[1].x, l[1].y);
    benchmark::DoNotOptimize(canvas.image.pixels.data());
  }
}

}  // namespace

BENCHMARK(BM_RasterSmallTriangles)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RasterLargePolygon)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RasterLines)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
