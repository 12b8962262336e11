/*
 * Builds the plan and the result grid that the contour tests work on. make_harbour lays out the
 * computation area, stores the water, land and island boundaries as blocks in world metres,
 * samples Harbour::Field at the water nodes and the boundary element centres, and hands both lists
 * to fill_result_grid, which fills and indexes the digital map. A test may call fill_result_grid
 * again to put in its own values. show_harbour_contours goes on to triangulate and then trace.
 */
#include "tests/computation/contours/harbour_fixture.h"

#include <cmath>
#include <numbers>

#include "computation/contours/contour_generation.h"
#include "computation/contours/triangulation.h"
#include "computation/contours/work_progress.h"
#include "model/plan/cal_area.h"

namespace {

// The coast swings three times over the side, between 0.12 and 0.28 of its length, which keeps it
// clear of the island, whose lowest point is at 0.55.
double coast_y(const HarbourSpec& s, double x) {
  return 0.2 * s.side + 0.08 * s.side * std::sin(2.0 * std::numbers::pi * x / (s.side / 3.0));
}

CPointD island_centre(const HarbourSpec& s) { return CPointD(0.6 * s.side, 0.65 * s.side); }
double island_radius(const HarbourSpec& s) { return 0.1 * s.side; }

// Flag 1 is an open chain and keeps its own last point. With other flags the last point repeats
// the first, so it reuses that point's number instead of adding a second point in the same place.
// Such a ring needs at least two points, because the reuse reads the first number.
int add_block(CVORN_WINDoc& doc, const std::vector<CPointD>& pts, int flag) {
  std::vector<int> numbers;
  for (std::size_t i = 0; i < pts.size(); ++i) {
    const bool repeat = i + 1 == pts.size() && flag != 1;
    const CPointD w = cal_frame_to_world(doc.m_CalArea, doc.m_Inf.m_dScreenAngle, pts[i].x, pts[i].y);
    numbers.push_back(repeat ? numbers.front() : doc.m_Sokuten.AddSokuten(w.x, w.y, 0, 0, ""));
  }
  const CPointD first = doc.m_Sokuten.GetZokusei(numbers.front()).GetPoint();
  const CPointD last = doc.m_Sokuten.GetZokusei(numbers.back()).GetPoint();
  std::vector<int> lines(numbers.size() > 1 ? numbers.size() - 1 : 0, 0);
  return doc.m_Block.Add_Block(first.x, first.y, "", flag, 0, 0.0, numbers.data(), lines.data(),
                               static_cast<int>(numbers.size()), static_cast<int>(lines.size()), first, last);
}

// The element centres of a boundary chain: each side split into
// floor(length / e) + 1 elements, as the zone building splits it.
void add_centres(const Harbour& h, const std::vector<CPointD>& chain, std::vector<GridValue>& centres) {
  for (std::size_t i = 0; i + 1 < chain.size(); ++i) {
    const CPointD a = chain[i];
    const CPointD b = chain[i + 1];
    const int n = static_cast<int>(std::floor(std::hypot(b.x - a.x, b.y - a.y) / h.pitch)) + 1;
    for (int k = 0; k < n; ++k) {
      // A side of 25 m at a pitch of 10 m gives n = 3, with centres at 1/6, 1/2 and 5/6 of the
      // side; a side of exactly 10 m gives 2 elements.
      const double t = (k + 0.5) / n;
      const CPointD m(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t);
      // The coast chain runs two pitches past the area on both sides, and centres out there get no
      // value.
      if (m.x < 0.0 || m.x > h.spec.side || m.y < 0.0 || m.y > h.spec.side) continue;
      centres.push_back(GridValue{m, h.Field(m)});
    }
  }
}

}  // namespace

double Harbour::Field(CPointD p) const {
  const double linear = spec.a * p.x + spec.b * p.y;
  // Returning here keeps `wavelength` from being used as a divisor when no wave is asked for.
  if (spec.wave == 0.0) return linear;
  const double k = 2.0 * std::numbers::pi / spec.wavelength;
  return linear + spec.wave * std::cos(k * p.x) * std::cos(k * p.y);
}

void fill_result_grid(CVORN_WINDoc& doc, int nodes, double pitch, const std::vector<GridValue>& mesh,
                    const std::vector<GridValue>& centres) {
  CDigitalMap& map = doc.m_DigitalMap;
  map.SetalCount(static_cast<int>(mesh.size() + centres.size()));
  map.SetmsCount(static_cast<int>(mesh.size()));
  map.SetmxCount(nodes);
  map.SetmyCount(nodes);
  map.NewMemValue();
  // i runs on across both lists: numbers below the mesh count are nodes, later ones are element
  // centres, and tests address values by these numbers.
  int i = 0;
  for (const auto* list : {&mesh, &centres}) {
    for (const GridValue& v : *list) {
      CCalValue value;
      value.SetPoint(v.at.x, v.at.y);
      value.SetKD(v.kd);
      map.SetValue(i++, value);
    }
  }
  map.SetHH(1.0);
  for (int k = 0; k < map.HeldValues(); ++k) map.ValueAt(k).Ombry(1.0);
  // The indices are set from the smallest x and y, so the minimum must be known before SetIndexX
  // and SetIndexY run, and the indices before SortIndex.
  map.CalMinMax();
  const double ml = doc.m_ContPara.GetMaxLength();
  for (int k = 0; k < map.HeldValues(); ++k) {
    map.ValueAt(k).SetIndexX(map.GetMinX(), ml);
    map.ValueAt(k).SetIndexY(map.GetMinY(), ml);
  }
  map.NewMemPointN();
  map.SortIndex();
  map.NewMemLSsw();
  const double far = pitch * (nodes - 1);
  map.CheckCalMesh(pitch, CPointD(0.0, 0.0), CPointD(far, far));
  map.NewMemFlag();
}

