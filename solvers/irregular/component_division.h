#pragma once

// Division of a directional wave spectrum into regular components: the
// frequency spectrum into representative frequencies of equal energy, and the
// directional spreading of each frequency into direction bins with their
// energy ratios. Single precision throughout, as the listings expect.

#include <cstddef>
#include <vector>

namespace solver {

// Table sizes of the division (at most 31 frequencies; a division of NDIR
// makes at most NDIR + 1 bins, so NDIR <= 30).
inline constexpr int kMaxFrequencyTable = 31;
inline constexpr std::size_t kMaxDirectionTable = 31;

// Bins whose energy ratio is below this are dropped.
inline constexpr float kSmallestDirectionRatio = 0.05f;

// erf(x) by the five-term rational approximation with
// t = 1 / (1 + 0.3275911 |x|) (absolute error below 1.5e-7); odd in x.
float ERRORFUNCTION(float x);

// The representative frequencies (Hz) and periods (s) of a spectrum divided
// into `count` parts of equal energy.
struct FrequencyTable {
  std::vector<float> frequency;
  std::vector<float> period;
};

// Divides the spectrum of significant period `significant_period` into
// `count` (1 to 31) representative frequencies. Throws std::invalid_argument
// outside that range or for a period of 0 or below.
FrequencyTable FREQUENCYDIVISION(int count, float significant_period);

// The spreading parameter s of a frequency f: Smax (f / fp)^5 below the peak
// frequency fp = 1 / (1.05 T1/3), Smax (f / fp)^-2.5 from it on.
float spreading_parameter(float smax, float period, float significant_period);

// (cos((theta - theta_p) / 2))^(2 s), angles in radians.
float SPREADINGFUNCTION(float s, float theta, float theta_p);

// The energy ratio of each bin: the trapezoid integral of the spreading
// function over the bin on 6 equal steps, divided by the sum over all bins.
std::vector<float> SPREADINGBINS(float s, const std::vector<float>& centres,
                                 const std::vector<float>& widths, float theta_p);

// The direction table of one frequency, angles in radians; the ratios sum to 1.
struct DirectionTable {
  float spreading = 0.0f;  // s of this frequency
  std::vector<float> centre;
  std::vector<float> width;
  std::vector<float> ratio;
  std::size_t size() const { return centre.size(); }
};

// The bins before the small ones are dropped (centres and widths only),
// angles in radians.
DirectionTable direction_bins(float theta_p, float theta_min, float theta_max, int divisions);

// Drops the bins below kSmallestDirectionRatio and shares their energy among
// the others in proportion. When every bin would go, the largest one stays
// with ratio 1, so that the frequency keeps its energy.
void drop_small_bins(DirectionTable& table);

// The direction table of the frequency of period `period`. Angles are given
// in degrees: the principal direction and the two limits theta_p - right
// spread and theta_p + left spread. `divisions` is NDIR (1 to 30). A spread
// of 0 on both sides gives the one direction theta_p with ratio 1.
DirectionTable DIRECTIONDIVISION(float smax, float period, float significant_period,
                                 float theta_p_deg, float theta_min_deg, float theta_max_deg,
                                 int divisions);

}  // namespace solver
