/*
 * Plays a digitiser to whole windows and checks what its readings do to the document, the tools
 * and the sheet set-up dialog. A command opens the port and starts a reader thread; bytes the test
 * sends are read there, and their effect is posted to a queue that runs only when the test pumps
 * it. Commands therefore come before the bytes, and a pump before the checks. The windows of a
 * test share one document, prompt and poster, which is how readings that compete for a device are
 * tested.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cmath>
#include <thread>

#include "app/core/view_tool_families.h"
#include "editing/digitiser/com_tab_dialog.h"
#include "editing/digitiser/port_settings_dialog.h"
#include "editing/modes/command_ids.h"
#include "platform/headless/memory_profile.h"
#include "platform/headless/pseudo_terminal.h"
#include "platform/headless/queued_poster.h"
#include "platform/termios_serial_port.h"
#include "tests/editing/tools/tool_view_fixture.h"

namespace {

using namespace std::chrono_literals;

// A port on a device that fails at the first input: its descriptor is the
// reading end of a pipe the test writes to.
class FailingPort final : public platform::SerialPort {
 public:
  // The descriptor is borrowed: close() only clears the flag, and the test closes both ends of the
  // pipe itself.
  explicit FailingPort(int input) : input_(input) {}
  bool open(const std::string&, const platform::SerialSettings&) override { return open_ = true; }
  platform::SerialFailure failure() const override { return platform::SerialFailure::None; }
  void close() override { open_ = false; }
  bool is_open() const override { return open_; }
  void set_dtr(bool) override {}
  // Reports the failure without taking the byte from the pipe, so the descriptor stays readable
  // and a reader that went on after the failure would meet it again at once.
  std::optional<std::string> read_waiting() override { return std::nullopt; }
  bool write(std::string_view) override { return true; }
  int descriptor() const override { return open_ ? input_ : -1; }

 private:
  int input_;
  bool open_ = false;
};

// The device and the poster a window's reader thread uses: made before the
// window and gone after it, so that the thread, which runs until the window
// ends, never sees them go.
struct DigitiserDevice {
  // These sit in a base listed before ToolView because bases are built in that order and destroyed
  // in reverse. As plain members of the fixture they would go before the base that holds the
  // window.
  platform::PseudoTerminal device_;
  platform::QueuedPoster poster_;
};

// A window reading a digitiser played on a pseudo-terminal. The sheet:
// origin (1000, 2000), reference (500, 500), angle 0, scale 500 (one unit
// 0.05 m); the digitiser tolerance 1 mm on the sheet (0.5 m).
class Digitiser : protected DigitiserDevice, public ToolView {
 protected:
  Digitiser() {
    doc_.m_Tablet.SetTablet({1000, 2000}, {500, 500}, 0.0, 500);
    doc_.m_Inf.m_dTabletTol = 1.0;
    // The step is looked up when the dialog opens, not here, so a test can set it after the
    // fixture is built. Without a step the dialog ends with false, as if cancelled.
    dialogs_.answer<CCom_Tab>([this](CCom_Tab& d) { return sheet_step_ ? sheet_step_(d) : false; });
    equip_tool_families(view_, kDigitiserFamilies, {.dialogs = dialogs_, .digitiser = services(device_.device_path()), .profile = &profile_});
  }
  // Each call of make_port gives a new port, and the settings are captured by value, so the result
  // may outlive the arguments. The poster is passed by address and must outlive every window
  // equipped with it.
  DigitiserServices services(const std::string& device, platform::SerialSettings line = {}) {
    return {.make_port = [] { return std::make_unique<platform::TermiosSerialPort>(); },
            .poster = &poster_,
            .port_settings = [device, line] { return DigitiserPortSettings{.device = device, .line = line}; }};
  }
  // A second window on the document, with the digitiser of `device`.
  std::unique_ptr<CVORN_WINView> other_view(const std::string& device) { return other_view(device, no_dialogs_); }
  // The new window shares the document, the prompt and the poster with the fixture's own, so one
  // pump serves the readings of both. The caller owns it and must let it go before the fixture
  // ends.
  std::unique_ptr<CVORN_WINView> other_view(const std::string& device, platform::DialogRunner& dialogs) {
    auto other = std::make_unique<CVORN_WINView>(doc_, prompt_);
    other->set_window(&other_window_);
    equip_tool_families(*other, kDigitiserFamilies, {.dialogs = dialogs, .digitiser = services(device), .profile = &profile_});
    return other;
  }
  // Pumps the posted calls until `done` holds or a second passed.
  bool pump_until(const std::function<bool()>& done) {
    const auto end = std::chrono::steady_clock::now() + 1s;
    // Pumps before asking and asks before looking at the clock, so `done` is tried at least once
    // and a result that arrives with the last pump still counts.
    for (;;) {
      poster_.pump();
      if (done()) return true;
      if (std::chrono::steady_clock::now() > end) return false;
      std::this_thread::sleep_for(2ms);
    }
  }
  bool points_become(int n) {
    // Waits for exactly n points and returns as soon as they are there. It does not show that no
    // more follow; a test that needs this uses send(), which waits its full time.
    return pump_until([&] { return doc_.m_Sokuten.CountInUse() == n; });
  }
  // Sends `bytes` and waits until every posted call ran.
  void send(const std::string& bytes) {
    // ASSERT returns from the function it stands in, which must be void; a failure here ends this
    // helper, not the test that called it.
    ASSERT_TRUE(device_.send(bytes));
    // The wait is a fixed one because many tests check that nothing happened, and that gives no
    // condition to wait for. Three rounds also catch calls posted after the first pump.
    for (int i = 0; i < 3; ++i) {
      std::this_thread::sleep_for(30ms);
      poster_.pump();
    }
  }

  // The dialogs of the other windows, which the tests open none in: a
  // dialog there fails the test.
  platform::ScriptedDialogs no_dialogs_;
  platform::RecordingViewWindow other_window_;
  platform::MemoryProfile profile_;
  std::function<bool(CCom_Tab&)> sheet_step_;
};

TEST_F(Digitiser, APointReadingAddsThePointAndReusesItWithinTheTolerance) {
  command(ID_TAB_TEN);
  // Starting the reading writes this to the device before any record comes in.
  EXPECT_EQ(device_.received(), ":P");
  ASSERT_TRUE(device_.send("700,500,1\r\n"));
  ASSERT_TRUE(points_become(1));
  EXPECT_DOUBLE_EQ(at(0).x, 1010.0);
  EXPECT_DOUBLE_EQ(at(0).y, 2000.0);
  EXPECT_TRUE(doc_.IsModified());
  // 704 is 4 units from the first reading, 0.2 m on the ground and inside the 0.5 m tolerance, so
  // the existing point is used again.
  send("704,500,1\r\n");
  EXPECT_EQ(doc_.m_Sokuten.CountInUse(), 1);
  EXPECT_EQ(tools().m_nToolMode, 360);
}

TEST_F(Digitiser, ARecordSplitOverTwoWritesIsOnePointAndTwoInOneWriteAreTwo) {
  command(ID_TAB_TEN);
  ASSERT_TRUE(device_.send("700,5"));
  // Gives the reader time to take the first half by itself; without the pause both writes could
  // arrive in one read and the split would not be tested.
  std::this_thread::sleep_for(30ms);
  ASSERT_TRUE(device_.send("00,1\r\n"));
  ASSERT_TRUE(points_become(1));
  // The two readings lie 100 units or 5 m apart, far outside the tolerance, so each becomes a
  // point of its own.
  ASSERT_TRUE(device_.send("800,500,1\r\n900,500,1\r\n"));
  ASSERT_TRUE(points_become(3));
  send("garbage\r\n");
  EXPECT_EQ(doc_.m_Sokuten.CountInUse(), 3);
}

TEST_F(Digitiser, ALineReadingJoinsItsPointsUntilTheChainEnds) {
  command(ID_TAB_SEN);
  // Three points make two lines. The record with code 2 only ends the chain: its coordinates add
  // no point, and the previous point goes back to -1 while the reading goes on.
  send("500,500,1\r\n600,500,1\r\n600,600,1\r\n2,2,2\r\n");
  EXPECT_EQ(doc_.m_Line.CountInUse(), 2);
  EXPECT_EQ(tools().m_nTabPrevTen, -1);
  EXPECT_EQ(tools().m_nToolMode, 370);
  // A new chain does not join the old one; another code outside a chain
  // ends the reading.
  send("700,700,1\r\n2,2,2\r\n");
  EXPECT_EQ(doc_.m_Line.CountInUse(), 2);
  EXPECT_EQ(doc_.m_Sokuten.CountInUse(), 4);
  send("3,3,3\r\n");
  EXPECT_EQ(tools().m_nToolMode, 0);
  // The reading is over, so a well-formed record adds nothing.
  send("900,900,1\r\n");
  EXPECT_EQ(doc_.m_Sokuten.CountInUse(), 4);
}

TEST_F(Digitiser, AnEndingCodeLeavesAnotherToolInUse) {
  command(ID_TAB_TEN);
  command(ID_TEN_TUIKA);
  // The point tool has been chosen since the reading began. The ending code must not set the mode
  // to 0 then, or it would take that tool away from the user.
  send("2,2,2\r\n");
  EXPECT_EQ(tools().m_nToolMode, 1);
}

TEST_F(Digitiser, TheRightButtonEndsTheReading) {
  command(ID_TAB_TEN);
  right();
  EXPECT_EQ(tools().m_nToolMode, 0);
  send("700,500,1\r\n");
  EXPECT_EQ(doc_.m_Sokuten.CountInUse(), 0);
}

TEST_F(Digitiser, ClosingTheWindowStopsItsReaderAtOnce) {
  platform::RecordingViewWindow window;
  auto other = std::make_unique<CVORN_WINView>(doc_, prompt_);
  other->set_window(&window);
  equip_tool_families(*other, kDigitiserFamilies, {.dialogs = no_dialogs_, .digitiser = services(device_.device_path()), .profile = &profile_});
  ASSERT_TRUE(other->commands().dispatch(ID_TAB_TEN));
  ASSERT_TRUE(device_.send("700,500,1\r\n"));
  // Lets the reader take the record and post its call, which is left unpumped so that it can still
  // be in the queue when the window goes.
  std::this_thread::sleep_for(30ms);
  const auto before = std::chrono::steady_clock::now();
  other.reset();
  EXPECT_LT(std::chrono::steady_clock::now() - before, 1s);
  // A call left in the queue runs after its window is gone, and must neither reach it nor add the
  // point.
  poster_.pump();
  EXPECT_EQ(doc_.m_Sokuten.CountInUse(), 0);
}

TEST_F(Digitiser, ADeviceThatDoesNotExistGivesTheMessageAndNoReader) {
  platform::RecordingViewWindow window;
  CVORN_WINView other(doc_, prompt_);
  other.set_window(&window);
  equip_tool_families(other, kDigitiserFamilies, {.dialogs = no_dialogs_, .digitiser = services("/dev/no-such-digitiser"), .profile = &profile_});
  prompt_.expect("通信エラー", "ポートオープンエラー", platform::Answer::Ok);
  ASSERT_TRUE(other.commands().dispatch(ID_TAB_TEN));
  // The tool is entered even though the port did not open; only the reader is missing.
  EXPECT_EQ(other.tool_state.m_nToolMode, 360);
  ASSERT_TRUE(device_.send("700,500,1\r\n"));
  std::this_thread::sleep_for(30ms);
  // No call was run, so no reader had posted one.
  EXPECT_EQ(poster_.pump(), 0);
}

TEST_F(Digitiser, AHungUpDeviceEndsTheReadingOnceWithAMessage) {
  command(ID_TAB_SEN);
  send("500,500,1\r\n");
  // The first point has index 0, so a chain is open when the line drops. This makes the return to
  // -1 below a real change.
  ASSERT_EQ(tools().m_nTabPrevTen, 0);
  // The message comes up inside a pump, so it has to be expected before the device hangs up.
  prompt_.expect("通信エラー", "デジタイザとの通信が切れました。読取を終了します。", platform::Answer::Ok);
  device_.hang_up();
  EXPECT_TRUE(pump_until([&] { return tools().m_nToolMode == 0; }));
  EXPECT_EQ(tools().m_nTabPrevTen, -1);
  // Leaves time for a second report of the loss; none may be posted. The point read before the
  // loss stays in the document.
  std::this_thread::sleep_for(100ms);
  EXPECT_EQ(poster_.pump(), 0);
  EXPECT_EQ(doc_.m_Sokuten.CountInUse(), 1);
}

TEST_F(Digitiser, AHungUpDeviceEndsTheSheetSetUpsReadingWithAMessage) {
  // The dialog is open only while the command runs, so the whole exchange with the device happens
  // in this step, which must be set before the command.
  sheet_step_ = [this](CCom_Tab& d) {
    platform::DialogDriver(d).click(CCom_Tab::kIdReadLine);
    prompt_.expect("通信エラー", "デジタイザとの通信が切れました。読取を終了します。", platform::Answer::Ok);
    device_.hang_up();
    EXPECT_TRUE(pump_until([&] { return d.input() == CCom_Tab::Input::Idle; }));
    EXPECT_FALSE(d.reading());
    EXPECT_EQ(d.field(CCom_Tab::kIdStatus).text, "アイドル中・・・");
    return false;
  };
  command(ID_TAB_JIKU);
}

TEST_F(Digitiser, EachStepOfOpeningThatFailsHasItsMessage) {
  struct Case {
    std::string device;
    platform::SerialSettings line;
    bool held_elsewhere;
    const char* message;
  };
  // The cases follow the steps of opening. /dev/null opens but is no terminal, so its timeouts
  // cannot be set; 12345 is not a baud rate termios knows; the last device is in order but already
  // held by another port.
  const Case cases[] = {
      {"/dev/no-such-digitiser", {}, false, "ポートオープンエラー"},
      {"/dev/null", {}, false, "タイムアウト設定エラー"},
      {device_.device_path(), {.baud = 12345}, false, "ポート設定更新失敗.\n"},
      {device_.device_path(), {}, true, "ポートは他のプログラムが使用中です。"},
  };
  for (const Case& c : cases) {
    platform::TermiosSerialPort other_program;
    if (c.held_elsewhere) {
      // This port stays open to the end of the pass, so the device is held during both attempts
      // below.
      ASSERT_TRUE(other_program.open(c.device, {}));
    }
    platform::ScriptedDialogs dialogs;
    platform::RecordingViewWindow window;
    CVORN_WINView view(doc_, prompt_);
    view.set_window(&window);
    // The sheet set-up's readings say the same.
    dialogs.answer<CCom_Tab>([](CCom_Tab& d) {
      platform::DialogDriver(d).click(CCom_Tab::kIdReadBase);
      EXPECT_EQ(d.field(CCom_Tab::kIdStatus).text, "アイドル中・・・");
      return false;
    });
    equip_tool_families(view, kDigitiserFamilies, {.dialogs = dialogs, .digitiser = services(c.device, c.line), .profile = &profile_});
    // The message is expected twice, since the point reading and the sheet set-up each try to open
    // the port.
    prompt_.expect("通信エラー", c.message, platform::Answer::Ok);
    ASSERT_TRUE(view.commands().dispatch(ID_TAB_TEN));
    prompt_.expect("通信エラー", c.message, platform::Answer::Ok);
    ASSERT_TRUE(view.commands().dispatch(ID_TAB_JIKU));
    EXPECT_TRUE(prompt_.expect_all_used()) << c.device << ": " << prompt_.report();
  }
}

TEST_F(Digitiser, AReadingOfAnotherWindowTakesTheDeviceAndEndsThisOne) {
  command(ID_TAB_TEN);
  const std::unique_ptr<CVORN_WINView> other = other_view(device_.device_path());
  ASSERT_TRUE(other->commands().dispatch(ID_TAB_SEN));
  // Starting the other reading ends this one at once, without a pump, so two readers never share
  // the device's bytes.
  EXPECT_EQ(tools().m_nToolMode, 0);
  EXPECT_EQ(other->tool_state.m_nToolMode, 370);
  send("500,500,1\r\n600,500,1\r\n");
  EXPECT_EQ(doc_.m_Sokuten.CountInUse(), 2);
  EXPECT_EQ(doc_.m_Line.CountInUse(), 1);
  // And back: this window's reading takes it again.
  command(ID_TAB_TEN);
  EXPECT_EQ(other->tool_state.m_nToolMode, 0);
  send("900,900,1\r\n");
  EXPECT_EQ(doc_.m_Sokuten.CountInUse(), 3);
  // The point joins nothing: this window reads single points, and the other window's chain ended
  // with its reading.
  EXPECT_EQ(doc_.m_Line.CountInUse(), 1);
}

TEST_F(Digitiser, ATakeOverWhileTheLossIsOnItsWayEndsThatReadingWithoutTheMessage) {
  int input[2];
  ASSERT_EQ(pipe(input), 0);
  DigitiserServices failing = services(device_.device_path());
  // The settings name the same device as the fixture's, so the windows compete for it, while the
  // port itself listens to the pipe.
  failing.make_port = [fd = input[0]] { return std::make_unique<FailingPort>(fd); };
  platform::RecordingViewWindow window;
  CVORN_WINView other(doc_, prompt_);
  other.set_window(&window);
  equip_tool_families(other, kDigitiserFamilies, {.dialogs = no_dialogs_, .digitiser = failing, .profile = &profile_});
  ASSERT_TRUE(other.commands().dispatch(ID_TAB_TEN));
  ASSERT_EQ(write(input[1], "x", 1), 1);
  const auto end = std::chrono::steady_clock::now() + 1s;
  while (poster_.waiting() == 0 && std::chrono::steady_clock::now() < end) std::this_thread::sleep_for(2ms);
  ASSERT_EQ(poster_.waiting(), 1u);
  command(ID_TAB_TEN);
  EXPECT_EQ(other.tool_state.m_nToolMode, 0);
  // This pump also runs the queued loss. It belongs to a reading that has already ended, so no
  // message is expected for it.
  send("700,500,1\r\n");
  EXPECT_EQ(doc_.m_Sokuten.CountInUse(), 1);
  close(input[0]);
  close(input[1]);
}

TEST_F(Digitiser, TheSheetSetUpOfAnotherWindowEndsThisWindowsReading) {
  command(ID_TAB_TEN);
  platform::ScriptedDialogs other_dialogs;
  other_dialogs.answer<CCom_Tab>([this](CCom_Tab& d) {
    platform::DialogDriver(d).click(CCom_Tab::kIdReadBase);
    // The click alone has ended the reading of the fixture's window, before any record is sent.
    EXPECT_EQ(tools().m_nToolMode, 0);
    EXPECT_TRUE(device_.send("600,700,1\r\n"));
    pump_until([&] { return d.input() == CCom_Tab::Input::Idle; });
    return platform::DialogDriver(d).ok();
  });
  const std::unique_ptr<CVORN_WINView> other = other_view(device_.device_path(), other_dialogs);
  ASSERT_TRUE(other->commands().dispatch(ID_TAB_JIKU));
  EXPECT_DOUBLE_EQ(doc_.m_Tablet.m_ptRef.x, 600.0);
  EXPECT_EQ(doc_.m_Sokuten.CountInUse(), 0);
  // Closing the set-up does not bring the earlier reading back, so this record goes nowhere.
  send("700,500,1\r\n");
  EXPECT_EQ(doc_.m_Sokuten.CountInUse(), 0);
}

TEST_F(Digitiser, TheSheetSetUpReadsTheBasePointAndTheHorizontal) {
  sheet_step_ = [this](CCom_Tab& d) {
    platform::DialogDriver driver(d);
    EXPECT_EQ(d.field(CCom_Tab::kIdStatus).text, "アイドル中・・・");
    driver.click(CCom_Tab::kIdReadBase);
    EXPECT_EQ(d.field(CCom_Tab::kIdStatus).text, "原点指定－デジタイザ入力待ち・・・");
    EXPECT_TRUE(device_.send("600,700,1\r\n"));
    pump_until([&] { return d.input() == CCom_Tab::Input::Idle; });
    driver.click(CCom_Tab::kIdReadLine);
    EXPECT_TRUE(device_.send("600,700,1\r\n"));
    // The horizontal takes two readings. The dialog moves on to the right end only after the left
    // one was pumped, so the next record must wait for this.
    pump_until([&] { return d.input() == CCom_Tab::Input::Right; });
    const double c = 1000 * std::cos(M_PI / 6), s = 1000 * std::sin(M_PI / 6);
    EXPECT_TRUE(device_.send(std::to_string(600 + c) + "," + std::to_string(700 + s) + ",1\r\n"));
    pump_until([&] { return d.input() == CCom_Tab::Input::Idle; });
    EXPECT_FALSE(d.reading());
    // The origin is taken as 10.0, so the fourth decimal typed here is lost.
    driver.type(CCom_Tab::kIdX, "10.0004");
    return driver.ok();
  };
  command(ID_TAB_JIKU);
  const CTablet& sheet = doc_.m_Tablet;
  EXPECT_DOUBLE_EQ(sheet.m_ptRef.x, 600.0);
  EXPECT_DOUBLE_EQ(sheet.m_ptRef.y, 700.0);
  // The second point lies 30 degrees up from the first. The records carry six decimals, so the
  // angle is compared with a wider tolerance than in a direct calculation.
  EXPECT_NEAR(sheet.m_dAngle, -30.0, 1e-4);
  EXPECT_DOUBLE_EQ(sheet.m_ptOrigin.x, 10.0);
  EXPECT_EQ(sheet.m_nScale, 500);
}

TEST_F(Digitiser, OkWithoutReadingsKeepsTheSheetAndAScaleOfZeroIsRefused) {
  doc_.m_Tablet.m_dAngle = -12.5;
  sheet_step_ = [this](CCom_Tab& d) {
    platform::DialogDriver driver(d);
    driver.type(CCom_Tab::kIdScale, "0");
    prompt_.expect("読取設定", "1 から 2147483647 の整数を入力してください。", platform::Answer::Ok);
    // A refused OK leaves the dialog usable, and the scale can be corrected in the same session.
    EXPECT_FALSE(driver.ok());
    driver.type(CCom_Tab::kIdScale, "250");
    return driver.ok();
  };
  command(ID_TAB_JIKU);
  // With no reading made, OK must write back the angle and the reference it found and change only
  // the scale.
  EXPECT_DOUBLE_EQ(doc_.m_Tablet.m_dAngle, -12.5);
  EXPECT_DOUBLE_EQ(doc_.m_Tablet.m_ptRef.x, 500.0);
  EXPECT_EQ(doc_.m_Tablet.m_nScale, 250);
}

TEST_F(Digitiser, ThePortSettingsAreKeptInTheProfile) {
  DigitiserPortSettings s{.device = "/dev/ttyUSB0", .line = {.baud = 19200, .data_bits = 7,
                                                              .parity = platform::Parity::Even, .stop_bits = 2}};
  store_digitiser_port(profile_, s);
  const DigitiserPortSettings back = load_digitiser_port(profile_);
  EXPECT_EQ(back.device, "/dev/ttyUSB0");
  EXPECT_EQ(back.line.baud, 19200);
  EXPECT_EQ(back.line.data_bits, 7);
  EXPECT_EQ(back.line.parity, platform::Parity::Even);
  EXPECT_EQ(back.line.stop_bits, 2);
}

}  // namespace
