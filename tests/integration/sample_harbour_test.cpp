// The bundled sample harbour through the whole road: opened from its file,
// computed by both solvers through the pipeline (two water areas of
// different depth with a depth line between them), imported, saved and
// reopened.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "computation/result_import.h"
#include "handover_steps.h"
#include "sample_checks.h"

namespace {

namespace fs = std::filesystem;

const fs::path kSamples = fs::path(TEST_DATA_DIR) / ".." / ".." / "samples";

// The sample copied into the fixture's folder and opened there.
void open_sample(PlanFixture& f) {
  for (const char* name : {"harbour.kvx", "harbour.qvd"})
    fs::copy_file(kSamples / name, f.Path(name), fs::copy_options::overwrite_existing);
  ASSERT_TRUE(f.doc.OnOpenDocument(f.Path("harbour.kvx").string())) << f.prompt.report();
}

// Conditions of the test's own over the sample's: the water areas have
// ground heights -6 and -12, so a design tide of 18 makes them 24 m and 30 m
// deep.
void set_conditions(PlanFixture& f, bool irregular) {
  f.doc.m_Inf.SetTideAndGround(18.0, 12.0);
  f.doc.m_Inf.m_dIncidentAngle = 70.0;
  if (irregular) {
    set_irregular_waves(f, 1.5, 7.0, 2, 3);
  } else {
    f.doc.m_Inf.m_nWaveType = 0;
    f.doc.m_Inf.m_dWaveHeight = 1.5;
    f.doc.m_Inf.m_dPeriod = 7.0;
  }
}

struct SampleCase {
  const char* label;
  bool irregular;
};

class SampleHarbour : public ::testing::TestWithParam<SampleCase> {};

TEST_P(SampleHarbour, ComputesImportsSavesAndReopensWithItsResults) {
  const bool irregular = GetParam().irregular;
  PlanFixture f(current_test_name());
  open_sample(f);
  set_conditions(f, irregular);
  auto solvers = real_solvers();
  auto pipeline = f.MakePipeline(solvers);

  ASSERT_EQ(compute_with_pipeline(f, *pipeline), 0) << (solvers->Calls().empty() ? "" : solvers->Calls()[0].errors);
  ASSERT_EQ(solvers->Calls().size(), 1u);
  EXPECT_EQ(solvers->Calls()[0].irregular, irregular);
  expect_sample_zones(f, solvers->Calls()[0]);
  ASSERT_EQ(import_with_pipeline(f, *pipeline), kImported);
  EXPECT_EQ(f.Read("harbour.YNO"), "RT\r\n");

  const CDigitalMap& map = f.doc.m_DigitalMap;
  ASSERT_GT(map.GetmsCount(), 1000);
  double lowest = 1e30;
  double highest = -1e30;
  for (int i = 0; i < map.GetalCount(); ++i) {
    const double kd = map.GetValue(i).GetKD();
    ASSERT_TRUE(std::isfinite(kd)) << i;
    EXPECT_GE(kd, 0.0) << i;
    EXPECT_LE(kd, 4.0) << i << " at " << map.GetValue(i).GetPoint().x << ", " << map.GetValue(i).GetPoint().y;
    lowest = std::min(lowest, kd);
    highest = std::max(highest, kd);
    EXPECT_NEAR(map.GetValue(i).GetH(), kd * 1.5, 1e-9);
  }
  std::printf("%d mesh values, %d in all, Kd %.3f .. %.3f\n", map.GetmsCount(), map.GetalCount(), lowest, highest);

  platform::ScriptedPrompt quiet;
  CVORN_WINDoc reopened(&quiet);
  ASSERT_TRUE(reopened.OnOpenDocument(f.Path("harbour.kvx").string())) << quiet.report();
  ASSERT_EQ(reopened.m_DigitalMap.GetmsCount(), map.GetmsCount());
  ASSERT_EQ(reopened.m_DigitalMap.GetalCount(), map.GetalCount());
  for (int i = 0; i < map.GetalCount(); i += 37)
    EXPECT_NEAR(reopened.m_DigitalMap.GetValue(i).GetKD(), map.GetValue(i).GetKD(), 1e-6) << i;
  EXPECT_EQ(reopened.m_Inf.m_nWaveType, irregular ? 1 : 0);
}

// A harbour of the sample's shape in which every water area has land: bands
// across the basin from y = 0 (open to the south) to the coast at y = 400,
// each with side walls, parted by depth lines; the first band (order 1)
// holds an island. Every depth line bounds the zones on both its sides.
struct Band {
  double top;     // y of the depth line or coast above the band
  double ground;  // ground height of the band
};

void build_banded_harbour(PlanFixture& f, const std::vector<Band>& bands) {
  CVorn_Inf& inf = f.doc.m_Inf;
  inf.SetTideAndGround(0.0, bands.back().ground);
  inf.m_dReflect[1] = 0.9;
  inf.m_dReflect[2] = 0.5;
  int left = f.AddPoint(0, 0);
  int right = f.AddPoint(600, 0);
  int bottom = f.AddLine(left, right, 0, 3, 2);
  for (std::size_t k = 0; k < bands.size(); ++k) {
    const bool coast = k + 1 == bands.size();
    const int upperRight = f.AddPoint(600, bands[k].top);
    const int upperLeft = f.AddPoint(0, bands[k].top);
    const int east = f.AddLine(right, upperRight, 2, 1);
    const int top = f.AddLine(upperRight, upperLeft, coast ? 1 : 0, coast ? 1 : 3);
    const int west = f.AddLine(upperLeft, left, 2, 1);
    const double middle = k == 0 ? bands[k].top / 2 : (bands[k - 1].top + bands[k].top) / 2;
    f.AddBlock({left, right, upperRight, upperLeft, left}, {bottom, east, top, west}, 3, static_cast<int>(k) + 1,
               bands[k].ground, CPointD(300, middle));
    if (coast) f.AddBlock({upperRight, upperLeft}, {top}, 1, 0, 1.0, CPointD(300, bands[k].top + 10));
    left = upperLeft;
    right = upperRight;
    bottom = top;
  }
  RingSpec island;
  island.corners = {{280, 100}, {360, 100}, {360, 120}, {280, 120}};
  island.types = {2, 2, 2, 2};
  island.lineFlags = {2, 2, 2, 2};
  island.blockFlag = 2;
  island.order = 0;
  f.AddRing(island);
  f.SetArea(CPointD(10, 10), 20.0, 30, 20);
}

struct BandedCase {
  const char* label;
  bool irregular;
  std::vector<Band> bands;
};

class BandedHarbour : public ::testing::TestWithParam<BandedCase> {};

TEST_P(BandedHarbour, EveryZoneIsComputedImportedAndSaved) {
  const BandedCase& param = GetParam();
  PlanFixture f(current_test_name());
  build_banded_harbour(f, param.bands);
  if (param.irregular) {
    set_irregular_waves(f, 1.5, 7.0, 2, 3);
    f.doc.m_Inf.m_dIncidentAngle = 80.0;
  } else {
    f.SetRegularWaves(1.5, 7.0, 80.0);
  }
  f.SaveAs();
  auto solvers = real_solvers();
  auto pipeline = f.MakePipeline(solvers);

  ASSERT_EQ(compute_with_pipeline(f, *pipeline), 0) << (solvers->Calls().empty() ? "" : solvers->Calls()[0].errors);
  const RecordedCall call = solvers->Calls().at(0);
  EXPECT_EQ(call.sizes[0], static_cast<int>(param.bands.size()));
  EXPECT_GT(call.sizes[4], 0) << "the island";
  ASSERT_EQ(import_with_pipeline(f, *pipeline), kImported);

  const CDigitalMap& map = f.doc.m_DigitalMap;
  EXPECT_GT(map.GetmsCount(), 400);
  EXPECT_GT(map.GetalCount(), map.GetmsCount());
  for (int i = 0; i < map.GetalCount(); ++i) {
    const double kd = map.GetValue(i).GetKD();
    ASSERT_TRUE(std::isfinite(kd)) << i;
    EXPECT_GE(kd, 0.0) << i;
    EXPECT_LE(kd, 4.0) << i << " at " << map.GetValue(i).GetPoint().x << ", " << map.GetValue(i).GetPoint().y;
  }

  platform::ScriptedPrompt quiet;
  CVORN_WINDoc reopened(&quiet);
  ASSERT_TRUE(reopened.OnOpenDocument(f.Path("plan.kvx").string())) << quiet.report();
  ASSERT_EQ(reopened.m_DigitalMap.GetalCount(), map.GetalCount());
  for (int i = 0; i < map.GetalCount(); i += 23)
    EXPECT_NEAR(reopened.m_DigitalMap.GetValue(i).GetKD(), map.GetValue(i).GetKD(), 1e-6) << i;
}

INSTANTIATE_TEST_SUITE_P(
    Plan, BandedHarbour,
    ::testing::Values(BandedCase{"TwoZonesPellorn", false, {{300, -12.0}, {400, -6.0}}},
                      BandedCase{"TwoZonesSulvane", true, {{300, -12.0}, {400, -6.0}}},
                      BandedCase{"ThreeZonesPellorn", false, {{200, -12.0}, {300, -9.0}, {400, -6.0}}},
                      BandedCase{"ThreeZonesSulvane", true, {{200, -12.0}, {300, -9.0}, {400, -6.0}}}),
    [](const ::testing::TestParamInfo<BandedCase>& info) { return info.param.label; });

INSTANTIATE_TEST_SUITE_P(Sample, SampleHarbour,
                         ::testing::Values(SampleCase{"Pellorn", false}, SampleCase{"Sulvane", true}),
                         [](const ::testing::TestParamInfo<SampleCase>& info) { return info.param.label; });

}  // namespace
