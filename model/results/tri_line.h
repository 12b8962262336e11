#pragma once

// The edges of the triangulation of the result values.

#include <vector>

namespace platform {
class ArchiveReader;
class ArchiveWriter;
}  // namespace platform

// One edge: the value indices of its ends (start the smaller), its cell
// index and its length (m).
class CTriLineZokusei {
 public:
  // The two value indices only.
  void Serialize(platform::ArchiveWriter& ar) const;
  void Serialize(platform::ArchiveReader& ar);

  int GetPointSt() const { return m_nPointSt; }
  void SetPointSt(int v) { m_nPointSt = v; }
  int GetPointEd() const { return m_nPointEd; }
  void SetPointEd(int v) { m_nPointEd = v; }
  int GetIndexX() const { return m_nIndexX; }
  void SetIndexX(int v) { m_nIndexX = v; }
  int GetIndexY() const { return m_nIndexY; }
  void SetIndexY(int v) { m_nIndexY = v; }
  double GetLength() const { return m_dLength; }
  void SetLength(double v) { m_dLength = v; }

  int m_nPointSt = 0;
  int m_nPointEd = 0;
  int m_nIndexX = 0;
  int m_nIndexY = 0;
  double m_dLength = 0.0;
};

class CTriLine {
 public:
  int GetmyCount() const { return m_nMyCount; }
  // Set the count before allocating.
  void SetmyCount(int n) { m_nMyCount = n; }
  // Exactly GetmyCount() default edges (none when 0 or less).
  void NewMemTriLine();
  // Frees the edges; the count stays.
  void DelMemTriLine() { m_pTriLine.clear(); }
  CTriLineZokusei GetTriLine(int i) const;
  void SetTriLine(int i, const CTriLineZokusei& edge);
  // The edge array itself for the triangulator; null when none is held.
  CTriLineZokusei* GetAddress() { return m_pTriLine.empty() ? nullptr : m_pTriLine.data(); }
  // Edges actually held.
  int Held() const;

  // The edge list's part of the companion file. `value_count` bounds the
  // value indices read back.
  void Serialize(platform::ArchiveWriter& ar, int version) const;
  void Serialize(platform::ArchiveReader& ar, int version, int value_count);

  int m_nMyCount = 0;
  std::vector<CTriLineZokusei> m_pTriLine;
};
