/*
 * Rebuilds the island, land-run, depth-run and mesh lists from the plan's water areas in incidence
 * order. Each area's ring is reversed and turned to a suitable start, then cut into runs, while
 * its polygon decides which islands and wet nodes lie inside. The walked marks on the lines are
 * shared by all areas, so a line taken by an earlier area does not start a run in a later one.
 * Helpers report failure by throwing, and build_zones turns that into a refusal.
 */
#include "computation/zone_builder.h"

#include <new>
#include <vector>

#include "computation/block_ring.h"
#include "computation/mesh_mask.h"
#include "computation/pipeline_texts.h"
#include "model/change/vorn_windoc.h"
#include "model/plan/line_role.h"

namespace {

constexpr int kWalked = 1;
constexpr int kClosing = 2;

// Thrown inside the build when a zone list is full.
struct ListFull {};

// A list that took nothing while it had room ran out of memory.
template <class List>
void require(const List& list, bool added) {
  if (added) return;
  // Room left means the allocation failed, otherwise the list is at its limit; build_zones answers
  // the two with different texts.
  if (list.GetCount() < list.GetMaxCount()) throw std::bad_alloc();
  throw ListFull{};
}

void clear_zone_lists(ZoneParts zones) {
  zones.islands.SetCount(0);
  zones.landRuns.SetCount(0);
  zones.depthRuns.SetCount(0);
  zones.meshes.SetCount(0);
}

// Sets walked lines back to 0 so that they can start runs again; closing lines keep their mark.
void reset_walked_marks(CLine& lines) {
  for (int i = 0; i < lines.GetMaxCount(); ++i) {
    CLineZokusei line = lines.GetZokusei(i);
    if (line.GetLineShape() == kClosing || line.GetLineShape() == 0) continue;
    line.SetLineShape(0);
    lines.SetZokusei(i, line);
  }
}

// One water area's ring walked against its stored order, started where the
// line flag changes.
struct Ring {
  std::vector<int> points;  // n + 1, the last repeating the first
  std::vector<int> lines;   // n
};

// Point i is where line i starts, and reversing both lists keeps that pairing. The start is then
// moved so that a run is not split across the ring's ends: line flags A B B A become B B A A, and
// points p0 p1 p2 p3 p0 become p1 p2 p3 p0 p1.
Ring reversed_ring(const CBlockZokusei& block, const CLine& lines) {
  Ring ring{std::vector<int>(block.PointNumbers().rbegin(), block.PointNumbers().rend()),
            std::vector<int>(block.LineNumbers().rbegin(), block.LineNumbers().rend())};
  const int n = static_cast<int>(ring.lines.size());
  // An empty or inconsistent ring is returned as it is; RunWalker::Walk checks the counts again
  // before it indexes the points.
  if (n == 0 || static_cast<int>(ring.points.size()) != n + 1) return ring;
  const int first = lines.GetZokusei(ring.lines[0]).GetFlag();
  // Different flags at the two ends mean the ring already starts at a change.
  if (first != lines.GetZokusei(ring.lines[n - 1]).GetFlag()) return ring;
  int j = 1;
  while (j < n && lines.GetZokusei(ring.lines[j]).GetFlag() == first) ++j;
  // All lines carry one flag, so there is no change to start from.
  if (j == n) return ring;
  Ring turned;
  for (int i = 0; i < n; ++i) {
    turned.lines.push_back(ring.lines[(i + j) % n]);
    turned.points.push_back(ring.points[(i + j) % n]);
  }
  turned.points.push_back(turned.points[0]);
  return turned;
}

// Cuts one ring into runs of depth lines and of other lines, marking each line as it is taken. It
// keeps a reference to the ring, which must outlive it.
class RunWalker {
 public:
  RunWalker(CLine& lines, ZoneParts zones, int block, int order, const Ring& ring)
      : m_lines(lines), m_zones(zones), m_block(block), m_order(order), m_ring(ring) {}

  void Walk() {
    const int n = static_cast<int>(m_ring.lines.size());
    if (static_cast<int>(m_ring.points.size()) != n + 1) return;
    // Each pass searches again from the ring's first line for one without a mark. A run that ends
    // inside the ring leaves the line it stopped at untouched by that run, so the next pass can
    // begin there.
    while (true) {
      int i = 0;
      while (i < n && Line(i).GetLineShape() != 0) ++i;
      if (i == n) return;
      if (!WalkRunFrom(i)) return;
    }
  }

 private:
  CLineZokusei Line(int i) const { return m_lines.GetZokusei(m_ring.lines[static_cast<std::size_t>(i)]); }

  // The attributes are a copy, so the mark counts only once it is written back to the list.
  void MarkWalked(int i) {
    CLineZokusei line = Line(i);
    line.SetLineShape(kWalked);
    m_lines.SetZokusei(m_ring.lines[static_cast<std::size_t>(i)], line);
  }

