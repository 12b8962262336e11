#pragma once

#include <string>
#include <variant>
#include <vector>

#include "computation/element_division.h"
#include "computation/refusal.h"

class CVORN_WINDoc;
class CVorn_Inf;

// One zone of the computation data file: an incidence order with land runs.
struct CalZone {
  int order = 0;
  double depth = 0.0;
  std::vector<DividedChain> islands;
  std::vector<DividedChain> lands;
  std::vector<DividedChain> depthLines;
  std::vector<CPointD> mesh;  // local coordinates of the wet nodes
  // End points written for the islands (Iz), land runs (Rz) and depth-line
  // runs (Wz), mesh nodes (Mz) and element centres (Ez).
  int islandPoints = 0;
  int landPoints = 0;
  int depthPoints = 0;
  int meshCount() const { return static_cast<int>(mesh.size()); }
  int centreCount() const;
};

// The five array sizes of the case file and the solver's argument block.
struct CalSizes {
  int zones = 0;        // NG
  int boundPoints = 0;  // NB
  int maxZoneBound = 0; // maxB
  int maxZoneEval = 0;  // maxF
  int maxZoneIsland = 0;// maxI
};

// Everything the computation data file and the case file hold.
struct CalPlan {
  std::vector<CalZone> zones;
  CalSizes sizes;
  double meshPitch = 0.0;
  int waveType = 0;
  double waveHeight = 0.0;
  double period = 0.0;
  double direction = 0.0;  // degrees in the computation frame
  double smax = 0.0;
  double spreadRight = 0.0;
  double spreadLeft = 0.0;
  int freqDivisions = 0;
  int dirDivisions = 0;
  std::string title;  // CP932 bytes
};

// Builds the content from the zone lists, the point and line tables, the
// computation area and the settings of `doc`, at screen rotation `angle`
// (degrees). Stores the wavelength in `settings` (the document's, as its
// commit hands them out) once it is computed. A refusal when the plan
// cannot be computed; nothing is written either way.
std::variant<CalPlan, Refusal> build_cal_plan(const CVORN_WINDoc& doc, CVorn_Inf& settings, double angle);
