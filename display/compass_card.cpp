#include "display/compass_card.h"

#include <algorithm>
#include <cmath>
#include <numbers>

using platform::PixelImage;
using platform::Rgb;

namespace {

constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kRing{96, 96, 96};
constexpr Rgb kXAxis{200, 0, 0};
constexpr Rgb kYAxis{0, 0, 200};
constexpr Rgb kTurn{0, 140, 0};

constexpr double kCentre = kCompassCardSize / 2.0;
constexpr double kRadius = kCompassCardSize / 2.0 - 4.0;
constexpr double kDegree = std::numbers::pi / 180.0;

// A pen on the card in card coordinates with y upward from the centre.
class CardPen {
 public:
  explicit CardPen(PixelImage& image) : image_(image) {}

  void dot(double x, double y, Rgb colour) {
    const int px = static_cast<int>(std::lround(kCentre + x));
    const int py = static_cast<int>(std::lround(kCentre - y));
    if (px >= 0 && py >= 0 && px < image_.width && py < image_.height)
      image_.pixels[static_cast<std::size_t>(py * image_.width + px)] = PixelImage::pixel_of(colour);
  }
  void line(double x0, double y0, double x1, double y1, Rgb colour) {
    const int steps = std::max(1, static_cast<int>(std::ceil(std::hypot(x1 - x0, y1 - y0) * 2.0)));
    for (int i = 0; i <= steps; ++i) {
      const double t = static_cast<double>(i) / steps;
      dot(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, colour);
    }
  }
  // A line from the centre outward at `degrees` between radii r0 and r1.
  void ray(double degrees, double r0, double r1, Rgb colour) {
    const double c = std::cos(degrees * kDegree), s = std::sin(degrees * kDegree);
    line(r0 * c, r0 * s, r1 * c, r1 * s, colour);
  }
  void arc(double radius, double from_degrees, double to_degrees, Rgb colour) {
    for (double a = from_degrees; a <= to_degrees; a += 0.5)
      dot(radius * std::cos(a * kDegree), radius * std::sin(a * kDegree), colour);
  }
  // A filled arrowhead with its tip at (x, y), pointing along `degrees`.
  void head(double x, double y, double degrees, Rgb colour) {
    const double a = (degrees + 155.0) * kDegree, b = (degrees - 155.0) * kDegree;
    const double ax = x + 6.0 * std::cos(a), ay = y + 6.0 * std::sin(a);
    const double bx = x + 6.0 * std::cos(b), by = y + 6.0 * std::sin(b);
    for (int i = 0; i <= 12; ++i) {
      const double t = i / 12.0;
      line(x, y, ax + (bx - ax) * t, ay + (by - ay) * t, colour);
    }
  }

 private:
  PixelImage& image_;
};

// The letters X and Y, 6 wide and 8 high, centred on (x, y).
void letter_x(CardPen& pen, double x, double y, Rgb colour) {
  pen.line(x - 3.0, y + 4.0, x + 3.0, y - 4.0, colour);
  pen.line(x - 3.0, y - 4.0, x + 3.0, y + 4.0, colour);
}
void letter_y(CardPen& pen, double x, double y, Rgb colour) {
  pen.line(x - 3.0, y + 4.0, x, y, colour);
  pen.line(x + 3.0, y + 4.0, x, y, colour);
  pen.line(x, y, x, y - 4.0, colour);
}

}  // namespace

PixelImage compass_card_picture() {
  PixelImage image;
  image.resize(kCompassCardSize, kCompassCardSize);
  image.pixels.assign(image.pixels.size(), PixelImage::pixel_of(kWhite));
  CardPen pen(image);
  pen.arc(kRadius, 0.0, 360.0, kRing);
  for (int tick = 0; tick < 360; tick += 45) pen.ray(tick, kRadius - (tick % 90 == 0 ? 6.0 : 3.0), kRadius, kRing);
  // The axes through the centre, their arrowheads and letters.
  const double reach = kRadius - 3.0;
  pen.line(-reach, 0.0, reach, 0.0, kXAxis);
  pen.head(reach, 0.0, 0.0, kXAxis);
  letter_x(pen, reach - 4.0, -9.0, kXAxis);
  pen.line(0.0, -reach, 0.0, reach, kYAxis);
  pen.head(0.0, reach, 90.0, kYAxis);
  letter_y(pen, 9.0, reach - 4.0, kYAxis);
  // The turn of a positive angle: from the X axis toward the Y axis, up to
  // a direction at 50 degrees.
  const double turn = kRadius * 0.55;
  pen.ray(50.0, 0.0, reach - 6.0, kTurn);
  pen.arc(turn, 0.0, 44.0, kTurn);
  pen.head(turn * std::cos(50.0 * kDegree), turn * std::sin(50.0 * kDegree), 140.0, kTurn);
  return image;
}