  // Takes one run starting at ring line `i`. False when the run reached the
  // ring's end, which ends the walk of this block.
  bool WalkRunFrom(int i) {
    const int n = static_cast<int>(m_ring.lines.size());
    // The first line decides the kind of the whole run.
    const bool depth = Line(i).GetFlag() == kDepthLine;
    std::vector<int> points{m_ring.points[static_cast<std::size_t>(i)]};
    std::vector<int> lines{m_ring.lines[static_cast<std::size_t>(i)]};
    MarkWalked(i);
    for (++i; i < n; ++i) {
      points.push_back(m_ring.points[static_cast<std::size_t>(i)]);
      lines.push_back(m_ring.lines[static_cast<std::size_t>(i)]);
      const CLineZokusei line = Line(i);
      // A depth run stops at another kind of line or at a line already marked. A land run stops
      // only at a depth line and passes over marks.
      const bool ends = depth ? (line.GetFlag() != kDepthLine || line.GetLineShape() != 0)
                              : line.GetFlag() == kDepthLine;
      if (ends) {
        // The line that ended the run does not belong to it, but its start point is the run's last
        // point. A run of k lines therefore has k + 1 points.
        lines.pop_back();
        Append(depth, points, lines);
        return true;
      }
      MarkWalked(i);
    }
    // The run took the ring's last line, so the closing point completes it.
    points.push_back(m_ring.points[static_cast<std::size_t>(n)]);
    Append(depth, points, lines);
    return false;
  }

  // Depth runs are stored by their points alone, land runs with their line numbers too.
  void Append(bool depth, const std::vector<int>& points, const std::vector<int>& lines) {
    const int countP = static_cast<int>(points.size());
    if (depth) {
      require(m_zones.depthRuns, m_zones.depthRuns.Add_Block(m_block, m_order, points.data(), countP));
    } else {
      require(m_zones.landRuns, m_zones.landRuns.Add_Block(m_block, m_order, points.data(), lines.data(), countP,
                                                           static_cast<int>(lines.size())));
    }
  }

  CLine& m_lines;
  ZoneParts m_zones;
  int m_block;
  int m_order;
  const Ring& m_ring;
};

// An island belongs to the water area when its one representative point lies inside; its outline
// is not tested.
void add_islands(const CBlock& blocks, CBlock_Sm& islands, const BlockRing& water, int order) {
  for (int b = 0; b < blocks.GetCount(); ++b) {
    const CBlockZokusei island = blocks.GetZokusei(b);
    if (island.GetFlag() == kIslandBlock && water.Contains(island.GetPoint())) {
      require(islands, islands.Add_Block(b, order));
    }
  }
}

// Gathers the nodes column by column as two parallel lists, where entry k of both names one node.
void add_mesh(CBlock_Ms& meshes, const MeshMask& mask, const BlockRing& water, int block, int order) {
  std::vector<int> columns;
  std::vector<int> rows;
  for (int i = 0; i < mask.Columns(); ++i) {
    for (int j = 0; j < mask.Rows(); ++j) {
      if (mask.IsWet(i, j) && water.Contains(mask.Node(i, j))) {
        columns.push_back(i);
        rows.push_back(j);
      }
    }
  }
  require(meshes, meshes.Add_Block(block, order, columns.data(), rows.data(), static_cast<int>(columns.size())));
}

}  // namespace

MaybeRefusal build_zones(PlanPart plan, ZoneParts zones, double angle) {
  const CVORN_WINDoc& doc = plan.document;
  try {
    // Built before the lists are cleared, so running out of memory here leaves the old zones in
    // place.
    const MeshMask mask(doc, LocalFrame(doc.m_CalArea, angle));
    clear_zone_lists(zones);
    reset_walked_marks(plan.lines);
    // One pass over the blocks for each incidence number puts areas of order 1 ahead of those of
    // order 2 however they are stored. Areas numbered outside 1 to 99 get no zones.
    for (int order = 1; order <= 99; ++order) {
      for (int b = 0; b < doc.m_Block.GetCount(); ++b) {
        const CBlockZokusei block = doc.m_Block.GetZokusei(b);
        if (block.GetNS_no() != order || block.GetFlag() != kWaterArea) continue;
        const Ring ring = reversed_ring(block, doc.m_Line);
        std::vector<CPointD> polygon;
        for (int p : ring.points) polygon.push_back(doc.m_Sokuten.GetZokusei(p).GetPoint());
        if (!polygon.empty()) polygon.push_back(polygon.front());
        const BlockRing water(std::move(polygon));
        add_islands(doc.m_Block, zones.islands, water, order);
        RunWalker(plan.lines, zones, b, order, ring).Walk();
        add_mesh(zones.meshes, mask, water, b, order);
      }
    }
  } catch (const ListFull&) {
    // Nothing is rolled back: the lists keep the zones added before the refusal, and the lines
    // keep their marks.
    return Refusal{pipeline_text::kZoneListFull, pipeline_text::kCalCaption};
  } catch (const std::bad_alloc&) {
    return Refusal{pipeline_text::kOutOfMemory, pipeline_text::kCalCaption};
  }
  return std::nullopt;
}
