#include "app/core/about_dialog.h"

#include <cmath>
#include <memory>

namespace {

constexpr int kIconSize = 32;
constexpr platform::Rgb kSea{0, 40, 90};
constexpr platform::Rgb kWave{255, 255, 255};
constexpr platform::Rgb kQuay{200, 160, 60};

}  // namespace

platform::PixelImage program_icon() {
  platform::PixelImage icon;
  icon.resize(kIconSize, kIconSize);
  icon.pixels.assign(icon.pixels.size(), platform::PixelImage::pixel_of(kSea));
  auto put = [&icon](int x, int y, platform::Rgb colour) {
    if (x >= 0 && y >= 0 && x < icon.width && y < icon.height)
      icon.pixels[static_cast<std::size_t>(y * icon.width + x)] = platform::PixelImage::pixel_of(colour);
  };
  // The quay along the bottom and the breakwater on the left.
  for (int x = 0; x < kIconSize; ++x)
    for (int y = 27; y < kIconSize; ++y) put(x, y, kQuay);
  for (int y = 8; y < 27; ++y)
    for (int x = 2; x < 6; ++x) put(x, y, kQuay);
  // Three waves coming in.
  for (int wave = 0; wave < 3; ++wave) {
    for (int x = 8; x < 30; ++x) {
      const int y = 6 + wave * 7 + static_cast<int>(std::lround(2.0 * std::sin(x * 0.6)));
      put(x, y, kWave);
    }
  }
  return icon;
}

CAboutDlg::CAboutDlg(platform::Prompt& prompt, const std::string& version) : DialogModel(prompt, "ﾊﾞｰｼﾞｮﾝ情報") {
  platform::Field& icon = add(platform::Field::image(kIcon), {0, 0, 0, 2, 1});
  icon.picture = std::make_shared<const platform::PixelImage>(program_icon());
  add(platform::Field::label(kTitle, kProgramTitleWithEdition), {0, 0, 1});
  add(platform::Field::label(kVersion, "ﾊﾞｰｼﾞｮﾝ " + version), {0, 1, 1});
  add(platform::Field::button(platform::kIdOk, "OK"), {0, 2, 1});
}
