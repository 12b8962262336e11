#pragma once

#include <string>

#include "model/geometry/point.h"
#include "model/plan/slot_table.h"

// One survey point. A pen number below 0 marks a free slot. The lines that
// end at a point are no part of it: the tools that follow lines make their
// own lists (editing/edits/point_adjacency.h).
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

  CPointD m_pt;
  std::string m_strLabel;
  int m_nPenNo = -1;
  int m_nPlotMark = 0;
};

// The point table: 10,000 slots; the slot index is the point number.
class CSokuten : public SlotTable<CSokutenZokusei> {
 public:
  CSokuten();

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
