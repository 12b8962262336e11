/*
 * Keeps the survey points in a fixed slot table and finds the one nearest to a position.
 * AddSokuten and DelSokuten change the table and its count; SelSokuten, GosaSokuten and ChkSokuten
 * all rest on Nearest, which scans each slot and passes over the free ones. They differ only in
 * how far away the point found may be.
 */
#include "model/plan/sokuten.h"

#include <cmath>

#include "model/plan/model_messages.h"
#include "platform/prompt.h"

CSokutenZokusei::CSokutenZokusei() = default;

bool CSokutenZokusei::SetPoint(double x, double y) {
  m_pt = CPointD(x, y);
  return true;
}

bool CSokutenZokusei::SetPenNo(int pen) {
  m_nPenNo = pen;
  return true;
}

bool CSokutenZokusei::SetPlotMark(int mark) {
  m_nPlotMark = mark;
  return true;
}

bool CSokutenZokusei::SetString(const std::string& label) {
  m_strLabel = label;
  return true;
}

CSokuten::CSokuten() = default;

int CSokuten::AddSokuten(double x, double y, int pen, int plotMark, const std::string& label) {
  const int slot = FirstFree();
  if (slot < 0) {
    if (GetPrompt()) GetPrompt()->tell("点が登録上限数に達しました", kModelCaption);
    return -1;
  }
  CSokutenZokusei& record = Slot(slot);
  record.SetPenNo(pen);
  record.SetPlotMark(plotMark);
  record.SetPoint(x, y);
  record.SetString(label);
  // Only a pen of 0 or more puts the slot in use, so only then does the count rise.
  if (pen >= 0) SetCount(GetCount() + 1);
  return slot;
}

bool CSokuten::DelSokuten(int i) { return Free(i); }

int CSokuten::Nearest(double x, double y, double& distance) const {
  int best = -1;
  distance = 999999999.999;
  for (int i = 0; i < GetMaxCount(); ++i) {
    const CSokutenZokusei& record = Slot(i);
    if (record.GetPenNo() < 0) continue;
    const double dx = record.m_pt.x - x;
    const double dy = record.m_pt.y - y;
    const double d = std::sqrt(dx * dx + dy * dy);
    // The strict < keeps the first of equally near points, so the lower number wins.
    if (d < distance) {
      distance = d;
      best = i;
    }
  }
  return best;
}

int CSokuten::SelSokuten(double x, double y) const {
  double distance = 0.0;
  return Nearest(x, y, distance);
}

int CSokuten::GosaSokuten(double x, double y, double tolerance) const {
  double distance = 0.0;
  const int best = Nearest(x, y, distance);
  // Without the check on best, an empty table combined with a tolerance above the starting
  // distance would count as a hit.
  return best >= 0 && distance < tolerance ? best : -1;
}

int CSokuten::ChkSokuten(double x, double y) const { return GosaSokuten(x, y, 0.1); }
