/*
 * Computes one regular wave over the zones of a data file: run reads the data, solves the boundary
 * element system for a single direction, then turns each zone's potentials into height ratios and
 * phases for the listing and the result file. The data and conditions are listed beside the solve,
 * and that listing is finished before the outcome is acted on. allocate and run share system_ and
 * phi_, and phi_ is reused from zone to zone. The two memory functions work from array bounds
 * alone.
 */
#include "solvers/regular/pellorn_computation.h"

#include <algorithm>
#include <cmath>

#include "solvers/common/files/data_listing.h"
#include "solvers/common/numerics/boundary_elements/numeric_functions.h"
#include "solvers/common/numerics/solver_options.h"
#include "solvers/common/numerics/boundary_elements/spent_factor_rows.h"
#include "solvers/common/numerics/boundary_elements/system_memory.h"
#include "solvers/regular/pellorn_listing.h"

namespace solver {
namespace {

// Negative bounds count as 0; casting -1 straight to size_t would wrap to a huge count.
std::size_t size_of(int64_t v) { return v > 0 ? static_cast<std::size_t>(v) : 0; }

// Lists the wave conditions, the order and each zone's wave block, as
// Pellorn writes them between the data and the solve.
void list_conditions(ListingFile& listing, const CalData& data) {
  list_incident_wave(listing, data.regular, data.model.gravity);
  list_system_order(listing, system_order(data.model));
  for (std::size_t g = 0; g < data.model.zones.size(); ++g) {
    const Zone& zone = data.model.zones[g];
    // Wavelength depends on the zone's depth, so both values are worked out per zone; a wavelength
    // of 50 gives a wave number of 2 pi / 50, about 0.1257.
    const float wavelength = WAVELENGTH(data.regular.period, zone.depth, kPi, data.model.gravity);
    list_zone_wave(listing, g + 1, zone, 2.0f * kPi / wavelength, wavelength);
  }
}

}  // namespace

double pellorn_memory_estimate(const ArrayBounds& b) {
  // Bounds become double before they are multiplied, so the squares cannot wrap as integers could.
  // With 1 zone, a system of 100, 100 elements and no points or islands the sum is 80000 + 800 +
  // 80000 + 3200 + 4000 + 60 = 168060.
  const double ngs = static_cast<double>(b.zones);
  const double nbs = static_cast<double>(b.system);
  const double mbs = static_cast<double>(b.elements);
  const double mfs = static_cast<double>(b.evaluation);
  const double mis = static_cast<double>(b.islands);
  return 8 * nbs * nbs + 8 * nbs + 8 * mbs * mbs + 32 * ngs * mbs + 40 * mbs + 16 * ngs * mfs +
         60 * ngs + 8 * mis;
}

double pellorn_peak_need(const ArrayBounds& b) {
  const double zone_points = static_cast<double>(size_of(b.evaluation));
  // Each point's potential and results, and where its row lies among the
  // spent multipliers.
  const double potentials_and_results =
      (sizeof(cfloat) + 2 * sizeof(float) + SpentFactorRows::kBytesPerPoint) * zone_points;
  // The data read, and its copy that the listing takes while the system is
  // solved.
  const double data = 2.0 * caldata_model_bytes(b.limits());
  return system_peak_bytes(size_of(b.system), size_of(b.elements), solver_options()) + data +
         potentials_and_results;
}

bool PellornComputation::allocate(const ArrayBounds& bounds) {
  // Only capacity is set aside here; the size of phi_ stays as it was until a zone is evaluated.
  phi_.reserve(size_of(bounds.evaluation));
  return system_.allocate(size_of(bounds.system), size_of(bounds.elements));
}

void PellornComputation::release() {
  system_ = BemSystem{};
  phi_ = {};
}

RunOutcome PellornComputation::run(RunFiles& files) {
  CalData data;
  // A fault in the data ends the run here, before the side listing starts, with the reader's own
  // text as the refusal.
  try {
    data = read_caldata_listed_on_fault(files.cal_text, files.limits, WaveRecords::regular, files.listing,
                                        kPellornReadingTexts);
  } catch (const CalDataError& e) {
    return {RunEnd::refused, e.what()};
  }
  // The data and the conditions are listed while the system is solved.
  DataListing data_listing(files.listing, kPellornReadingTexts, data, list_conditions);

  // The solver takes the direction in radians, while the data and the listing keep degrees: 90
  // becomes about 1.5708.
  const WaveComponent component{data.regular.period, data.regular.direction * kPi / 180.0f};
  // One direction: its factors are spent on its solve, and the evaluation
  // rows are formed beside the back substitution.
  const SolveOutcome solved = system_.solve_only_direction(data.model, component, files.progress);
  // Must come before the switch: the matrix error line and the zone results go to the same listing
  // and have to follow the conditions.
  data_listing.finish();
  switch (solved) {
    case SolveOutcome::solved:
      break;
    case SolveOutcome::matrix_error:
      list_matrix_error(files.listing);
      return {RunEnd::singular, {}};
    case SolveOutcome::cancelled:
      return {RunEnd::cancelled, {}};
    case SolveOutcome::out_of_memory:
      return {RunEnd::refused, "計算に必要な仮想ﾒﾓﾘｰが確保できません."};
    case SolveOutcome::bad_model:
      return {RunEnd::refused, "計算用データファイル(.CAL)の領域の境界がつながっていません."};
  }

  std::size_t points = 0;
  // The total goes out ahead of the point lines, so it is summed over the zones before any of them
  // is evaluated.
  for (const Zone& zone : data.model.zones) points += zone.eval_x.size();
  files.result.count_line(points);

  const std::size_t zones = data.model.zones.size();
  for (std::size_t g = 0; g < zones; ++g) {
    // Multiplying before dividing keeps the integer percentage from dropping to 0: four zones
    // report 25, 50, 75 and 100. Empty zones report too, and a false return cancels the run.
    if (!files.progress.report(Stage::zone, static_cast<int>(100 * (g + 1) / zones))) {
      return {RunEnd::cancelled, {}};
    }
    const Zone& zone = data.model.zones[g];
    const std::size_t p_count = zone.eval_x.size();
    if (p_count == 0) continue;
    ZoneResults results;
    // resize fills with zeros, so a point without a potential would be written as 0; the min below
    // keeps the reads inside phi_.
    results.kd.resize(p_count);
    results.phase.resize(p_count);
    if (!evaluate_zone(data.model, system_, component, g, files.progress, phi_)) {
      return {RunEnd::cancelled, {}};
    }
    for (std::size_t p = 0; p < std::min(p_count, phi_.size()); ++p) {
      results.kd[p] = wave_height_ratio(phi_[p]);
      results.phase[p] = PHASEDEGREES(phi_[p]);
    }
    list_zone_results(files.listing, zone, results);
    for (std::size_t p = 0; p < p_count; ++p) {
      // Point numbers restart at 1 in each zone. The height is the ratio times the incident
      // height, so 0.8 under a 2.0 m wave gives 1.6 m.
      files.result.point_line(p + 1, zone.eval_x[p], zone.eval_y[p], results.kd[p],
                              data.regular.height * results.kd[p], results.phase[p]);
    }
  }
  return {RunEnd::normal, {}};
}

}  // namespace solver
