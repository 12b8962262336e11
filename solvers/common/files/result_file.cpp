/*
 * Formats the count and the points into one string, which commit() hands over whole for an atomic
 * write. The constructor has by then already removed any earlier file.
 */
#include "solvers/common/files/result_file.h"

#include <system_error>

#include "platform/files.h"
#include "platform/text.h"
#include "solvers/common/files/fixed_fields.h"

namespace solver {

ResultFile::ResultFile(std::filesystem::path target) : target_(std::move(target)) {
  const auto earlier = platform::resolve_ignoring_case(target_);
  if (!earlier) return;
  std::error_code ec;
  // The error_code form does not throw, so a failure can be reported as a FileError; a file
  // already gone is no error.
  std::filesystem::remove(*earlier, ec);
  if (ec) {
    throw platform::FileError("前回の結果ファイルを削除できません: " + earlier->string(), *earlier);
  }
}

void ResultFile::count_line(std::size_t points) {
  platform::append_crlf_line(text_, int_field(static_cast<long long>(points), 10));
}

// Each line has 66 characters, as values too wide become asterisks.
void ResultFile::point_line(std::size_t number, float x, float y, float kd, float height,
                            float last) {
  platform::append_crlf_line(text_, int_field(static_cast<long long>(number), 5) + " " +
                                        real_field(x, 8, 1) + " " + real_field(y, 8, 1) + " " +
                                        real_field(kd, 16, 8) + " " + real_field(height, 16, 8) +
                                        " " + real_field(last, 8, 2));
}

void ResultFile::commit() { platform::write_file_atomically(target_, text_); }

}  // namespace solver
