#include "platform/termios_serial_port.h"

#include <fcntl.h>
#include <poll.h>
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

bool configure(int fd, const SerialSettings& s) {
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
  tcflush(fd, TCIOFLUSH);
  return true;
}

}  // namespace

bool supported_baud(int baud) {
  speed_t speed{};
  return speed_of(baud, speed);
}

bool TermiosSerialPort::open(const std::string& device, const SerialSettings& settings) {
  close();
  const int fd = ::open(device.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  if (!isatty(fd) || !configure(fd, settings)) {
    ::close(fd);
    return false;
  }
  fd_ = fd;
  return true;
}

void TermiosSerialPort::close() {
  if (fd_ < 0) return;
  ::close(fd_);
  fd_ = -1;
}

void TermiosSerialPort::set_dtr(bool on) {
  if (fd_ < 0) return;
  int bits = TIOCM_DTR;
  // A pseudo-terminal has no modem lines; the request fails harmlessly.
  (void)ioctl(fd_, on ? TIOCMBIS : TIOCMBIC, &bits);
}

std::string TermiosSerialPort::read_waiting() {
  std::string bytes;
  if (fd_ < 0) return bytes;
  char buffer[512];
  for (;;) {
    const ssize_t n = ::read(fd_, buffer, sizeof buffer);
    if (n > 0) {
      bytes.append(buffer, static_cast<std::size_t>(n));
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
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
