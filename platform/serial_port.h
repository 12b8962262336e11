#pragma once

// A serial port: open a device with its line settings, raise or drop DTR,
// read what is waiting, write. The port's descriptor lets a reader thread
// wait for input together with a stop signal (platform/serial_reader.h).

#include <optional>
#include <string>
#include <string_view>

namespace platform {

enum class Parity { None, Odd, Even };

// The line settings of a port.
struct SerialSettings {
  int baud = 9600;
  int data_bits = 8;  // 5 to 8
  Parity parity = Parity::None;
  int stop_bits = 1;  // 1 or 2
};

// The step at which opening a port failed: the device cannot be opened,
// another holds it, its read time-outs or its line settings cannot be set.
enum class SerialFailure { None, Open, Busy, Timeouts, Settings };

class SerialPort {
 public:
  virtual ~SerialPort() = default;
  // Opens `device` (a path such as /dev/ttyUSB0) for reading and writing,
  // held exclusively, in raw mode with `settings`; false, and nothing open,
  // when the device cannot be opened or set up (failure() tells the step).
  // An open port is closed first.
  virtual bool open(const std::string& device, const SerialSettings& settings) = 0;
  // Why the last open() failed; None after one that succeeded.
  virtual SerialFailure failure() const = 0;
  virtual void close() = 0;
  virtual bool is_open() const = 0;
  virtual void set_dtr(bool on) = 0;
  // Reads what is waiting, without blocking; "" when nothing is, none when
  // reading failed (the device is gone).
  virtual std::optional<std::string> read_waiting() = 0;
  virtual bool write(std::string_view bytes) = 0;
  // The descriptor to wait on for input; -1 when closed.
  virtual int descriptor() const = 0;
};

}  // namespace platform
