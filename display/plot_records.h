#pragma once
// The primitive records of the plot display list, in paper mm before the
// margins are added (angles in degrees).

#include <string>

#include "display/plot_pens.h"

// CS: the clipping rectangle, larger corner first.
struct CCslin {
  double xmax = 0, ymax = 0, xmin = 0, ymin = 0;
};
// DL: a line with a dash pattern.
struct CDline {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0, dash = 0, gap = 0;
  int pattern = 1, width = 1;
};
// LL: a contour point.
struct CPLline {
  double x = 0, y = 0;
  int pen = kContourStart;
};
// PL: a pen move.
struct CPlot {
  double x = 0, y = 0;
  int pen = kPenMove;
};
// AP: a symbol.
struct CAploff {
  double x = 0, y = 0, size = 0;
  int code = 0;
};
// EL: an elliptic arc.
struct CDelips {
  double cx = 0, cy = 0, rx = 0, ry = 0, rotation = 0, start = 0, end = 0;
  int penMode = 0;
};
// GC: a circular arc by start, centre and end.
struct CGcir {
  double xs = 0, ys = 0, xc = 0, yc = 0, xe = 0, ye = 0;
  int direction = 1;
};
// GG: a circular arc by centre, radius and angles.
struct CGG {
  double xc = 0, yc = 0, radius = 0, start = 0, end = 0;
  int mode = 1;
};
// AH: an arrow.
struct CArohd {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0, length = 0, width = 0;
  int kind = 0;
};
// AL: a line between two symbols.
struct CApdlin {
  double x1 = 0, y1 = 0, size1 = 0;
  int code1 = 0;
  double x2 = 0, y2 = 0, size2 = 0;
  int code2 = 0;
  double dash = 0, gap = 0;
  int pattern = 1, width = 1;
};
// VJ: a text (CP932 bytes); of the three ints only the second, the colour
// flag, is read.
struct CVkanji {
  double x = 0, y = 0, height = 0, advance = 0;
  std::string text;
  double angle = 0;
  int unused1 = 0, colourFlag = 0, unused2 = 0;
};

// Record types of the order list.
enum PlotRecordType {
  kPlotHeader = 1, kPlotCS = 2, kPlotHL = 3, kPlotDL = 4, kPlotPL = 5, kPlotAP = 6, kPlotEL = 7,
  kPlotGC = 8, kPlotAH = 9, kPlotAL = 10, kPlotVJ = 11, kPlotGG = 12, kPlotLL = 13
};

// One entry of the order list: the record type and the index in its array.
struct CJun {
  int type = 0;
  int index = 0;
};
