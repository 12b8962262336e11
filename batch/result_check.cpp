#include "batch/result_check.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

#include "platform/files.h"

namespace {

constexpr const char* kMatrixErrorMark = "MATRIX ERROR";

bool listing_reports_singular_system(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return text.find(kMatrixErrorMark) != std::string::npos;
}

}  // namespace

bool computation_failed(const platform::DataPath& data) {
  std::error_code ec;
  const std::filesystem::path result = platform::path_in_folder(data.folder, data.name + ".YTM");
  const auto size = std::filesystem::file_size(result, ec);
  if (ec || size == 0) return true;
  return listing_reports_singular_system(platform::path_in_folder(data.folder, data.name + ".LST"));
}
