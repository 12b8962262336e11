/*
 * Cuts a path at its last '/' and at the last '.' behind it; the extension, dot included, is
 * dropped.
 */
#include "platform/data_path.h"

namespace platform {

DataPath split_data_path(const std::string& path) {
  const auto slash = path.find_last_of('/');
  const std::size_t name_start = slash == std::string::npos ? 0 : slash + 1;
  DataPath parts;
  parts.folder = path.substr(0, name_start);
  const auto dot = path.find_last_of('.');
  // A dot in the folder part does not count: "a.b/case" gives the folder "a.b/" and the name
  // "case".
  const std::size_t name_end = (dot == std::string::npos || dot < name_start) ? path.size() : dot;
  parts.name = path.substr(name_start, name_end - name_start);
  return parts;
}

}  // namespace platform