Harbour make_harbour(const HarbourSpec& spec) {
  Harbour h;
  h.spec = spec;
  h.doc = std::make_unique<CVORN_WINDoc>();
  CVORN_WINDoc& doc = *h.doc;
  h.pitch = spec.side / (spec.nodes - 1);
  doc.m_CalArea.SetPoint(spec.origin.x, spec.origin.y);
  doc.m_CalArea.SetMeshPitch(h.pitch);
  doc.m_CalArea.SetMeshCountX(spec.nodes);
  doc.m_CalArea.SetMeshCountY(spec.nodes);
  doc.m_Inf.m_dScreenAngle = spec.angle;
  h.screen.SetAngle(spec.angle);
  h.screen.SetZxy(spec.origin.x, spec.origin.y);
  // fill_result_grid reads the maximum length back from m_ContPara, so it has to be set before the
  // call at the end.
  doc.m_ContPara.CalMaxLength(h.pitch, h.pitch);
  doc.m_ContPara.Ombryanare(h.pitch, h.pitch);

  const double margin = 2.0 * h.pitch;
  std::vector<CPointD> coast;
  if (spec.coast) {
    // Rounding up keeps the steps in x at one pitch or less: 41 nodes over 400 m give (400 + 40) /
    // 10 = 44 steps.
    const int steps = static_cast<int>(std::ceil((spec.side + 2.0 * margin) / h.pitch));
    for (int k = 0; k <= steps; ++k) {
      const double x = -margin + (spec.side + 2.0 * margin) * k / steps;
      coast.emplace_back(x, coast_y(spec, x));
    }
  } else {
    coast = {CPointD(-margin, -margin), CPointD(spec.side + margin, -margin)};
  }
  h.waterRing = coast;
  h.waterRing.emplace_back(spec.side + margin, spec.side + margin);
  h.waterRing.emplace_back(-margin, spec.side + margin);
  h.waterRing.push_back(h.waterRing.front());
  add_block(doc, h.waterRing, 3);
  // A land chain runs with the land on its left.
  if (spec.coast) add_block(doc, std::vector<CPointD>(coast.rbegin(), coast.rend()), 1);

  const CPointD c = island_centre(spec);
  const double r = island_radius(spec);
  if (spec.island) {
    // About one side per pitch, but at least 12: a radius of 40 m at a pitch of 10 m gives 25
    // sides.
    const int n = std::max(12, static_cast<int>(2.0 * std::numbers::pi * r / h.pitch));
    for (int k = 0; k < n; ++k) {
      const double t = 2.0 * std::numbers::pi * k / n;
      h.islandRing.emplace_back(c.x + r * std::cos(t), c.y + r * std::sin(t));
    }
    h.islandRing.push_back(h.islandRing.front());
    add_block(doc, h.islandRing, 2);
  }

  std::vector<GridValue> mesh;
  std::vector<GridValue> centres;
  for (int row = 0; row < spec.nodes; ++row) {
    for (int col = 0; col < spec.nodes; ++col) {
      const CPointD p(col * h.pitch, row * h.pitch);
      // Nodes on the shoreline or on the island's circle count as land and get no value, which
      // leaves their place in the grid empty.
      if (spec.coast && p.y <= coast_y(spec, p.x)) continue;
      if (spec.island && std::hypot(p.x - c.x, p.y - c.y) <= r) continue;
      mesh.push_back(GridValue{p, h.Field(p), row, col});
    }
  }
  if (spec.coast) add_centres(h, coast, centres);
  if (spec.island) add_centres(h, h.islandRing, centres);
  fill_result_grid(doc, spec.nodes, h.pitch, mesh, centres);
  return h;
}

bool show_harbour_contours(Harbour& h, double top, double interval) {
  CVORN_WINDoc& doc = *h.doc;
  doc.m_Inf.m_nDispFlag = 3;
  NoProgress progress;
  if (Cal_Triangle(doc, doc.Results(), progress) != 0) return false;
  doc.m_ContPara.SetZ1(0, 0.0);
  doc.m_ContPara.SetZ2(0, top);
  doc.m_ContPara.SetPitch(0, interval);
  return Cal_Contour(doc, doc.m_ContGroup[0], 0, progress) == 0;
}
