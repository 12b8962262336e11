// The writer's refusals: each with its message and caption, none leaving a
// computation data or case file behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "computation/cal_files.h"
#include "computation/pipeline_texts.h"
#include "plan_fixture.h"
#include "platform/files.h"
#include "tests/full_file_system.h"

namespace {

using namespace pipeline_text;

struct WriterCase {
  const char* name;
  std::function<void(PlanFixture&)> change;
  std::string text;
  const char* caption;
  platform::Icon icon = platform::Icon::None;
};

class WriterRefusal : public ::testing::TestWithParam<WriterCase> {};

TEST_P(WriterRefusal, ShowsItsMessageAndWritesNothing) {
  PlanFixture f(std::string("writer_refusal_") + GetParam().name);
  f.BuildGoldenPlan();
  f.SaveAs();
  GetParam().change(f);
  f.prompt.expect(GetParam().caption, GetParam().text, platform::Answer::Ok, platform::Buttons::Ok);
  f.MakePipeline()->OnKeisanKeisan();
  EXPECT_TRUE(f.prompt.expect_all_used()) << f.prompt.report();
  ASSERT_FALSE(f.prompt.shown().empty());
  EXPECT_EQ(f.prompt.shown().front().icon, GetParam().icon);
  EXPECT_EQ(f.toolMode, 0);
  EXPECT_FALSE(std::filesystem::is_regular_file(f.Path("plan.cal")));
  EXPECT_FALSE(std::filesystem::is_regular_file(f.Path("plan.ctd")));
  EXPECT_FALSE(f.Exists("plan.YNO"));
}

// A second water area of order 1 with a land line, below the first one.
void add_second_water(PlanFixture& f, double ground) {
  RingSpec water;
  water.corners = {{-5, -50}, {95, -50}, {95, -10}, {-5, -10}};
  water.lineFlags = {1, 3, 3, 3};
  water.shapes = {0, 2, 2, 2};
  water.ground = ground;
  f.AddRing(water);
}

void make_top_a_depth_line(PlanFixture& f) {
  // Line 2 joins C and D in the golden plan.
  CLineZokusei top = f.doc.m_Line.GetZokusei(2);
  top.SetLineShape(0);
  f.doc.m_Line.SetZokusei(2, top);
}

void add_islands(PlanFixture& f, int count) {
  for (int k = 0; k < count; ++k) {
    const double x = 1.0 + (k % 20) * 4.5;
    const double y = 1.0 + (k / 20) * 10.0;
    RingSpec island;
    island.corners = {{x, y}, {x + 1, y}, {x + 1, y + 1}, {x, y + 1}};
    island.lineFlags = {2, 2, 2, 2};
    island.blockFlag = 2;
    f.AddRing(island);
  }
}

void replace_land_by_alternating_lines(PlanFixture& f, int count) {
  // A new water area whose lower side is `count` lines of alternating
  // coefficients 1.0 and 0.5.
  f.doc.m_Block.Clear();
  std::vector<int> points;
  for (int k = 0; k <= count; ++k) points.push_back(f.AddPoint(-5.0 + 100.0 * k / count, -5.0));
  const int c = f.AddPoint(95.0, 55.0), d = f.AddPoint(-5.0, 55.0);
  std::vector<int> lines;
  for (int k = 0; k < count; ++k) lines.push_back(f.AddLine(points[k], points[k + 1], k % 2 == 0 ? 1 : 2, 1));
  f.AddBlock(points, lines, 1, 0, 0.0, CPointD(45, -10));
  const int right = f.AddLine(points.back(), c, 0, 3, 2), top = f.AddLine(c, d, 0, 3, 2);
  const int left = f.AddLine(d, points.front(), 0, 3, 2);
  std::vector<int> ring = points;
  ring.insert(ring.end(), {c, d, points.front()});
  std::vector<int> ringLines = lines;
  ringLines.insert(ringLines.end(), {right, top, left});
  f.AddBlock(ring, ringLines, 3, 1, 0.0, CPointD(45, 25));
}

void make_dir(PlanFixture& f, const char* name) { std::filesystem::create_directory(f.Path(name)); }

INSTANTIATE_TEST_SUITE_P(
    Table, WriterRefusal,
    ::testing::Values(
        WriterCase{"cal_not_created", [](PlanFixture& f) { make_dir(f, "plan.cal"); }, kCannotOpenCal, kCalCaption},
        WriterCase{"ctd_not_created", [](PlanFixture& f) { make_dir(f, "plan.ctd"); }, kCannotWriteCtd, kCalCaption},
        WriterCase{"depths_differ", [](PlanFixture& f) { add_second_water(f, -0.0002); }, kDepthDiffers, kCalCaption},
        WriterCase{"period", [](PlanFixture& f) { f.doc.m_Inf.m_dPeriod = 0.00009; }, kBadPeriod, kCalCaption},
        WriterCase{"wavelength", [](PlanFixture& f) { f.doc.m_Inf.m_dPeriod = 0.0001; }, kBadWaveLength,
                   kCalCaption},
        WriterCase{"too_many_points", [](PlanFixture& f) { f.SetArea(CPointD(-4, -4), 0.2, 500, 300); },
                   kTooManyPoints, kCalCaption, platform::Icon::Error},
        WriterCase{"calc_dat_missing",
                   [](PlanFixture& f) { std::filesystem::remove(f.startFolder / "CALC.DAT"); }, kCalcDatMissing,
                   kCalCaption},
        WriterCase{"calc_dat_unreadable", [](PlanFixture& f) { f.WriteCalcDat("x\r\n"); }, kCalcDatMissing,
                   kCalCaption},
        WriterCase{"calc_dat_busy", [](PlanFixture& f) { f.WriteCalcDat("1\r\nharbour\r\n"); },
                   std::string(kRunningPrefix) + "harbour" + kRunningSuffix, kWaveCaption},
        WriterCase{"ratio_0", [](PlanFixture& f) { f.doc.m_Inf.m_nDivRegular = 0; }, kBadDivision, kCalCaption},
        WriterCase{"ratio_negative", [](PlanFixture& f) { f.doc.m_Inf.m_nDivRegular = -2; }, kBadDivision,
                   kCalCaption},
        WriterCase{"frequencies_0",
                   [](PlanFixture& f) {
                     f.doc.m_Inf.m_nWaveType = 1;
                     f.doc.m_Inf.m_nDirDivisions = 5;
                   },
                   kBadFreqDivisions, kCalCaption},
        WriterCase{"directions_0",
                   [](PlanFixture& f) {
                     f.doc.m_Inf.m_nWaveType = 1;
                     f.doc.m_Inf.m_nFreqDivisions = 5;
                   },
                   kBadDirDivisions, kCalCaption},
        WriterCase{"no_zone",
                   [](PlanFixture& f) {
                     CLineZokusei land = f.doc.m_Line.GetZokusei(0);
                     land.SetFlag(3);
                     land.SetLineShape(2);
                     f.doc.m_Line.SetZokusei(0, land);
                   },
                   kNoZone, kCalCaption},
        WriterCase{"depth_0", [](PlanFixture& f) { f.doc.m_Inf.SetTideAndGround(0.0, 0.0); }, kZoneTooShallow,
                   kCalCaption},
        WriterCase{"system_order",
                   [](PlanFixture& f) {
                     make_top_a_depth_line(f);
                     f.doc.m_Inf.m_nDivRegular = 20;
                   },
                   kSystemTooLarge, kCalCaption},
        WriterCase{"hundred_runs", [](PlanFixture& f) { add_islands(f, 99); }, kTooManyRuns, kCalCaption},
        WriterCase{"hundred_reflection_runs", [](PlanFixture& f) { replace_land_by_alternating_lines(f, 100); },
                   kTooManyReflectionRuns, kCalCaption}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WriterLimits, NinetyNineRunsAndReflectionRunsAreWritten) {
  for (int variant = 0; variant < 2; ++variant) {
    PlanFixture f(std::string("writer_99_") + std::to_string(variant));
    f.BuildGoldenPlan();
    if (variant == 0) {
      add_islands(f, 97);  // 98 islands and the land run
    } else {
      replace_land_by_alternating_lines(f, 99);
    }
    f.SaveAs();
    f.prompt.expect(kCalCaption, kBatchDone, platform::Answer::Ok);
    f.MakePipeline()->OnKeisanCaldata();
    EXPECT_TRUE(f.prompt.expect_all_used()) << f.prompt.report();
    EXPECT_TRUE(f.Exists("plan.cal"));
  }
}

TEST(WriterLimits, SameOrderAtDepthsWithinATenthOfAMillimetreIsOneZone) {
  PlanFixture f("writer_same_depth");
  f.BuildGoldenPlan();
  add_second_water(f, -0.00005);
  f.SaveAs();
  f.prompt.expect(kCalCaption, kBatchDone, platform::Answer::Ok);
  f.MakePipeline()->OnKeisanCaldata();
  EXPECT_TRUE(f.prompt.expect_all_used()) << f.prompt.report();
  EXPECT_NE(f.Read("plan.ctd").find("\r\n#2\r\n1,"), std::string::npos);
}

TEST(WriterQuestion, CancelLeavesTheFilesAndStartsNothing) {
  PlanFixture f("writer_cancel");
  f.BuildGoldenPlan();
  f.SaveAs();
  f.prompt.expect(kStartCaption, kAskStart, platform::Answer::Cancel, platform::Buttons::OkCancel);
  auto pipeline = f.MakePipeline();
  pipeline->OnKeisanKeisan();
  EXPECT_TRUE(f.prompt.expect_all_used()) << f.prompt.report();
  EXPECT_EQ(f.prompt.shown().front().icon, platform::Icon::None);
  EXPECT_TRUE(f.Exists("plan.cal"));
  EXPECT_TRUE(f.Exists("plan.ctd"));
  EXPECT_FALSE(f.Exists("plan.YNO"));
  EXPECT_EQ(pipeline->Launcher(), nullptr);
  EXPECT_EQ(f.toolMode, 0);
}

}  // namespace

namespace {

// An earlier pair of data and case files, and a new one that cannot be written.
struct EarlierPair {
  std::filesystem::path folder;
  std::string cal = "earlier data\r\n", ctd = "\"earlier case\"\r\n";
  explicit EarlierPair(std::filesystem::path at) : folder(std::move(at)) {
    platform::write_file_atomically(folder / "plan.cal", cal);
    platform::write_file_atomically(folder / "plan.ctd", ctd);
  }
  std::string document() const { return (folder / "plan.kvx").string(); }
  void expect_kept() const {
    EXPECT_EQ(platform::read_file_bytes(folder / "plan.cal"), cal);
    EXPECT_EQ(platform::read_file_bytes(folder / "plan.ctd"), ctd);
  }
};

TEST(CalFiles, AFailedWriteLeavesTheEarlierFilesAsTheyWere) {
  const std::filesystem::path folder = std::filesystem::path(TEST_OUTPUT_DIR) / "computation" / "cal_files_kept";
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  const EarlierPair earlier(folder);
  std::filesystem::permissions(folder / "plan.ctd", std::filesystem::perms::owner_read);
  const MaybeRefusal refused = write_cal_files(earlier.document(), std::string(5000, 'c'), "new case\r\n");
  ASSERT_TRUE(refused.has_value());
  EXPECT_EQ(refused->text, std::string(kCannotWriteCtd));
  earlier.expect_kept();
  EXPECT_EQ(folder_names(folder), (std::vector<std::string>{"plan.cal", "plan.ctd"}));
}

TEST(CalFiles, AFullDiskLeavesTheEarlierFilesAsTheyWere) {
  FullFileSystem disk(std::filesystem::path(TEST_OUTPUT_DIR) / "computation" / "cal_files_full");
  if (!disk.mounted()) GTEST_SKIP() << "a small file system of its own needs root";
  const EarlierPair earlier(disk.path());
  disk.fill();
  const MaybeRefusal refused = write_cal_files(earlier.document(), std::string(5000, 'c'), "new case\r\n");
  ASSERT_TRUE(refused.has_value());
  EXPECT_EQ(refused->text, std::string(kCannotOpenCal));
  earlier.expect_kept();
  EXPECT_EQ(disk.names(), (std::vector<std::string>{"plan.cal", "plan.ctd"}));
}

}  // namespace
