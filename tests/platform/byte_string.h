#pragma once

#include <initializer_list>
#include <string>

// A byte string from byte values, for expected file and archive contents.
inline std::string bytes(std::initializer_list<int> values) {
  std::string s;
  for (int v : values) s.push_back(static_cast<char>(v));
  return s;
}
