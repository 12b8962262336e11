#include "tests/fuzz/fuzz_targets.h"

namespace fuzz {

const std::vector<Target>& Targets() {
  static const std::vector<Target> targets = {
      {"kvx", FuzzKvx}, {"kvx_print", FuzzKvxPrint}, {"qvd", FuzzQvd},   {"cal", FuzzCal},
      {"ctd", FuzzCtd}, {"dxf", FuzzDxf},            {"csv", FuzzCsv},   {"jkn", FuzzJkn},
      {"plot", FuzzPlot}, {"zumenini", FuzzZumenini}, {"sysver", FuzzSysver},
  };
  return targets;
}

}  // namespace fuzz
