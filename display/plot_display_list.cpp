/*
 * Keeps the commands of a plot in memory, one array per command type, with Jun tying them
 * together: each entry holds a type and the index of a record in that type's array, so walking Jun
 * gives the commands in the order they were added. Each command's Set method takes its text
 * fields, converts the numbers with L and I, and adds one Jun entry and one record.
 */
#include "display/plot_display_list.h"

#include <algorithm>
#include <cstdlib>

#include "model/numbers/whole_numbers.h"

namespace {

// A length or angle field: the file's integer divided by 100000.
double L(const std::vector<std::string>& f, std::size_t i) {
  // The text "1250000" gives 12.5; a field past the end of a short list gives 0, as does text that
  // is no number.
  return i < f.size() ? std::atof(f[i].c_str()) / 100000.0 : 0.0;
}
// A whole-number field as atoi reads it, held to int's range.
int I(const std::vector<std::string>& f, std::size_t i) {
  return i < f.size() ? truncated_int(static_cast<double>(std::strtoll(f[i].c_str(), nullptr, 10))) : 0;
}

template <typename Record>
int append_record(std::vector<Record>& array, const Record& r) {
  array.push_back(r);
  return static_cast<int>(array.size()) - 1;
}

}  // namespace

void PlotDisplayList::InitMyDocument() {
  // Emptying first lets a second call start afresh. The reserved sizes only save regrowth and set
  // no limit.
  DeleteMyDocument();
  Cslin.reserve(10);
  Dline.reserve(1000);
  PLline.reserve(5000);
  Plot.reserve(100);
  Aploff.reserve(100);
  Delips.reserve(100);
  Gcir.reserve(100);
  GG.reserve(100);
  Arohd.reserve(100);
  Apdlin.reserve(100);
  Vkanji.reserve(100);
  Jun.reserve(5000);
}

void PlotDisplayList::DeleteMyDocument() {
  Cslin = {};
  Dline = {};
  PLline = {};
  Plot = {};
  Aploff = {};
  Delips = {};
  Gcir = {};
  GG = {};
  Arohd = {};
  Apdlin = {};
  Vkanji = {};
  Jun = {};
}

void PlotDisplayList::JunSet(int type, int index) { Jun.push_back({type, index}); }

void PlotDisplayList::CslinSet(const std::vector<std::string>& f) {
  const double x1 = L(f, 0), y1 = L(f, 1), x2 = L(f, 2), y2 = L(f, 3);
  // The two corners may come in any order; the larger x and y are stored first, so (10, 5) and (2,
  // 8) become 10, 8, 2, 5.
  CCslin r{std::max(x1, x2), std::max(y1, y2), std::min(x1, x2), std::min(y1, y2)};
  // The size is taken before the record is appended, which makes it the index the new record will
  // get; appending first would leave Jun pointing one too far. The other Set methods keep the same
  // order.
  JunSet(kPlotCS, static_cast<int>(Cslin.size()));
  append_record(Cslin, r);
}

void PlotDisplayList::DlineSet(const std::vector<std::string>& f) {
  JunSet(kPlotDL, static_cast<int>(Dline.size()));
  append_record(Dline, CDline{L(f, 0), L(f, 1), L(f, 2), L(f, 3), L(f, 4), L(f, 5), I(f, 6), I(f, 7)});
}

void PlotDisplayList::PLlineSet(const std::vector<std::string>& f) {
  JunSet(kPlotLL, static_cast<int>(PLline.size()));
  append_record(PLline, CPLline{L(f, 0), L(f, 1), I(f, 2)});
}

void PlotDisplayList::PlotSet(const std::vector<std::string>& f) {
  JunSet(kPlotPL, static_cast<int>(Plot.size()));
  append_record(Plot, CPlot{L(f, 0), L(f, 1), I(f, 2)});
}

void PlotDisplayList::AploffSet(const std::vector<std::string>& f) {
  JunSet(kPlotAP, static_cast<int>(Aploff.size()));
  append_record(Aploff, CAploff{L(f, 0), L(f, 1), L(f, 2), I(f, 3)});
}

void PlotDisplayList::DelipsSet(const std::vector<std::string>& f) {
  JunSet(kPlotEL, static_cast<int>(Delips.size()));
  append_record(Delips, CDelips{L(f, 0), L(f, 1), L(f, 2), L(f, 3), L(f, 4), L(f, 5), L(f, 6), I(f, 7)});
}

void PlotDisplayList::GcirSet(const std::vector<std::string>& f) {
  JunSet(kPlotGC, static_cast<int>(Gcir.size()));
  append_record(Gcir, CGcir{L(f, 0), L(f, 1), L(f, 2), L(f, 3), L(f, 4), L(f, 5), I(f, 6)});
}

void PlotDisplayList::GGSet(const std::vector<std::string>& f) {
  JunSet(kPlotGG, static_cast<int>(GG.size()));
  append_record(GG, CGG{L(f, 0), L(f, 1), L(f, 2), L(f, 3), L(f, 4), I(f, 5)});
}

void PlotDisplayList::ArohdSet(const std::vector<std::string>& f) {
  JunSet(kPlotAH, static_cast<int>(Arohd.size()));
  append_record(Arohd, CArohd{L(f, 0), L(f, 1), L(f, 2), L(f, 3), L(f, 4), L(f, 5), I(f, 6)});
}

void PlotDisplayList::ApdlinSet(const std::vector<std::string>& f) {
  JunSet(kPlotAL, static_cast<int>(Apdlin.size()));
  append_record(Apdlin, CApdlin{L(f, 0), L(f, 1), L(f, 2), I(f, 3), L(f, 4), L(f, 5), L(f, 6), I(f, 7),
                         L(f, 8), L(f, 9), I(f, 10), I(f, 11)});
}

void PlotDisplayList::VkanjiSet(const std::vector<std::string>& f) {
  JunSet(kPlotVJ, static_cast<int>(Vkanji.size()));
  CVkanji r;
  r.x = L(f, 0);
  r.y = L(f, 1);
  r.height = L(f, 2);
  r.advance = L(f, 3);
  r.angle = L(f, 4);
  r.colourFlag = I(f, 5);
  // The text is the eighth field; f[6] is not read here, and a list of fewer than eight fields
  // gives an empty text.
  r.text = f.size() > 7 ? f[7] : std::string();
  append_record(Vkanji, r);
}
