#pragma once

// The listing records that Pellorn words its own way: the data as read,
// the incident wave, the system order, each zone's wave block and the
// results of each zone.

#include <cstddef>
#include <vector>

#include "solvers/common/files/caldata_reader.h"
#include "solvers/common/files/listing.h"

namespace solver {

extern const ReadingTexts kPellornReadingTexts;

void list_incident_wave(ListingFile& listing, const RegularWaveConditions& wave, float gravity);
void list_system_order(ListingFile& listing, std::size_t order);
void list_zone_wave(ListingFile& listing, std::size_t zone_number, const Zone& zone,
                    float wave_number, float wavelength);

// Kd and phase (degrees) of each evaluation point of one zone.
struct ZoneResults {
  std::vector<float> kd;
  std::vector<float> phase;
};

void list_zone_results(ListingFile& listing, const Zone& zone, const ZoneResults& results);

}  // namespace solver
