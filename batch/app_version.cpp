/*
 * Reads one line from a file, cuts it to a byte limit and returns it as UTF-8.
 */
#include "batch/app_version.h"

#include <fstream>

#include "platform/files.h"
#include "platform/text.h"

namespace {

constexpr std::size_t kMaxVersionBytes = 1023;

}  // namespace

std::optional<std::string> read_app_version(const std::string& folder) {
  std::ifstream in(platform::path_in_folder(folder, "SYSVER.DAT"), std::ios::binary);
  if (!in) return std::nullopt;
  std::string line;
  platform::LineReader(in).next(line);
  if (line.size() > kMaxVersionBytes) line.resize(kMaxVersionBytes);
  try {
    return platform::cp932_to_utf8(line);
  } catch (const platform::TextConversionError& error) {
    // The cut can split a double-byte character; then only the text before the reported offset is
    // kept.
    return platform::cp932_to_utf8(line.substr(0, error.offset()));
  }
}
