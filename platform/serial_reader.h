#pragma once

// A reader thread on an open serial port. It waits for input together with
// a wake-up descriptor (poll), reads what arrived and posts it to the user
// interface thread, where `on_bytes` gets it. A hang-up or a failed read
// ends the thread, and `on_lost` is told once, after the bytes read before.
// stop() wakes and joins the thread at once, whatever the port does; what
// the thread posted before and what is still queued is dropped once the
// reader stopped, so nothing reaches a window that has closed. The port
// and the poster must outlive the reader: the thread polls the one and
// posts to the other until stop() has joined it, and a port closed under
// it would read as a lost device.

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "platform/serial_port.h"
#include "platform/ui_thread.h"

namespace platform {

class SerialReader {
 public:
  using BytesSink = std::function<void(const std::string&)>;
  using LostSink = std::function<void()>;

  SerialReader(SerialPort& port, UiPoster& poster, BytesSink on_bytes, LostSink on_lost = {});
  ~SerialReader();
  SerialReader(const SerialReader&) = delete;
  SerialReader& operator=(const SerialReader&) = delete;

  // Starts the thread; false when the port is not open, a reader runs
  // already or the wake-up descriptor cannot be made.
  bool start();
  void stop();
  // False once stopped or once the device was lost.
  bool running() const { return thread_.joinable() && !lost_; }

 private:
  struct Sinks {
    BytesSink bytes;
    LostSink lost;
  };
  enum class Step { Going, Stopped, Lost };
  void run(int port_fd, int wake_fd);
  // Waits for the next input and posts it.
  Step next(int port_fd, int wake_fd, const std::weak_ptr<Sinks>& sinks);

  SerialPort& port_;
  UiPoster& poster_;
  Sinks given_;
  // Posted calls hold it weakly; stop() lets it go.
  std::shared_ptr<Sinks> sinks_;
  std::atomic<bool> lost_ = false;
  int wake_[2] = {-1, -1};
  std::thread thread_;
};

}  // namespace platform
