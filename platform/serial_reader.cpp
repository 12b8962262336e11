#include "platform/serial_reader.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace platform {

SerialReader::SerialReader(SerialPort& port, UiPoster& poster, BytesSink on_bytes)
    : port_(port), poster_(poster), on_bytes_(std::move(on_bytes)) {}

SerialReader::~SerialReader() { stop(); }

bool SerialReader::start() {
  if (running() || !port_.is_open()) return false;
  if (pipe2(wake_, O_CLOEXEC | O_NONBLOCK) != 0) {
    wake_[0] = wake_[1] = -1;
    return false;
  }
  sink_ = std::make_shared<BytesSink>(on_bytes_);
  thread_ = std::thread([this, port_fd = port_.descriptor(), wake_fd = wake_[0]] { run(port_fd, wake_fd); });
  return true;
}

void SerialReader::stop() {
  if (thread_.joinable()) {
    const char wake = 1;
    while (::write(wake_[1], &wake, 1) < 0 && errno == EINTR) {
    }
    thread_.join();
  }
  for (int& fd : wake_) {
    if (fd >= 0) ::close(fd);
    fd = -1;
  }
  sink_.reset();
}

void SerialReader::run(int port_fd, int wake_fd) {
  const std::weak_ptr<BytesSink> sink = sink_;
  for (;;) {
    pollfd waits[2] = {{port_fd, POLLIN, 0}, {wake_fd, POLLIN, 0}};
    const int ready = poll(waits, 2, -1);
    if (ready < 0 && errno == EINTR) continue;
    if (ready < 0 || waits[1].revents != 0) return;
    if (waits[0].revents & POLLIN) {
      std::string bytes = port_.read_waiting();
      if (bytes.empty()) continue;
      poster_.post([sink, bytes = std::move(bytes)] {
        if (const std::shared_ptr<BytesSink> to = sink.lock()) (*to)(bytes);
      });
      continue;
    }
    // Hung up or failed without input: the device is gone.
    if (waits[0].revents & (POLLHUP | POLLERR | POLLNVAL)) return;
  }
}

}  // namespace platform
