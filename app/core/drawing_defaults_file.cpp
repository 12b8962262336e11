#include "app/core/drawing_defaults_file.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "model/files/number_tokenizer.h"
#include "model/numbers/whole_numbers.h"
#include "platform/files.h"
#include "platform/text.h"

namespace {

// The numbers of one line (Data_Dvt): each as a real and truncated to an integer.
struct Numbers {
  static constexpr int kCapacity = 16;
  double reals[kCapacity + 1] = {};
  int ints[kCapacity] = {};
  int count = 0;
  int integer(int i) const { return i < count ? ints[i] : 0; }
  double real(int i) const { return i < count ? reals[i] : 0.0; }
};

Numbers split_numbers(const std::string& line) {
  Numbers numbers;
  numbers.count = Data_Dvt(line.c_str(), numbers.reals, numbers.ints, Numbers::kCapacity);
  return numbers;
}

// Each read takes at most 127 bytes of a line.
std::string clipped(const std::string& line) { return line.substr(0, 127); }

}  // namespace

bool read_drawing_defaults(const std::filesystem::path& file, CVorn_Inf& d) {
  std::string bytes;
  try {
    const auto found = platform::resolve_ignoring_case(file);
    if (!found) return false;
    bytes = platform::read_file_bytes(*found);
  } catch (const platform::FileError&) {
    return false;
  }
  const std::vector<std::string> lines = platform::split_lines(bytes);
  std::size_t next = 0;
  auto line = [&](std::string& out) {
    if (next >= lines.size()) return false;
    out = clipped(lines[next++]);
    return true;
  };
  std::string text;
  if (!line(text)) return true;
  Numbers paper = split_numbers(text);
  int version = 0;
  if (paper.count == 1) {
    version = paper.integer(0);
    if (!line(text)) return true;
    paper = split_numbers(text);
  }
  // The document's ranges hold here too: a paper size outside the table keeps
  // the paper the record had, an orientation that is neither landscape nor
  // portrait the orientation.
  if (is_paper_size(paper.integer(0))) {
    d.m_nPaperSize = paper.integer(0);
    if (is_paper_orientation(paper.integer(1))) d.m_nPaperDir = paper.integer(1);
  }
  if (!line(text)) return true;
  Numbers n = split_numbers(text);
  d.m_nMarginTop = n.integer(0);
  d.m_nMarginBottom = n.integer(1);
  d.m_nMarginRight = n.integer(2);
  d.m_nMarginLeft = n.integer(3);
  if (!line(text)) return true;
  n = split_numbers(text);
  d.m_nFrameHeight = n.integer(0);
  d.m_nFrameWidth = n.integer(1);
  if (!line(text)) return true;
  n = split_numbers(text);
  d.m_dAveTextSize = n.real(0);
  d.m_dContTextSize = n.real(1);
  d.m_dDigiTextSize = n.real(2);
  d.m_dDepthTextSize = n.real(3);
  if (!line(text)) return true;
  n = split_numbers(text);
  d.m_nMouseTol = n.integer(0);
  d.m_dTabletTol = n.integer(1);
  if (!line(text)) return true;
  n = split_numbers(text);
  d.m_nDrawTitle = n.integer(0);
  d.m_nDrawFileName = n.integer(1);
  if (version > 3) d.m_nDrawReflect = n.integer(2);
  if (!line(text)) return true;
  // As atoi reads it, but held to int's range.
  d.m_nAveMethod = truncated_int(static_cast<double>(std::strtoll(text.c_str(), nullptr, 10)));
  return true;
}

bool write_drawing_defaults(const std::filesystem::path& file, const CVorn_Inf& d,
                            int version) {
  char buffer[256];
  std::vector<std::string> lines;
  auto add = [&](const char* format, auto... values) {
    std::snprintf(buffer, sizeof buffer, format, values...);
    lines.emplace_back(buffer);
  };
  add("%d", version);
  add("%d,%d", d.m_nPaperSize, d.m_nPaperDir);
  add("%d,%d,%d,%d", d.m_nMarginTop, d.m_nMarginBottom, d.m_nMarginRight, d.m_nMarginLeft);
  add("%d,%d", d.m_nFrameHeight, d.m_nFrameWidth);
  add("%f,%f,%f,%f", d.m_dAveTextSize, d.m_dContTextSize, d.m_dDigiTextSize, d.m_dDepthTextSize);
  add("%d,%d", d.m_nMouseTol, truncated_int(d.m_dTabletTol));
  add("%d,%d,%d", d.m_nDrawTitle, d.m_nDrawFileName, d.m_nDrawReflect);
  add("%d", d.m_nAveMethod);
  try {
    platform::write_file_atomically(file, platform::join_crlf_lines(lines));
  } catch (const platform::FileError&) {
    return false;
  }
  return true;
}
