/*
 * Keeps the selected numbers in a vector for their order and in a hash set for quick membership
 * tests, both changed together.
 */
#include "editing/machine/selection.h"

#include <algorithm>

bool Selection::add(int number) {
  if (full() || !held_.insert(number).second) return false;
  numbers_.push_back(number);
  return true;
}

bool Selection::remove(int number) {
  if (held_.erase(number) == 0) return false;
  const auto at = std::find(numbers_.begin(), numbers_.end(), number);
  numbers_.erase(at);
  return true;
}

bool Selection::contains(int number) const { return held_.contains(number); }
