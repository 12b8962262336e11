#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/headless/pseudo_terminal.h"
#include "platform/headless/queued_poster.h"
#include "platform/serial_reader.h"
#include "platform/termios_serial_port.h"

namespace {

using namespace std::chrono_literals;

class SerialReading : public ::testing::Test {
 protected:
  SerialReading() { EXPECT_FALSE(device_.device_path().empty()); }

  // Pumps the posted calls until `bytes_` holds `size` bytes or a second
  // passed.
  void pump_until(std::size_t size) {
    const auto end = std::chrono::steady_clock::now() + 1s;
    while (bytes_.size() < size && std::chrono::steady_clock::now() < end) {
      poster_.pump();
      std::this_thread::sleep_for(2ms);
    }
  }

  platform::PseudoTerminal device_;
  platform::TermiosSerialPort port_;
  platform::QueuedPoster poster_;
  std::string bytes_;
};

TEST_F(SerialReading, WhatTheDeviceSendsReachesTheUserInterfaceThread) {
  ASSERT_TRUE(port_.open(device_.device_path(), {.baud = 9600, .data_bits = 7, .parity = platform::Parity::Even}));
  platform::SerialReader reader(port_, poster_, [this](const std::string& b) { bytes_ += b; });
  ASSERT_TRUE(reader.start());
  EXPECT_FALSE(reader.start());
  ASSERT_TRUE(device_.send("700,500,1\r\n"));
  pump_until(11);
  EXPECT_EQ(bytes_, "700,500,1\r\n");
  ASSERT_TRUE(port_.write(":P"));
  EXPECT_EQ(device_.received(), ":P");
}

TEST_F(SerialReading, StoppingEndsTheThreadAtOnceAndDropsWhatWasPosted) {
  ASSERT_TRUE(port_.open(device_.device_path(), {}));
  platform::SerialReader reader(port_, poster_, [this](const std::string& b) { bytes_ += b; });
  ASSERT_TRUE(reader.start());
  ASSERT_TRUE(device_.send("1,2,1\r\n"));
  const auto end = std::chrono::steady_clock::now() + 1s;
  while (poster_.waiting() == 0 && std::chrono::steady_clock::now() < end) std::this_thread::sleep_for(2ms);
  const auto before = std::chrono::steady_clock::now();
  reader.stop();
  EXPECT_LT(std::chrono::steady_clock::now() - before, 1s);
  EXPECT_FALSE(reader.running());
  poster_.pump();
  EXPECT_EQ(bytes_, "");
}

TEST_F(SerialReading, AnUnpluggedDeviceEndsTheReader) {
  ASSERT_TRUE(port_.open(device_.device_path(), {}));
  platform::SerialReader reader(port_, poster_, [](const std::string&) {});
  ASSERT_TRUE(reader.start());
  device_.hang_up();
  reader.stop();
  EXPECT_FALSE(reader.running());
}

TEST_F(SerialReading, APortThatCannotBeOpenedStartsNoReader) {
  EXPECT_FALSE(port_.open("/dev/no-such-serial-device", {}));
  EXPECT_FALSE(port_.open(device_.device_path(), {.baud = 12345}));
  EXPECT_FALSE(port_.open("/dev/null", {}));  // no terminal
  EXPECT_FALSE(port_.is_open());
  platform::SerialReader reader(port_, poster_, [](const std::string&) {});
  EXPECT_FALSE(reader.start());
}

}  // namespace
