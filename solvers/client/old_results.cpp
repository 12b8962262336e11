#include "solvers/client/old_results.h"

#include "solvers/client/data_path.h"

void remove_old_results(const platform::DataPath& data) {
  remove_nocase(data.folder, data.name + ".YTM");
  remove_nocase(data.folder, data.name + ".YTB");
}
