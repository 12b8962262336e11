#pragma once

// What the document's computation was launched from in this session: the
// computation data written for it, the computation area, screen angle and
// conditions they were written at, and the figures the result import takes
// from them. Kept in memory only: a document opened from its file has
// none, and the results beside it are then judged by the computation data
// alone.

#include <string>

#include "model/plan/cal_area.h"
#include "model/plan/vorn_inf.h"

// What the result import takes from a computation rather than from the
// document's settings.
struct ComputationFigures {
  // The wavelength of the computation (m): that of its design period (the
  // period, or for irregular waves the shortest representative period of
  // its frequency divisions) at its shallowest zone depth, both as the
  // computation data file holds them.
  double waveLength = 0.0;
  // The incident wave height as the computation data file holds it (m).
  double waveHeight = 0.0;
};

struct LaunchedComputation {
  std::string calText;   // the computation data file as written
  std::string caseText;  // the case file as written
  CCalArea area;
  double angle = 0.0;    // screen angle, degrees
  CVorn_Inf conditions;  // the settings at the launch
  ComputationFigures figures;
};
