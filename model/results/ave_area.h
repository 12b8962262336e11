#pragma once

// The averaging areas: the user's polygons, owned here, and per area slot
// its average value and the position of its value label. Slot k belongs to
// the k-th polygon of the list.

#include <memory>
#include <vector>

#include "model/geometry/list_position.h"
#include "model/geometry/point.h"
#include "model/geometry/polyline.h"

namespace platform {
class ArchiveReader;
class ArchiveWriter;
}  // namespace platform

class CAveArea {
 public:
  CAveArea();
  // Copies own copies of the polygons.
  CAveArea(const CAveArea& other);
  CAveArea& operator=(const CAveArea& other);
  CAveArea(CAveArea&&) = default;
  CAveArea& operator=(CAveArea&&) = default;

  // The polygon list. A null entry stands for a missing polygon.
  int GetCount() const { return static_cast<int>(m_polygons.size()); }
  // Appends the polygon; the list then owns it.
  void AddAveArea(std::unique_ptr<CPolyLine> polygon) { m_polygons.push_back(std::move(polygon)); }
  // Removes and deletes the polygon; null or a polygon not in the list is ignored.
  void DelAveArea(const CPolyLine* polygon);
  ListPosition GetListHeadPosition() const { return m_polygons.empty() ? ListPosition() : ListPosition(0); }
  // The polygon at `position`; the position moves to the next one.
  const CPolyLine* GetNextPoly(ListPosition& position) const;
  // The polygon of slot i, null when there is none.
  const CPolyLine* PolygonAt(int i) const;
  // Deletes every polygon.
  void RemoveAll() { m_polygons.clear(); }

  // The area slots.
  int GetmyCount() const { return m_nMyCount; }
  void SetmyCount(int n) { m_nMyCount = n; }
  int GetmyMaxCount() const { return m_nMyMaxCount; }
  void ExtmyMaxCount() { m_nMyMaxCount += m_nStep; }
  void NewMemAverage();
  void ExtMemAverage();
  void DelMemAverage() { m_pAverage.clear(); }
  void NewMemAvePos();
  void ExtMemAvePos();
  void DelMemAvePos() { m_pAvePos.clear(); }
  double GetAverage(int i) const;
  void SetAverage(int i, double v);
  CPointD GetAvePos(int i) const;
  // The label of slot i goes to the centre of the polygon's bounding box.
  void CalAvePos(int i, const CPolyLine* polygon);
  // Drops slot i: later slots move down one, the count drops by 1.
  void DelAveragePos(int i);
  // The area whose outline lies nearest to (x, y) within tol, with its slot.
  const CPolyLine* SelAveArea(double x, double y, double tol, int& index) const;

  // The polygons of the companion file, both ways: on load the polygons of
  // at least 4 points are added and the slot count becomes their number.
  void SerializePolygons(platform::ArchiveWriter& ar) const;
  void SerializePolygons(platform::ArchiveReader& ar);
  // Writes nothing; on load sizes the slot arrays for the count.
  void Serialize(platform::ArchiveWriter& ar, int version) const;
  void Serialize(platform::ArchiveReader& ar, int version);

  // A polygon that takes part in averaging, picking and storage.
  static bool IsArea(const CPolyLine* polygon) { return polygon != nullptr && polygon->GetCount() >= 4; }

  int m_nMyCount = 0;
  int m_nMyMaxCount = 10;
  int m_nStep = 10;
  std::vector<double> m_pAverage;
  std::vector<CPointD> m_pAvePos;

 private:
  std::vector<std::unique_ptr<CPolyLine>> m_polygons;
};
