/*
 * Polls the port and a wake-up pipe on one thread with no time-out, so stop() needs the pipe to
 * end a quiet wait. What the thread reads goes through the poster in calls that hold the sinks
 * weakly. The pipe is closed only after the join, since the thread polls it until then.
 */
#include "platform/serial_reader.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace platform {

SerialReader::SerialReader(SerialPort& port, UiPoster& poster, BytesSink on_bytes, LostSink on_lost)
    : port_(port), poster_(poster), given_{std::move(on_bytes), std::move(on_lost)} {}

SerialReader::~SerialReader() { stop(); }

bool SerialReader::start() {
  if (running() || !port_.is_open()) return false;
  stop();  // a thread that ended on a lost device
  if (pipe2(wake_, O_CLOEXEC | O_NONBLOCK) != 0) {
    wake_[0] = wake_[1] = -1;
    return false;
  }
  lost_ = false;
  // A new object for each run, so calls still queued from an earlier run find theirs expired and
  // do nothing.
  sinks_ = std::make_shared<Sinks>(given_);
  thread_ = std::thread([this, port_fd = port_.descriptor(), wake_fd = wake_[0]] { run(port_fd, wake_fd); });
  return true;
}

void SerialReader::stop() {
  if (thread_.joinable()) {
    const char wake = 1;
    // A wake-up lost to a signal would leave join() waiting for as long as the port stays quiet.
    while (::write(wake_[1], &wake, 1) < 0 && errno == EINTR) {
    }
    thread_.join();
  }
  for (int& fd : wake_) {
    if (fd >= 0) ::close(fd);
    fd = -1;
  }
  sinks_.reset();
}

void SerialReader::run(int port_fd, int wake_fd) {
  const std::weak_ptr<Sinks> sinks = sinks_;
  Step step = Step::Going;
  while (step == Step::Going) step = next(port_fd, wake_fd, sinks);
  if (step != Step::Lost) return;
  // Set before posting, so running() is already false when the lost sink is called.
  lost_ = true;
  poster_.post([sinks] {
    if (const std::shared_ptr<Sinks> to = sinks.lock(); to && to->lost) to->lost();
  });
}

SerialReader::Step SerialReader::next(int port_fd, int wake_fd, const std::weak_ptr<Sinks>& sinks) {
  pollfd waits[2] = {{port_fd, POLLIN, 0}, {wake_fd, POLLIN, 0}};
  const int ready = poll(waits, 2, -1);
  if (ready < 0 && errno == EINTR) return Step::Going;
  if (waits[1].revents != 0) return Step::Stopped;
  if (ready < 0) return Step::Lost;
  const short events = waits[0].revents;
  // When POLLIN and POLLHUP arrive together the waiting bytes are posted first; a later round that
  // finds nothing to read reports the loss.
  const std::optional<std::string> bytes = (events & POLLIN) ? port_.read_waiting() : std::string();
  if (!bytes) return Step::Lost;
  if (!bytes->empty()) {
    poster_.post([sinks, got = *bytes] {
      if (const std::shared_ptr<Sinks> to = sinks.lock()) to->bytes(got);
    });
    return Step::Going;
  }
  // Hung up (or failed) with nothing left to read.
  return (events & (POLLHUP | POLLERR | POLLNVAL)) ? Step::Lost : Step::Going;
}

}  // namespace platform
