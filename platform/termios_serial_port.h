#pragma once

// The serial port on a POSIX terminal device through termios: raw mode,
// the baud rate, data bits, parity and stop bits of the settings, no flow
// control, non-blocking reads.

#include "platform/serial_port.h"

namespace platform {

class TermiosSerialPort final : public SerialPort {
 public:
  TermiosSerialPort() = default;
  ~TermiosSerialPort() override { close(); }
  TermiosSerialPort(const TermiosSerialPort&) = delete;
  TermiosSerialPort& operator=(const TermiosSerialPort&) = delete;

  bool open(const std::string& device, const SerialSettings& settings) override;
  void close() override;
  bool is_open() const override { return fd_ >= 0; }
  void set_dtr(bool on) override;
  std::string read_waiting() override;
  bool write(std::string_view bytes) override;
  int descriptor() const override { return fd_; }

 private:
  int fd_ = -1;
};

// True when `baud` is a rate the terminal layer knows.
bool supported_baud(int baud);

}  // namespace platform
