// The averaging areas' part of the companion file.

#include "model/results/ave_area.h"
#include "platform/archive.h"

// Each list entry gets a record, a vertex count followed by its points, so the leading count
// matches the number of records.
void CAveArea::SerializePolygons(platform::ArchiveWriter& ar) const {
  ar.put_int32(GetCount());
  for (int k = 0; k < GetCount(); ++k) {
    const CPolyLine* polygon = PolygonAt(k);
    if (!IsArea(polygon)) {
      // A null or too short polygon is stored as a bare 0, which the reader drops. After a reload
      // the polygons behind it therefore sit one slot lower.
      ar.put_int32(0);
      continue;
    }
    ar.put_int32(polygon->GetCount());
    for (const CPointD& p : polygon->Points()) {
      ar.put_double(p.x);
      ar.put_double(p.y);
    }
  }
}

void CAveArea::SerializePolygons(platform::ArchiveReader& ar) {
  RemoveAll();
  const std::size_t stored = ar.get_count(4);
  for (std::size_t k = 0; k < stored; ++k) {
    const std::size_t n = ar.get_count(16);
    auto polygon = std::make_unique<CPolyLine>();
    for (std::size_t i = 0; i < n; ++i) {
      // x is read in its own statement because C++ does not fix the order in which arguments are
      // evaluated, and y could otherwise be read first.
      const double x = ar.get_double();
      polygon->AddPolyLine(CPointD(x, ar.get_double()));
    }
    if (IsArea(polygon.get())) AddAveArea(std::move(polygon));
  }
  // Only the polygons actually created own a slot.
  m_nMyCount = GetCount();
}

void CAveArea::Serialize(platform::ArchiveWriter& /*ar*/, int /*version*/) const {}

void CAveArea::Serialize(platform::ArchiveReader& /*ar*/, int /*version*/) {
  // The count must already be set by SerializePolygons. The capacity is the next multiple of ten
  // above it, so 20 and 23 both give 30.
  m_nMyMaxCount = (m_nMyCount / 10) * 10 + 10;
  NewMemAverage();
  NewMemAvePos();
}
