/*
 * Makes a terrain or island block from a click beside a line. The line is followed into a chain
 * with the click on its left; an open chain becomes terrain, and a ring becomes an island if it
 * runs around the click. The block is added only after these tests, and its lines take its flag
 * last.
 */
#include "editing/edits/block_recognition.h"

#include <cmath>
#include <numbers>

#include "editing/edits/block_membership.h"
#include "model/change/vorn_windoc.h"
#include "model/geometry/geometry.h"
#include "model/plan/line_role.h"
#include "platform/text.h"

namespace {

constexpr double kPi = std::numbers::pi;
// In degrees, like the sum it is compared with.
constexpr double kAngleSumTolerance = 0.00001;

// Brings an atan2 result into the range from 0 up to 2 pi: -pi/2 becomes 3 pi/2.
double turned_angle(double angle) { return angle < 0.0 ? angle + 2.0 * kPi : angle; }


// Gives the block's flag to its lines, except those that another terrain or island block or a
// block of flag 3 also lists. The block itself is left out of the search, since it lists all these
// lines and would hold every one back.
void flag_free_lines(PlanPart plan, int block) {
  const CBlockZokusei record = plan.blocks.GetZokusei(block);
  for (int line : record.LineNumbers()) {
    if (!plan.lines.InUse(line) || line_in_land_block(plan.document, line, block) || line_in_block_of_flag(plan.document, line, 3)) continue;
    CLineZokusei l = plan.lines.GetZokusei(line);
    l.SetFlag(record.GetFlag());
    plan.lines.SetZokusei(line, l);
  }
}

}  // namespace

bool click_on_left(const CLineZokusei& line, CPointD click) {
  const CPointD s = line.GetPointSt(), e = line.GetPointEd();
  const double a = turned_angle(std::atan2(e.y - s.y, e.x - s.x));
  const double b = turned_angle(std::atan2(click.y - s.y, click.x - s.x));
  const double d = a - b;
  // With a line pointing east (a = 0) and a click north of it (b = pi/2), d is -pi/2: left. The
  // case above pi handles the jump at east: a line pointing south (3 pi/2) with a click to the
  // east (0) gives 3 pi/2, also left.
  return d > kPi || (d >= -kPi && d <= 0.0);
}

Chain chain_with_click_on_left(const CVORN_WINDoc& doc, const PointAdjacency& adjacency, int line, CPointD click) {
  const CLineZokusei record = doc.m_Line.GetZokusei(line);
  const bool forward = click_on_left(record, click);
  const int s = record.GetPnoSt(), e = record.GetPnoEd();
  // Swapping the two ends reverses the walk, which puts a click on the line's right to the left of
  // the chain.
  return renzoku_line(doc, adjacency, line, ChainWalk::PassBranches, forward ? s : e, forward ? e : s);
}

std::vector<CPointD> chain_points(const CVORN_WINDoc& doc, const Chain& chain) {
  std::vector<CPointD> out;
  out.reserve(chain.points.size());
  for (int p : chain.points) out.push_back(doc.m_Sokuten.GetZokusei(p).GetPoint());
  return out;
}

bool ring_runs_around(const CVORN_WINDoc& doc, const Chain& ring, CPointD click) {
  const std::vector<CPointD> points = chain_points(doc, ring);
  double sum = 0.0;
  // No step is added from the last point back to the first, so the ring's list has to end with its
  // starting point.
  for (std::size_t i = 1; i < points.size(); ++i) {
    double step = jcal_rad(click.x, click.y, points[i].x, points[i].y, points[i - 1].x, points[i - 1].y) * 180.0 / kPi;
    // A large step counts as a turn the other way: 270 becomes -90. Four steps of 90 around a
    // click make 360, while a ring that does not enclose it sums to 0.
    if (step > 180.0) step -= 360.0;
    sum += step;
  }
  return std::fabs(sum - 360.0) < kAngleSumTolerance;
}

LandBlockRecognised recognise_land_block(PlanPart plan, const PointAdjacency& adjacency, CPointD click) {
  using Outcome = LandBlockRecognised::Outcome;
  const int line = plan.lines.SelLine(click.x, click.y);
  // A line whose flag is no longer the ordinary one cannot start a new block.
  if (line < 0 || plan.lines.GetZokusei(line).GetFlag() != kOrdinaryLine) return {};
  const Chain chain = chain_with_click_on_left(plan.document, adjacency, line, click);
  if (chain.empty()) return {};
  const bool island = chain.ring();
  if (island && !ring_runs_around(plan.document, chain, click)) return {Outcome::SeaSide};
  const std::vector<CPointD> points = chain_points(plan.document, chain);
  // Only terrain passes its chain's first and last points; a ring has no open ends, so an island
  // passes default points.
  const int block = plan.blocks.Add_Block(
      click.x, click.y, platform::utf8_to_cp932(island ? "島堤" : "地形"), island ? kIslandBlock : kTerrainBlock, -1, 1.0,
      chain.points.data(), chain.lines.data(), static_cast<int>(chain.points.size()),
      static_cast<int>(chain.lines.size()), island ? CPointD{} : points.front(), island ? CPointD{} : points.back());
  if (block < 0) return {Outcome::ListFull};
  // Needs the block in the list already, because its flag and lines are read back from there.
  flag_free_lines(plan, block);
  return {island ? Outcome::Island : Outcome::Terrain, block};
}
