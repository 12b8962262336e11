/*
 * Judges a computation by the files it left: an unreadable size counts as failure, and the listing
 * is searched only when results exist.
 */
#include "batch/result_check.h"

#include <filesystem>
#include <system_error>

#include "platform/files.h"
#include "solvers/client/singular_run.h"

bool computation_failed(const platform::DataPath& data) {
  std::error_code ec;
  const std::filesystem::path result = platform::path_in_folder(data.folder, data.name + ".YTM");
  const auto size = std::filesystem::file_size(result, ec);
  if (ec || size == 0) return true;
  return listing_reports_singular_system(data);
}
