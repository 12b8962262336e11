/*
 * Turns the document's zone lists, boundary runs and wave settings into a CalPlan, or into a
 * refusal at the first check that fails. The zones come first, since their smallest depth gives
 * the wavelength and the wavelength gives the element length by which the boundary chains are
 * divided. The point counts of a zone must be set before its tables are checked, and the sizes are
 * summed once all zones are filled. The public entry point wraps this work and turns a failed
 * allocation into a refusal.
 */
#include "computation/cal_plan.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "computation/evaluation_limit.h"
#include "computation/local_frame.h"
#include "computation/pipeline_texts.h"
#include "model/change/vorn_windoc.h"
#include "model/numbers/wave_formulas.h"

namespace {

// Bounds both the boundary runs of a zone and the reflection runs of one chain: 99 pass, 100 are
// refused.
constexpr int kTableRuns = 99;
constexpr int kArrayMargin = 10;
// Tested on a count made before any chain is divided, so a tiny element length is refused before
// its points take up memory.
constexpr long long kMaxEndPoints = 10'000'000;

Refusal cal_refusal(const char* text, platform::Icon icon = platform::Icon::None) {
  return Refusal{text, pipeline_text::kCalCaption, icon};
}

// A line type outside the table reads no entry and counts as coefficient 0.
double line_coefficient(const CVORN_WINDoc& doc, int line) {
  const int type = doc.m_Line.GetZokusei(line).GetHtbl();
  return type >= 0 && type < kLineTypeCount ? doc.m_Inf.m_dReflect[type] : 0.0;
}

// Depth lines pass null for `lines`, which leaves their coefficients empty.
BoundaryChain boundary_chain(const CVORN_WINDoc& doc, const LocalFrame& frame, const std::vector<int>& points,
                    const std::vector<int>* lines) {
  BoundaryChain chain;
  for (int p : points) chain.vertices.push_back(frame.ToLocal(doc.m_Sokuten.GetZokusei(p).GetPoint()));
  if (lines) {
    for (int l : *lines) chain.coefficients.push_back(line_coefficient(doc, l));
  }
  return chain;
}

int chain_point_count(const std::vector<DividedChain>& chains) {
  int n = 0;
  for (const DividedChain& c : chains) n += static_cast<int>(c.endPoints.size());
  return n;
}

// The zones in order with their depths, from the land-run list.
std::variant<std::vector<CalZone>, Refusal> zone_orders(const CVORN_WINDoc& doc) {
  std::vector<CalZone> zones;
  const double tide = doc.m_Inf.m_dTideLevel;
  for (int r = 0; r < doc.m_BlockRk.GetCount(); ++r) {
    const CBlock_Riku run = doc.m_BlockRk.GetZokusei(r);
    if (run.GetNS_no() < 1) continue;
    // The land height is taken off the tide level: a tide of 2.0 over a height of -8.0 gives a
    // depth of 10.0.
    const double depth = tide - doc.m_Block.GetZokusei(run.GetBlk_no()).GetDep();
    // Only the last zone is compared, so runs of one order must stand together in the list: orders
    // 1, 1, 2 give two zones, while 1, 2, 1 would give three. The first run sets the zone's depth
    // and the others must match it within 0.0001.
    if (zones.empty() || zones.back().order != run.GetNS_no()) {
      CalZone zone;
      zone.order = run.GetNS_no();
      zone.depth = depth;
      zones.push_back(std::move(zone));
    } else if (std::fabs(zones.back().depth - depth) > 0.0001) {
      return cal_refusal(pipeline_text::kDepthDiffers);
    }
  }
  return zones;
}

struct Chains {
  std::vector<BoundaryChain> islands, lands, depthLines;
};

// Islands take their points and lines from the block table, while land and depth-line entries
// carry their own lists. All three are picked by the zone's order and keep the order of their
// lists.
Chains chains_of(const CVORN_WINDoc& doc, const LocalFrame& frame, int order) {
  Chains c;
  for (int s = 0; s < doc.m_BlockSm.GetCount(); ++s) {
    const CBlock_Sima entry = doc.m_BlockSm.GetZokusei(s);
    if (entry.GetNS_no() != order) continue;
    const CBlockZokusei island = doc.m_Block.GetZokusei(entry.GetBlk_no());
    c.islands.push_back(boundary_chain(doc, frame, island.PointNumbers(), &island.LineNumbers()));
  }
  for (int r = 0; r < doc.m_BlockRk.GetCount(); ++r) {
    const CBlock_Riku entry = doc.m_BlockRk.GetZokusei(r);
    if (entry.GetNS_no() == order) c.lands.push_back(boundary_chain(doc, frame, entry.m_pPointNo, &entry.m_pLineNo));
  }
  for (int m = 0; m < doc.m_BlockMz.GetCount(); ++m) {
    const CBlock_Mizu entry = doc.m_BlockMz.GetZokusei(m);
    if (entry.GetNS_no() == order) c.depthLines.push_back(boundary_chain(doc, frame, entry.m_pPointNo, nullptr));
  }
  return c;
}

// Uses the same element length as the later division, and a 64-bit sum so that the total can pass
// the int range and still be compared.
long long end_points_of(const Chains& c, double e) {
  long long n = 0;
  for (const auto* list : {&c.islands, &c.lands, &c.depthLines}) {
    for (const BoundaryChain& chain : *list) n += count_end_points(chain, e);
  }
  return n;
}

void add_mesh(const CVORN_WINDoc& doc, CalZone& zone) {
  const double p = doc.m_CalArea.GetMeshPitch();
  for (int m = 0; m < doc.m_BlockMs.GetCount(); ++m) {
    const CBlock_Mesh entry = doc.m_BlockMs.GetZokusei(m);
    if (entry.GetNS_no() != zone.order) continue;
    for (int k = 0; k < entry.GetCountM(); ++k) {
      // The indices count mesh steps along the local axes, so they need no rotation: index 3 at a
      // pitch of 5 m lies at 15 m.
      zone.mesh.emplace_back(entry.m_pIX[static_cast<std::size_t>(k)] * p, entry.m_pIY[static_cast<std::size_t>(k)] * p);
    }
  }
}

// The depth lines of the zone before also bound this one, so they count here: 2 of them with 1
// island, 3 land runs and 1 own depth line make 7 runs.
MaybeRefusal check_tables(const CalZone& zone, int previousDepthLines) {
  const std::size_t runs = static_cast<std::size_t>(previousDepthLines) + zone.islands.size() + zone.lands.size() +
                           zone.depthLines.size();
  if (runs > kTableRuns) return cal_refusal(pipeline_text::kTooManyRuns);
  for (const auto* list : {&zone.islands, &zone.lands}) {
    for (const DividedChain& c : *list) {
      if (c.runs.size() > kTableRuns) return cal_refusal(pipeline_text::kTooManyReflectionRuns);
    }
  }
  if (zone.meshCount() + zone.centreCount() > kMaxEvaluationPoints) {
    return cal_refusal(pipeline_text::kTooManyPoints, platform::Icon::Error);
  }
  return std::nullopt;
}

// Sizes of the case file; a refusal when the system order would pass the
// solver's bound on it.
MaybeRefusal compute_sizes(CalPlan& plan) {
  // Example: zone 1 has 40 island points, a land run of 61 and a depth line of 21; zone 2 has a
  // land run of 51. The bounds are 122 and 51 + 21 = 72, together 194. The order is 40 + 60 + 2 *
  // 20 = 140, plus 50, so 190, which is within 194 + 10.
  CalSizes& s = plan.sizes;
  s = CalSizes{};
  s.zones = static_cast<int>(plan.zones.size());
  long long order = 0;
  int previous = 0;
  for (const CalZone& z : plan.zones) {
    const int bound = z.islandPoints + z.landPoints + z.depthPoints + previous;
    s.boundPoints += bound;
    s.maxZoneBound = std::max(s.maxZoneBound, bound);
    s.maxZoneEval = std::max(s.maxZoneEval, z.meshCount() + z.centreCount());
    s.maxZoneIsland = std::max(s.maxZoneIsland, z.islandPoints);
    // A land or depth-line run has one element fewer than end points; an island, being closed, has
    // as many as points.
    const long long landElements = z.landPoints - static_cast<long long>(z.lands.size());
    const long long depthElements = z.depthPoints - static_cast<long long>(z.depthLines.size());
    order += z.islandPoints + landElements + 2 * depthElements;
    // Set after use, so that the next zone sees this zone's depth points; the zones must therefore
    // be walked in plan order.
    previous = z.depthPoints;
  }
  if (order > static_cast<long long>(s.boundPoints) + kArrayMargin) return cal_refusal(pipeline_text::kSystemTooLarge);
  return std::nullopt;
}

// A positive division ratio is what later allows the wavelength to be divided by it. The two other
// counts matter only for irregular waves.
MaybeRefusal check_conditions(const CVorn_Inf& inf) {
  const int ratio = inf.m_nWaveType == 0 ? inf.m_nDivRegular : inf.m_nDivIrregular;
  if (ratio <= 0) return cal_refusal(pipeline_text::kBadDivision);
  if (inf.m_nWaveType != 0) {
    if (inf.m_nFreqDivisions <= 0) return cal_refusal(pipeline_text::kBadFreqDivisions);
    if (inf.m_nDirDivisions <= 0) return cal_refusal(pipeline_text::kBadDirDivisions);
  }
  return std::nullopt;
}

void fill_wave(const CVorn_Inf& inf, double angle, CalPlan& plan) {
  plan.waveType = inf.m_nWaveType;
  plan.waveHeight = inf.m_dWaveHeight;
  plan.period = inf.m_dPeriod;
  double beta = inf.m_dIncidentAngle - angle;
  // Takes off one turn at most: 350 - (-20) = 370 becomes 10, while 10 - 30 stays -20.
  if (beta > 359.9999999) beta -= 360.0;
  plan.direction = beta;
  plan.smax = inf.m_dSmax;
  plan.spreadRight = inf.m_dSpreadRight;
  plan.spreadLeft = inf.m_dSpreadLeft;
  plan.freqDivisions = inf.m_nFreqDivisions;
  plan.dirDivisions = inf.m_nDirDivisions;
  plan.title = inf.m_strTitle;
}

std::variant<CalPlan, Refusal> build_plan_unguarded(const CVORN_WINDoc& doc, CVorn_Inf& inf, double angle) {
  if (MaybeRefusal r = check_conditions(inf)) return *r;
  auto orders = zone_orders(doc);
  if (auto* refusal = std::get_if<Refusal>(&orders)) return *refusal;
  CalPlan plan;
  plan.zones = std::move(std::get<std::vector<CalZone>>(orders));
  if (plan.zones.empty()) return cal_refusal(pipeline_text::kNoZone);
  double dmin = 999.99;
  for (const CalZone& z : plan.zones) {
    // Written as a negation so that a NaN depth is refused too; the wavelength test below does the
    // same.
    if (!(z.depth > 0.0)) return cal_refusal(pipeline_text::kZoneTooShallow);
    dmin = std::min(dmin, z.depth);
  }
  if (inf.m_dPeriod < 0.0001) return cal_refusal(pipeline_text::kBadPeriod);
  double period = inf.m_dPeriod;
  // For irregular waves a period derived from the frequency divisions replaces the entered one,
  // for the wavelength only; the plan still receives the entered period.
  if (inf.m_nWaveType != 0) cal_wt(inf.m_nFreqDivisions, inf.m_dPeriod, &period);
  // The shallowest zone gives the shortest wave and so the finest elements, which are used in all
  // zones. The value is stored before later checks, so a refusal further on leaves it in the
  // settings.
  inf.m_dWaveLength = cal_hlen(period, dmin);
  if (!(inf.m_dWaveLength >= 0.0001)) return cal_refusal(pipeline_text::kBadWaveLength);
  const int ratio = inf.m_nWaveType == 0 ? inf.m_nDivRegular : inf.m_nDivIrregular;
  // A wavelength of 100 m at ratio 10 gives elements of 9.6 m.
  const double e = inf.m_dWaveLength / ratio * 0.96;

  const LocalFrame frame(doc.m_CalArea, angle);
  plan.meshPitch = doc.m_CalArea.GetMeshPitch();
  int previousDepthLines = 0;
  for (CalZone& zone : plan.zones) {
    const Chains chains = chains_of(doc, frame, zone.order);
    if (end_points_of(chains, e) > kMaxEndPoints) return cal_refusal(pipeline_text::kSystemTooLarge);
    for (const BoundaryChain& c : chains.islands) zone.islands.push_back(divide_chain(c, e, false));
    for (const BoundaryChain& c : chains.lands) zone.lands.push_back(divide_chain(c, e, true));
    for (const BoundaryChain& c : chains.depthLines) zone.depthLines.push_back(divide_chain(c, e, true));
    zone.islandPoints = chain_point_count(zone.islands);
    zone.landPoints = chain_point_count(zone.lands);
    zone.depthPoints = chain_point_count(zone.depthLines);
    add_mesh(doc, zone);
    if (MaybeRefusal r = check_tables(zone, previousDepthLines)) return *r;
    previousDepthLines = static_cast<int>(zone.depthLines.size());
  }
  if (MaybeRefusal r = compute_sizes(plan)) return *r;
  fill_wave(inf, angle, plan);
  return plan;
}

}  // namespace

// Depth-line centres are left out, just as they are when the evaluation points are written; the
// two must agree or the count in the data file would be wrong.
int CalZone::centreCount() const {
  std::size_t n = 0;
  for (const DividedChain& c : islands) n += c.centres.size();
  for (const DividedChain& c : lands) n += c.centres.size();
  return static_cast<int>(n);
}

// Only a failed allocation is caught; other exceptions pass on to the caller.
std::variant<CalPlan, Refusal> build_cal_plan(const CVORN_WINDoc& doc, CVorn_Inf& settings, double angle) {
  try {
    return build_plan_unguarded(doc, settings, angle);
  } catch (const std::bad_alloc&) {
    return cal_refusal(pipeline_text::kOutOfMemory);
  }
}
