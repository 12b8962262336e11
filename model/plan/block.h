#pragma once

#include <string>
#include <vector>

#include "model/geometry/point.h"
#include "model/plan/commit_check.h"

namespace platform {
class Prompt;
}

// One block: a terrain chain (flag 1), an island ring (2), a water area (3),
// or a chain of lines in the working list (0). The number lists are owned
// values, so a copy never shares them with the list entry.
class CBlockZokusei {
 public:
  int GetCountL() const { return static_cast<int>(m_pLineNo.size()); }
  int GetCountP() const { return static_cast<int>(m_pPointNo.size()); }
  // Copy the numbers into `out`, which must hold GetCountL() (GetCountP())
  // entries; return 0.
  int GetLineNo(int* out) const;
  int GetPointNo(int* out) const;
  const std::vector<int>& LineNumbers() const { return m_pLineNo; }
  const std::vector<int>& PointNumbers() const { return m_pPointNo; }
  // Replace the list with a copy of `n` numbers (none for n <= 0).
  bool SetLineNo(int n, const int* numbers);
  bool SetPointNo(int n, const int* numbers);
  bool Del_LineNo();
  bool Del_PointNo();

  const std::string& GetString() const { return m_strName; }
  bool SetString(const std::string& name);
  CPointD GetPoint() const { return m_ptRef; }
  bool SetPoint(double x, double y);
  CPointD GetSTan() const { return m_ptSTan; }
  bool SetSTan(double x, double y);
  CPointD GetETan() const { return m_ptETan; }
  bool SetETan(double x, double y);
  int GetFlag() const { return m_nFlag; }
  bool SetFlag(int flag);
  int GetNS_no() const { return m_nNS_no; }
  bool SetNS_no(int order);
  double GetDep() const { return m_dDep; }
  bool SetDep(double dep);

  std::vector<int> m_pLineNo;
  std::vector<int> m_pPointNo;
  // CP932 bytes: "地形", "島堤", or the ground height as "%1.1lfm".
  std::string m_strName;
  CPointD m_ptRef;
  CPointD m_ptSTan;
  CPointD m_ptETan;
  int m_nFlag = 0;
  int m_nNS_no = 0;
  double m_dDep = 0.0;
};

// A dense list of at most 500 blocks; the block number is the index, and
// later numbers move down when a block is deleted.
// Told of every change of a block list before it is made: the open commit
// of the document keeps the before-state to put it back when refused.
// Blocks are named by their identity, which stays with a block while the
// blocks before it are deleted.
// Only the block list tells it.
class BlockJournal {
 public:
  virtual ~BlockJournal() = default;

 private:
  friend class CBlock;
  // `before` is the block as it was at `index`; null for a block being
  // added.
  virtual void before_block_change(long id, int index, const CBlockZokusei* before) = 0;
};

class CBlock {
 public:
  static constexpr int kCapacity = 500;

  int GetCount() const { return static_cast<int>(m_blocks.size()); }
  int GetMaxCount() const { return kCapacity; }
  // A copy of block i; a default record for a number outside the list.
  CBlockZokusei GetZokusei(int i) const;
  // Overwrites block i; false for a number outside the list.
  bool SetZokusei(int i, const CBlockZokusei& record);

  // Appends a block holding copies of the numbers and returns its number.
  // A full list refuses it with the message "ブロックが登録上限数に達しました"
  // and returns -1; negative counts, or numbers missing for a positive
  // count, are refused with -1.
  int Add_Block(double x, double y, const std::string& name, int flag, int order, double dep,
                const int* pointNo, const int* lineNo, int countP, int countL, const CPointD& sTan,
                const CPointD& eTan);
  // Removes block i and moves the later blocks down one place.
  bool Del_Block(int i);
  // Empties the list.
  void Clear();

  // The identity of block i (-1 outside the list), and the list position
  // of a block by its identity (-1 when it is not in the list).
  long IdOf(int i) const { return i >= 0 && i < GetCount() ? m_ids[i] : -1; }
  int IndexOf(long id) const;

  // Puts a block back as it was: at `index` (or the end) under its
  // identity, replacing the block of that identity when there is one.
  // Removes the block of `id` when `record` is null. Not journalled.
  void Restore(long id, int index, const CBlockZokusei* record);

  // The journal told of every change; null for none. The hook is the
  // list's own: copies never take it over, and no one reads it back.
  void SetJournal(BlockJournal* journal) { m_journal.journal = journal; }
  // Whether a write needs an open commit (model/plan/commit_check.h).
  void SetCommitNeeded(bool needed) { m_journal.commit_needed = needed; }

  // The block whose reference point is nearest (lower number on ties); -1
  // for an empty list.
  int Sel_Block(double x, double y) const;
  // The chain end nearest to (x, y) over the blocks whose flag is not 2:
  // writes the end, 1 (first) or 2 (last) and the end's point number (-1
  // for a block without points); returns the block, -1 when none.
  int Sel_Tan(double x, double y, CPointD& end, int& which, int& pointNo) const;
  // The last block whose flag is neither 0 nor 3 and whose lines include
  // `line`; -1 when none.
  int Sel_Block_Line(int line) const;

  void SetPrompt(platform::Prompt* prompt) { m_pPrompt = prompt; }

 private:
  void Tell(long id, int index, const CBlockZokusei* before) {
    if (m_journal.journal) {
      m_journal.journal->before_block_change(id, index, before);
    } else if (m_journal.commit_needed) {
      write_without_commit("block list");
    }
  }

  std::vector<CBlockZokusei> m_blocks;
  // The identity of each block, parallel to m_blocks.
  std::vector<long> m_ids;
  long m_nNextId = 0;
  platform::Prompt* m_pPrompt = nullptr;
  CommitHook<BlockJournal> m_journal;
};
