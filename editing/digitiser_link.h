#pragma once

// A digitiser on its serial port: opened with the profile's device and
// line settings, DTR raised, ":" and "P" sent, and a reader thread whose
// bytes are framed into records and handed over on the user-interface
// thread. The set-up dialog and each window's reading have their own.

#include <functional>
#include <memory>
#include <string>

#include "editing/digitiser_records.h"
#include "platform/serial_port.h"
#include "platform/serial_reader.h"
#include "platform/ui_thread.h"

// The device and line settings a digitiser is opened with.
struct DigitiserPortSettings {
  std::string device = "/dev/ttyS0";
  platform::SerialSettings line;
};

// What a digitiser needs of the program.
struct DigitiserServices {
  std::function<std::unique_ptr<platform::SerialPort>()> make_port;
  platform::UiPoster* poster = nullptr;
  std::function<DigitiserPortSettings()> port_settings;
};

class DigitiserLink {
 public:
  using RecordSink = std::function<void(const DigitiserRecord&)>;

  explicit DigitiserLink(DigitiserServices services) : services_(std::move(services)) {}
  ~DigitiserLink() { stop(); }
  DigitiserLink(const DigitiserLink&) = delete;
  DigitiserLink& operator=(const DigitiserLink&) = delete;

  // Stops a running reader, opens the port anew and starts the reader;
  // false, and nothing started, when the port cannot be opened.
  bool start(RecordSink on_record);
  // Stops the reader and drops DTR; the port stays open. Records already
  // posted are dropped.
  void stop();
  bool running() const { return reader_ && reader_->running(); }

 private:
  void take_bytes(const std::string& bytes);

  DigitiserServices services_;
  RecordSink on_record_;
  DigitiserFramer framer_;
  std::unique_ptr<platform::SerialPort> port_;
  std::unique_ptr<platform::SerialReader> reader_;
};

// The message of a port that cannot be opened, and its caption.
inline constexpr char kDigitiserOpenError[] = "ポートオープンエラー";
inline constexpr char kDigitiserErrorCaption[] = "通信エラー";
