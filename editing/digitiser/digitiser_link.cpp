/*
 * Runs a digitiser reading over a serial port. start claims the device, opens the port and starts
 * a reader, whose bytes take_bytes turns into records for the sink. stop ends a reading but keeps
 * the port, while lost and give_up_port close it and can tell the end sink. Every closing goes
 * through stop, because the reader uses the port and must go first.
 */
#include "editing/digitiser/digitiser_link.h"

DigitiserLink::~DigitiserLink() { close_port(); }

bool DigitiserLink::start(RecordSink on_record, EndSink on_end) {
  stop();
  // Set ahead so that a return before any port exists still reports a failed opening.
  failure_ = platform::SerialFailure::Open;
  if (!services_.make_port || !services_.poster) return false;
  const DigitiserPortSettings settings = services_.port_settings ? services_.port_settings() : DigitiserPortSettings{};
  // Opened anew: the device's other holder of this program lets it go first.
  close_port();
  // Has to follow close_port, which would let go of the new claim, and precede open, so that the
  // former holder is off the device.
  DigitiserPortClaims::program().take(settings.device, *this);
  port_ = services_.make_port();
  if (!port_ || !port_->open(settings.device, settings.line)) {
    if (port_) failure_ = port_->failure();
    close_port();
    return false;
  }
  failure_ = platform::SerialFailure::None;
  port_->set_dtr(true);
  port_->write(":");
  port_->write("P");
  on_record_ = std::move(on_record);
  on_end_ = std::move(on_end);
  // A fresh framer drops any partial line left from the reading before.
  framer_ = DigitiserFramer();
  reader_ = std::make_unique<platform::SerialReader>(
      *port_, *services_.poster, [this](const std::string& bytes) { take_bytes(bytes); }, [this] { lost(); });
  if (reader_->start()) return true;
  failure_ = platform::SerialFailure::Open;
  reader_.reset();
  return false;
}

void DigitiserLink::stop() {
  if (reader_) reader_->stop();
  reader_.reset();
  if (port_) port_->set_dtr(false);
}

void DigitiserLink::close_port() {
  stop();
  port_.reset();
  DigitiserPortClaims::program().let_go(*this);
}

void DigitiserLink::give_up_port() {
  // Noted before close_port, which clears reader_.
  const bool was_reading = reader_ != nullptr;
  close_port();
  if (was_reading) end(DigitiserEnd::TakenOver);
}

void DigitiserLink::lost() {
  close_port();
  end(DigitiserEnd::Lost);
}

void DigitiserLink::end(DigitiserEnd why) {
  // Called through a copy, since the sink may start the link again and so replace on_end_ during
  // the call.
  const EndSink sink = on_end_;
  if (sink) sink(why);
}

void DigitiserLink::take_bytes(const std::string& bytes) {
  for (const std::string& line : framer_.feed(bytes)) {
    const std::optional<DigitiserRecord> record = parse_digitiser_record(line);
    // A line that does not parse is skipped and the reading goes on.
    if (!record) continue;
    // The sink may stop the link: the records after that are dropped.
    const RecordSink sink = on_record_;
    sink(*record);
    if (!running()) return;
  }
}

const char* digitiser_open_message(platform::SerialFailure failure) {
  switch (failure) {
    case platform::SerialFailure::Busy: return kDigitiserBusy;
    case platform::SerialFailure::Timeouts: return kDigitiserTimeoutsError;
    case platform::SerialFailure::Settings: return kDigitiserSettingsError;
    case platform::SerialFailure::None:
    case platform::SerialFailure::Open: break;
  }
  return kDigitiserOpenError;
}
