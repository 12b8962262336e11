#pragma once
// How big a mesh cell of the colour maps is drawn and how finely it is
// divided: on the screen in pixels, on paper in millimetres.

// Screen: s pixels per cell side; node squares of side S (even); n
// sub-squares per cell side (1 below s = 4.5, at most 10), each of side q
// (even; used when n > 1); h metres between sub-square centres.
struct ScreenCellMetrics {
  double s = 0.0;
  int S = 0;
  int n = 1;
  int q = 0;
  double h = 0.0;
};
ScreenCellMetrics screen_cell_metrics_of(double meshPitch, double screenScale);

// Paper: c mm per cell side at 1:N; n sub-cells per side (no upper limit),
// each s mm (about 1 mm); h metres per sub-cell.
struct PaperCellMetrics {
  double c = 0.0;
  int n = 1;
  double s = 0.0;
  double h = 0.0;
};
PaperCellMetrics paper_cell_metrics_of(double meshPitch, int scaleDenominator);
