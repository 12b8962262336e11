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

  CPointD Get_pMax() const { return m_pMax; }
  CPointD Get_pMin() const { return m_pMin; }
  void Set_pMax(const CPointD& p) { m_pMax = p; }
  void Set_pMin(const CPointD& p) { m_pMin = p; }

 private:
  // The nearest point in use and its distance; -1 when none.
  int Nearest(double x, double y, double& distance) const;

  CPointD m_pMax;
  CPointD m_pMin;
};
