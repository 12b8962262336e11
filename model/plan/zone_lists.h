#pragma once

#include <new>
#include <utility>
#include <vector>

// The zone lists that describe the water areas of one computation. The zone
// builder refills them for every computation; they are never saved. Number
// arrays are owned values of each entry.

// What every zone entry carries: the block it comes from and the
// incidence order of its water area.
class CZoneEntry {
 public:
  int GetBlk_no() const { return m_nBlk_no; }
  bool SetBlk_no(int n) {
    m_nBlk_no = n;
    return true;
  }
  int GetNS_no() const { return m_nNS_no; }
  bool SetNS_no(int n) {
    m_nNS_no = n;
    return true;
  }

  int m_nBlk_no = 0;
  int m_nNS_no = -1;
};

// An island block inside a water area of incidence order m_nNS_no.
class CBlock_Sima : public CZoneEntry {};

// A land run: consecutive non-depth lines of a water-area ring and their
// points.
class CBlock_Riku : public CZoneEntry {
 public:
  int GetCountP() const { return static_cast<int>(m_pPointNo.size()); }
  int GetCountL() const { return static_cast<int>(m_pLineNo.size()); }
  // Copy the numbers into `out` (GetCountP() / GetCountL() entries); 0.
  int GetPointNo(int* out) const;
  int GetLineNo(int* out) const;
  bool SetPointNo(int n, const int* numbers);
  bool SetLineNo(int n, const int* numbers);
  bool Del_PointNo();
  bool Del_LineNo();

  std::vector<int> m_pPointNo;
  std::vector<int> m_pLineNo;
};

// A depth-line run: the points of consecutive water-depth lines of a ring.
class CBlock_Mizu : public CZoneEntry {
 public:
  int GetCountP() const { return static_cast<int>(m_pPointNo.size()); }
  int GetPointNo(int* out) const;
  bool SetPointNo(int n, const int* numbers);
  bool Del_PointNo();

  std::vector<int> m_pPointNo;
};

// The mesh nodes (column and row of the computation mesh) inside one water
// area.
class CBlock_Mesh : public CZoneEntry {
 public:
  int GetCountM() const { return static_cast<int>(m_pIX.size()); }
  // Copy the columns and rows out (GetCountM() entries each); 0.
  int GetPointNo(int* columns, int* rows) const;
  bool SetPointNo(int n, const int* columns, const int* rows);
  bool Del_PointNo();

  std::vector<int> m_pIX;
  std::vector<int> m_pIY;
};

// A dense list of at most 500 zone entries.
template <class Entry>
class ZoneList {
 public:
  static constexpr int kCapacity = 500;

  int GetCount() const { return static_cast<int>(m_entries.size()); }
  int GetMaxCount() const { return kCapacity; }
  // Keeps the first n entries (n clamped to 0 .. count); SetCount(0)
  // empties the list.
  void SetCount(int n) {
    if (n < 0) n = 0;
    if (n < GetCount()) m_entries.resize(n);
  }
  // A copy of entry i; a default entry for a number outside the list.
  Entry GetZokusei(int i) const { return i >= 0 && i < GetCount() ? m_entries[i] : Entry(); }

 protected:
  // Appends an entry that `fill` sets up; false, and nothing added, on a
  // full list or when memory runs out.
  template <class Fill>
  bool Append(Fill fill) {
    if (GetCount() >= kCapacity) return false;
    try {
      Entry entry;
      fill(entry);
      m_entries.push_back(std::move(entry));
    } catch (const std::bad_alloc&) {
      return false;
    }
    return true;
  }

 private:
  std::vector<Entry> m_entries;
};

// Each Add_Block appends an entry holding copies of the arrays. A full list
// (500 entries), a failed allocation or a count that does not match its
// numbers refuses the entry and returns false; the zone builder, the one
// caller that can reach the limit, reports it.
class CBlock_Sm : public ZoneList<CBlock_Sima> {
 public:
  bool Add_Block(int block, int order);
};

class CBlock_Rk : public ZoneList<CBlock_Riku> {
 public:
  bool Add_Block(int block, int order, const int* pointNo, const int* lineNo, int countP, int countL);
};

class CBlock_Mz : public ZoneList<CBlock_Mizu> {
 public:
  bool Add_Block(int block, int order, const int* pointNo, int countP);
};

class CBlock_Ms : public ZoneList<CBlock_Mesh> {
 public:
  bool Add_Block(int block, int order, const int* columns, const int* rows, int count);
};
