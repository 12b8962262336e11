#pragma once

// The listing records that Sulvane words its own way: the data as read, the
// system order, the wave conditions and their division into components, and
// the results of each zone.

#include <cstddef>
#include <vector>

#include "solvers/common/files/caldata_reader.h"
#include "solvers/common/files/listing.h"
#include "solvers/irregular/component_division.h"

namespace solver {

extern const ReadingTexts kSulvaneReadingTexts;

// Blank line and the order of the system, after all zones.
void list_sulvane_system_order(ListingFile& listing, std::size_t order);

// The significant wave and the directional spectrum as read.
void list_irregular_conditions(ListingFile& listing, const IrregularWaveConditions& wave);

// The gravitational acceleration of the data file.
void list_gravity(ListingFile& listing, float gravity);

// A zone's wave number and wavelength of the significant period, and its
// element count.
void list_significant_wave_zone(ListingFile& listing, std::size_t zone_number, const Zone& zone,
                                float wave_number, float wavelength);

// The representative frequencies and their periods.
void list_frequency_division(ListingFile& listing, const FrequencyTable& table);

// The direction bins of the frequency of period `period`, in degrees.
void list_direction_table(ListingFile& listing, float period, const DirectionTable& table);

// Kd and the period ratio of each evaluation point of one zone (a zone
// without points gets its title and heading only).
void list_irregular_zone_results(ListingFile& listing, const Zone& zone,
                                 const std::vector<float>& kd, const std::vector<float>& ratio);

}  // namespace solver
