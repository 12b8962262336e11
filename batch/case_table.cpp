/*
 * Keeps the rows packed at the front of a fixed array, with count_ marking their end. Slots given
 * up are reset, which frees their texts.
 */
#include "batch/case_table.h"

#include <stdexcept>
#include <utility>

const char* case_state_text(CaseState state) {
  switch (state) {
    case CaseState::Waiting: return "待ち";
    case CaseState::Running: return "計算中";
    case CaseState::Done: return "終了";
    case CaseState::Interrupted: return "中断";
    case CaseState::Failed: return "異常終了";
  }
  return "";
}

// The reference belongs to the slot, not the case: after remove() it may show the following case.
CaseEntry& CaseTable::at(int i) {
  if (i < 0 || i >= count_) throw std::out_of_range("case row out of range");
  return entries_[static_cast<std::size_t>(i)];
}

const CaseEntry& CaseTable::at(int i) const {
  if (i < 0 || i >= count_) throw std::out_of_range("case row out of range");
  return entries_[static_cast<std::size_t>(i)];
}

int CaseTable::add(CaseEntry entry) {
  if (full()) return -1;
  entries_[static_cast<std::size_t>(count_)] = std::move(entry);
  return count_++;
}

void CaseTable::remove(int i) {
  at(i);  // range check
  for (int k = i; k + 1 < count_; ++k)
    entries_[static_cast<std::size_t>(k)] = std::move(entries_[static_cast<std::size_t>(k + 1)]);
  // Removing row 1 of 4 has moved rows 2 and 3 up; count_ becomes 3 and slot 3 is cleared.
  --count_;
  entries_[static_cast<std::size_t>(count_)] = CaseEntry{};
}

void CaseTable::clear() {
  for (int k = 0; k < count_; ++k) entries_[static_cast<std::size_t>(k)] = CaseEntry{};
  count_ = 0;
}
