#pragma once

#include <string>

#include "model/point.h"
#include "model/slot_table.h"

inline constexpr int kPointLineSlots = 8;

// One survey point. A pen number below 0 marks a free slot.
class CSokutenZokusei {
 public:
  CSokutenZokusei();
  bool operator==(const CSokutenZokusei&) const = default;

  CPointD GetPoint() const { return m_pt; }
  bool SetPoint(double x, double y);
  int GetPenNo() const { return m_nPenNo; }
  bool SetPenNo(int pen);
  bool SetPlotMark(int mark);
  bool SetString(const std::string& label);

  // Entry k (0 to 7) of the lines that end at the point; -1 when empty or
  // outside the list.
  int GetLineNo(int k) const;
  int GetLineCnt() const { return m_nLineCnt; }
  // Empties the list of attached lines.
  bool RsetLineCnt();
  // Appends a line; false, and nothing changed, when the list holds 8.
  bool SetLineNo(int line);

  CPointD m_pt;
  std::string m_strLabel;
  int m_nPenNo = -1;
  int m_nPlotMark = 0;
  int m_nLineNo[kPointLineSlots];
  int m_nLineCnt = 0;
};

// The point table: 10,000 slots; the slot index is the point number.
class CSokuten : public SlotTable<CSokutenZokusei> {
 public:
  CSokuten();

  // The lines ending at each point, working data of the tools that no file
  // stores and no commit keeps: rebuilt without a commit. False for a
  // number outside the table (or a full adjacency).
  bool ClearAdjacency(int point);
  bool AddAdjacentLine(int point, int line);

  // Puts a point into the lowest free slot and returns its number. A full
  // table refuses the point with the message "点が登録上限数に達しました"
  // and returns -1.
  int AddSokuten(double x, double y, int pen, int plotMark, const std::string& label);
  bool DelSokuten(int i);

  // The nearest point in use (lower number on ties), -1 when none.
  int SelSokuten(double x, double y) const;
  // The nearest point when strictly closer than `tolerance`, else -1.
  int GosaSokuten(double x, double y, double tolerance) const;
  // The nearest point when strictly closer than 0.1 m, else -1.
  int ChkSokuten(double x, double y) const;

 private:
  // The nearest point in use and its distance; -1 when none.
  int Nearest(double x, double y, double& distance) const;
};

// The lines ending at each point of a point table, alone: the working data
// a tool rebuilds while it sees the document `const` (model/document_door.h).
class PointAdjacency {
 public:
  explicit PointAdjacency(CSokuten& points) : points_(points) {}
  int point_count() const { return points_.GetMaxCount(); }
  bool clear(int point) { return points_.ClearAdjacency(point); }
  bool add(int point, int line) { return points_.AddAdjacentLine(point, line); }

 private:
  CSokuten& points_;
};
