#pragma once

// A pseudo-terminal pair for tests of serial devices: the program opens
// the device path (the terminal side) with its serial port, and the test
// plays the device on the other side, writing what it sends and reading
// what the program wrote.

#include <string>
#include <string_view>

namespace platform {

class PseudoTerminal {
 public:
  // Opens the pair; device_path() is empty when that failed.
  PseudoTerminal();
  ~PseudoTerminal();
  PseudoTerminal(const PseudoTerminal&) = delete;
  PseudoTerminal& operator=(const PseudoTerminal&) = delete;

  const std::string& device_path() const { return path_; }
  // What the device sends.
  bool send(std::string_view bytes);
  // What the program wrote so far, waiting up to `timeout_ms` for the first
  // byte.
  std::string received(int timeout_ms = 200);
  // Closes the device side (the device is unplugged).
  void hang_up();

 private:
  int master_ = -1;
  std::string path_;
};

}  // namespace platform
