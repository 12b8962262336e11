#pragma once

#include <array>
#include <cstddef>

#include "batch/case_record.h"

// The cases of the list, in row order, at most kCapacity of them.
class CaseTable {
 public:
  static constexpr int kCapacity = 100;

  int count() const { return count_; }
  bool full() const { return count_ == kCapacity; }

  // Row i, 0 <= i < count().
  CaseEntry& at(int i);
  const CaseEntry& at(int i) const;

  // Appends a case; returns its row, or -1 when the table is full.
  int add(CaseEntry entry);

  // Removes row i: the rows after it move up one place with all their
  // fields, the freed last slot is cleared.
  void remove(int i);

  // Empties the table.
  void clear();

 private:
  std::array<CaseEntry, kCapacity> entries_{};
  int count_ = 0;
};
