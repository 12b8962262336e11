/*
 * Rebuilds one contour group: it records the height labels of the old lines, works out the levels,
 * traces each level into a fresh group, puts the labels back and moves the fresh group over the
 * old one. The returns of -1 all come before that move, so the old group is then unchanged.
 */
#include "computation/contours/contour_generation.h"

#include <algorithm>
#include <vector>

#include "computation/contours/contour_labels.h"
#include "computation/contours/contour_levels.h"
#include "computation/contours/contour_trace.h"
#include "computation/contours/work_progress.h"
#include "model/change/vorn_windoc.h"

namespace {

// Capacity and growth step of a fresh group: one line per 0.001 of range.
int group_capacity(double least, double greatest) {
  const double c = (greatest - least) / 0.1 * 100.0;
  // The negated test also catches NaN, and the upper bound keeps the cast within int. A range of
  // 2.0 gives 2000, one below 0.001 gives 1.
  if (!(c >= 1.0)) return 1;
  return c >= 1.0e9 ? 1000000000 : static_cast<int>(c);
}

}  // namespace

int Cal_Contour(const CVORN_WINDoc& doc, CContGroup& old, int kind, WorkProgress& progress) {
  if (doc.m_Triangles.m_nTriCount <= 0) return -1;
  const double least = old.GetMinKDH();
  const double greatest = old.GetMaxKDH();
  const CContPara& para = doc.m_ContPara;
  std::vector<double> extra;
  const std::vector<double>& list = para.m_pEList[CContPara::Slot(kind)];
  // A negative count is taken as 0, and one beyond the list as the list's size.
  const std::size_t listed = static_cast<std::size_t>(std::max(para.GetElseCnt(kind), 0));
  extra.assign(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(std::min(listed, list.size())));

  const std::vector<CContHgtPos> labels = Hgtpos_Set(old);
  const ContourLevels levels =
      contour_levels_for(para.GetZ1(kind), para.GetZ2(kind), para.GetPitch(kind), extra, least, greatest);
  if (levels.Count() == 0) return -1;

  CContGroup fresh;
  fresh.SetMinKDH(least);
  fresh.SetMaxKDH(greatest);
  const int capacity = group_capacity(least, greatest);
  fresh.SetmyMaxCount(capacity);
  fresh.SetmyIncCnt(capacity);
  fresh.NewMemPolyLine();
  progress.SetRange(levels.Count());
  const int edges = doc.m_TriLine.GetmyCount();
  for (const std::vector<double>* series : {&levels.regular, &levels.extra}) {
    for (double z : *series) {
      trace_contour_level(doc.m_DigitalMap, doc.m_Triangles, edges, kind, z, fresh);
      progress.Step();
      // A stop seen after the last level still discards the fresh lines.
      if (progress.Cancelled()) return -1;
    }
  }
  Hgtpos_Cal(fresh, labels);
  old = std::move(fresh);
  return 0;
}
