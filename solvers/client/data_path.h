#pragma once

#include <string>

#include "platform/data_path.h"

// Path of `file_name` in `folder` (which ends with '/' or is empty). When no
// entry of that exact name exists, an entry whose name differs only in the
// letter case of ASCII letters is taken; when none exists either, the exact
// name is returned (the file will be created under that name).
std::string resolve_nocase(const std::string& folder, const std::string& file_name);

// Removes every entry of `folder` whose name equals `file_name` without
// regard to the letter case of ASCII letters; none is no error.
void remove_nocase(const std::string& folder, const std::string& file_name);
