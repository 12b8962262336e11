// The computation data file as both solvers read it, within the bounds a
// block of modest counts sets.
#include "solvers/common/files/caldata_reader.h"
#include "tests/fuzz/fuzz_targets.h"

namespace fuzz {

int fuzz_cal(std::string_view bytes) {
  const solver::CalDataLimits limits{11, 2010, 2010, 2010, 2010};
  for (solver::WaveRecords waves : {solver::WaveRecords::regular, solver::WaveRecords::irregular}) {
    try {
      solver::read_caldata(bytes, limits, waves);
    } catch (const solver::CalDataError&) {
    }
  }
  return 0;
}

}  // namespace fuzz
