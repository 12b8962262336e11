/*
 * Pairs each entry with a short name, which the corpus replay also uses as the folder name, so a
 * new row needs a corpus folder called the same.
 */
#include "tests/fuzz/fuzz_targets.h"

namespace fuzz {

const std::vector<Target>& fuzz_target_table() {
  static const std::vector<Target> targets = {
      {"kvx", fuzz_kvx}, {"kvx_print", fuzz_kvx_print}, {"qvd", fuzz_qvd},   {"cal", fuzz_cal},
      {"ctd", fuzz_ctd}, {"dxf", fuzz_dxf},            {"csv", fuzz_csv},   {"jkn", fuzz_jkn},
      {"plot", fuzz_plot}, {"zumenini", fuzz_zumenini}, {"sysver", fuzz_sysver},
      {"digitiser", fuzz_digitiser}, {"two_views", fuzz_two_views},
  };
  return targets;
}

}  // namespace fuzz
