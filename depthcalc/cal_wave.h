#pragma once

// Linear-wave formulas of the depth calculator: deep-water celerity and
// wavelength of a period, wavelength and celerity at a depth by the
// dispersion relation L = L0 tanh(2 pi h / L), and the depth at which a
// celerity ratio C/C0 is reached.
class CCalWave {
 public:
  CCalWave();

  void SetPeriod(double t) { m_dT = t; }
  void SetDepth(double h) { m_dWaterDepth = h; }
  void SetRatio(double ratio) { m_dRatio = ratio; }

  // Deep-water celerity g T / (2 pi); 0 for a period below 0.001 s.
  double CalC0(double t) const;
  // Deep-water wavelength g T^2 / (2 pi); 0 for a period below 0.001 s.
  double CalL0(double t) const;

  // Wavelength at the set period and depth; 0 on success, 1 when the
  // period or depth is below 0.001 (the wavelength is then 0).
  int CalL();
  // Celerity at the set period and depth; 0 on success, 1 when refused.
  int CalC();
  // Depth at which C/C0 reaches the set ratio, iterating from the set
  // depth; `c0` is the deep-water celerity of the period. 0 on success,
  // 1 when the period or starting depth is below 0.001 or the ratio is
  // 1 or more (the depth is then 0).
  int CalDepth(double c0);

  double GetWaveLength() const { return m_dL; }
  double GetCelerity() const { return m_dC; }
  double GetDepth() const { return m_dDepthResult; }

 private:
  // The Newton iteration of the wavelength at depth h (0 when refused).
  double WaveLengthAt(double h) const;

  double m_dG;
  double m_dPi;
  double m_dTol;
  double m_dT = 0;
  double m_dWaterDepth = 0;
  double m_dRatio = 0;
  double m_dL = 0;
  double m_dC = 0;
  double m_dDepthResult = 0;
};
