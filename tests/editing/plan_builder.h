#pragma once

// Small plans for the editing tests: points and lines put straight into a
// document's tables.

#include "model/change/vorn_windoc.h"

inline int add_plan_point(CVORN_WINDoc& doc, double x, double y) { return doc.m_Sokuten.AddSokuten(x, y, 0, 0, ""); }

inline int add_plan_line(CVORN_WINDoc& doc, int a, int b, int flag = 0) {
  const CPointD pa = doc.m_Sokuten.GetZokusei(a).GetPoint(), pb = doc.m_Sokuten.GetZokusei(b).GetPoint();
  return doc.m_Line.Add_Line(pa.x, pa.y, pb.x, pb.y, 0, 0, 0, 0.0, 0.0, flag, a, b);
}

inline CPointD point_of(const CVORN_WINDoc& doc, int p) { return doc.m_Sokuten.GetZokusei(p).GetPoint(); }

// Fills every free slot of the point table (10,000 points in all).
inline void fill_point_table(CVORN_WINDoc& doc) {
  for (int i = 0; doc.m_Sokuten.CountInUse() < doc.m_Sokuten.GetMaxCount(); ++i)
    doc.m_Sokuten.AddSokuten(1000.0 + i, 1000.0, 0, 0, "");
}
