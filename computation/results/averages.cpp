#include "computation/results/averages.h"

#include "model/vorn_windoc.h"

void cal_ave(CVORN_WINDoc& doc) {
  const int method = doc.m_Inf.m_nAveMethod;
  if (doc.m_DigitalMap.GetmsCount() <= 0 || doc.m_AveArea.GetCount() == 0 || method == 0) return;
  const int kind = doc.m_Inf.m_nKind != 0 ? 1 : 0;
  for (int i = 0; i < doc.m_AveArea.GetCount(); ++i) {
    const CPolyLine* polygon = doc.m_AveArea.PolygonAt(i);
    if (!CAveArea::IsArea(polygon)) continue;
    doc.m_AveArea.SetAverage(i, doc.m_DigitalMap.CalAverage(kind, method, doc.m_CalArea.GetPoint(),
                                                             doc.m_Inf.m_dScreenAngle, polygon));
  }
}
