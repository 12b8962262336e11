#pragma once

#include <optional>
#include <string>

// The version text: the first line of "SYSVER.DAT" (any letter case) in
// `folder`, at most 1023 bytes, without its line end; converted from CP932.
// Nothing when the file cannot be opened.
std::optional<std::string> read_app_version(const std::string& folder);
