#pragma once

// A reader thread on an open serial port. It waits for input together with
// a wake-up descriptor (poll), reads what arrived and posts it to the user
// interface thread, where `on_bytes` gets it. stop() wakes and joins the
// thread at once, whatever the port does; what the thread posted before
// and what is still queued is dropped once the reader stopped, so nothing
// reaches a window that has closed. The port must outlive the reader.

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

  SerialReader(SerialPort& port, UiPoster& poster, BytesSink on_bytes);
  ~SerialReader();
  SerialReader(const SerialReader&) = delete;
  SerialReader& operator=(const SerialReader&) = delete;

  // Starts the thread; false when the port is not open, a reader runs
  // already or the wake-up descriptor cannot be made.
  bool start();
  void stop();
  bool running() const { return thread_.joinable(); }

 private:
  void run(int port_fd, int wake_fd);

  SerialPort& port_;
  UiPoster& poster_;
  // Posted calls hold it weakly; stop() lets it go.
  std::shared_ptr<BytesSink> sink_;
  BytesSink on_bytes_;
  int wake_[2] = {-1, -1};
  std::thread thread_;
};

}  // namespace platform
