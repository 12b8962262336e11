// The bundled sample as it is shipped: its own conditions pass the
// computation checks, the real Pellorn computes both its zones and the
// results come back into the document.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "computation/result_import.h"
#include "tests/integration/handover_steps.h"
#include "tests/integration/sample_checks.h"

namespace {

namespace fs = std::filesystem;

const fs::path kSamples = fs::path(TEST_DATA_DIR) / ".." / ".." / "samples";

TEST(BundledSample, ComputesWithItsOwnConditions) {
  PlanFixture f(current_test_name());
  for (const char* name : {"harbour.kvx", "harbour.qvd"})
    fs::copy_file(kSamples / name, f.Path(name), fs::copy_options::overwrite_existing);
  ASSERT_TRUE(f.doc.OnOpenDocument(f.Path("harbour.kvx").string())) << f.prompt.report();
  const CVorn_Inf& inf = f.doc.m_Inf;
  EXPECT_GT(inf.m_dWaveHeight, 0.0);
  EXPECT_GT(inf.m_dPeriod, 0.0);
  EXPECT_DOUBLE_EQ(inf.m_dDepth, inf.m_dTideLevel - inf.m_dGroundHeight);

  auto solvers = real_solvers();
  auto pipeline = f.MakePipeline(solvers);
  ASSERT_EQ(compute_with_pipeline(f, *pipeline), 0) << (solvers->Calls().empty() ? "" : solvers->Calls()[0].errors);
  ASSERT_EQ(solvers->Calls().size(), 1u);
  EXPECT_FALSE(solvers->Calls()[0].irregular);
  expect_sample_zones(f, solvers->Calls()[0]);
  ASSERT_EQ(import_with_pipeline(f, *pipeline), kImported);

  const CDigitalMap& map = f.doc.m_DigitalMap;
  ASSERT_GT(map.GetmsCount(), 1000);
  for (int i = 0; i < map.GetalCount(); ++i) {
    const double kd = map.GetValue(i).GetKD();
    ASSERT_TRUE(std::isfinite(kd)) << i;
    EXPECT_GE(kd, 0.0) << i;
    EXPECT_LE(kd, 4.0) << i;
  }
}

}  // namespace
