/*
 * Turns drawing calls into the text records of the plot file. A writer formats its lengths with
 * plot_length() and its flags as plain integers, has join_record() put them behind a two-letter
 * key, and adds the line to the PlotFile it is given. The lines stay in call order, so the order
 * of the drawing calls is the order in the file. Line ends are added only when Bytes() joins the
 * lines.
 */
#include "display/plot_writer_records.h"

#include <cstdio>

#include "platform/text.h"

namespace {

std::string int_text(int v) { return std::to_string(v); }

// No comma stands between the key and the first field, only between fields: p_plot(1.5, 2, 1, 3)
// gives PL150000,200000,1,3.
std::string join_record(const char* key, std::initializer_list<std::string> fields) {
  std::string line = key;
  bool first = true;
  for (const std::string& f : fields) {
    if (!first) line += ',';
    line += f;
    first = false;
  }
  return line;
}

}  // namespace

std::string PlotFile::Bytes() const { return platform::join_crlf_lines(m_lines); }

// The scaled value is rounded to a whole number, so 1.23456789 becomes 123457. Angles go through
// the same scaling, 90 degrees being written as 9000000.
std::string plot_length(double v) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%1.0lf", v * 100000.0);
  return buffer;
}

int p_plot(double x, double y, int pen, int tag, PlotFile& fp) {
  fp.Put(join_record("PL", {plot_length(x), plot_length(y), int_text(pen), int_text(tag)}));
  return 0;
}

int p_dline(double x1, double y1, double x2, double y2, double dash, double gap, int pattern,
            int width, int tag, PlotFile& fp) {
  fp.Put(join_record("DL", {plot_length(x1), plot_length(y1), plot_length(x2), plot_length(y2),
                     plot_length(dash), plot_length(gap), int_text(pattern), int_text(width), int_text(tag)}));
  return 0;
}

int p_plline(double x, double y, int pen, int tag, PlotFile& fp) {
  fp.Put(join_record("LL", {plot_length(x), plot_length(y), int_text(pen), int_text(tag)}));
  return 0;
}

int p_aploff(double x, double y, double size, int code, int tag, PlotFile& fp) {
  fp.Put(join_record("AP", {plot_length(x), plot_length(y), plot_length(size), int_text(code), int_text(tag)}));
  return 0;
}

int p_gcir(CPointD start, CPointD centre, CPointD end, int direction, int tag, PlotFile& fp) {
  fp.Put(join_record("GC", {plot_length(start.x), plot_length(start.y), plot_length(centre.x),
                     plot_length(centre.y), plot_length(end.x), plot_length(end.y), int_text(direction),
                     int_text(tag)}));
  return 0;
}

int p_arohd(double x1, double y1, double x2, double y2, double length, double width, int kind,
            int tag, PlotFile& fp) {
  fp.Put(join_record("AH", {plot_length(x1), plot_length(y1), plot_length(x2), plot_length(y2),
                     plot_length(length), plot_length(width), int_text(kind), int_text(tag)}));
  return 0;
}

// The angle is written after the sizes, not in parameter order. The text goes last and unescaped,
// so a comma within it cannot shift the fields before it.
int vkanji(double x, double y, double h, double w, const std::string& text, double angle,
           int /*unused1*/, int colourFlag, int /*unused2*/, int tag, PlotFile& fp) {
  fp.Put(join_record("VJ", {plot_length(x), plot_length(y), plot_length(h), plot_length(w), plot_length(angle),
                     int_text(colourFlag), int_text(tag), text}));
  return static_cast<int>(text.size());
}

// Styles 1 to 5 are thin, and 6 to 10 are the same five forms in bold: 8 becomes form 3 with dash
// 2, gap 1, pattern 2 and width 2. Values outside 1 to 10, zero included, fall to bold form 5, the
// default case below.
PlotLineStyle style_of_line_style(int style) {
  const bool bold = style >= 6 || style < 1;
  const int form = bold ? (style >= 6 && style <= 10 ? style - 5 : 5) : style;
  PlotLineStyle s;
  s.width = bold ? 2 : 1;
  s.tag = bold ? 2 : 1;
  switch (form) {
    case 1: s.dash = 1.0; s.gap = 0.0; s.pattern = 1; break;
    case 2: s.dash = 1.0; s.gap = 1.0; s.pattern = 2; break;
    case 3: s.dash = 2.0; s.gap = 1.0; s.pattern = 2; break;
    case 4: s.dash = 2.0; s.gap = 1.0; s.pattern = 3; break;
    default: s.dash = 2.0; s.gap = 1.0; s.pattern = 4; break;
  }
  return s;
}

int p_dline(CPointD a, CPointD b, const PlotLineStyle& style, PlotFile& fp) {
  return p_dline(a.x, a.y, b.x, b.y, style.dash, style.gap, style.pattern, style.width, style.tag,
                 fp);
}
