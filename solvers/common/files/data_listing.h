#pragma once

// The listing of the computation data as read (each zone, as ZoneListing
// lists it while the file is read, then the wave conditions), formed on a
// thread of its own while the computation goes on: it takes a few
// milliseconds of text formatting that the matrix's assembly need not wait
// for.

#include <exception>
#include <functional>
#include <thread>

#include "solvers/common/files/caldata_reader.h"
#include "solvers/common/files/listing.h"

namespace solver {

// Reads the computation data file. On a fault the file is read once more
// with each zone listed as it is read, so that the listing shows the zones
// before the fault as a listed reading does; then throws CalDataError.
CalData read_caldata_listed_on_fault(std::string_view text, const CalDataLimits& limits, WaveRecords waves,
                                     ListingFile& listing, const ReadingTexts& texts);

class DataListing {
 public:
  using Conditions = std::function<void(ListingFile&, const CalData&)>;

  // Starts listing a copy of `data` (the zones, then `conditions`) into
  // `listing`, which nothing else may write to until finish(); lists it
  // on the calling thread when no thread can be started.
  DataListing(ListingFile& listing, const ReadingTexts& texts, const CalData& data, Conditions conditions);
  ~DataListing();
  DataListing(const DataListing&) = delete;
  DataListing& operator=(const DataListing&) = delete;

  // Waits for the listing; throws what listing it threw.
  void finish();

 private:
  void list() noexcept;

  ListingFile& listing_;
  const ReadingTexts& texts_;
  const CalData data_;
  const Conditions conditions_;
  std::exception_ptr error_;
  std::thread thread_;
};

}  // namespace solver
