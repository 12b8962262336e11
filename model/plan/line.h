#pragma once

#include "model/geometry/point.h"
#include "model/plan/slot_table.h"

// One line of the plan. A pen number below 0 marks a free slot.
class CLineZokusei {
 public:
  bool operator==(const CLineZokusei&) const = default;
  CPointD GetPointSt() const { return m_ptSt; }
  CPointD GetPointEd() const { return m_ptEd; }
  bool SetPointSt(double x, double y);
  bool SetPointEd(double x, double y);
  int GetPnoSt() const { return m_nPnoSt; }
  bool SetPnoSt(int p);
  int GetPnoEd() const { return m_nPnoEd; }
  bool SetPnoEd(int p);
  int GetPenNo() const { return m_nPenNo; }
  bool SetPenNo(int pen);
  int GetLineShape() const { return m_nLineShape; }
  bool SetLineShape(int shape);
  int GetHtbl() const { return m_nHtbl; }
  bool SetHtbl(int type);
  double GetRf() const { return m_dRf; }
  bool SetRf(double rf);
  double GetKt() const { return m_dKt; }
  bool SetKt(double kt);
  int GetFlag() const { return m_nFlag; }
  bool SetFlag(int flag);

  CPointD m_ptSt;
  CPointD m_ptEd;
  int m_nPnoSt = 0;
  int m_nPnoEd = 0;
  int m_nPenNo = -1;
  // 0 ordinary, 1 walked by the zone builder, 2 closing line of a water area.
  int m_nLineShape = 0;
  // Line type 0 to 9.
  int m_nHtbl = 0;
  double m_dRf = 0.0;
  double m_dKt = 0.0;
  // The line's role (LineRole: ordinary, terrain outline, island outline,
  // water-depth line).
  int m_nFlag = 0;
};

// The line table: 10,000 slots; the slot index is the line number.
class CLine : public SlotTable<CLineZokusei> {
 public:
  // Puts a line into the lowest free slot and returns its number. A full
  // table refuses the line with the message "線分が登録上限数に達しました"
  // and returns -1.
  int Add_Line(double x1, double y1, double x2, double y2, int pen, int lineShape, int lineType,
               double reflection, double transmission, int flag, int pointSt, int pointEd);
  bool DelLine(int i);

  // -1 when a line in use already joins p1 and p2 (either direction), else 0.
  int ChkLine(int p1, int p2) const;

  // The nearest line (higher number on ties), -1 when none; SelLine2
  // considers only lines whose flag is not 0.
  int SelLine(double x, double y) const;
  int SelLine2(double x, double y) const;

 private:
  int Nearest(double x, double y, bool flaggedOnly) const;
};
