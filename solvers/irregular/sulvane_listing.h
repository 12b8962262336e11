#pragma once

// The listing records that Sulvane words its own way.

#include <cstddef>

#include "solvers/common/listing.h"

namespace solver {

extern const ReadingTexts kSulvaneReadingTexts;

// Blank line and the order of the system, after all zones.
void list_sulvane_system_order(ListingFile& listing, std::size_t order);

}  // namespace solver
