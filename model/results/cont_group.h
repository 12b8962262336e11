#pragma once

// All contour lines of one result kind, in an array that grows by a step.
// The array holds the lines written so far; a line at or beyond the held
// ones but below the capacity reads as empty and is made on first write.

#include <algorithm>
#include <span>
#include <vector>

#include "model/geometry/point.h"
#include "model/results/cont_polyline.h"

class CPolyLine;
namespace platform {
class ArchiveReader;
class ArchiveWriter;
}  // namespace platform

class CContGroup {
 public:
  int GetmyCount() const { return m_nMyCount; }
  void SetmyCount(int n) { m_nMyCount = n; }
  int GetmyMaxCount() const { return m_nMyMaxCount; }
  void SetmyMaxCount(int n) { m_nMyMaxCount = n; }
  int GetmyIncCnt() const { return m_nIncCnt; }
  void SetmyIncCnt(int n) { m_nIncCnt = n; }
  double GetMinKDH() const { return m_dMinKDH; }
  void SetMinKDH(double v) { m_dMinKDH = v; }
  double GetMaxKDH() const { return m_dMaxKDH; }
  void SetMaxKDH(double v) { m_dMaxKDH = v; }

  // A fresh array of GetmyMaxCount() empty lines.
  void NewMemPolyLine() { m_pPolyLine.clear(); }
  // Grows the capacity by the step, keeping the lines in use.
  void ExtMemPolyLine();
  // Frees every line with its vertices; the counts are left to the caller.
  void DelMemPolyLine() { m_pPolyLine.clear(); }

  int PGetCount(int i) const;
  void PSetCount(int i, int n);
  void PNewMemPoint(int i);
  // The identity of line i (CContPolyLine::m_nId); 0 when it is not in use.
  long PGetId(int i) const;
  double PGetZ(int i) const;
  void PSetZ(int i, double z);
  CContPoint PGetContPoint(int i, int j) const;
  // The vertices of line i held in place (none when it is not in use):
  // PGetContPoint(i, j) is vertex j of them, a default vertex beyond.
  std::span<const CContPoint> PHeldPoints(int i) const {
    if (i < 0 || i >= m_nMyCount || i >= static_cast<int>(m_pPolyLine.size())) return {};
    const CContPolyLine& line = m_pPolyLine[static_cast<std::size_t>(i)];
    const int held = std::min(line.m_nCount, static_cast<int>(line.m_pPoint.size()));
    return {line.m_pPoint.data(), static_cast<std::size_t>(std::max(held, 0))};
  }
  void PSetContPoint(int i, int j, const CContPoint& point);

  // Deletion of contour segments inside an area (cont_group_delete.cpp;
  // the runs of mode 107 are editing/machine/contour_runs.h). `angle` in degrees.
  void CoLineSearch(double x, double y, double tol, int& line, int& segment) const;
  int AreaDelSetSw(CPointD origin, double angle, const CPolyLine* polygon);
  void AreaDelCanSw();
  void AreaDelData();

  // Frees the lines and sets the counts, the capacity and the range to 0.
  void ClearResults();

  void Serialize(platform::ArchiveWriter& ar, int version) const;
  void Serialize(platform::ArchiveReader& ar, int version);

  int m_nMyCount = 0;
  int m_nMyMaxCount = 0;
  int m_nIncCnt = 0;
  double m_dMinKDH = 0.0;
  double m_dMaxKDH = 0.0;

 private:
  // Line i when it is in use and held, else null.
  const CContPolyLine* Used(int i) const;
  // Line i for writing when it lies below the capacity, else null.
  CContPolyLine* Writable(int i);
  // The lines in use that are held.
  int HeldInUse() const;

  std::vector<CContPolyLine> m_pPolyLine;
};
