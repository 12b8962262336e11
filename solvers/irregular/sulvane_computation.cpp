/*
 * Computes a directional irregular sea as a sum of regular waves. run() reads the data and lists
 * the conditions, then components() divides the spectrum into frequencies and each frequency into
 * direction bins, solves every pair and adds its height ratio, weighted by energy, to the
 * accumulators. The sums become Kd and period ratios only after the last component, and are then
 * written out. The fast solver form keeps all directions of a frequency in fields_ and evaluates
 * them together, while the other form solves and evaluates one direction at a time. In both, the
 * first direction of a frequency must come first, because the later ones reuse its factorisation.
 */
#include "solvers/irregular/sulvane_computation.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "solvers/common/numerics/boundary_elements/numeric_functions.h"
#include "solvers/common/numerics/boundary_elements/parallel_evaluation.h"
#include "solvers/common/numerics/solver_options.h"
#include "solvers/common/numerics/boundary_elements/system_memory.h"
#include "solvers/irregular/component_division.h"
#include "solvers/irregular/sulvane_listing.h"

namespace solver {
namespace {

// A negative bound becomes 0 here; a bare cast would wrap it to an enormous size.
std::size_t size_of(int64_t v) { return v > 0 ? static_cast<std::size_t>(v) : 0; }

// Rounds down, so 1 of 3 gives 33 and the last item gives 100. `all` must not be 0, which holds
// because the callers report from inside loops over `all` items.
int percent(std::size_t done, std::size_t all) { return static_cast<int>(100 * done / all); }

// Lists the order, the wave conditions, g and each zone's significant wave,
// as Sulvane writes them between the data and the components.
void list_conditions(ListingFile& listing, const CalData& data) {
  list_sulvane_system_order(listing, system_order(data.model));
  list_irregular_conditions(listing, data.irregular);
  list_gravity(listing, data.model.gravity);
  for (std::size_t g = 0; g < data.model.zones.size(); ++g) {
    const Zone& zone = data.model.zones[g];
    // This wavelength belongs to the significant period and goes to the listing only; the
    // components are solved with their own periods.
    const float wavelength =
        WAVELENGTH(data.irregular.significant_period, zone.depth, kPi, data.model.gravity);
    list_significant_wave_zone(listing, g + 1, zone, 2.0f * kPi / wavelength, wavelength);
  }
}

// How the run goes on after a solve: nothing when solved.
std::optional<RunOutcome> after_solve(SolveOutcome outcome, ListingFile& listing) {
  // An empty result means carry on, so callers can test it directly in an if. Of the failures only
  // the singular matrix is also noted in the listing. bad_model leaves the switch for the refusal
  // at the end.
  switch (outcome) {
    case SolveOutcome::solved:
      return std::nullopt;
    case SolveOutcome::matrix_error:
      list_matrix_error(listing);
      return RunOutcome{RunEnd::singular, {}};
    case SolveOutcome::cancelled:
      return RunOutcome{RunEnd::cancelled, {}};
    case SolveOutcome::out_of_memory:
      return RunOutcome{RunEnd::refused, "計算に必要な仮想ﾒﾓﾘｰが確保できません."};
    case SolveOutcome::bad_model:
      break;
  }
  return RunOutcome{RunEnd::refused, "計算用データファイル(.CAL)の領域の境界がつながっていません."};
}

// Needs sums on which finish() has been called, since kd() and ratio() return the raw sums before
// that.
void write_results(RunFiles& files, const CalData& data, const WaveAccumulators& sums) {
  // The point count heads the result file, so it is totalled over all zones before any point is
  // written.
  std::size_t points = 0;
  for (const Zone& zone : data.model.zones) points += zone.eval_x.size();
  files.result.count_line(points);
  const float height = data.irregular.significant_height;
  for (std::size_t g = 0; g < data.model.zones.size(); ++g) {
    const Zone& zone = data.model.zones[g];
    const std::vector<float>& kd = sums.kd(g);
    const std::vector<float>& ratio = sums.ratio(g);
    list_irregular_zone_results(files.listing, zone, kd, ratio);
    for (std::size_t p = 0; p < zone.eval_x.size(); ++p) {
      // Point numbers restart at 1 in each zone. The height is the significant height times Kd: 3
      // m with a Kd of 0.8 gives 2.4 m.
      files.result.point_line(p + 1, zone.eval_x[p], zone.eval_y[p], kd[p], height * kd[p],
                              ratio[p]);
    }
  }
}

}  // namespace

// The bounds are converted to double before multiplying, so large ones cannot overflow an integer.
// The squared terms dominate: a system of 1000 alone takes 8,000,000 bytes for its matrix and
// 12,000 for the linear term.
double sulvane_memory_estimate(const ArrayBounds& b) {
  const double ngs = static_cast<double>(b.zones);
  const double nbs = static_cast<double>(b.system);
  const double mbs = static_cast<double>(b.elements);
  const double mfs = static_cast<double>(b.evaluation);
  const double mis = static_cast<double>(b.islands);
  return 8 * nbs * nbs + 12 * nbs + 8 * mbs * mbs + 32 * ngs * mbs + 40 * mbs + 16 * ngs * mfs +
         60 * ngs + 8 * mis;
}

double sulvane_peak_need(const ArrayBounds& b) {
  const SolverOptions options = solver_options();
  const double order = static_cast<double>(size_of(b.system));
  const double zone_points = static_cast<double>(size_of(b.evaluation));
  // The evaluation bound counts the points of one zone, so the total for all zones is the product,
  // an upper limit when zones differ in size.
  const double all_points = static_cast<double>(size_of(b.zones)) * zone_points;
  const double row = sizeof(cfloat) * static_cast<double>(size_of(b.elements));
  // Two floats per point stand for the two accumulators, and `row` for the single-layer row that
  // allocate() sizes by the element bound.
  double bytes = system_peak_bytes(size_of(b.system), size_of(b.elements), options) +
                 caldata_model_bytes(b.limits()) + 2 * sizeof(float) * all_points + row;
  if (options.algorithm == SolverAlgorithm::fast) {
    // A division of NDIR makes at most NDIR + 1 bins.
    const double directions = kMaxDirections + 1;
    // For each direction, `order` complex values cover the strengths kept in fields_ and
    // `zone_points` those of phi_, which holds one zone at a time.
    bytes += directions * sizeof(cfloat) * (order + zone_points);
    // The later directions' right-hand sides, solved side by side.
    bytes += static_cast<double>(kJointDirections) * sizeof(cfloat) * order;
  }
  return bytes;
}

bool SulvaneComputation::allocate(const ArrayBounds& bounds) {
  row_.assign(size_of(bounds.elements), cfloat{});
  return system_.allocate(size_of(bounds.system), size_of(bounds.elements));
}

void SulvaneComputation::release() {
  system_ = BemSystem{};
  row_ = {};
  fields_ = {};
  phi_ = {};
}

RunOutcome SulvaneComputation::run(RunFiles& files) {
  ZoneListing zone_listing(files.listing, kSulvaneReadingTexts);
  CalData data;
  try {
    // The reader is handed the listing too, so the data can be listed while it is being read.
    data = read_caldata(files.cal_text, files.limits, WaveRecords::irregular, &zone_listing);
  } catch (const CalDataError& e) {
    return {RunEnd::refused, e.what()};
  }
  list_conditions(files.listing, data);

  // Sized from the zones just read, so it can only be built once reading has succeeded.
  WaveAccumulators sums(data.model);
  RunOutcome early;
  try {
    // `early` is meaningful only when this returns false.
    if (!components(data, files, sums, early)) return early;
  } catch (const std::invalid_argument&) {
    // FREQUENCYDIVISION throws this for a frequency count outside 1 to 31 or a period of 0 or
    // below.
    return {RunEnd::refused, "計算用データファイル(.CAL)の波条件が範囲外です."};
  }
  // Converts the sums in place, so it must run exactly once, after the last component and before
  // the results are written.
  sums.finish(data.irregular.frequencies, data.irregular.significant_period);
  write_results(files, data, sums);
  return {RunEnd::normal, {}};
}

bool SulvaneComputation::components(CalData& data, RunFiles& files, WaveAccumulators& sums,
                                    RunOutcome& early) {
  const IrregularWaveConditions& w = data.irregular;
  const FrequencyTable frequencies = FREQUENCYDIVISION(w.frequencies, w.significant_period);
  list_frequency_division(files.listing, frequencies);

  const std::size_t m = frequencies.period.size();
  for (std::size_t i = 0; i < m; ++i) {
    if (!files.progress.report(Stage::frequency, percent(i + 1, m))) {
      early = {RunEnd::cancelled, {}};
      return false;
    }
    const float period = frequencies.period[i];
    // The limits are absolute angles in degrees: a principal direction of 90 with 40 to the right
    // and 30 to the left gives 50 to 120.
    const DirectionTable directions =
        DIRECTIONDIVISION(w.smax, period, w.significant_period, w.principal_direction,
                          w.principal_direction - w.right_spread,
                          w.principal_direction + w.left_spread, w.directions);
    list_direction_table(files.listing, period, directions);

    const std::size_t d = directions.size();
    const SolverOptions options = solver_options();
    if (options.algorithm == SolverAlgorithm::fast) {
      // evaluate_frequency() reads the fields_ left by this call and pairs them with the ratios by
      // index, so both must come from the same direction table.
      if (!solve_frequency(data, period, directions.centre, files, early)) return false;
      if (!evaluate_frequency(data.model, directions.ratio, period, sums, files.progress, options)) {
        early = {RunEnd::cancelled, {}};
        return false;
      }
      continue;
    }
    for (std::size_t j = 0; j < d; ++j) {
      if (!files.progress.report(Stage::direction, percent(j + 1, d))) {
        early = {RunEnd::cancelled, {}};
        return false;
      }
      const WaveComponent component{period, directions.centre[j]};
      // Only direction 0 builds and factorises the system for this period. Later directions change
      // the right-hand side alone, so they must not run before it.
      const SolveOutcome solved =
          j == 0 ? system_.solve_first_direction(data.model, component, files.progress)
                 : system_.solve_next_direction(data.model, component, files.progress);
      if (std::optional<RunOutcome> end = after_solve(solved, files.listing)) {
        early = std::move(*end);
        return false;
      }
      // Evaluation comes before the next solve because wave_potential() works from system_ itself,
      // with no separate copy of the strengths in this form.
      if (!evaluate(data.model, component, directions.ratio[j], sums, files.progress)) {
        early = {RunEnd::cancelled, {}};
        return false;
      }
    }
  }
  return true;
}

bool SulvaneComputation::solve_frequency(CalData& data, float period, const std::vector<float>& centres,
                                         RunFiles& files, RunOutcome& early) {
  // Directions left from the previous frequency would otherwise be evaluated again and shift the
  // pairing with the energy ratios.
  fields_.clear();
  std::vector<WaveComponent> components;
  for (std::size_t j = 0; j < centres.size(); ++j) {
    if (!files.progress.report(Stage::direction, percent(j + 1, centres.size()))) {
      early = {RunEnd::cancelled, {}};
      return false;
    }
    const WaveComponent component{period, centres[j]};
    if (j == 0) {
      // This call only factorises. The first direction still joins `components` below and is
      // solved together with the others.
      const SolveOutcome factorised = system_.factorise_first_direction(data.model, component, files.progress);
      if (std::optional<RunOutcome> end = after_solve(factorised, files.listing)) {
        early = std::move(*end);
        return false;
      }
    }
    components.push_back(component);
  }
  // Without directions nothing has been factorised, so the joint solve is skipped and fields_
  // stays empty.
  if (components.empty()) return true;
  if (std::optional<RunOutcome> end =
          after_solve(system_.solve_next_directions(data.model, components, files.progress), files.listing)) {
    early = std::move(*end);
    return false;
  }
  for (std::size_t j = 0; j < components.size(); ++j)
    keep_direction(components[j], system_.take_direction_solution(j));
  return true;
}

// Appends in call order, which makes fields_[j] the solution for direction j. The strengths are
// moved in to avoid copying a whole system's values.
void SulvaneComputation::keep_direction(const WaveComponent& component, std::vector<std::vector<cfloat>> strengths) {
  DirectionField& field = fields_.emplace_back();
  field.component = component;
  field.sigma = std::move(strengths);
}

bool SulvaneComputation::evaluate_frequency(const ZoneModel& model,
                                            const std::vector<float>& energy, float period,
                                            WaveAccumulators& sums, ProgressSink& progress,
                                            const SolverOptions& options) {
  const std::size_t zones = model.zones.size();
  const std::size_t d = fields_.size();
  for (std::size_t g = 0; g < zones; ++g) {
    if (!progress.report(Stage::zone, percent(g + 1, zones))) return false;
    if (!evaluate_zone_directions(model, fields_, g, progress, phi_, options)) return false;
    // phi_ holds d consecutive potentials per point: with d = 4, direction 3 of point 2 is at
    // index 11. The max avoids a division by 0 when no direction was kept.
    const std::size_t points = phi_.size() / std::max<std::size_t>(1, d);
    for (std::size_t p = 0; p < points; ++p)
      for (std::size_t j = 0; j < d; ++j)
        sums.add(g, p, wave_height_ratio(phi_[p * d + j]), energy[j], period);
  }
  return true;
}

bool SulvaneComputation::evaluate(const ZoneModel& model, const WaveComponent& component,
                                  float energy, WaveAccumulators& sums, ProgressSink& progress) {
  const std::size_t zones = model.zones.size();
  for (std::size_t g = 0; g < zones; ++g) {
    if (!progress.report(Stage::zone, percent(g + 1, zones))) return false;
    const Zone& zone = model.zones[g];
    const std::size_t points = zone.eval_x.size();
    for (std::size_t p = 0; p < points; ++p) {
      if (!progress.report(Stage::evaluation, percent(p + 1, points))) return false;
      // row_ is a work buffer passed in again for every point, which avoids an allocation per
      // point.
      const cfloat phi =
          wave_potential(model, system_, component, g, zone.eval_x[p], zone.eval_y[p], row_);
      sums.add(g, p, wave_height_ratio(phi), energy, component.period);
    }
  }
  return true;
}

}  // namespace solver
