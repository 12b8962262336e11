/*
 * Checks the serial port and its background reader against a pseudo terminal that plays the
 * device. Bytes sent by the device are read on the reader's thread, posted to a queue, and handed
 * to the callback when the test pumps that queue. A port has to be open before a reader starts on
 * it, and the tests pump on their own thread, so the collected bytes need no lock. Waits have a
 * time limit, so a reader that delivers nothing fails an expectation instead of hanging the run.
 */
#include <gtest/gtest.h>

#include <time.h>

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
  // A reader that is already running refuses a second start.
  EXPECT_FALSE(reader.start());
  ASSERT_TRUE(device_.send("700,500,1\r\n"));
  // The text is 9 characters plus CR and LF, 11 bytes, which may arrive in several pieces; the
  // callback therefore appends.
  pump_until(11);
  EXPECT_EQ(bytes_, "700,500,1\r\n");
  // Writing goes through the same port while the reader is still waiting on it.
  ASSERT_TRUE(port_.write(":P"));
  EXPECT_EQ(device_.received(), ":P");
}

TEST_F(SerialReading, StoppingEndsTheThreadAtOnceAndDropsWhatWasPosted) {
  ASSERT_TRUE(port_.open(device_.device_path(), {}));
  platform::SerialReader reader(port_, poster_, [this](const std::string& b) { bytes_ += b; });
  ASSERT_TRUE(reader.start());
  ASSERT_TRUE(device_.send("1,2,1\r\n"));
  // Waits without pumping, so that a call is still queued when the reader stops. Pumping here
  // would deliver the bytes and leave nothing to drop.
  const auto end = std::chrono::steady_clock::now() + 1s;
  while (poster_.waiting() == 0 && std::chrono::steady_clock::now() < end) std::this_thread::sleep_for(2ms);
  const auto before = std::chrono::steady_clock::now();
  reader.stop();
  EXPECT_LT(std::chrono::steady_clock::now() - before, 1s);
  EXPECT_FALSE(reader.running());
  // Runs whatever is still queued after the stop; the callback must not be reached any more.
  poster_.pump();
  EXPECT_EQ(bytes_, "");
}

TEST_F(SerialReading, AnUnpluggedDeviceEndsTheReader) {
  ASSERT_TRUE(port_.open(device_.device_path(), {}));
  platform::SerialReader reader(port_, poster_, [](const std::string&) {});
  ASSERT_TRUE(reader.start());
  device_.hang_up();
  // The reader may or may not have noticed the hang-up by now; stopping has to work in both cases.
  reader.stop();
  EXPECT_FALSE(reader.running());
}

// The processor time of the whole process so far.
std::chrono::nanoseconds process_cpu_time() {
  timespec t{};
  // This clock adds up all threads of the process, so it includes the reader's thread, while
  // sleeping adds next to nothing.
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return std::chrono::seconds(t.tv_sec) + std::chrono::nanoseconds(t.tv_nsec);
}

TEST_F(SerialReading, AHangUpEndsTheReaderWithinASecondAndIsToldOnceAfterTheBytesBefore) {
  ASSERT_TRUE(port_.open(device_.device_path(), {}));
  // Declared before the reader because its callback refers to both variables, which must outlive
  // it.
  int lost = 0;
  std::string bytes_when_lost;
  platform::SerialReader reader(port_, poster_, [this](const std::string& b) { bytes_ += b; },
                                [&] { bytes_when_lost = bytes_, ++lost; });
  ASSERT_TRUE(reader.start());
  ASSERT_TRUE(device_.send("1,2,1\r\n"));
  std::this_thread::sleep_for(30ms);
  const auto cpu_before = process_cpu_time();
  device_.hang_up();
  const auto end = std::chrono::steady_clock::now() + 1s;
  while (lost == 0 && std::chrono::steady_clock::now() < end) {
    poster_.pump();
    std::this_thread::sleep_for(2ms);
  }
  EXPECT_EQ(lost, 1);
  EXPECT_FALSE(reader.running());
  // This copy was taken inside the loss callback, so it shows that the bytes were delivered before
  // the loss was told.
  EXPECT_EQ(bytes_when_lost, "1,2,1\r\n");
  // A reader that spins after the hang-up takes the whole second.
  std::this_thread::sleep_for(300ms);
  poster_.pump();
  EXPECT_EQ(lost, 1);
  // The 300 ms pause alone would push a spinning thread past this limit.
  EXPECT_LT(process_cpu_time() - cpu_before, 250ms);
  reader.stop();
  EXPECT_EQ(lost, 1);
}

TEST_F(SerialReading, EachStepOfOpeningThatFailsIsNamed) {
  // Keeps the device open, so that opening it through the other port reports it as busy.
  platform::TermiosSerialPort holder;
  ASSERT_TRUE(holder.open(device_.device_path(), {}));
  struct Case {
    std::string device;
    platform::SerialSettings settings;
    platform::SerialFailure failure;
  };
  const Case cases[] = {
      {"/dev/no-such-serial-device", {}, platform::SerialFailure::Open},
      {device_.device_path(), {}, platform::SerialFailure::Busy},
      {"/dev/null", {}, platform::SerialFailure::Timeouts},
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(port_.open(c.device, c.settings)) << c.device;
    EXPECT_EQ(port_.failure(), c.failure) << c.device;
    EXPECT_FALSE(port_.is_open());
  }
  holder.close();
  // The holder has let go first, so the baud rate is the reason left for the refusal.
  EXPECT_FALSE(port_.open(device_.device_path(), {.baud = 12345}));
  EXPECT_EQ(port_.failure(), platform::SerialFailure::Settings);
  // A refused attempt leaves the device free, and a successful one resets the failure.
  EXPECT_TRUE(port_.open(device_.device_path(), {}));
  EXPECT_EQ(port_.failure(), platform::SerialFailure::None);
  // Given up, the device opens again.
  port_.close();
  EXPECT_TRUE(holder.open(device_.device_path(), {}));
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
