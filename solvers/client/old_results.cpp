/*
 * Hands both result names of a case to the platform's removal in turn.
 */
#include "solvers/client/old_results.h"

#include "platform/files.h"

void remove_old_results(const platform::DataPath& data) {
  platform::remove_ignoring_case(data.folder, data.name + ".YTM");
  platform::remove_ignoring_case(data.folder, data.name + ".YTB");
}
