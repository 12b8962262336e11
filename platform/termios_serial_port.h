#pragma once

// The serial port on a POSIX terminal device through termios: held
// exclusively (TIOCEXCL, and an advisory lock that also keeps out another
// opening in this program), reads that return at once, raw mode with the
// baud rate, data bits, parity and stop bits of the settings, no flow
// control.

#include "platform/serial_port.h"

namespace platform {

class TermiosSerialPort final : public SerialPort {
 public:
  TermiosSerialPort() = default;
  ~TermiosSerialPort() override { close(); }
  TermiosSerialPort(const TermiosSerialPort&) = delete;
  TermiosSerialPort& operator=(const TermiosSerialPort&) = delete;

  bool open(const std::string& device, const SerialSettings& settings) override;
  SerialFailure failure() const override { return failure_; }
  void close() override;
  bool is_open() const override { return fd_ >= 0; }
  void set_dtr(bool on) override;
  std::optional<std::string> read_waiting() override;
  bool write(std::string_view bytes) override;
  int descriptor() const override { return fd_; }

 private:
  int fd_ = -1;
  SerialFailure failure_ = SerialFailure::None;
};

}  // namespace platform
