/*
 * Runs a digitiser on its port: start opens the port, wakes the device and starts a reader, whose
 * bytes take_bytes frames, parses and passes to the sink.
 */
#include "editing/digitiser_link.h"

bool DigitiserLink::start(RecordSink on_record) {
  // The old reader works on *port_, so it must be gone before port_ is replaced below.
  stop();
  if (!services_.make_port || !services_.poster) return false;
  // Asked for at each start, so changed settings count from the next opening.
  const DigitiserPortSettings settings = services_.port_settings ? services_.port_settings() : DigitiserPortSettings{};
  port_ = services_.make_port();
  if (!port_ || !port_->open(settings.device, settings.line)) {
    port_.reset();
    return false;
  }
  port_->set_dtr(true);
  port_->write(":");
  port_->write("P");
  on_record_ = std::move(on_record);
  // A half line left from an earlier run must not join the first new record.
  framer_ = DigitiserFramer();
  reader_ = std::make_unique<platform::SerialReader>(*port_, *services_.poster,
                                                     [this](const std::string& bytes) { take_bytes(bytes); });
  if (reader_->start()) return true;
  reader_.reset();
  return false;
}

void DigitiserLink::stop() {
  if (reader_) reader_->stop();
  reader_.reset();
  if (port_) port_->set_dtr(false);
}

void DigitiserLink::take_bytes(const std::string& bytes) {
  for (const std::string& line : framer_.feed(bytes)) {
    const std::optional<DigitiserRecord> record = parse_digitiser_record(line);
    // A line that is no record is skipped and the reading goes on.
    if (!record) continue;
    // The sink may stop the link: the records after that are dropped.
    const RecordSink sink = on_record_;
    sink(*record);
    if (!running()) return;
  }
}
