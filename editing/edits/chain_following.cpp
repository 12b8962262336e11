#include "editing/edits/chain_following.h"

#include <algorithm>

#include "editing/edits/point_adjacency.h"
#include "model/change/vorn_windoc.h"
#include "model/geometry/geometry.h"

namespace {

// The walk over a document's lines and a tool's adjacency of them.
class ChainWalker {
 public:
  ChainWalker(const CVORN_WINDoc& doc, const PointAdjacency& adjacency)
      : points_(doc.m_Sokuten),
        lines_(doc.m_Line),
        adjacency_(adjacency),
        held_(static_cast<std::size_t>(points_.GetMaxCount()), false) {}

  // The followed lines at point c: its adjacency list without free lines,
  // lines that do not end at c and lines whose two ends are one point.
  std::vector<int> lines_at(int c) const {
    std::vector<int> out;
    const PointLines& listed = adjacency_.at(c);
    for (int k = 0; k < listed.GetLineCnt(); ++k) {
      const int l = listed.GetLineNo(k);
      if (followable(l) && far_end(l, c) >= 0) out.push_back(l);
    }
    return out;
  }
  bool followable(int l) const {
    if (!lines_.InUse(l)) return false;
    const CLineZokusei line = lines_.GetZokusei(l);
    return line.GetPnoSt() != line.GetPnoEd();
  }
  // The end of line l that is not c; -1 when l does not end at c.
  int far_end(int l, int c) const {
    const CLineZokusei line = lines_.GetZokusei(l);
    if (line.GetPnoSt() == c) return line.GetPnoEd();
    if (line.GetPnoEd() == c) return line.GetPnoSt();
    return -1;
  }
  CPointD at(int p) const { return points_.GetZokusei(p).GetPoint(); }
  // The line at c other than `from` whose far end makes the smallest
  // counter-clockwise angle from the direction c to q: the sharpest right
  // turn (the first listed on equal angles).
  int sharpest_right(const std::vector<int>& at_c, int from, int c, int q) const {
    const CPointD pc = at(c), pq = at(q);
    int best = -1;
    double best_angle = 0.0;
    for (int n : at_c) {
      if (n == from) continue;
      const CPointD pf = at(far_end(n, c));
      const double angle = jcal_rad(pc.x, pc.y, pf.x, pf.y, pq.x, pq.y);
      if (best < 0 || angle < best_angle) {
        best = n;
        best_angle = angle;
      }
    }
    return best;
  }
  static int first_other(const std::vector<int>& at_c, int l) { return at_c[0] != l ? at_c[0] : at_c[1]; }

  bool held(int p) const { return held_[static_cast<std::size_t>(p)]; }
  void hold(int p) { held_[static_cast<std::size_t>(p)] = true; }
  void release(int p) { held_[static_cast<std::size_t>(p)] = false; }

 private:
  const CSokuten& points_;
  const CLine& lines_;
  const PointAdjacency& adjacency_;
  std::vector<bool> held_;
};

}  // namespace

Chain renzoku_line(const CVORN_WINDoc& doc, const PointAdjacency& adjacency, int line, ChainWalk walk, int from,
                   int to) {
  ChainWalker w(doc, adjacency);
  if (!w.followable(line) || w.far_end(line, from) != to) return {};
  const int pB = from, pA = to;
  Chain first{{pB, pA}, {line}};
  w.hold(pB);
  w.hold(pA);

  // First walk, from pA away from pB.
  int branch = -1;
  int c = pA, l = line;
  for (;;) {
    const std::vector<int> at_c = w.lines_at(c);
    if (at_c.size() <= 1) break;
    if (at_c.size() > 2) {
      if (walk == ChainWalk::PassBranches) branch = c;
      break;
    }
    const int n = ChainWalker::first_other(at_c, l);
    const int f = w.far_end(n, c);
    if (f == pB) {
      first.points.push_back(f);
      first.lines.push_back(n);
      return first;
    }
    if (w.held(f) || static_cast<int>(first.lines.size()) >= kChainCapacity) break;
    first.points.push_back(f);
    first.lines.push_back(n);
    w.hold(f);
    c = f;
    l = n;
  }

  // Second walk, from pB away from pA. Coming back to the point where the
  // first walk stopped closes the ring: in mode 1 that is the remembered
  // branching point; in mode 2 a ring through a branching point closes there
  // too.
  const int first_end = first.points.back();
  std::vector<int> back_points, back_lines;
  std::size_t at_first_branch = 0;
  bool passed_branch = false, closed = false;
  int q = pA;
  c = pB;
  l = line;
  for (;;) {
    const std::vector<int> at_c = w.lines_at(c);
    if (at_c.size() <= 1) break;
    int n;
    if (at_c.size() > 2) {
      if (branch == -1) break;
      if (!passed_branch) {
        passed_branch = true;
        at_first_branch = back_points.size();
      }
      n = w.sharpest_right(at_c, l, c, q);
    } else {
      n = ChainWalker::first_other(at_c, l);
    }
    const int f = w.far_end(n, c);
    const bool full = static_cast<int>(first.lines.size() + back_lines.size()) >= kChainCapacity;
    if (full) break;
    if (f == first_end) {
      back_points.push_back(f);
      back_lines.push_back(n);
      closed = true;
      break;
    }
    if (w.held(f)) break;
    back_points.push_back(f);
    back_lines.push_back(n);
    w.hold(f);
    q = c;
    c = f;
    l = n;
  }
  if (passed_branch && !closed) {
    for (std::size_t k = at_first_branch; k < back_points.size(); ++k) w.release(back_points[k]);
    back_points.resize(at_first_branch);
    back_lines.resize(at_first_branch);
  }

  Chain chain;
  chain.points.assign(back_points.rbegin(), back_points.rend());
  chain.points.insert(chain.points.end(), first.points.begin(), first.points.end());
  chain.lines.assign(back_lines.rbegin(), back_lines.rend());
  chain.lines.insert(chain.lines.end(), first.lines.begin(), first.lines.end());
  return chain;
}
