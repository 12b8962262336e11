// Under the offscreen platform: the sheet set-up "読取設定" on the renderer
// shows each state of its status field (1006) whole while the digitiser,
// played on a pseudo-terminal, is read.
#include <QLineEdit>
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

#include "editing/digitiser/com_tab_dialog.h"
#include "platform/headless/pseudo_terminal.h"
#include "platform/headless/queued_poster.h"
#include "platform/headless/scripted_prompt.h"
#include "platform/qt/dialog_renderer.h"
#include "platform/termios_serial_port.h"
#include "tests/platform/qt/qt_test_app.h"

namespace {

using namespace std::chrono_literals;

// True when the edit shows its whole text: painted with the cursor at the
// end, a text wider than the edit scrolls, and the cursor then stands left
// of where the text's end would be.
bool shows_whole(QLineEdit& edit, QWidget& window) {
  edit.end(false);
  window.grab();
  const QRect cursor = edit.inputMethodQuery(Qt::ImCursorRectangle).toRect();
  return cursor.center().x() >= edit.fontMetrics().horizontalAdvance(edit.text());
}

TEST(DigitiserWindow, TheSheetSetUpShowsEachReadingStateWhole) {
  qt_test_app();
  platform::PseudoTerminal device;
  ASSERT_FALSE(device.device_path().empty());
  platform::QueuedPoster poster;
  platform::ScriptedPrompt prompt;
  CCom_Tab dialog(prompt, {.make_port = [] { return std::make_unique<platform::TermiosSerialPort>(); },
                           .poster = &poster,
                           .port_settings = [&] { return DigitiserPortSettings{.device = device.device_path(), .line = {}}; }});
  CTablet sheet;
  sheet.SetTablet({0, 0}, {0, 0}, 0.0, 500);
  dialog.Open(sheet);
  platform::DialogRenderer renderer(dialog);
  renderer.show();
  auto* status = qobject_cast<QLineEdit*>(renderer.widget(CCom_Tab::kIdStatus));
  ASSERT_TRUE(status);
  const auto read = [&](const char* record, CCom_Tab::Input until) {
    ASSERT_TRUE(device.send(record));
    const auto end = std::chrono::steady_clock::now() + 1s;
    while (dialog.input() != until && std::chrono::steady_clock::now() < end) {
      poster.pump();
      std::this_thread::sleep_for(2ms);
    }
  };
  struct Step {
    std::function<void()> action;
    const char* shown;
  };
  const Step steps[] = {
      {[] {}, "アイドル中・・・"},
      {[&] { platform::DialogDriver(dialog).click(CCom_Tab::kIdReadBase); }, "原点指定－デジタイザ入力待ち・・・"},
      {[&] { read("1,2,1\r\n", CCom_Tab::Input::Idle); }, "アイドル中・・・"},
      {[&] { platform::DialogDriver(dialog).click(CCom_Tab::kIdReadLine); }, "水平基準左端点指定－デジタイザ入力待ち・・・"},
      {[&] { read("1,2,1\r\n", CCom_Tab::Input::Right); }, "水平基準右端点指定－デジタイザ入力待ち・・・"},
  };
  for (const Step& step : steps) {
    step.action();
    EXPECT_EQ(status->text(), QString::fromUtf8(step.shown));
    EXPECT_TRUE(shows_whole(*status, renderer)) << step.shown << ": " << status->width() << " px";
  }
  EXPECT_TRUE(prompt.expect_all_used()) << prompt.report();
}

}  // namespace
