#pragma once

// The document's result grid: every imported value (first those on the
// computation mesh, then the element-centre values), their cell index and
// the sort by it, the value ranges, the node grid, the draw flags of the
// digital map, its spacing and base point, and the incident wave height
// with which H was computed.

#include <vector>

#include "model/geometry/point.h"
#include "model/results/cal_value.h"

class CPolyLine;
namespace platform {
class ArchiveReader;
class ArchiveWriter;
}  // namespace platform

class CDigitalMap {
 public:
  // Counts; allocation is separate.
  int GetalCount() const { return m_nAlCount; }
  void SetalCount(int n) { m_nAlCount = n; }
  int GetmsCount() const { return m_nMsCount; }
  void SetmsCount(int n) { m_nMsCount = n; }
  int GetmxCount() const { return m_nMxCount; }
  void SetmxCount(int n) { m_nMxCount = n; }
  int GetmyCount() const { return m_nMyCount; }
  void SetmyCount(int n) { m_nMyCount = n; }

  // Arrays, sized from the counts when allocated.
  void NewMemValue();
  void DelMemValue() { m_pValue.clear(); }
  void NewMemFlag();
  void DelMemFlag() { m_pDrawFlag.clear(); }
  void NewMemLSsw();
  void DelMemLSsw();
  void NewMemPointN();
  void DelMemPointN() { m_pPointN.clear(); }

  // A copy of value i, a default value outside the array.
  CCalValue GetValue(int i) const;
  void SetValue(int i, const CCalValue& value);
  // Direct access for the rebuild and the searches; i must be valid.
  CCalValue& ValueAt(int i) { return m_pValue[static_cast<std::size_t>(i)]; }
  const CCalValue& ValueAt(int i) const { return m_pValue[static_cast<std::size_t>(i)]; }
  // Values actually held (the value array may be shorter than the count
  // while it is not allocated).
  int HeldValues() const;

  // The mesh-value index at node (row, column), -1 outside the grid.
  int GetLSsw(int row, int column) const;
  void SetLSsw(int row, int column, int value);
  int GetPointN(int i) const;
  void SetPointN(int i, int v);

  void CalMinMax();
  double GetMinX() const { return m_dMinX; }
  double GetMinY() const { return m_dMinY; }
  double GetMaxX() const { return m_dMaxX; }
  double GetMaxY() const { return m_dMaxY; }
  double GetMinKDH(int kind) const { return kind == 0 ? m_dMinKD : m_dMinH; }
  double GetMaxKDH(int kind) const { return kind == 0 ? m_dMaxKD : m_dMaxH; }
  void SetMinX(double v) { m_dMinX = v; }
  void SetMinY(double v) { m_dMinY = v; }
  void SetMaxX(double v) { m_dMaxX = v; }
  void SetMaxY(double v) { m_dMaxY = v; }
  void SetMinKDH(int kind, double v) { (kind == 0 ? m_dMinKD : m_dMinH) = v; }
  void SetMaxKDH(int kind, double v) { (kind == 0 ? m_dMaxKD : m_dMaxH) = v; }

  // Digital map.
  CPointD GetKijyunP() const { return m_ptKijyun; }
  void SetKijyunP(CPointD p) { m_ptKijyun = p; }
  double GetPitch_T() const { return m_dPitchT; }
  void SetPitch_T(double v) { m_dPitchT = v; }
  double GetPitch_Y() const { return m_dPitchY; }
  void SetPitch_Y(double v) { m_dPitchY = v; }
  double GetHH() const { return m_dHH; }
  void SetHH(double v) { m_dHH = v; }
  int GetDrawFlag(int i) const;
  void SetDrawFlag(int i, int flag);

  // Searches (digital_map_search.cpp).
  void CheckCalMesh(double pitch, CPointD corner1, CPointD corner2);
  void SortIndex();
  int XSearch(int cx, int cy, int direction) const;
  int SelDigitalMap(double x, double y, double tol) const;
  int SearchMesh(double x, double y, double pitch) const;

  // Averaging and area deletion (digital_map_area.cpp). `angle` in degrees.
  double CalAverage(int kind, int method, CPointD origin, double angle, const CPolyLine* polygon) const;
  int AreaDelSetSw(CPointD origin, double angle, const CPolyLine* polygon);
  void AreaDelCanSw();
  void AreaDelData();

  // Empties the grid: counts, arrays, ranges and the incident height.
  void ClearResults();

  // The companion-file part (digital_map_archive.cpp).
  void Serialize(platform::ArchiveWriter& ar, int version) const;
  void Serialize(platform::ArchiveReader& ar, int version);

  static constexpr double kNotSet = 99999999.999;

  int m_nAlCount = 0;
  int m_nMsCount = 0;
  int m_nMxCount = 0;
  int m_nMyCount = 0;
  std::vector<CCalValue> m_pValue;
  std::vector<int> m_pDrawFlag;
  // Node grid, row-major, with the shape it was allocated with.
  std::vector<int> m_ppLSsw;
  int m_nLSswRows = 0;
  int m_nLSswColumns = 0;
  std::vector<int> m_pPointN;
  double m_dMinX = 0.0;
  double m_dMinY = 0.0;
  double m_dMinKD = 0.0;
  double m_dMinH = 0.0;
  double m_dMaxX = 0.0;
  double m_dMaxY = 0.0;
  double m_dMaxKD = 0.0;
  double m_dMaxH = 0.0;
  CPointD m_ptKijyun{kNotSet, kNotSet};
  double m_dPitchT = -1.0;
  double m_dPitchY = -1.0;
  double m_dHH = 0.0;
};
