#include "platform/termios_serial_port.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>

namespace platform {

namespace {

struct BaudRate {
  int baud;
  speed_t speed;
};

constexpr BaudRate kBaudRates[] = {{300, B300},     {600, B600},     {1200, B1200},   {2400, B2400},
                                   {4800, B4800},   {9600, B9600},   {19200, B19200}, {38400, B38400},
                                   {57600, B57600}, {115200, B115200}};

bool speed_of(int baud, speed_t& speed) {
  for (const BaudRate& r : kBaudRates) {
    if (r.baud != baud) continue;
    speed = r.speed;
    return true;
  }
  return false;
}

tcflag_t data_bits_flag(int bits) {
  switch (bits) {
    case 5: return CS5;
    case 6: return CS6;
    case 7: return CS7;
    default: return CS8;
  }
}

// Reads return at once with what is waiting (no minimum count, no wait).
bool set_read_timeouts(int fd) {
  termios t{};
  if (tcgetattr(fd, &t) != 0) return false;
  t.c_cc[VMIN] = 0;
  t.c_cc[VTIME] = 0;
  return tcsetattr(fd, TCSANOW, &t) == 0;
}

// Raw mode with the line settings. The speed is read back, since
// tcsetattr succeeds when any part of the request was taken; the framing
// is not (a pseudo-terminal always keeps eight bits without parity).
bool set_line(int fd, const SerialSettings& s) {
  speed_t speed{};
  if (!speed_of(s.baud, speed) || s.data_bits < 5 || s.data_bits > 8 || (s.stop_bits != 1 && s.stop_bits != 2))
    return false;
  termios t{};
  if (tcgetattr(fd, &t) != 0) return false;
  cfmakeraw(&t);
  t.c_cflag &= ~(CSIZE | PARENB | PARODD | CSTOPB | CRTSCTS);
  t.c_cflag |= data_bits_flag(s.data_bits) | CREAD | CLOCAL;
  if (s.parity != Parity::None) t.c_cflag |= PARENB;
  if (s.parity == Parity::Odd) t.c_cflag |= PARODD;
  if (s.stop_bits == 2) t.c_cflag |= CSTOPB;
  t.c_iflag &= ~(IXON | IXOFF | IXANY);
  t.c_cc[VMIN] = 0;
  t.c_cc[VTIME] = 0;
  if (cfsetispeed(&t, speed) != 0 || cfsetospeed(&t, speed) != 0) return false;
  if (tcsetattr(fd, TCSANOW, &t) != 0) return false;
  termios back{};
  return tcgetattr(fd, &back) == 0 && cfgetospeed(&back) == speed;
}

// Opens the device for this program alone; -1 with the failure otherwise.
int open_exclusively(const std::string& device, SerialFailure& failure) {
  const int fd = ::open(device.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    failure = errno == EBUSY ? SerialFailure::Busy : SerialFailure::Open;
    return -1;
  }
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    failure = errno == EWOULDBLOCK ? SerialFailure::Busy : SerialFailure::Open;
    ::close(fd);
    return -1;
  }
  // Keeps out other programs' openings; a device without it (no terminal)
  // fails at the next step.
  (void)ioctl(fd, TIOCEXCL);
  return fd;
}

// The port's set-up after opening, in its steps; None when all went.
SerialFailure set_up(int fd, const SerialSettings& settings) {
  tcflush(fd, TCIOFLUSH);
  if (!set_read_timeouts(fd)) return SerialFailure::Timeouts;
  if (!set_line(fd, settings)) return SerialFailure::Settings;
  tcflush(fd, TCIOFLUSH);
  return SerialFailure::None;
}

void close_exclusive(int fd) {
  // The exclusive mode outlives this descriptor otherwise (a pseudo-terminal
  // keeps it while its other side is open).
  (void)ioctl(fd, TIOCNXCL);
  ::close(fd);
}

}  // namespace

bool TermiosSerialPort::open(const std::string& device, const SerialSettings& settings) {
  close();
  failure_ = SerialFailure::None;
  const int fd = open_exclusively(device, failure_);
  if (fd < 0) return false;
  failure_ = set_up(fd, settings);
  if (failure_ != SerialFailure::None) {
    close_exclusive(fd);
    return false;
  }
  fd_ = fd;
  return true;
}

void TermiosSerialPort::close() {
  if (fd_ < 0) return;
  close_exclusive(fd_);
  fd_ = -1;
}

void TermiosSerialPort::set_dtr(bool on) {
  if (fd_ < 0) return;
  int bits = TIOCM_DTR;
  // A pseudo-terminal has no modem lines; the request fails harmlessly.
  (void)ioctl(fd_, on ? TIOCMBIS : TIOCMBIC, &bits);
}

std::optional<std::string> TermiosSerialPort::read_waiting() {
  std::string bytes;
  if (fd_ < 0) return std::nullopt;
  char buffer[512];
  for (;;) {
    const ssize_t n = ::read(fd_, buffer, sizeof buffer);
    if (n > 0) {
      bytes.append(buffer, static_cast<std::size_t>(n));
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    // Nothing more waits (a hung-up line also reads as nothing); any other
    // error is a device gone.
    if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && bytes.empty()) return std::nullopt;
    break;
  }
  return bytes;
}

bool TermiosSerialPort::write(std::string_view bytes) {
  if (fd_ < 0) return false;
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && errno == EAGAIN) {
      // The write time-out: 50 ms for the output queue to take more.
      pollfd out{fd_, POLLOUT, 0};
      if (poll(&out, 1, 50) == 1) continue;
    }
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

}  // namespace platform
