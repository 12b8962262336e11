/*
 * Fills, frees and searches the plan's line records, held in a fixed table whose slot index is the
 * line number. Adding and deleting go through the non-const Slot, which tells a journal, when one
 * is set, the slot's earlier state. The searches walk the whole table and skip negative pens,
 * because freed slots leave gaps that the count of lines cannot show. SelLine and SelLine2 share
 * one search and differ only in whether ordinary lines take part.
 */
#include "model/plan/line.h"

#include <algorithm>
#include <cmath>

#include "model/geometry/geometry.h"
#include "model/plan/line_role.h"
#include "model/plan/model_messages.h"
#include "platform/prompt.h"

bool CLineZokusei::SetPointSt(double x, double y) {
  m_ptSt = CPointD(x, y);
  return true;
}

bool CLineZokusei::SetPointEd(double x, double y) {
  m_ptEd = CPointD(x, y);
  return true;
}

bool CLineZokusei::SetPnoSt(int p) {
  m_nPnoSt = p;
  return true;
}

bool CLineZokusei::SetPnoEd(int p) {
  m_nPnoEd = p;
  return true;
}

bool CLineZokusei::SetPenNo(int pen) {
  m_nPenNo = pen;
  return true;
}

bool CLineZokusei::SetLineShape(int shape) {
  m_nLineShape = shape;
  return true;
}

bool CLineZokusei::SetHtbl(int type) {
  m_nHtbl = type;
  return true;
}

bool CLineZokusei::SetRf(double rf) {
  m_dRf = rf;
  return true;
}

bool CLineZokusei::SetKt(double kt) {
  m_dKt = kt;
  return true;
}

bool CLineZokusei::SetFlag(int flag) {
  m_nFlag = flag;
  return true;
}

int CLine::Add_Line(double x1, double y1, double x2, double y2, int pen, int lineShape, int lineType,
                    double reflection, double transmission, int flag, int pointSt, int pointEd) {
  const int slot = FirstFree();
  if (slot < 0) {
    if (GetPrompt()) GetPrompt()->tell("線分が登録上限数に達しました", kModelCaption);
    return -1;
  }
  // Slot must be called before the first setter: it hands the journal the old record, and the
  // setters then write straight into the table.
  CLineZokusei& record = Slot(slot);
  record.SetPointSt(x1, y1);
  record.SetPointEd(x2, y2);
  record.SetPenNo(pen);
  record.SetLineShape(lineShape);
  record.SetHtbl(lineType);
  record.SetRf(reflection);
  record.SetKt(transmission);
  record.SetFlag(flag);
  record.SetPnoSt(pointSt);
  record.SetPnoEd(pointEd);
  // With a negative pen the slot still reads as free, so the count stays and the next Add_Line
  // finds the same slot again.
  if (pen >= 0) SetCount(GetCount() + 1);
  return slot;
}

bool CLine::DelLine(int i) { return Free(i); }

int CLine::ChkLine(int p1, int p2) const {
  // Ordering both pairs of ends makes the direction irrelevant: a line stored 7 to 3 and a query
  // for 3, 7 both compare as 3 and 7.
  const int lo = std::min(p1, p2);
  const int hi = std::max(p1, p2);
  for (int i = 0; i < GetMaxCount(); ++i) {
    const CLineZokusei& line = Slot(i);
    if (line.GetPenNo() < 0) continue;
    if (std::min(line.m_nPnoSt, line.m_nPnoEd) == lo && std::max(line.m_nPnoSt, line.m_nPnoEd) == hi) {
      return -1;
    }
  }
  return 0;
}

namespace {

// Distance from (x, y) to the segment: to the foot of the perpendicular when
// it lies on the segment, else to the nearer end.
double segment_distance(const CLineZokusei& line, double x, double y) {
  const CPointD& a = line.m_ptSt;
  const CPointD& b = line.m_ptEd;
  double fx = 0.0;
  double fy = 0.0;
  if (dcal_asi(a.x, a.y, b.x, b.y, x, y, &fx, &fy) == 0) return std::hypot(fx - x, fy - y);
  return std::min(std::hypot(a.x - x, a.y - y), std::hypot(b.x - x, b.y - y));
}

}  // namespace

int CLine::Nearest(double x, double y, bool flaggedOnly) const {
  int best = -1;
  double bestDistance = 999999.999;
  for (int i = 0; i < GetMaxCount(); ++i) {
    const CLineZokusei& line = Slot(i);
    if (line.GetPenNo() < 0 || (flaggedOnly && line.GetFlag() == kOrdinaryLine)) continue;
    const double d = segment_distance(line, x, y);
    if (d <= bestDistance) {
      bestDistance = d;
      best = i;
    }
  }
  return best;
}

int CLine::SelLine(double x, double y) const { return Nearest(x, y, false); }

int CLine::SelLine2(double x, double y) const { return Nearest(x, y, true); }
