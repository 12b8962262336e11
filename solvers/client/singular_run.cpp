/*
 * Searches a case's listing for the matrix error text to tell a singular system from other
 * endings.
 */
#include "solvers/client/singular_run.h"

#include <fstream>
#include <iterator>
#include <string>

#include "platform/files.h"

namespace {

constexpr const char* kMatrixErrorMark = "MATRIX ERROR";

}  // namespace

bool listing_reports_singular_system(const platform::DataPath& data) {
  std::ifstream in(platform::path_in_folder(data.folder, data.name + ".LST"), std::ios::binary);
  // A listing that cannot be opened gives false, so false alone does not prove that results exist.
  if (!in) return false;
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return text.find(kMatrixErrorMark) != std::string::npos;
}
