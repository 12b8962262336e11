/*
 * Takes a zone model and a wave component to source strengths, and from these to potentials at
 * points. prepare checks the model, grows the storage, sets the wave numbers and forms the
 * right-hand side; for a first direction it also clears and assembles the matrix. solve then
 * factorises in matrix_ itself and turns rhs_ into the solution, which split_by_zones cuts up by
 * zone. factorised_ tells whether matrix_ and lu_ hold factors that later directions can reuse,
 * one by one or in groups. The evaluation functions need the strengths of a finished solve.
 */
#include "solvers/common/numerics/boundary_elements/bem_system.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "solvers/common/numerics/boundary_elements/assembled_entries.h"
#include "solvers/common/numerics/threading/blas_threads.h"
#include "solvers/common/numerics/boundary_elements/numeric_functions.h"
#include "solvers/common/numerics/boundary_elements/parallel_assembly.h"
#include "solvers/common/numerics/boundary_elements/parallel_evaluation.h"
#include "solvers/common/numerics/solver_options.h"
#include "solvers/common/numerics/boundary_elements/source_field.h"

namespace solver {

namespace {


cfloat scaled(float s, cfloat a) { return {s * a.real(), s * a.imag()}; }

// i k times phi.
cfloat times_ik(float k, cfloat phi) { return {-k * phi.imag(), k * phi.real()}; }

// Every zone divides by the first zone's depth, so the fluxes on both sides of a depth line are on
// one scale. With wave number 0.5 and both depths 2 the factor is tanh(1) / 1, about 0.76.
float flux_factor(const Zone& z, float depth_1) {
  return std::tanh(z.wave_number * z.depth) / (z.wave_number * depth_1);
}

}  // namespace

bool BemSystem::allocate(std::size_t max_order, std::size_t max_zone_elements) {
  try {
    const SolverOptions options = solver_options();
    // Thrown here so that a matrix that does not fit takes the same way out as a failing vector:
    // the whole object is reset and false returned.
    if (!matrix_.allocate(max_order * max_order, options.huge_pages)) throw std::bad_alloc();
    // OpenBLAS starts its workers as it is loaded, and they poll for work
    // for about a tenth of a second (1.4 s of processor time at fifteen
    // cores): they would share the cores with the reading of the data and
    // the threads below.
    release_blas_threads();
    // The matrix's pages fault while the caller reads its data.
    if (options.algorithm == SolverAlgorithm::fast) matrix_.touch_pages_ahead(options);
    // The length of rhs_ also serves as the record of the order allocated for; prepare reads it
    // when it has to grow the system.
    rhs_.assign(max_order, cfloat{});
    lu_.reserve(max_order);
    normal_row_.assign(max_zone_elements, cfloat{});
    green_row_.assign(max_zone_elements, cfloat{});
    work_.xm.reserve(max_zone_elements);
    work_.ym.reserve(max_zone_elements);
    work_.tx.reserve(max_zone_elements);
    work_.ty.reserve(max_zone_elements);
    work_.ds.reserve(max_zone_elements);
  } catch (const std::bad_alloc&) {
    *this = BemSystem{};
    return false;
  }
  return true;
}

SolveOutcome BemSystem::solve_first_direction(ZoneModel& model, const WaveComponent& component,
                                              ProgressSink& progress) {
  return solve(model, component, true, progress);
}

// As Factors::spent returns from solve before factorised_ is set, the flag stays false as prepare
// left it.
SolveOutcome BemSystem::solve_only_direction(ZoneModel& model, const WaveComponent& component,
                                             ProgressSink& progress) {
  return solve(model, component, true, progress, Factors::spent);
}

// Passes first as false, but prepare may turn it to true, and solve then follows the path of a
// first direction.
SolveOutcome BemSystem::solve_next_direction(ZoneModel& model, const WaveComponent& component,
                                             ProgressSink& progress) {
  return solve(model, component, false, progress);
}

// Writes into the model, not into this object. The right-hand side and the flux factors read the
// wave numbers from there, so this must run before both.
void BemSystem::set_wave_numbers(ZoneModel& model, float period) const {
  for (Zone& z : model.zones) {
    z.wavelength = WAVELENGTH(period, z.depth, kPi, model.gravity);
    z.wave_number = 2.0f * kPi / z.wavelength;
  }
}

bool zone_model_fits(const ZoneModel& model) {
  std::size_t previous_depth_line = 0;
  for (const Zone& z : model.zones) {
    // With 10 elements, ranges 1-3, 4-8 and 9-10 pass, while 1-3 followed by 3-8 fails because 3
    // is below `next` = 4. An empty range is skipped and leaves `next` as it is.
    std::size_t next = 1;  // the first element number a range may start at
    for (const ElementRange* r : {&z.offshore, &z.reflecting, &z.depth_line}) {
      const std::size_t count = range_count(*r);
      if (count == 0) continue;
      if (r->first < next || r->last > z.elements.size()) return false;
      next = r->last + 1;
    }
    // For the first zone the count to match is 0, so it can have no offshore elements.
    if (range_count(z.offshore) != previous_depth_line) return false;
    previous_depth_line = range_count(z.depth_line);
  }
  return true;
}

// `first` goes in as the caller's wish and comes out as what was done: without kept factors, or
// with another order, it becomes true and the matrix is assembled anew. Callers must go by the
// value that comes back.
SolveOutcome BemSystem::prepare(ZoneModel& model, const WaveComponent& component, bool& first,
                                ProgressSink& progress) {
  if (!zone_model_fits(model)) return SolveOutcome::bad_model;
  const std::size_t n = system_order(model);
  if (!factorised_ || n != order_) first = true;
  std::size_t largest_zone = 0;
  for (const Zone& z : model.zones) largest_zone = std::max(largest_zone, z.elements.size());
  // Each size asked for is the larger of the need and what is there, so growing for a longer zone
  // does not shrink the order, nor the other way round.
  if (matrix_.size() < n * n || green_row_.size() < largest_zone)
    if (!allocate(std::max(n, rhs_.size()), std::max(largest_zone, green_row_.size())))
      return SolveOutcome::out_of_memory;
  matrix_.wait_for_pages();
  spent_rows_.clear();
  // Set again only after a factorisation or solve has gone through. A cancel or a matrix error on
  // the way leaves it false, and the next direction starts from a new assembly.
  factorised_ = false;
  order_ = n;
  bc_rows_ = bc_row_count(model);
  set_wave_numbers(model, component.period);
  // Needs order_, bc_rows_ and the wave numbers set just above.
  form_right_hand_side(model, component);
  if (first) {
    SolverOptions options = solver_options();
    if (options.algorithm == SolverAlgorithm::reference) {
      // The reference form clears all n * n entries on one thread; the other form leaves out the
      // spans that its assembly overwrites.
      options.threads = 1;
      clear_entries(matrix_.data(), n * n, options);
    } else {
      clear_unassembled(matrix_.data(), n, assembled_spans(model, n, bc_rows_), options);
    }
    if (!assemble(model, progress)) return SolveOutcome::cancelled;
  }
  return SolveOutcome::solved;
}

// factorised_ stays false afterwards, so a later direction assembles again and does not take the
// bare matrix for factors.
SolveOutcome BemSystem::assemble_first_direction(ZoneModel& model, const WaveComponent& component,
                                                 ProgressSink& progress) {
  bool first = true;
  return prepare(model, component, first, progress);
}

// The right-hand side that prepare forms here is not solved; solve_next_directions forms it again
// with the others.
SolveOutcome BemSystem::factorise_first_direction(ZoneModel& model, const WaveComponent& component,
                                                  ProgressSink& progress) {
  bool first = true;
  const SolveOutcome prepared = prepare(model, component, first, progress);
  if (prepared != SolveOutcome::solved) return prepared;
  const SolveOutcome factorised = factorise(progress);
  if (factorised == SolveOutcome::solved) factorised_ = true;
  return factorised;
}

// Options are read at each call, so a change takes effect at the next factorisation or solve. The
// object stays the same, as later solves need the pivots it holds.
LuDecomposition& BemSystem::decomposition() {
  lu_.set_options(LuOptions::from(solver_options()));
  return lu_;
}

SolveOutcome BemSystem::factorise(ProgressSink& progress) {
  const std::size_t n = order_;
  const SolveResult f = decomposition().factorise({matrix_.data(), n, n}, progress);
  if (f.cancelled) return SolveOutcome::cancelled;
  if (f.status != kSolveOk) return SolveOutcome::matrix_error;
  return SolveOutcome::solved;
}

SolveOutcome BemSystem::solve(ZoneModel& model, const WaveComponent& component, bool first,
                              ProgressSink& progress, Factors factors) {
  const SolveOutcome prepared = prepare(model, component, first, progress);
  if (prepared != SolveOutcome::solved) return prepared;
  const std::size_t n = order_;
  const MatrixView a{matrix_.data(), n, n};
  // This branch returns without setting factorised_, since the evaluation rows are laid out over
  // the factors in `a`.
  if (first && factors == Factors::spent) {
    // The evaluation rows beside the back substitution, on the cores it
    // leaves idle.
    spent_rows_.lay_out(model, a);
    SolverOptions beside_options = solver_options();
    const unsigned cores = thread_count(beside_options, n, 1);
    // One core is left to the back substitution: 8 cores give 7 threads for the rows. A single
    // core gives 0, and the test of `cores` below then skips the forming.
    beside_options.threads = cores - 1;
    // The rows' scales as the multi-core assembly took them.
    const std::vector<float> scales =
        beside_options.algorithm == SolverAlgorithm::fast ? row_scales_.scales() : std::vector<float>{};
    SolveFusions fusions;
    fusions.known_row_scales = scales;
    fusions.beside_back_substitution = [&](const std::atomic<bool>& stop) {
      if (cores > 1) spent_rows_.form(model, stop, beside_options);
    };
    const SolveResult f = decomposition().factorise_and_solve(a, std::span(rhs_.data(), n), progress, fusions);
    if (f.cancelled) return SolveOutcome::cancelled;
    if (f.status != kSolveOk) return SolveOutcome::matrix_error;
    split_by_zones(model, std::span<const cfloat>(rhs_.data(), n), solution_);
    return SolveOutcome::solved;
  }
  if (first) {
    // Factorised and solved in one: the fast form's forward pass goes along
    // with the factorisation.
    const SolveResult f = decomposition().factorise_and_solve(a, std::span(rhs_.data(), n), progress);
    if (f.cancelled) return SolveOutcome::cancelled;
    if (f.status != kSolveOk) return SolveOutcome::matrix_error;
  } else if (!decomposition().solve(std::span(rhs_.data(), n), progress)) {
    return SolveOutcome::cancelled;
  }
  // Reached by first and later directions alike, as prepare cleared the flag for both.
  factorised_ = true;
  split_by_zones(model, std::span<const cfloat>(rhs_.data(), n), solution_);
  return SolveOutcome::solved;
}

// The unknowns stand in column order, zone after zone. Zones of 10 and 6 elements take x[0, 10)
// and x[10, 16), so `x` must hold at least as many values as all zones have elements.
void BemSystem::split_by_zones(const ZoneModel& model, std::span<const cfloat> x,
                               std::vector<std::vector<cfloat>>& zones) const {
  zones.resize(model.zones.size());
  std::size_t column = 0;
  for (std::size_t g = 0; g < model.zones.size(); ++g) {
    const std::size_t na = model.zones[g].elements.size();
    zones[g].assign(x.begin() + static_cast<std::ptrdiff_t>(column),
                    x.begin() + static_cast<std::ptrdiff_t>(column + na));
    column += na;
  }
}

SolveOutcome BemSystem::solve_next_directions(ZoneModel& model, std::span<const WaveComponent> components,
                                              ProgressSink& progress) {
  direction_solutions_.resize(components.size());
  // 40 components go in groups of 16, 16 and 8. A group that does not end in solved stops the
  // rest.
  for (std::size_t first = 0; first < components.size(); first += kJointDirections) {
    const std::size_t count = std::min(kJointDirections, components.size() - first);
    const SolveOutcome solved = solve_directions_together(model, components.subspan(first, count), first, progress);
    if (solved != SolveOutcome::solved) return solved;
  }
  return SolveOutcome::solved;
}

// Directions [first, first + components.size()) of the last
// solve_next_directions.
SolveOutcome BemSystem::solve_directions_together(ZoneModel& model, std::span<const WaveComponent> components,
                                                  std::size_t first, ProgressSink& progress) {
  const std::size_t sides = components.size();
  // One by one, the first direction goes through prepare, which assembles anew or returns
  // bad_model. Once it is solved, its factors serve the others of this group and the groups after
  // it.
  if (!factorised_ || system_order(model) != order_ || !zone_model_fits(model)) {
    for (std::size_t d = 0; d < sides; ++d) {
      const SolveOutcome solved = solve_next_direction(model, components[d], progress);
      if (solved != SolveOutcome::solved) return solved;
      // Copied at once, since the next solve overwrites solution_.
      direction_solutions_[first + d] = solution_;
    }
    return SolveOutcome::solved;
  }
  const std::size_t n = order_;
  joint_rhs_.resize(n * sides);
  for (std::size_t d = 0; d < sides; ++d) {
    set_wave_numbers(model, components[d].period);
    form_right_hand_side(model, components[d]);
    // The values of one equation lie side by side for all directions: with 16 sides, equation 2 of
    // direction 3 (both from 0) is at 2 * 16 + 3 = 35.
    for (std::size_t k = 0; k < n; ++k) joint_rhs_[k * sides + d] = rhs_[k];
  }
  // prepare is not called on this path, so a cancel here leaves factorised_ true and the factors
  // can be used again.
  if (!decomposition().solve_sides(std::span(joint_rhs_.data(), n * sides), sides, progress))
    return SolveOutcome::cancelled;
  for (std::size_t d = 0; d < sides; ++d) {
    // Gathered back into rhs_ because split_by_zones takes one contiguous solution.
    for (std::size_t k = 0; k < n; ++k) rhs_[k] = joint_rhs_[k * sides + d];
    split_by_zones(model, std::span<const cfloat>(rhs_.data(), n), direction_solutions_[first + d]);
  }
  // Leaves zone_solution with the last direction, as solving them one after the other would.
  solution_ = direction_solutions_[first + sides - 1];
  return SolveOutcome::solved;
}

// The incident wave enters through the first zone alone; rows that belong only to other zones stay
// zero. rhs_ may be longer than the system, so just its first order_ entries are cleared.
void BemSystem::form_right_hand_side(const ZoneModel& model, const WaveComponent& component) {
  std::fill(rhs_.begin(), rhs_.begin() + static_cast<std::ptrdiff_t>(order_), cfloat{});
  if (model.zones.empty()) return;
  const Zone& z = model.zones[0];
  const float c = std::cos(component.direction);
  const float s = std::sin(component.direction);
  const float k = z.wave_number;
  const float f = flux_factor(z, z.depth);
  std::size_t row = 0;
  std::size_t potential_row = bc_rows_;
  for (std::size_t j = 1; j <= z.elements.size(); ++j) {
    const Element& e = z.elements[j - 1];
    // The part of the wave direction along (ty, -tx): at direction 0 an element with (tx, ty) =
    // (0, 1) gives 1, one with (1, 0) gives 0.
    const float nd = e.ty * c - e.tx * s;
    const cfloat phi = INCIDENTWAVE(e.xm, e.ym, c, s, k);
    if (in_range(z.reflecting, j)) {
      // The known incident part goes to the right-hand side, hence the minus. With nd 0.6 and
      // absorption 0.1 the entry is -0.7 i k phi.
      rhs_[row++] = scaled(-(nd + e.absorption), times_ik(k, phi));
    } else if (in_range(z.depth_line, j)) {
      rhs_[row++] = scaled(-f * nd, times_ik(k, phi));
      // A depth-line element has a second equation, for the potential itself. These rows start at
      // bc_rows_, where for_each_zone_rows puts the first zone's potential rows.
      rhs_[potential_row++] = {-phi.real(), -phi.imag()};
    }
  }
}

bool BemSystem::assemble(const ZoneModel& model, ProgressSink& progress) {
  const SolverOptions options = solver_options();
  const float depth_1 = model.zones.empty() ? 0.0f : model.zones[0].depth;
  const bool reference = options.algorithm == SolverAlgorithm::reference;
  // The multi-core form takes the rows' scales as it writes them.
  if (!reference) row_scales_.reset(order_);
  // Zones are assembled in order, and the first one to report a cancel ends the walk with false.
  return for_each_zone_rows(model, matrix_.data(), order_, bc_rows_, [&](std::size_t g, const ZoneRows& at) {
    const Zone& z = model.zones[g];
    const float f = flux_factor(z, depth_1);
    if (reference) return assemble_zone(z, f, at, progress);
    ZoneRows scaled = at;
    scaled.scales = &row_scales_;
    return assemble_zone_parallel(z, f, scaled, progress, options);
  });
}

// The row buffers must hold a value for each element of the zone; prepare has sized them for the
// longest zone.
bool BemSystem::assemble_zone(const Zone& z, float f, const ZoneRows& at, ProgressSink& progress) {
  // Row by row, each normal-derivative row formed just before its element's
  // rows are written: the same values as the whole block, without a second
  // matrix beside the system.
  return assemble_zone_by_rows(z, f, at, progress, work_, normal_row_, green_row_);
}

cfloat wave_potential(const ZoneModel& model, const BemSystem& system,
                      const WaveComponent& component, std::size_t zone, float x, float y,
                      std::vector<cfloat>& row) {
  const Zone& z = model.zones[zone];
  const std::size_t na = z.elements.size();
  // Grows the buffer but never shrinks it, so one buffer serves zones of different sizes; the
  // spans below take just the first `na` entries.
  if (row.size() < na) row.resize(na);
  GREENROW(x, y, z, kNoElement, std::span(row.data(), na));
  return add_source_field(incident_potential(model, component, zone, x, y),
                          std::span(row.data(), na), system.zone_solution(zone));
}

cfloat wave_potential(const ZoneModel& model, const BemSystem& system,
                      const WaveComponent& component, std::size_t zone, float x, float y) {
  std::vector<cfloat> row;
  return wave_potential(model, system, component, zone, x, y, row);
}

bool evaluate_zone(const ZoneModel& model, const BemSystem& system, const WaveComponent& component,
                   std::size_t zone, ProgressSink& progress, std::vector<cfloat>& phi) {
  const SolverOptions options = solver_options();
  if (options.algorithm == SolverAlgorithm::fast)
    return evaluate_zone_parallel(model, system.zone_solution(zone), component, zone, progress, phi, options,
                                  &system.spent_rows());
  const Zone& z = model.zones[zone];
  // Coordinates without a partner in the other list are left out.
  const std::size_t points = std::min(z.eval_x.size(), z.eval_y.size());
  phi.assign(points, cfloat{});
  std::vector<cfloat> row(z.elements.size());
  for (std::size_t p = 0; p < points; ++p) {
    // With 8 points the reports run from 12 to 100. Without points the loop does not start, so
    // there is no division by zero. After a cancel the points not reached keep the zeros assigned
    // above.
    if (!progress.report(Stage::evaluation, static_cast<int>(100 * (p + 1) / points))) return false;
    phi[p] = wave_potential(model, system, component, zone, z.eval_x[p], z.eval_y[p], row);
  }
  return true;
}

// A potential of 0.6 + 0.8i gives 1, the height of the undisturbed wave.
float wave_height_ratio(cfloat phi) {
  return std::sqrt(phi.real() * phi.real() + phi.imag() * phi.imag());
}

}  // namespace solver
