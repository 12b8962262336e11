#pragma once

// Contour and colour-map parameters. The arrays of two are indexed by result
// kind: entry 0 for kind 0 (Kd), entry 1 for any other kind (wave height).

#include <vector>

namespace platform {
class ArchiveReader;
class ArchiveWriter;
}  // namespace platform

class CContPara {
 public:
  double GetMaxLength() const { return m_dMaxLength; }
  double GetHanare() const { return m_dHanare; }
  double GetClrR1(int kind) const { return m_dClrR1[Slot(kind)]; }
  void SetClrR1(int kind, double v) { m_dClrR1[Slot(kind)] = v; }
  double GetClrR2(int kind) const { return m_dClrR2[Slot(kind)]; }
  void SetClrR2(int kind, double v) { m_dClrR2[Slot(kind)] = v; }
  double GetZ1(int kind) const { return m_dZ1[Slot(kind)]; }
  void SetZ1(int kind, double v) { m_dZ1[Slot(kind)] = v; }
  double GetZ2(int kind) const { return m_dZ2[Slot(kind)]; }
  void SetZ2(int kind, double v) { m_dZ2[Slot(kind)] = v; }
  double GetPitch(int kind) const { return m_dPitch[Slot(kind)]; }
  void SetPitch(int kind, double v) { m_dPitch[Slot(kind)] = v; }
  int GetElseCnt(int kind) const { return m_nElseCnt[Slot(kind)]; }
  void SetElseCnt(int kind, int n) { m_nElseCnt[Slot(kind)] = n; }

  // The extra levels of a kind, null when none are held.
  const double* GetEList(int kind) const;
  // Replaces the kind's levels with a copy of the first GetElseCnt(kind)
  // levels; nothing happens while the count is 0 or less.
  void SetEList(int kind, const double* levels);
  // Allocates GetElseCnt(kind) levels of 0.
  void NewMemEList(int kind);
  void DelMemEList(int kind) { m_pEList[Slot(kind)].clear(); }

  // Longest allowed triangle edge and least clearance from the element
  // length e and the mesh pitch p.
  void CalMaxLength(double e, double p);
  void Ombryanare(double e, double p);

  void Serialize(platform::ArchiveWriter& ar, int version) const;
  void Serialize(platform::ArchiveReader& ar, int version);

  static int Slot(int kind) { return kind == 0 ? 0 : 1; }

  double m_dMaxLength = 1.84;
  double m_dHanare = 0.5;
  double m_dClrR1[2] = {0.0, 0.0};
  double m_dClrR2[2] = {0.0, 0.0};
  double m_dZ1[2] = {0.0, 0.0};
  double m_dZ2[2] = {0.0, 0.0};
  double m_dPitch[2] = {0.1, 1.0};
  int m_nElseCnt[2] = {0, 0};
  std::vector<double> m_pEList[2];
};
