// The contour lines of the plot: segments clipped to the frame, joined
// again into chains, and the level labels.
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "display/plot_writer.h"
#include "model/change/vorn_windoc.h"

namespace {

constexpr double kSame = 0.001;

bool same_point(CPointD a, CPointD b) {
  return std::fabs(a.x - b.x) <= kSame && std::fabs(a.y - b.y) <= kSame;
}

// One used segment on paper: from vertex `from` to from + 1, its ends and
// whether the clipping moved them.
struct PaperPiece {
  int from;
  CPointD a, b;
  // A moved end lies on the frame's edge, where the contour leaves the paper, so trace_chains does
  // not join it to a neighbour.
  bool aMoved, bMoved;
};

// Writes the chain as LL records, leaving out repeated points.
void write_chain(const std::vector<CPointD>& chain, PlotFile& fp) {
  std::vector<CPointD> kept;
  for (const CPointD& p : chain) {
    // Compares with the last point kept, not the last one seen, so small steps still add up: at x
    // = 0, 0.0006 and 0.0012 the middle point goes and the third stays.
    if (kept.empty() || !same_point(kept.back(), p)) kept.push_back(p);
  }
  // A single point left over makes no line and writes no record.
  if (kept.size() < 2) return;
  for (std::size_t k = 0; k < kept.size(); ++k) {
    const int pen = k == 0 ? kContourStart : (k + 1 == kept.size() ? kContourEnd : kContourOn);
    p_plline(kept[k].x, kept[k].y, pen, 3, fp);
  }
}

// Traces the pieces into chains: first those that start at a free end, in
// the order of their first pieces, then the closed rings.
void trace_chains(const std::vector<PaperPiece>& pieces, bool closed, PlotFile& fp) {
  const std::size_t n = pieces.size();
  std::vector<int> next(n, -1);
  std::vector<bool> hasPrevious(n, false);
  for (std::size_t k = 0; k + 1 < n; ++k) {
    const PaperPiece& p = pieces[k];
    const PaperPiece& q = pieces[k + 1];
    // Joins pieces of neighbouring segments whose shared vertex was not cut. Pieces from vertices
    // 0, 1 and 3 give the chain 0-1 and a separate one starting at 3.
    if (q.from == p.from + 1 && !p.bMoved && !q.aMoved) {
      next[k] = static_cast<int>(k + 1);
      hasPrevious[k + 1] = true;
    }
  }
  if (closed && n > 0) {
    // Links the last piece to the first, so a contour interrupted elsewhere runs on across its
    // seam: pieces from 0, 1, 3 and 4 become the one chain 3, 4, 0, 1.
    next[n - 1] = 0;
    hasPrevious[0] = true;
  }
  std::vector<bool> done(n, false);
  auto follow = [&](std::size_t start) {
    std::vector<CPointD> chain{pieces[start].a};
    // The done mark ends a ring after one round; its last point then falls on its first.
    for (int k = static_cast<int>(start); k >= 0 && !done[static_cast<std::size_t>(k)];
         k = next[static_cast<std::size_t>(k)]) {
      done[static_cast<std::size_t>(k)] = true;
      chain.push_back(pieces[static_cast<std::size_t>(k)].b);
    }
    write_chain(chain, fp);
  };
  // Has to run before the loop for rings, which would otherwise start an open chain somewhere in
  // its middle.
  for (std::size_t k = 0; k < n; ++k) {
    if (!hasPrevious[k] && !done[k]) follow(k);
  }
  for (std::size_t k = 0; k < n; ++k) {
    if (!done[k]) follow(k);
  }
}

}  // namespace

void CPlotSections::PltContour(const WorldWindow& w) {
  const int kind = m_doc.m_Inf.m_nKind == 0 ? 0 : 1;
  const CContGroup& group = m_doc.m_ContGroup[kind];
  for (int line = 0; line < group.GetmyCount(); ++line) PltContourLines(w, line);
  // Labels come after all the lines, so their records follow every contour in the file.
  for (int line = 0; line < group.GetmyCount(); ++line) PltContourLabels(w, line);
}

void CPlotSections::PltContourLines(const WorldWindow& w, int line) {
  const CContGroup& group = m_doc.m_ContGroup[m_doc.m_Inf.m_nKind == 0 ? 0 : 1];
  const int count = group.PGetCount(line);
  std::vector<PaperPiece> pieces;
  for (int i = 1; i < count; ++i) {
    const CContPoint start = group.PGetContPoint(line, i - 1);
    // The start point of a segment carries its flags. Labelled segments are left open here, and
    // PltContourLabels sets the text into that gap.
    if (start.m_nVisible == 0 || start.m_nLabel != 0) continue;
    const CPointD from = ResultToWorld(start.m_pt);
    const CPointD to = ResultToWorld(group.PGetContPoint(line, i).m_pt);
    if (w.BothBeyondOneSide(from, to)) continue;
    CPointD a = m_frame.ToPaper(from), b = m_frame.ToPaper(to);
    // Clip changes its arguments in place, so these copies are what tells a moved end from an
    // untouched one.
    const CPointD a0 = a, b0 = b;
    if (m_frame.Clip(a, b) == -1) continue;
    pieces.push_back({i - 1, a, b, !(a.x == a0.x && a.y == a0.y), !(b.x == b0.x && b.y == b0.y)});
  }
  // Closed means that both the first and the last segment survived uncut and meet. With count = 5
  // the segments start at vertices 0 to 3, so the last must start at 3.
  const bool closed = !pieces.empty() && pieces.front().from == 0 && !pieces.front().aMoved &&
                      pieces.back().from == count - 2 && !pieces.back().bMoved &&
                      same_point(pieces.back().b, pieces.front().a) && pieces.size() > 1;
  trace_chains(pieces, closed, m_fp);
}

void CPlotSections::PltContourLabels(const WorldWindow& w, int line) {
  const CVorn_Inf& inf = m_doc.m_Inf;
  const CContGroup& group = m_doc.m_ContGroup[inf.m_nKind == 0 ? 0 : 1];
  const double h = inf.m_dContTextSize;
  // Flag 2 makes Dsp_Vkanji write in white on a colour device when the colour map is on.
  const int colourFlag = inf.m_nColorMap == 1 && inf.m_nContColor == 1 ? 2 : 1;
  char label[64];
  std::snprintf(label, sizeof label, "%3.2f", group.PGetZ(line));
  const int n = static_cast<int>(std::string(label).size());
  const int count = group.PGetCount(line);
  for (int i = 1; i < count; ++i) {
    const CContPoint start = group.PGetContPoint(line, i - 1);
    if (start.m_nVisible == 0 || start.m_nLabel == 0) continue;
    const CPointD from = ResultToWorld(start.m_pt);
    const CPointD to = ResultToWorld(group.PGetContPoint(line, i).m_pt);
    if (w.BothBeyondOneSide(from, to)) continue;
    CPointD a = m_frame.ToPaper(from), b = m_frame.ToPaper(to);
    if (m_frame.Clip(a, b) == -1) continue;
    // Orders the ends from left to right so that the label never reads upside down.
    if (b.x < a.x) std::swap(a, b);
    double x = 0, y = 0, angle = 0;
    // The segment is already clipped, so the label is centred on its visible part. The offset -h /
    // 2 lowers the text by half its height, onto the line.
    p_cntdrw(a.x, a.y, b.x, b.y, 0.0, 2, n, h / 2, -h / 2, &x, &y, &angle);
    Text(x, y, h, label, angle, colourFlag);
  }
}
