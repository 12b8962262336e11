#pragma once

#include <algorithm>
#include <vector>

// Helpers for the owned number lists of blocks and zone entries.

// Replaces `to` with a copy of n numbers; an empty list for n <= 0 or no
// numbers. Returns true, as the record setters do.
inline bool assign_numbers(std::vector<int>& to, int n, const int* numbers) {
  if (n > 0 && numbers) {
    to.assign(numbers, numbers + n);
  } else {
    to.clear();
  }
  return true;
}

// Copies the list into `out`, which holds at least from.size() entries.
// Returns 0, as the record getters do.
inline int copy_numbers_out(const std::vector<int>& from, int* out) {
  if (out) std::copy(from.begin(), from.end(), out);
  return 0;
}
