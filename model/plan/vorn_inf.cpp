/*
 * Sets up the drawing conditions of a document and derives the values that depend on others. The
 * paper table feeds CalFrameSize, which subtracts the margins and title band to get the frame. The
 * frame and the depth are stored results, so a change to the paper, margins, tide or ground needs
 * CalFrameSize or SetTideAndGround to bring them up to date. Vorn_Initial holds the program-wide
 * defaults, and copy_drawing_defaults carries the drawing part of them from one record to another.
 */
#include "model/plan/vorn_inf.h"

#include <algorithm>
#include <climits>

namespace {

struct Paper {
  const char* name;
  int shortSide;
  int longSide;
};

// The row position is the paper size number, so rows must keep their order: m_nPaperSize 3 selects
// 297 by 420.
constexpr Paper kPapers[kPaperSizeCount] = {
    {"Ａ０", 841, 1189}, {"Ａ１", 594, 841}, {"Ａ２", 420, 594}, {"Ａ３", 297, 420},
    {"Ａ４", 210, 297},  {"Ａ５", 148, 210}, {"Ｂ１", 728, 1030}, {"Ｂ２", 515, 728},
    {"Ｂ３", 364, 515},  {"Ｂ４", 257, 364}, {"Ｂ５", 182, 257},
};

// "ＭＳゴシック" in CP932.
constexpr char kDefaultFontName[] = "\x82\x6C\x82\x72\x83\x53\x83\x56\x83\x62\x83\x4E";

bool valid_paper(int paperSize) { return paperSize >= 0 && paperSize < kPaperSizeCount; }

}  // namespace

bool paper_sides(int paperSize, int& shortSide, int& longSide) {
  if (!valid_paper(paperSize)) return false;
  shortSide = kPapers[paperSize].shortSide;
  longSide = kPapers[paperSize].longSide;
  return true;
}

const char* paper_name(int paperSize) { return valid_paper(paperSize) ? kPapers[paperSize].name : ""; }

CVorn_Inf::CVorn_Inf()
    : m_strFontName(kDefaultFontName), m_ptNorth(kNorthNotPlaced, kNorthNotPlaced) {
  // The arrays have no initialisers in the class, so they are filled here. Styles 0 to 9 become 1
  // to 10 and the other slots 0; the coefficients below run from 0.0 to 0.9.
  for (int k = 0; k < kLineStyleSlots; ++k) m_nLineStyle[k] = k < kLineTypeCount ? k + 1 : 0;
  for (int k = 0; k < kLineTypeCount; ++k) m_dReflect[k] = k * 0.1;
  std::fill(std::begin(m_nReserveI), std::end(m_nReserveI), 0);
  std::fill(std::begin(m_dReserveD), std::end(m_dReserveD), 0.0);
}

bool CVorn_Inf::CalFrameSize() {
  int shortSide = 0;
  int longSide = 0;
  if (!paper_sides(m_nPaperSize, shortSide, longSide)) return false;
  // Landscape puts the short side upright. With size 3 and margins of 10, the height is 297 - (10
  // + 10 + 20) = 257 and the width 420 - (10 + 10) = 400, the same as the field defaults.
  const bool landscape = m_nPaperDir == 0;
  const long long along = landscape ? shortSide : longSide;
  const long long across = landscape ? longSide : shortSide;
  // The margins may be any ints: the sums are taken wide and the frame held
  // to the ints.
  auto frame = [](long long size) { return static_cast<int>(std::clamp(size, 0LL, static_cast<long long>(INT_MAX))); };
  m_nFrameHeight = frame(along - (0LL + m_nMarginTop + m_nMarginBottom + 20));
  m_nFrameWidth = frame(across - (0LL + m_nMarginLeft + m_nMarginRight));
  return true;
}

void CVorn_Inf::SetTideAndGround(double tideLevel, double groundHeight) {
  m_dTideLevel = tideLevel;
  m_dGroundHeight = groundHeight;
  m_dDepth = tideLevel - groundHeight;
}

CVorn_Inf Vorn_Initial;

void copy_drawing_defaults(const CVorn_Inf& from, CVorn_Inf& to) {
  to.m_nPaperSize = from.m_nPaperSize;
  to.m_nPaperDir = from.m_nPaperDir;
  to.m_nMarginTop = from.m_nMarginTop;
  to.m_nMarginBottom = from.m_nMarginBottom;
  to.m_nMarginRight = from.m_nMarginRight;
  to.m_nMarginLeft = from.m_nMarginLeft;
  // The frame size is copied as it stands, not recomputed, so `from` needs an up-to-date frame.
  to.m_nFrameHeight = from.m_nFrameHeight;
  to.m_nFrameWidth = from.m_nFrameWidth;
  to.m_dAveTextSize = from.m_dAveTextSize;
  to.m_dContTextSize = from.m_dContTextSize;
  to.m_dDigiTextSize = from.m_dDigiTextSize;
  to.m_dDepthTextSize = from.m_dDepthTextSize;
  to.m_nMouseTol = from.m_nMouseTol;
  to.m_dTabletTol = from.m_dTabletTol;
  to.m_nDrawTitle = from.m_nDrawTitle;
  to.m_nDrawFileName = from.m_nDrawFileName;
  to.m_nDrawReflect = from.m_nDrawReflect;
  to.m_nAveMethod = from.m_nAveMethod;
}
