/*
 * Clears a case's old results and marks the new ones as pending, matching file names without
 * regard to letter case.
 */
#include "solvers/client/result_status.h"

#include <fstream>

void remove_old_results(const DataPath& data) {
  remove_nocase(data.folder, data.name + ".YTM");
  remove_nocase(data.folder, data.name + ".YTB");
}

bool write_results_pending(const DataPath& data) {
  std::ofstream out(resolve_nocase(data.folder, data.name + ".YNO"),
                    std::ios::binary | std::ios::trunc);
  if (!out) return false;
  out << "YT\r\n";
  // Closing flushes the buffer, so a write that fails only now still shows in the return value.
  out.close();
  return !out.fail();
}
