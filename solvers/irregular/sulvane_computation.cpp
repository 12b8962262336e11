#include "solvers/irregular/sulvane_computation.h"

#include "solvers/irregular/sulvane_listing.h"

namespace solver {
namespace {

std::size_t size_of(int64_t v) { return v > 0 ? static_cast<std::size_t>(v) : 0; }

}  // namespace

double sulvane_memory_estimate(const ArrayBounds& b) {
  const double ngs = static_cast<double>(b.zones);
  const double nbs = static_cast<double>(b.system);
  const double mbs = static_cast<double>(b.elements);
  const double mfs = static_cast<double>(b.evaluation);
  const double mis = static_cast<double>(b.islands);
  return 8 * nbs * nbs + 12 * nbs + 8 * mbs * mbs + 32 * ngs * mbs + 40 * mbs + 16 * ngs * mfs +
         60 * ngs + 8 * mis;
}

bool SulvaneComputation::allocate(const ArrayBounds& bounds) {
  return system_.allocate(size_of(bounds.system), size_of(bounds.elements));
}

void SulvaneComputation::release() { system_ = BemSystem{}; }

RunOutcome SulvaneComputation::run(RunFiles& files) {
  ZoneListing zone_listing(files.listing, kSulvaneReadingTexts);
  CalData data;
  try {
    data = read_caldata(files.cal_text, files.limits, WaveRecords::irregular, &zone_listing);
  } catch (const CalDataError& e) {
    return {RunEnd::refused, e.what()};
  }
  list_sulvane_system_order(files.listing, system_order(data.model));
  return {RunEnd::refused, std::string(kSulvaneNotAvailable)};
}

}  // namespace solver
