#pragma once
// The record writers of the plot file: each appends one line (lengths in
// paper mm, written as integers of mm x 100000) to the file being built.

#include <string>
#include <vector>

#include "display/plot_pens.h"
#include "model/geometry/point.h"

// The plot file while it is being written: its lines in order, CP932 bytes.
class PlotFile {
 public:
  void Put(std::string line) { m_lines.push_back(std::move(line)); }
  const std::vector<std::string>& Lines() const { return m_lines; }
  // The whole file, every line ended by CR LF.
  std::string Bytes() const;

 private:
  std::vector<std::string> m_lines;
};

// A length or angle as the file writes it: v x 100000 rounded ("%1.0lf").
std::string plot_length(double v);

// PL: a pen move (a PlotPen).
int p_plot(double x, double y, int pen, int tag, PlotFile& fp);
// DL: a line with a dash pattern.
int p_dline(double x1, double y1, double x2, double y2, double dash, double gap, int pattern,
            int width, int tag, PlotFile& fp);
// LL: a contour point (a ContourPen).
int p_plline(double x, double y, int pen, int tag, PlotFile& fp);
// AP: a symbol of outer diameter `size` centred on the point.
int p_aploff(double x, double y, double size, int code, int tag, PlotFile& fp);
// GC: a circular arc from start to end about the centre (direction 1
// counter-clockwise).
int p_gcir(CPointD start, CPointD centre, CPointD end, int direction, int tag, PlotFile& fp);
// AH: an arrow.
int p_arohd(double x1, double y1, double x2, double y2, double length, double width, int kind,
            int tag, PlotFile& fp);
// VJ: a text (CP932 bytes) with its lower-left corner at (x, y). The two
// ints `unused1` and `unused2` are not written. Returns the text's length in
// bytes.
int vkanji(double x, double y, double h, double w, const std::string& text, double angle,
           int unused1, int colourFlag, int unused2, int tag, PlotFile& fp);

// The drawing style of a line in the plot: dash, gap, pattern, width, tag.
struct PlotLineStyle {
  double dash = 1.0, gap = 0.0;
  int pattern = 1, width = 1, tag = 3;
};
// The style of a line-type drawing style 1 to 10 (any other non-zero value
// as 10); style 0 is not plotted and has no entry.
PlotLineStyle style_of_line_style(int style);
// Depth lines of water areas; frame and title lines; marks and outlines.
inline constexpr PlotLineStyle kDepthLineStyle{1.0, 1.0, 2, 1, 3};
inline constexpr PlotLineStyle kFrameLineStyle{1.0, 0.0, 1, 2, 0};
inline constexpr PlotLineStyle kMarkLineStyle{1.0, 0.0, 1, 1, 3};
// p_dline with a style.
int p_dline(CPointD a, CPointD b, const PlotLineStyle& style, PlotFile& fp);
