/*
 * Evaluates the potential at a zone's points as the incident potential plus the sum of source
 * strengths times the point's single-layer row. Both entry points size phi first and then hand a
 * per-point function to one shared loop, which forms the rows on several threads and reports
 * progress. Each point writes only its own part of phi, so the threads need no lock. One entry
 * point handles a single wave component and can use rows formed earlier; the other handles several
 * directions with one row per point.
 */
#include "solvers/common/numerics/boundary_elements/parallel_evaluation.h"

#include <algorithm>

#include "solvers/common/numerics/threading/blas_threads.h"
#include "solvers/common/numerics/boundary_elements/green_rows.h"
#include "solvers/common/numerics/dense_lu/joint_sums.h"
#include "solvers/common/numerics/threading/parallel_loop.h"
#include "solvers/common/numerics/boundary_elements/source_field.h"
#include "solvers/common/numerics/boundary_elements/spent_factor_rows.h"

namespace solver {

namespace {

constexpr std::size_t kPointsPerThread = 16;

// Chunks small enough for a prompt cancel, large enough to keep threads busy.
std::size_t point_chunk(std::size_t points, unsigned threads) {
  // Aims at about 8 chunks per thread: 1000 points on 4 threads give 1000 / 32 = 31 points a
  // chunk, while 10000 points would give 312 and are held to 64. The lower bound keeps a chunk
  // from being empty.
  return std::clamp<std::size_t>(points / (8 * threads), 1, 64);
}

// Calls per_point(p, row) for every point p of zone z on several threads,
// `row` being the point's single-layer row, except where done(p) says the
// point is done without it.
template <typename Done, typename PerPoint>
bool for_each_point_row(const Zone& z, std::size_t points, ProgressSink& progress,
                        const SolverOptions& options, Done done, PerPoint per_point) {
  // points must not be 0, since the progress share divides by it; both callers return earlier in
  // that case.
  const unsigned threads = thread_count(options, points, kPointsPerThread);
  if (threads > 1) release_blas_threads();
  const std::size_t na = z.elements.size();
  ElementWork work;
  // Copied once before the threads start, and only read by them afterwards.
  copy_element_work(z, work);
  return parallel_chunks(
      points, point_chunk(points, threads), threads,
      [&](std::size_t begin, std::size_t end) {
        // One row buffer per chunk, so concurrent chunks do not overwrite each other; the points
        // within a chunk reuse it.
        std::vector<cfloat> row(na);
        for (std::size_t p = begin; p < end; ++p) {
          if (done(p)) continue;
          point_green_row(z, work, z.eval_x[p], z.eval_y[p], row);
          per_point(p, std::span<const cfloat>(row));
        }
      },
      [&](std::size_t done) {
        return progress.report(Stage::evaluation, static_cast<int>(100 * done / points));
      });
}

// The shorter list decides, so neither coordinate array is read past its end.
std::size_t point_count(const Zone& z) { return std::min(z.eval_x.size(), z.eval_y.size()); }

}  // namespace

bool evaluate_zone_parallel(const ZoneModel& model, std::span<const cfloat> sigma,
                            const WaveComponent& component, std::size_t zone,
                            ProgressSink& progress, std::vector<cfloat>& phi,
                            const SolverOptions& options, const SpentFactorRows* formed) {
  const Zone& z = model.zones[zone];
  const std::size_t points = point_count(z);
  // Sized before the loop because threads store by index; growing the vector there would move its
  // storage under them.
  phi.assign(points, cfloat{});
  if (points == 0) return true;
  const auto start = [&](std::size_t p) {
    return incident_potential(model, component, zone, z.eval_x[p], z.eval_y[p]);
  };
  return for_each_point_row(
      z, points, progress, options,
      [&](std::size_t p) {
        // A row held in formed spares the Green's function work for this point. Returning false,
        // also when formed is null, sends the point on to the freshly computed row.
        if (formed == nullptr || !formed->holds(zone, p, z.eval_x[p], z.eval_y[p])) return false;
        phi[p] = formed->add_source_field(zone, p, start(p), sigma);
        return true;
      },
      [&](std::size_t p, std::span<const cfloat> row) { phi[p] = add_source_field(start(p), row, sigma); });
}

// phi is laid out point by point with the d directions side by side: with d = 3, direction 1 at
// point 2 is phi[2 * 3 + 1] = phi[7].
bool evaluate_zone_directions(const ZoneModel& model, std::span<const DirectionField> directions,
                              std::size_t zone, ProgressSink& progress, std::vector<cfloat>& phi,
                              const SolverOptions& options) {
  const Zone& z = model.zones[zone];
  const std::size_t points = point_count(z);
  const std::size_t d = directions.size();
  phi.assign(points * d, cfloat{});
  if (points == 0 || d == 0) return true;
  // The directions' strengths side by side, so that each point's sums for
  // all directions take one pass over its row (each direction's sum in
  // element order, as add_source_field forms it).
  const std::size_t na = z.elements.size();
  // Transposed to element-major order, sigma[e * d + j], the layout add_products is given with
  // stride d. Every direction's sigma[zone] must hold at least na entries.
  std::vector<cfloat> sigma(na * d);
  for (std::size_t j = 0; j < d; ++j)
    for (std::size_t e = 0; e < na; ++e) sigma[e * d + j] = directions[j].sigma[zone][e];
  return for_each_point_row(z, points, progress, options, [](std::size_t) { return false; },
                            [&](std::size_t p, std::span<const cfloat> row) {
                              // The d slots first receive the incident potentials and then serve
                              // as the accumulators of add_products, so they have to be filled
                              // before that call.
                              cfloat* point = &phi[p * d];
                              for (std::size_t j = 0; j < d; ++j)
                                point[j] = incident_potential(model, directions[j].component, zone,
                                                              z.eval_x[p], z.eval_y[p]);
                              add_products(point, d, row.data(), sigma.data(), d, 0, row.size());
                            });
}

}  // namespace solver
