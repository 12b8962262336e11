#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <filesystem>

#include "display/plot_display_list.h"
#include "display/plot_replay.h"
#include "display/plot_writer.h"
#include "model/change/vorn_windoc.h"
#include "platform/headless/scripted_prompt.h"
#include "platform/qt/painter_context.h"
#include "plot_fixture.h"

namespace {

QApplication& test_app() {
  static int argc = 1;
  static char name[] = "plotfile_qt_test";
  static char* argv[] = {name, nullptr};
  static QApplication* app = new QApplication(argc, argv);
  return *app;
}

bool is_dark(const QImage& image, int x, int y) { return qGray(image.pixel(x, y)) < 128; }

TEST(PlotReplayQt, FixturePlanReplaysOnAnImage) {
  test_app();
  const std::filesystem::path folder = std::filesystem::path(TEST_OUTPUT_DIR) / "plotfile" / "qt";
  std::filesystem::create_directories(folder);
  CVORN_WINDoc doc;
  build_fixture_plan(doc);
  PlotDisplayList list;
  PlotReplay replay;
  platform::ScriptedPrompt prompt;
  ASSERT_EQ(PltMakeFile(doc, {folder, kFixtureVersion, &prompt}, list, replay), 0);

  // Paper of 220 x 190 mm at 4 px per mm.
  QImage image(880, 760, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    platform::DeviceCaps caps{880, 760, 220, 190, 102, 102, -1, false};
    platform::PainterContext dc(image, caps);
    caps.dpi_x = caps.dpi_y = 0;
    replay.SetDevice(caps);
    replay.m_dPxPerMmX = replay.m_dPxPerMmY = 4.0;
    replay.DrawFigure(list, dc);
  }
  ASSERT_TRUE(image.save(QString::fromStdString((folder / "fixture_plan.png").string())));
  // The frame border: bottom at paper y 0 (device 760 - 40), left at x 40.
  EXPECT_TRUE(is_dark(image, 440, 720));
  EXPECT_TRUE(is_dark(image, 40, 400));
  // The depth line is dashed: along x = 160 mm + margin, some rows are
  // white between 15 and 75 mm.
  int dark = 0, light = 0;
  for (int y = 760 - 4 * 85; y <= 760 - 4 * 25; ++y) (is_dark(image, 4 * 170, y) ? dark : light)++;
  EXPECT_GT(dark, 50);
  EXPECT_GT(light, 50);
  // The title band holds text: dark pixels in its left upper cell.
  int text = 0;
  for (int y = 760 - 4 * 180; y < 760 - 4 * 172; ++y) {
    for (int x = 44; x < 300; ++x) text += is_dark(image, x, y) ? 1 : 0;
  }
  EXPECT_GT(text, 100);
}

}  // namespace
