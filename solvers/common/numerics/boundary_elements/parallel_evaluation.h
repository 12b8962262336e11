#pragma once

// The wave field at the evaluation points of a zone on several threads:
// for one solved component (the regular-wave library), or for all the
// directions of one frequency at once, each point's single-layer row formed
// once and applied to every direction's source strengths.

#include <complex>
#include <cstddef>
#include <span>
#include <vector>

#include "solvers/common/numerics/progress_sink.h"
#include "solvers/common/numerics/solver_options.h"
#include "solvers/common/numerics/boundary_elements/zone_model.h"

namespace solver {

class SpentFactorRows;

// As evaluate_zone with the zone's source strengths `sigma`: phi of every
// point of zone g, in file order, with the same sums; the evaluation stage
// (100 p / P) between chunks of points. The rows `formed` holds (if given)
// are taken as they are. False on a confirmed cancel.
bool evaluate_zone_parallel(const ZoneModel& model, std::span<const std::complex<float>> sigma,
                            const WaveComponent& component, std::size_t zone,
                            ProgressSink& progress, std::vector<std::complex<float>>& phi,
                            const SolverOptions& options, const SpentFactorRows* formed = nullptr);

// One solved direction of a frequency: its component and the source
// strengths of every zone.
struct DirectionField {
  WaveComponent component;
  std::vector<std::vector<std::complex<float>>> sigma;
};

// phi[p * D + d] for every point p of zone g and every direction d of
// `directions` (D of them, all of the same frequency), each equal to what
// wave_potential gives for that direction; the evaluation stage between
// chunks.
// False on a confirmed cancel.
bool evaluate_zone_directions(const ZoneModel& model, std::span<const DirectionField> directions,
                              std::size_t zone, ProgressSink& progress,
                              std::vector<std::complex<float>>& phi, const SolverOptions& options);

}  // namespace solver
