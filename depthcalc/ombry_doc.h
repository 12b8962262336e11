#pragma once

#include <vector>

#include "depthcalc/cal_wave.h"

// The calculator's document: the five inputs and the zone table of
// representative depths computed from them. Nothing of it is stored.
class COmbryDoc {
 public:
  // Line ground height of the closing row, which has no depth line.
  static constexpr double kNoLineGround = -9999.9;

  // Top-left corner of the chart in view pixels.
  int m_nChartX = 20;
  int m_nChartY = 160;

  double m_dT = 1.0;            // significant wave period (s)
  double m_dTide = 1.0;         // design tide level (m)
  double m_dDeepest = -10.0;    // ground height of the deepest part (m)
  double m_dShallowest = -1.0;  // ground height of the shallowest part (m)
  double m_dStep = 0.1;         // step of C/C0 between two depth lines

  // Computes the zone table from the five inputs. Inputs it cannot use
  // (a period, a step or a water depth below 0.001) clear the table and
  // return false, so no stale table is shown with the new inputs.
  bool CalZone();

  // The wave formulas, with the period of the last computation set.
  const CCalWave& Wave() const { return m_Wave; }
  double C0() const { return m_dC0; }
  double L0() const { return m_dL0; }
  bool HasTable() const { return m_dC0 > 0.0; }

  int Rows() const { return m_nRows; }
  double Ratio(int row) const { return m_pRatio.at(row); }
  double LineGround(int row) const { return m_pLineGround.at(row); }
  double ZoneDepth(int row) const { return m_pZoneDepth.at(row); }
  double ZoneGround(int row) const { return m_pZoneGround.at(row); }

 private:
  void ClearTable();
  void Resize(int size);
  void SetRow(int row, double ratio, double line_ground, double zone_ground);

  CCalWave m_Wave;
  double m_dC0 = 0.0;
  double m_dL0 = 0.0;
  int m_nRows = 0;
  std::vector<double> m_pRatio;
  std::vector<double> m_pLineGround;
  std::vector<double> m_pZoneDepth;
  std::vector<double> m_pZoneGround;
};
