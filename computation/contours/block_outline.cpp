/*
 * Turns one block of the plan into a closed screen polygon. Blocks that are not land are copied
 * point by point and closed on their first point. A land block is first extended at both ends with
 * the land blocks that meet it, then converted to screen units, clipped segment by segment against
 * the computation area and closed around it. Joining works on world coordinates, before the
 * conversion, because its tolerance is in metres.
 */
#include "computation/contours/block_outline.h"

#include <array>
#include <cmath>

#include "computation/contours/land_closure.h"
#include "model/geometry/gamen.h"
#include "model/geometry/rectangle_geometry.h"
#include "model/plan/block.h"
#include "model/plan/cal_area.h"
#include "model/plan/line_role.h"
#include "model/plan/sokuten.h"

namespace {

CPointD to_screen(const CGamen& screen, CPointD world) {
  screen.Cnv_K_to_G(world.x, world.y);
  return world;
}

bool meets(CPointD a, CPointD b) { return std::hypot(a.x - b.x, a.y - b.y) <= kChainJoinTolerance; }

// A land chain: its point numbers in order and the blocks it starts and
// ends with.
struct LandChain {
  std::vector<int> points;
  int first = -1;
  int last = -1;
};

// The first unjoined land block whose last end (backward) or first end
// (forward) meets `end`; -1 when none.
int joining_block(const CBlock& blocks, const std::vector<bool>& used, CPointD end, bool backward) {
  for (int b = 0; b < blocks.GetCount(); ++b) {
    const CBlockZokusei other = blocks.GetZokusei(b);
    if (used[static_cast<std::size_t>(b)] || other.GetFlag() != kTerrainBlock) continue;
    if (meets(backward ? other.GetETan() : other.GetSTan(), end)) return b;
  }
  return -1;
}

// Grows the chain backwards from its first end, then forwards from its last; where several blocks
// meet an end, the lowest index wins. If block 5 ends where block 2 starts, starting from block 2
// gives 5's points followed by 2's, with `first` 5 and `last` 2. Joined blocks are marked used, so
// a chain that closes on itself stops growing.
LandChain join_land_chain(const CBlock& blocks, int block) {
  LandChain chain;
  chain.points = blocks.GetZokusei(block).PointNumbers();
  chain.first = chain.last = block;
  std::vector<bool> used(static_cast<std::size_t>(blocks.GetCount()), false);
  used[static_cast<std::size_t>(block)] = true;
  for (int b; (b = joining_block(blocks, used, blocks.GetZokusei(chain.first).GetSTan(), true)) >= 0;) {
    const std::vector<int> more = blocks.GetZokusei(b).PointNumbers();
    chain.points.insert(chain.points.begin(), more.begin(), more.end());
    chain.first = b;
    used[static_cast<std::size_t>(b)] = true;
  }
  for (int b; (b = joining_block(blocks, used, blocks.GetZokusei(chain.last).GetETan(), false)) >= 0;) {
    const std::vector<int> more = blocks.GetZokusei(b).PointNumbers();
    chain.points.insert(chain.points.end(), more.begin(), more.end());
    chain.last = b;
    used[static_cast<std::size_t>(b)] = true;
  }
  return chain;
}

BlockOutline ring_outline(const OutlineSource& source, const CBlockZokusei& block) {
  BlockOutline outline;
  for (int number : block.PointNumbers()) {
    outline.points.push_back(to_screen(source.screen, source.points.GetZokusei(number).GetPoint()));
  }
  if (outline.points.empty()) return outline;
  // Taken before the closing point is added: four corners give count 4 and five stored points.
  outline.count = static_cast<int>(outline.points.size());
  outline.points.push_back(outline.points.front());
  return outline;
}

BlockOutline land_outline(const OutlineSource& source, int block) {
  const LandChain chain = join_land_chain(source.blocks, block);
  const AreaRectangle area = area_rectangle_of(source.area, source.angle, source.screen);
  // Segment i ends at chain point i; the first starts at the chain's first
  // end point, the last ends at its last end point.
  const int m = static_cast<int>(chain.points.size());
  // With 3 chain points there are 5 ends and 4 segments, numbered 0 to 3.
  std::vector<CPointD> ends;
  ends.reserve(static_cast<std::size_t>(m) + 2);
  ends.push_back(to_screen(source.screen, source.blocks.GetZokusei(chain.first).GetSTan()));
  for (int number : chain.points) ends.push_back(to_screen(source.screen, source.points.GetZokusei(number).GetPoint()));
  ends.push_back(to_screen(source.screen, source.blocks.GetZokusei(chain.last).GetETan()));

  int first_touch = -1;
  int last_touch = -1;
  CPointD entry;
  CPointD exit;
  for (int i = 0; i <= m; ++i) {
    // l_soto gets the addresses of copies, so `ends` keeps the unclipped points for the outline
    // below.
    double x1 = ends[static_cast<std::size_t>(i)].x;
    double y1 = ends[static_cast<std::size_t>(i)].y;
    double x2 = ends[static_cast<std::size_t>(i) + 1].x;
    double y2 = ends[static_cast<std::size_t>(i) + 1].y;
    if (l_soto(&x1, &y1, &x2, &y2, area.upper, area.lower) == -1) continue;
    if (first_touch < 0) {
      first_touch = i;
      entry = CPointD(x1, y1);
    }
    last_touch = i;
    exit = CPointD(x2, y2);
  }
  BlockOutline outline;
  if (first_touch < 0) return outline;

  outline.points.push_back(entry);
  // Adds the chain points between entry and exit unclipped, even where the line leaves the area in
  // between. First touch 1 and last touch 3 add ends 2 and 3, which are chain points 1 and 2. A
  // point number that repeats in succession, as where joined blocks share a point, is not added
  // again.
  for (int i = first_touch; i <= last_touch - 1; ++i) {
    if (i > 0 && chain.points[static_cast<std::size_t>(i)] == chain.points[static_cast<std::size_t>(i) - 1]) continue;
    outline.points.push_back(ends[static_cast<std::size_t>(i) + 1]);
  }
  outline.points.push_back(exit);
  close_around_area(area, outline.points);
  outline.count = static_cast<int>(outline.points.size()) - 1;
  return outline;
}

}  // namespace

BlockOutline block_outline_of(const OutlineSource& source, int block) {
  if (block < 0 || block >= source.blocks.GetCount()) return BlockOutline();
  const CBlockZokusei record = source.blocks.GetZokusei(block);
  return record.GetFlag() == kTerrainBlock ? land_outline(source, block) : ring_outline(source, record);
}
