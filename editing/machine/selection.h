#pragma once

// The points or the lines a tool has selected: their numbers in the order
// they were selected. A selection holds at most kCapacity numbers, the size
// of the point and line tables, and never holds a number twice; a number
// beyond the capacity is refused, as a number already held is.

#include <cstddef>
#include <unordered_set>
#include <vector>

class Selection {
 public:
  static constexpr std::size_t kCapacity = 10000;

  // Adds `number` after the others; false when it is held already or the
  // selection is full.
  bool add(int number);
  // Removes `number`, the others keep their order; false when not held.
  bool remove(int number);
  bool contains(int number) const;
  void clear() {
    numbers_.clear();
    held_.clear();
  }
  // Keeps the numbers for which `keep` holds, in their order; true when
  // any was dropped.
  template <class Keep>
  bool keep_only(Keep keep);

  std::size_t size() const { return numbers_.size(); }
  bool empty() const { return numbers_.empty(); }
  bool full() const { return numbers_.size() >= kCapacity; }
  int operator[](std::size_t k) const { return numbers_[k]; }
  std::vector<int>::const_iterator begin() const { return numbers_.begin(); }
  std::vector<int>::const_iterator end() const { return numbers_.end(); }
  const std::vector<int>& numbers() const { return numbers_; }

 private:
  std::vector<int> numbers_;
  // The same numbers, for the membership test.
  std::unordered_set<int> held_;
};

template <class Keep>
bool Selection::keep_only(Keep keep) {
  const std::size_t before = numbers_.size();
  std::erase_if(numbers_, [&](int number) { return !keep(number) && held_.erase(number) > 0; });
  return numbers_.size() != before;
}
