#pragma once

#include <optional>
#include <string>

namespace platform {
class Prompt;
}

// The bytes of an import's file, or nothing after the message "FILE OPEN
// ERROR" with `caption` when the file cannot be read.
std::optional<std::string> read_import_file(const std::string& path, platform::Prompt& prompt,
                                          const char* caption);
