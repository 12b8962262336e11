#pragma once

#include <vector>

#include "model/plan/commit_check.h"

namespace platform {
class Prompt;
}

template <class Record>
class SlotTable;

// Told the before-state of a slot just before a table changes it: the open
// commit of the document keeps it to put the slot back when it is refused.
// Only the table tells it.
template <class Record>
class SlotJournal {
 public:
  virtual ~SlotJournal() = default;

 private:
  friend class SlotTable<Record>;
  virtual void before_slot_change(int slot, const Record& before) = 0;
};

// A table of a fixed number of record slots whose index is the stable number
// of the object it holds. A slot whose pen number is below 0 is free. The
// point table and the line table are built on it.
template <class Record>
class SlotTable {
 public:
  static constexpr int kCapacity = 10000;

  SlotTable() : m_slots(kCapacity) {}

  int GetCount() const { return m_nCount; }
  void SetCount(int n) { m_nCount = n; }
  int GetMaxCount() const { return kCapacity; }

  // A copy of slot i; a free record for a number outside the table.
  Record GetZokusei(int i) const { return InRange(i) ? m_slots[i] : Record(); }

  // Overwrites slot i; the count is not changed. False for a number
  // outside the table.
  bool SetZokusei(int i, const Record& record) {
    if (!InRange(i)) return false;
    Slot(i) = record;
    return true;
  }

  // Writes slot i whole, in use or free, and keeps the count of slots in
  // use. False for a number outside the table.
  bool Put(int i, const Record& record) {
    if (!InRange(i)) return false;
    Record& slot = Slot(i);
    SetCount(GetCount() + (record.GetPenNo() >= 0 ? 1 : 0) - (slot.GetPenNo() >= 0 ? 1 : 0));
    slot = record;
    return true;
  }

  // The journal told of every change of a slot; null for none. The hook is
  // the table's own: copies of a table never take it over, and no one
  // reads it back.
  void SetJournal(SlotJournal<Record>* journal) { m_journal.journal = journal; }
  // Whether a write needs an open commit (model/plan/commit_check.h).
  void SetCommitNeeded(bool needed) { m_journal.commit_needed = needed; }

  bool InRange(int i) const { return i >= 0 && i < kCapacity; }
  bool InUse(int i) const { return InRange(i) && m_slots[i].GetPenNo() >= 0; }

  // The number of slots actually in use (what the file stores).
  int CountInUse() const {
    int n = 0;
    for (const Record& r : m_slots) n += r.GetPenNo() >= 0 ? 1 : 0;
    return n;
  }

  // The messages of a full table go to this prompt; none when null.
  void SetPrompt(platform::Prompt* prompt) { m_pPrompt = prompt; }
  platform::Prompt* GetPrompt() const { return m_pPrompt; }

 protected:
  // The lowest free slot, -1 when every slot is in use.
  int FirstFree() const {
    for (int i = 0; i < kCapacity; ++i) {
      if (m_slots[i].GetPenNo() < 0) return i;
    }
    return -1;
  }

  // Resets slot i to a free record; the count drops only when the slot was
  // in use, so deleting a free slot changes nothing.
  bool Free(int i) {
    if (!InRange(i)) return false;
    if (m_slots[i].GetPenNo() >= 0) --m_nCount;
    Slot(i) = Record();
    return true;
  }

  // The slot to change: the journal is told its before-state first.
  Record& Slot(int i) {
    if (m_journal.journal) {
      m_journal.journal->before_slot_change(i, m_slots[i]);
    } else if (m_journal.commit_needed) {
      write_without_commit("point or line table");
    }
    return m_slots[i];
  }
  const Record& Slot(int i) const { return m_slots[i]; }

 private:
  int m_nCount = 0;
  std::vector<Record> m_slots;
  platform::Prompt* m_pPrompt = nullptr;
  CommitHook<SlotJournal<Record>> m_journal;
};
