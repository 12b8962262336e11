#pragma once

#include <string>

#include "model/geometry/point.h"

// Paper sizes of the drawing conditions, in the order of m_nPaperSize.
inline constexpr int kPaperSizeCount = 11;

// True for a paper size of the table (0 to 10): what the document file and
// the drawing defaults file may hold.
inline constexpr bool is_paper_size(int paperSize) { return paperSize >= 0 && paperSize < kPaperSizeCount; }
// Paper orientation: 0 landscape, 1 portrait.
inline constexpr bool is_paper_orientation(int paperDir) { return paperDir == 0 || paperDir == 1; }

// Short and long side in mm of paper size `paperSize` (0 Ａ０ ... 10 Ｂ５).
// False, and nothing written, for a size outside 0 to 10.
bool paper_sides(int paperSize, int& shortSide, int& longSide);

// The name of paper size `paperSize` as the dialogs show it (UTF-8), or ""
// for a size outside 0 to 10.
const char* paper_name(int paperSize);

// The number of line types that carry a style and a reflection coefficient.
inline constexpr int kLineTypeCount = 10;
inline constexpr int kLineStyleSlots = 17;
inline constexpr int kReserveSlots = 17;
inline constexpr int kIncidentMarks = 10;

// A coordinate of m_ptNorth that means "the north mark is not placed".
inline constexpr double kNorthNotPlaced = 99999999.999;

// The identities of the incidence marks in use, by place, kept with their
// marks while the document is open (model/plan/incidence_marks.h). No file
// holds them, and they are no part of the settings' value: two records
// with the same marks are equal whatever their identities.
struct IncidentMarkIds {
  long id[kIncidentMarks] = {};
  bool operator==(const IncidentMarkIds&) const { return true; }
};

// Every drawing setting and computation condition of one document. Fields
// are in the order the document file stores them. Strings hold the CP932
// bytes that the files carry.
class CVorn_Inf {
 public:
  CVorn_Inf();
  bool operator==(const CVorn_Inf&) const = default;

  // Recomputes m_nFrameHeight and m_nFrameWidth from the paper size, the
  // paper direction and the margins (20 mm of the height hold the title
  // band; a negative result becomes 0). False, and nothing changed, when
  // the paper size is outside 0 to 10.
  bool CalFrameSize();

  // Sets the tide level and the ground height and the depth as their
  // difference.
  void SetTideAndGround(double tideLevel, double groundHeight);

  int m_nPaperSize = 3;
  int m_nPaperDir = 0;
  int m_nMarginTop = 10;
  int m_nMarginBottom = 10;
  int m_nMarginRight = 10;
  int m_nMarginLeft = 10;
  int m_nFrameHeight = 257;
  int m_nFrameWidth = 400;
  double m_dFrameCenterX = 0.0;
  double m_dFrameCenterY = 0.0;
  int m_nScale = 500;
  double m_dScreenAngle = 0.0;
  int m_nDrawTitle = 1;
  std::string m_strTitle;
  int m_nDrawFileName = 1;
  std::string m_strFileName;
  int m_nDrawReflect = 1;
  int m_nMouseTol = 5;
  double m_dTabletTol = 1.0;
  int m_nLineStyle[kLineStyleSlots];
  double m_dReflect[kLineTypeCount];
  int m_nReserveI[kReserveSlots];
  double m_dReserveD[kReserveSlots];
  int m_nReserveN = 2;
  std::string m_strFontName;
  int m_nAxis = 0;
  int m_nKind = 0;
  int m_nDispFlag = 3;
  int m_nColorMap = 0;
  int m_nTerrainLines = 1;
  int m_nContColor = 0;
  int m_nDepthDisp = 0;
  int m_nWaveType = 0;
  int m_nDivRegular = 8;
  int m_nDivIrregular = 4;
  double m_dWaveHeight = 0.0;
  double m_dPeriod = 0.0;
  double m_dTideLevel = 0.0;
  double m_dGroundHeight = 0.0;
  double m_dDepth = 0.0;
  double m_dNorthAngle = 0.0;
  std::string m_strDirection16;
  double m_dIncidentAngle = 0.0;
  double m_dSmax = 0.0;
  double m_dSpreadRight = 0.0;
  double m_dSpreadLeft = 0.0;
  int m_nDirDivisions = 0;
  int m_nFreqDivisions = 0;
  double m_dWaveLength = 0.0;
  int m_nAveMethod = 1;
  double m_dAveTextSize = 2.5;
  double m_dContTextSize = 2.5;
  double m_dDigiTextSize = 2.5;
  double m_dDepthTextSize = 2.5;
  int m_nIncidentCount = 0;
  int m_nLegendCount = 0;
  CPointD m_ptNorth;
  CPointD m_ptIncident[kIncidentMarks];
  IncidentMarkIds m_IncidentIds;
};

// The drawing defaults of the program: constructor defaults at start-up,
// then what "ZUMENINI.DAT" holds.
extern CVorn_Inf Vorn_Initial;

// Copies the drawing defaults (paper, direction, margins, frame size, the
// four text heights, mouse and digitiser tolerance, the three title-band
// switches and the averaging method) from `from` into `to`; every other
// field of `to` stays.
void copy_drawing_defaults(const CVorn_Inf& from, CVorn_Inf& to);
