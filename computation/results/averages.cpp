/*
 * Computes the averaging areas' values from the result grid, either for the existing areas or for
 * one being added. Both paths use the same kind, method and frame from the document's settings, so
 * an added area agrees with a later recomputation.
 */
#include "computation/results/averages.h"

#include <utility>

#include "model/change/document_commit.h"
#include "model/change/vorn_windoc.h"

namespace {

double average_in(const CVORN_WINDoc& doc, const CPolyLine* polygon) {
  const int kind = doc.m_Inf.m_nKind != 0 ? 1 : 0;
  return doc.m_DigitalMap.CalAverage(kind, doc.m_Inf.m_nAveMethod, doc.m_CalArea.GetPoint(), doc.m_Inf.m_dScreenAngle,
                                     polygon);
}

}  // namespace

void cal_ave(CAveArea& areas, const CVORN_WINDoc& doc) {
  const int method = doc.m_Inf.m_nAveMethod;
  if (doc.m_DigitalMap.GetmsCount() <= 0 || areas.GetCount() == 0 || method == 0) return;
  for (int i = 0; i < areas.GetCount(); ++i) {
    const CPolyLine* polygon = areas.PolygonAt(i);
    if (!CAveArea::IsArea(polygon)) continue;
    areas.SetAverage(i, average_in(doc, polygon));
  }
}

int add_average_area(DocumentCommit& edit, std::unique_ptr<CPolyLine> polygon) {
  CAveArea& areas = edit.average_areas();
  const CVORN_WINDoc& doc = edit.document();
  // Taken before the move, which empties the unique_ptr; the label and the average still need the
  // polygon afterwards.
  const CPolyLine* added = polygon.get();
  areas.AddAveArea(std::move(polygon));
  // Room is made before the slot is written: with 10 of 10 slots used, slot 10 exists only after
  // growing.
  if (areas.GetmyCount() >= areas.GetmyMaxCount()) {
    areas.ExtmyMaxCount();
    areas.ExtMemAverage();
    areas.ExtMemAvePos();
  }
  const int slot = areas.GetmyCount();
  areas.CalAvePos(slot, added);
  areas.SetAverage(slot, doc.m_DigitalMap.GetmsCount() > 0 ? average_in(doc, added) : 0.0);
  areas.SetmyCount(slot + 1);
  return slot;
}
