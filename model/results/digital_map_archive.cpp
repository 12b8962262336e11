// The result grid's part of the companion file.

#include <cstdint>
#include <limits>

#include "model/results/digital_map.h"
#include "model/results/result_archive.h"
#include "platform/archive.h"

// Writes exactly as many entries as the counts announce, in the order the reading overload
// expects. GetValue and GetLSsw stand in a default value and -1 where an array is shorter, so the
// file keeps its layout.
void CDigitalMap::Serialize(platform::ArchiveWriter& ar, int version) const {
  ar.put_int32(m_nAlCount);
  ar.put_int32(m_nMsCount);
  ar.put_int32(m_nMxCount);
  ar.put_int32(m_nMyCount);
  for (int i = 0; i < m_nAlCount; ++i) GetValue(i).Serialize(ar, version);
  for (int i = 0; i < m_nMsCount; ++i) ar.put_int32(GetDrawFlag(i));
  for (int row = 0; row < m_nMyCount; ++row) {
    for (int column = 0; column < m_nMxCount; ++column) ar.put_int32(GetLSsw(row, column));
  }
  ar.put_double(m_ptKijyun.x);
  ar.put_double(m_ptKijyun.y);
  ar.put_double(m_dPitchT);
  ar.put_double(m_dPitchY);
  ar.put_double(m_dHH);
}

void CDigitalMap::Serialize(platform::ArchiveReader& ar, int version) {
  constexpr int kMax = std::numeric_limits<int>::max();
  const int all = read_bounded(ar, 0, kMax, "value count");
  // Mesh values are the first part of all values, so their count cannot exceed the total.
  const int mesh = read_bounded(ar, 0, all, "mesh-value count");
  const int columns = read_bounded(ar, 0, kMax, "grid columns");
  const int rows = read_bounded(ar, 0, kMax, "grid rows");
  // A grid is the computation area's nodes: both counts or neither. Rows of
  // no columns would hold nothing and still be walked at every save.
  if ((columns == 0) != (rows == 0)) {
    throw platform::ArchiveError(platform::ArchiveError::Kind::Damaged, "grid of rows without columns", ar.position());
  }
  // Widened before multiplying: 70,000 columns by 70,000 rows is 4.9e9 nodes, more than an int
  // holds.
  const std::uint64_t grid = static_cast<std::uint64_t>(columns) * static_cast<std::uint64_t>(rows);
  // Per value 24 bytes, per flag and node 4, and 40 for the five closing doubles: 100 values, 80
  // of them mesh, on a 10 by 8 grid need 3080. A failure up to here leaves the old results intact.
  require_bytes(ar, static_cast<std::uint64_t>(all) * 24 + static_cast<std::uint64_t>(mesh) * 4 + grid * 4 + 40,
                "result grid");

  // Must precede the counts, which it empties too; the allocations below take their sizes from
  // them.
  ClearResults();
  m_nAlCount = all;
  m_nMsCount = mesh;
  m_nMxCount = columns;
  m_nMyCount = rows;
  NewMemValue();
  for (CCalValue& v : m_pValue) v.Serialize(ar, version);
  NewMemFlag();
  for (int& flag : m_pDrawFlag) flag = ar.get_int32();
  NewMemLSsw();
  for (std::uint64_t i = 0; i < grid; ++i) {
    m_ppLSsw[static_cast<std::size_t>(i)] = read_bounded(ar, -1, mesh - 1, "grid entry");
  }
  NewMemPointN();
  m_ptKijyun.x = ar.get_double();
  m_ptKijyun.y = ar.get_double();
  m_dPitchT = ar.get_double();
  m_dPitchY = ar.get_double();
  m_dHH = ar.get_double();
}
