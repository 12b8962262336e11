#pragma once

// The members of a document's view that the result commands read and set:
// the tool mode, the extra-level list handed to and from the contour
// dialog, the digital-map base mode and area extent, the picked mesh value
// and the polygons being entered.

#include <memory>
#include <vector>

#include "model/point.h"
#include "model/polyline.h"

struct ResultViewState {
  int m_nToolMode = 0;
  // m_nContExtraCount / m_pContExtra.
  std::vector<double> m_ContExtra;
  // 0 base point by mouse, 1 by coordinates.
  int m_nDgmapInput = 0;
  // Computation-area extent in the computation frame (m_DgmapArea).
  CPointD m_DgmapAreaLower;
  CPointD m_DgmapAreaUpper;
  int m_nPickMesh = -1;
  std::unique_ptr<CPolyLine> m_pAvePoly;
  std::unique_ptr<CPolyLine> m_pDelPoly;
};

// What a command asks of the view once it has run.
struct CommandOutcome {
  bool redraw = false;
  // Draw every mesh point at once (show or hide single values).
  bool drawMeshPoints = false;
};

// Tool modes of the result commands.
inline constexpr int kModeDigitalMapBase = 103;
inline constexpr int kModeDigitalMapToggle = 104;
inline constexpr int kModeContourAdd = 105;
inline constexpr int kModeContourLabel = 106;
inline constexpr int kModeContourRunDelete = 107;
inline constexpr int kModeContourAreaDelete = 108;
inline constexpr int kModeDigitalMapAreaDelete = 113;
inline constexpr int kModeContourCheck = 114;
inline constexpr int kModeAverageAdd = 121;
inline constexpr int kModeAverageRemove = 122;
