#pragma once

// A digitiser on its serial port: opened with the profile's device and
// line settings, DTR raised, ":" and "P" sent, and a reader thread whose
// bytes are framed into records and handed over on the user-interface
// thread. The set-up dialog and each window's reading have their own link;
// one device serves one link at a time: a link that starts takes the
// device from another link of the program, whose reading ends.

#include <functional>
#include <memory>
#include <string>

#include "editing/digitiser/digitiser_port_claims.h"
#include "editing/digitiser/digitiser_records.h"
#include "platform/serial_port.h"
#include "platform/serial_reader.h"
#include "platform/ui_thread.h"

// The device and line settings a digitiser is opened with.
struct DigitiserPortSettings {
  std::string device = "/dev/ttyS0";
  platform::SerialSettings line;
};

// What a digitiser needs of the program. The poster outlives every link
// made with it (its reader thread posts there until the link stops).
struct DigitiserServices {
  std::function<std::unique_ptr<platform::SerialPort>()> make_port;
  platform::UiPoster* poster = nullptr;
  std::function<DigitiserPortSettings()> port_settings;
};

// Why a running reading ended without being stopped: the device hung up
// or failed, or another reading of the program took the device.
enum class DigitiserEnd { Lost, TakenOver };

class DigitiserLink final : public DigitiserPortHolder {
 public:
  using RecordSink = std::function<void(const DigitiserRecord&)>;
  using EndSink = std::function<void(DigitiserEnd)>;

  explicit DigitiserLink(DigitiserServices services) : services_(std::move(services)) {}
  ~DigitiserLink();
  DigitiserLink(const DigitiserLink&) = delete;
  DigitiserLink& operator=(const DigitiserLink&) = delete;

  // Stops a running reader, opens the port anew and starts the reader;
  // false, and nothing started, when the port cannot be opened (failure()
  // tells the step). `on_end` is told once when the reading ends by itself.
  bool start(RecordSink on_record, EndSink on_end = {});
  // Stops the reader and drops DTR; the port stays open. Records already
  // posted are dropped.
  void stop();
  bool running() const { return reader_ && reader_->running(); }
  platform::SerialFailure failure() const { return failure_; }

  // Another link takes the device: the reader stops, the port closes and
  // a reading not stopped is told it was taken over (also one whose loss
  // is still on its way: that is dropped).
  void give_up_port() override;

 private:
  void take_bytes(const std::string& bytes);
  void lost();
  void close_port();
  void end(DigitiserEnd why);

  DigitiserServices services_;
  RecordSink on_record_;
  EndSink on_end_;
  DigitiserFramer framer_;
  platform::SerialFailure failure_ = platform::SerialFailure::None;
  std::unique_ptr<platform::SerialPort> port_;
  std::unique_ptr<platform::SerialReader> reader_;
};

// The caption of the digitiser's messages, the message of each failed step
// of opening the port, and that of a device lost during a reading.
inline constexpr char kDigitiserErrorCaption[] = "通信エラー";
inline constexpr char kDigitiserOpenError[] = "ポートオープンエラー";
inline constexpr char kDigitiserBusy[] = "ポートは他のプログラムが使用中です。";
inline constexpr char kDigitiserTimeoutsError[] = "タイムアウト設定エラー";
inline constexpr char kDigitiserSettingsError[] = "ポート設定更新失敗.\n";
inline constexpr char kDigitiserLost[] = "デジタイザとの通信が切れました。読取を終了します。";

const char* digitiser_open_message(platform::SerialFailure failure);
