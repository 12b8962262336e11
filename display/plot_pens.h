#pragma once
// The pen codes of the plot file, as written and replayed.

// PL: a pen move.
enum PlotPen : int {
  kPenDraw = 2,     // draw from the pen position
  kPenMove = 3,     // move with the pen up
  kPenFigure = 23,  // start a figure: its first draw is a move
  kPenEnd = 999,    // end of the plot
};

// LL: the place of a point in a contour chain.
enum ContourPen : int {
  kContourStart = 0,
  kContourOn = 1,
  kContourEnd = 2,
};
