// The computation data file and the case file of a small plan, byte for
// byte, and how the screen rotation enters them.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <numbers>

#include "computation/cal_plan.h"
#include "computation/cal_text.h"
#include "computation/pipeline_texts.h"
#include "model/numbers/wave_formulas.h"
#include "plan_fixture.h"
#include "platform/files.h"

namespace {

// Read as raw bytes, so line ends and text encoding count in the comparison too.
std::string golden_text(const std::string& name) {
  return platform::read_file_bytes(std::string(TEST_DATA_DIR) + "/computation/" + name);
}

TEST(CalWriter, GoldenPlanWritesTheExpectedFiles) {
  PlanFixture f("golden");
  f.BuildGoldenPlan();
  f.SaveAs();
  f.prompt.expect(pipeline_text::kCalCaption, pipeline_text::kBatchDone, platform::Answer::Ok);
  f.MakePipeline()->OnKeisanCaldata();
  EXPECT_TRUE(f.prompt.expect_all_used()) << f.prompt.report();
  EXPECT_EQ(f.prompt.shown().back().icon, platform::Icon::Information);
  EXPECT_EQ(f.Read("plan.cal"), golden_text("golden.cal"));
  EXPECT_EQ(f.Read("plan.ctd"), golden_text("golden.ctd"));
  // The full command puts the tool mode back to 0. Make_D_CalData alone leaves it at
  // kModePreparingComputation, as the zone list test shows.
  EXPECT_EQ(f.toolMode, 0);
  EXPECT_EQ(f.notices, 1);
  // Batch data only: no result status file, the wavelength kept.
  EXPECT_FALSE(f.Exists("plan.YNO"));
  EXPECT_NEAR(f.doc.m_Inf.m_dWaveLength, 81.677, 0.001);
}

// The bundled sample with its own conditions: its computation data and case
// file stay as they were.
TEST(CalWriter, SamplePlanWritesTheExpectedFiles) {
  PlanFixture f("golden_sample");
  const std::filesystem::path samples = std::filesystem::path(TEST_DATA_DIR) / ".." / ".." / "samples";
  // The sample is opened from a copy, so the .cal and .ctd files written beside it stay out of the
  // samples folder.
  for (const char* name : {"harbour.kvx", "harbour.qvd"})
    std::filesystem::copy_file(samples / name, f.Path(name), std::filesystem::copy_options::overwrite_existing);
  ASSERT_TRUE(f.doc.OnOpenDocument(f.Path("harbour.kvx").string())) << f.prompt.report();
  f.prompt.expect(pipeline_text::kCalCaption, pipeline_text::kBatchDone, platform::Answer::Ok);
  f.MakePipeline()->OnKeisanCaldata();
  EXPECT_TRUE(f.prompt.expect_all_used()) << f.prompt.report();
  EXPECT_EQ(f.Read("harbour.cal"), golden_text("sample_harbour.cal"));
  EXPECT_EQ(f.Read("harbour.ctd"), golden_text("sample_harbour.ctd"));
}

TEST(CalWriter, GoldenPlanZoneLists) {
  PlanFixture f("golden_zones");
  f.BuildGoldenPlan();
  f.SaveAs();
  // Calling this step directly leaves the zone lists it builds in the document, where they can be
  // inspected; 0 means success.
  ASSERT_EQ(f.MakePipeline()->Make_D_CalData(0), 0);
  EXPECT_EQ(f.toolMode, kModePreparingComputation);
  ASSERT_EQ(f.doc.m_BlockRk.GetCount(), 1);
  // The order of the numbers counts here: the same two points as {0, 1} would fail.
  EXPECT_EQ(f.doc.m_BlockRk.GetZokusei(0).m_pPointNo, (std::vector<int>{1, 0}));
  EXPECT_EQ(f.doc.m_BlockRk.GetZokusei(0).m_pLineNo, (std::vector<int>{0}));
  EXPECT_EQ(f.doc.m_BlockMz.GetCount(), 0);
  ASSERT_EQ(f.doc.m_BlockSm.GetCount(), 1);
  EXPECT_EQ(f.doc.m_BlockSm.GetZokusei(0).GetBlk_no(), 2);
  ASSERT_EQ(f.doc.m_BlockMs.GetCount(), 1);
  EXPECT_EQ(f.doc.m_BlockMs.GetZokusei(0).GetCountM(), 14);
  // The land line is walked; the closing lines keep their mark.
  EXPECT_EQ(f.doc.m_Line.GetZokusei(0).GetLineShape(), 1);
  EXPECT_EQ(f.doc.m_Line.GetZokusei(1).GetLineShape(), 2);
}

// The same plan turned about the origin together with the document's screen
// gives the same local coordinates; only the direction takes the rotation
// off.
TEST(CalWriter, RotatedPlanAndScreenGiveTheSameLocalFile) {
  PlanFixture f("rotated");
  f.BuildGoldenPlan();
  const double angle = 30.0;
  // std::cos and std::sin take radians, while the document's angles are in degrees.
  const double a = angle * std::numbers::pi / 180.0;
  for (int i = 0; i < f.doc.m_Sokuten.GetMaxCount(); ++i) {
    // The loop runs over point slots, and some may be unused. Skipping those keeps the numbers of
    // the other points, which the blocks refer to.
    if (!f.doc.m_Sokuten.InUse(i)) continue;
    CSokutenZokusei p = f.doc.m_Sokuten.GetZokusei(i);
    const CPointD w = p.GetPoint();
    // A turn by 30 degrees, then a shift by (100, 50): a point (10, 0) becomes (100 + 8.660, 50 +
    // 5), that is (108.660, 55). w holds the old position, so both new coordinates come from
    // unchanged values.
    p.SetPoint(100.0 + std::cos(a) * w.x - std::sin(a) * w.y, 50.0 + std::sin(a) * w.x + std::cos(a) * w.y);
    f.doc.m_Sokuten.SetZokusei(i, p);
  }
  for (int b = 0; b < f.doc.m_Block.GetCount(); ++b) {
    CBlockZokusei block = f.doc.m_Block.GetZokusei(b);
    const CPointD w = block.GetPoint();
    // Each block has a position of its own beside its point numbers, so it needs the same turn and
    // shift as the points.
    block.SetPoint(100.0 + std::cos(a) * w.x - std::sin(a) * w.y, 50.0 + std::sin(a) * w.x + std::cos(a) * w.y);
    f.doc.m_Block.SetZokusei(b, block);
  }
  // The origin stays in place under the turn, so the area's corner takes only the shift.
  f.doc.m_CalArea.SetPoint(100.0, 50.0);
  // 120 less the screen's 30 gives 90. The file has to match the one of the unturned plan,
  // direction included.
  f.doc.m_Inf.m_dIncidentAngle = 120.0;
  f.doc.m_Inf.m_dScreenAngle = angle;
  f.SaveAs();
  f.prompt.expect(pipeline_text::kCalCaption, pipeline_text::kBatchDone, platform::Answer::Ok);
  f.MakePipeline()->OnKeisanCaldata();
  EXPECT_TRUE(f.prompt.expect_all_used()) << f.prompt.report();
  EXPECT_EQ(f.Read("plan.cal"), golden_text("golden.cal"));
}

struct DirectionCase {
  double incident;
  double screen;
  double written;
};

class WaveDirection : public ::testing::TestWithParam<DirectionCase> {};

// The screen rotation is handed to build_cal_plan as an argument, so the angle stored in the
// document is not changed for the case.
TEST_P(WaveDirection, IsTheIncidentAngleLessTheScreenRotation) {
  PlanFixture f(current_test_name());
  f.BuildGoldenPlan();
  f.doc.m_Inf.m_dIncidentAngle = GetParam().incident;
  f.SaveAs();
  ASSERT_EQ(f.MakePipeline()->Make_D_CalData(1), 0);
  const auto built = build_cal_plan(f.doc, f.doc.m_Inf, GetParam().screen);
  // std::get throws when the variant holds another alternative, so this has to stop the test
  // first.
  ASSERT_TRUE(std::holds_alternative<CalPlan>(built));
  EXPECT_DOUBLE_EQ(std::get<CalPlan>(built).direction, GetParam().written);
}

// A result of 360 or more is brought back by a full turn, but a negative one is kept. 350 - (-20)
// = 370 is written as 10 and 359 - (-1) = 360 as 0, while 10 - 30 stays -20.
INSTANTIATE_TEST_SUITE_P(Cases, WaveDirection,
                         ::testing::Values(DirectionCase{10.0, 30.0, -20.0}, DirectionCase{350.0, -20.0, 10.0},
                                           DirectionCase{90.0, 0.0, 90.0}, DirectionCase{359.0, -1.0, 0.0}));

TEST(CalWriter, IrregularWavesWriteTheSpectrumAndUseTheShortestPeriod) {
  PlanFixture f("irregular");
  f.BuildGoldenPlan();
  CVorn_Inf& inf = f.doc.m_Inf;
  inf.m_nWaveType = 1;
  inf.m_nDivIrregular = 2;
  inf.m_nFreqDivisions = 5;
  inf.m_nDirDivisions = 9;
  inf.m_dSmax = 10.0;
  // The two spreads differ on purpose of the check below: with equal values, right and left
  // swapped in the file would go unnoticed.
  inf.m_dSpreadRight = 90.0;
  inf.m_dSpreadLeft = 80.0;
  f.SaveAs();
  ASSERT_EQ(f.MakePipeline()->Make_D_CalData(1), 0);
  const auto built = build_cal_plan(f.doc, f.doc.m_Inf, 0.0);
  ASSERT_TRUE(std::holds_alternative<CalPlan>(built));
  double shortest = 0.0;
  cal_wt(5, 9.0, &shortest);
  // The expected wavelength comes from the period that cal_wt yields for 5 divisions, not from the
  // 9.0 put in.
  EXPECT_NEAR(inf.m_dWaveLength, cal_hlen(shortest, 10.0), 1e-9);
  const std::string text = cal_file_text(std::get<CalPlan>(built));
  // The first of these lines ends with the 5 frequency divisions. In the second, 10.00 is m_dSmax,
  // 80.00 the left spread and 9 the number of directions.
  EXPECT_TRUE(text.ends_with("      1.00      9.00    5\r\n     10.00     90.00     90.00     80.00    9\r\n"))
      << text.substr(text.size() - 80);
  // Twelve bytes make up the whole first line: eight of text, two quotes and CR LF.
  EXPECT_EQ(case_file_text(std::get<CalPlan>(built)).substr(0, 12), std::string("\"\x83\x65\x83\x58\x83\x67\x8D\x60\"\r\n"));
}

}  // namespace
