/*
 * Reads the data file without listing it, then lists the finished model on a second thread while
 * the caller goes on. Only a faulty file is read twice, the second time with the listing attached,
 * so that the zones before the fault are still listed.
 */
#include "solvers/common/files/data_listing.h"

#include <system_error>
#include <utility>

namespace solver {

CalData read_caldata_listed_on_fault(std::string_view text, const CalDataLimits& limits, WaveRecords waves,
                                     ListingFile& listing, const ReadingTexts& texts) {
  try {
    return read_caldata(text, limits, waves);
  } catch (const CalDataError&) {
    ZoneListing zones(listing, texts);
    // The same text faults at the same place again, with the same error.
    read_caldata(text, limits, waves, &zones);
    throw;
  }
}

DataListing::DataListing(ListingFile& listing, const ReadingTexts& texts, const CalData& data,
                         Conditions conditions)
    : listing_(listing), texts_(texts), data_(data), conditions_(std::move(conditions)) {
  try {
    thread_ = std::thread([this] { list(); });
  } catch (const std::system_error&) {
    // If no thread can be started, the constructor lists the data itself; finish() still passes on
    // a stored error.
    list();
  }
}

DataListing::~DataListing() {
  if (thread_.joinable()) thread_.join();
}

void DataListing::finish() {
  if (thread_.joinable()) thread_.join();
  if (error_) std::rethrow_exception(std::exchange(error_, nullptr));
}

void DataListing::list() noexcept {
  try {
    ZoneListing zones(listing_, texts_);
    for (std::size_t g = 0; g < data_.model.zones.size(); ++g) zones.zone_read(data_, g);
    conditions_(listing_, data_);
  } catch (...) {
    // An exception leaving the thread would end the process, so it is kept for finish().
    error_ = std::current_exception();
  }
}

}  // namespace solver
