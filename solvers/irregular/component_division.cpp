/*
 * Divides an irregular sea into component waves: frequencies from the significant period, then
 * directions with their shares of energy for one period. DIRECTIONDIVISION converts degrees to
 * radians, lays bins from theta_min through the principal direction to theta_max, integrates the
 * spreading function over each and drops the weak ones. The vectors of a DirectionTable run in
 * parallel, so centre, width and ratio must keep the same order and, once finished, the same
 * length.
 */
#include "solvers/irregular/component_division.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "solvers/common/numerics/boundary_elements/numeric_functions.h"

namespace solver {
namespace {

// A remainder of more than this part of a bin width makes a bin of its own;
// a smaller one widens the neighbouring full bin.
constexpr float kOwnBinRemainder = 0.501f;

// Trapezoid steps per bin.
constexpr int kBinSteps = 6;

float radians(float degrees) { return degrees * kPi / 180.0f; }

// Grows centre and width together; the ratios are filled separately, once the bins are known.
void push_bin(DirectionTable& t, float centre, float width) {
  t.centre.push_back(centre);
  t.width.push_back(width);
}

// Right of the principal direction: from theta_min up to the central bin.
void right_bins(DirectionTable& t, float theta_min, float w, float n) {
  // `n` counts the bin widths between theta_min and the central bin. With w = 10, n = 2.3 gives
  // bins of 13 and 10, while n = 2.7 gives 7, 10 and 10; both reach the central bin exactly.
  const float whole = std::trunc(n);
  const float rest = n - whole;
  float first = (1.0f + rest) * w;
  int count = static_cast<int>(whole);
  if (rest > kOwnBinRemainder) {
    first = rest * w;
    ++count;
  }
  if (count <= 0) return;  // the central bin comes first; the remainder stays uncovered
  push_bin(t, theta_min + first / 2.0f, first);
  // Each new centre lies half the previous width plus half of w further on, so the bins touch even
  // after an odd-sized first one.
  for (int k = 1; k < count; ++k) push_bin(t, t.centre.back() + t.width.back() / 2.0f + w / 2.0f, w);
}

// Left of the principal direction: whole bins next to the central one, then
// the remainder as a bin of its own or as a widening of the last bin.
void left_bins(DirectionTable& t, float theta_p, float w, float n) {
  const float whole = std::trunc(n);
  const float rest = n - whole;
  for (int m = 1; m <= static_cast<int>(whole); ++m) push_bin(t, theta_p + static_cast<float>(m) * w, w);
  if (rest > kOwnBinRemainder) {
    push_bin(t, t.centre.back() + t.width.back() / 2.0f + rest * w / 2.0f, rest * w);
  } else {
    // With no whole bin, the last one is the central bin itself, which must therefore already be
    // in the table. Moving the centre by half the added width keeps the inner edge in place: w =
    // 10 and rest = 0.3 widen the bin to 13 and shift it by 1.5.
    t.width.back() = (1.0f + rest) * w;
    t.centre.back() += rest * w / 2.0f;
  }
}

}  // namespace

// Approximates erf by a polynomial in t times exp(-x²), worked out for |x| and mirrored for
// negative x because erf is odd.
float ERRORFUNCTION(float x) {
  constexpr float p = 0.3275911f;
  constexpr float a1 = 0.254829592f, a2 = -0.284496736f, a3 = 1.421413741f,
                  a4 = -1.453152027f, a5 = 1.061405429f;
  const float ax = std::fabs(x);
  const float t = 1.0f / (1.0f + p * ax);
  const float poly = ((((a5 * t + a4) * t + a3) * t + a2) * t + a1) * t;
  const float y = 1.0f - poly * std::exp(-ax * ax);
  return x < 0.0f ? -y : y;
}

FrequencyTable FREQUENCYDIVISION(int count, float significant_period) {
  if (count < 1 || count > kMaxFrequencyTable) {
    throw std::invalid_argument("frequency division count out of range");
  }
  // Written as a negated comparison so that NaN is refused too.
  if (!(significant_period > 0.0f)) throw std::invalid_argument("significant period not positive");
  FrequencyTable table;
  const float m = static_cast<float>(count);
  // Half of erf tends to 0.5 as its argument grows without bound, the start of the first band. The
  // last band ends at log(1) = 0, so a = 0. For count 1 and a period of 10 this gives f =
  // sqrt(1.456) / 9, about 0.134, and a period of about 7.46.
  float previous = 0.5f;
  for (int i = 1; i <= count; ++i) {
    const float a = 0.5f * ERRORFUNCTION(std::sqrt(std::log(m / static_cast<float>(i))));
    const float f = std::sqrt(2.912f * m * (previous - a)) / (0.9f * significant_period);
    table.frequency.push_back(f);
    table.period.push_back(1.0f / f);
    previous = a;
  }
  return table;
}

float spreading_parameter(float smax, float period, float significant_period) {
  const float f = 1.0f / period;
  const float fp = 1.0f / (1.05f * significant_period);
  const float ratio = f / fp;
  // The parameter peaks at smax where f equals fp and falls on both sides: for smax = 10, a ratio
  // of 2 gives about 1.77 and a ratio of 0.5 about 0.31.
  return f < fp ? smax * std::pow(ratio, 5.0f) : smax * std::pow(ratio, -2.5f);
}

// Not normalised: it is 1 at theta_p, and SPREADINGBINS divides by the total afterwards.
float SPREADINGFUNCTION(float s, float theta, float theta_p) {
  // (cos x)^(2s) as (cos^2 x)^s, which stays defined where cos x < 0.
  const float c = std::cos((theta - theta_p) / 2.0f);
  return std::pow(c * c, s);
}

std::vector<float> SPREADINGBINS(float s, const std::vector<float>& centres,
                                 const std::vector<float>& widths, float theta_p) {
  std::vector<float> energy(centres.size(), 0.0f);
  float total = 0.0f;
  for (std::size_t b = 0; b < centres.size(); ++b) {
    const float h = widths[b] / static_cast<float>(kBinSteps);
    const float start = centres[b] - widths[b] / 2.0f;
    // Trapezoid rule: the two edges count half, the five inner points fully.
    float sum = (SPREADINGFUNCTION(s, start, theta_p) +
                 SPREADINGFUNCTION(s, start + static_cast<float>(kBinSteps) * h, theta_p)) /
                2.0f;
    for (int k = 1; k < kBinSteps; ++k) {
      sum += SPREADINGFUNCTION(s, start + static_cast<float>(k) * h, theta_p);
    }
    energy[b] = sum * h;
    total += energy[b];
  }
  for (float& e : energy) {
    // Shares add up to 1 apart from rounding. If no bin has energy, for instance after underflow,
    // equal shares avoid a division by zero.
    e = total > 0.0f ? e / total : 1.0f / static_cast<float>(energy.size());
  }
  return energy;
}

DirectionTable direction_bins(float theta_p, float theta_min, float theta_max, int divisions) {
  DirectionTable t;
  const float w = (theta_max - theta_min) / static_cast<float>(divisions);
  // Takes off the half of the central bin on this side. From -60 to 60 degrees about 0 with 4
  // divisions, w is 30 and n is 1.5 on each side; the remainder 0.5 is not above 0.501, so the
  // bins are 45, 30 and 45 wide.
  const float n_right = (std::fabs(theta_min - theta_p) - w / 2.0f) / w;
  const float n_left = (std::fabs(theta_max - theta_p) - w / 2.0f) / w;
  // The order matters: left_bins builds on the last bin in the table, so the central one must come
  // directly before it.
  right_bins(t, theta_min, w, n_right);
  push_bin(t, theta_p, w);
  left_bins(t, theta_p, w, n_left);
  return t;
}

void drop_small_bins(DirectionTable& t) {
  DirectionTable kept;
  kept.spreading = t.spreading;
  float sum = 0.0f;
  for (std::size_t b = 0; b < t.size(); ++b) {
    if (t.ratio[b] < kSmallestDirectionRatio) continue;
    push_bin(kept, t.centre[b], t.width[b]);
    kept.ratio.push_back(t.ratio[b]);
    sum += t.ratio[b];
  }
  // When every bin is below the limit, the strongest one carries all the energy; this also keeps a
  // zero sum out of the division below.
  if (kept.size() == 0 && t.size() > 0) {
    const auto largest = static_cast<std::size_t>(
        std::max_element(t.ratio.begin(), t.ratio.end()) - t.ratio.begin());
    push_bin(kept, t.centre[largest], t.width[largest]);
    kept.ratio.push_back(1.0f);
  } else {
    // Amounts to e / sum, sharing the dropped energy in proportion: with sum = 0.9, a ratio of
    // 0.45 becomes 0.5.
    for (float& e : kept.ratio) e = e + (1.0f - sum) * e / sum;
  }
  t = std::move(kept);
}

DirectionTable DIRECTIONDIVISION(float smax, float period, float significant_period,
                                 float theta_p_deg, float theta_min_deg, float theta_max_deg,
                                 int divisions) {
  if (divisions < 1 || static_cast<std::size_t>(divisions) >= kMaxDirectionTable) {
    throw std::invalid_argument("direction division count out of range");
  }
  const float theta_p = radians(theta_p_deg);
  const float theta_min = radians(theta_min_deg);
  const float theta_max = radians(theta_max_deg);
  const float s = spreading_parameter(smax, period, significant_period);
  // An empty or reversed range means a single direction: theta_p with zero width and all the
  // energy. Returning here also keeps a zero bin width out of the divisions in direction_bins.
  if (!(theta_max > theta_min)) {
    DirectionTable single;
    single.spreading = s;
    push_bin(single, theta_p, 0.0f);
    single.ratio.push_back(1.0f);
    return single;
  }
  DirectionTable t = direction_bins(theta_p, theta_min, theta_max, divisions);
  t.spreading = s;
  t.ratio = SPREADINGBINS(s, t.centre, t.width, theta_p);
  drop_small_bins(t);
  return t;
}

}  // namespace solver
