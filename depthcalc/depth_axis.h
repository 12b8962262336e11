#pragma once

// The water-depth axis of the chart: from the shallowest depth at the
// left to the deepest at the right, both widened to whole units, over
// a fixed pixel width.
struct DepthAxis {
  bool defined = false;  // false: no extent (or reversed); nothing to scale
  double dmin = 0.0;     // depth at the left end (m)
  double dmax = 0.0;     // depth at the right end (m)
  double unit = 0.0;     // depth between two labels (m)
  int power = 0;         // decimal exponent of dmax: labels carry one decimal up to 0
  double scale = 0.0;    // metres per pixel
  int labels = 0;        // number of label steps: labels 0 to `labels`

  // The axis for depths dmin..dmax over `width` pixels. A deepest depth of
  // 0 or less, or a range without extent, leaves the axis undefined.
  static DepthAxis Make(double deepest_depth, double shallowest_depth, int width);

  // The pixel offset of a depth from the left end.
  int Offset(double depth) const;
  // The depth of label k, and the decimals of the labels: one for
  // depths below 10 m, none from there on.
  double LabelValue(int k) const { return dmin + k * unit; }
  int LabelDecimals() const { return power <= 0 ? 1 : 0; }
};

// int(value), with the value first held within the range a drawing
// coordinate can take, so no cast leaves the range of int.
int to_pixel(double value);
