// The writer's refusals: each with its message and caption, none leaving a
// computation data or case file behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "computation/cal_files.h"
#include "computation/cal_plan.h"
#include "computation/zone_builder.h"
#include "computation/pipeline_texts.h"
#include "plan_fixture.h"
#include "platform/files.h"
#include "tests/full_file_system.h"
#include "tests/owned_parts.h"

namespace {

using namespace pipeline_text;

// One row of the refusal table. The name becomes part of both the plan's name and the test's name,
// so it must be unique and made of letters, digits and underscores. The text is a std::string
// because some rows assemble it at run time.
struct WriterCase {
  const char* name;
  std::function<void(PlanFixture&)> change;
  std::string text;
  const char* caption;
  platform::Icon icon = platform::Icon::None;
};

class WriterRefusal : public ::testing::TestWithParam<WriterCase> {};

// The change is made after saving, on the open document or in its folder, and the command then
// works from that state. The message is scripted before the command runs.
TEST_P(WriterRefusal, ShowsItsMessageAndWritesNothing) {
  PlanFixture f(std::string("writer_refusal_") + GetParam().name);
  f.BuildGoldenPlan();
  f.SaveAs();
  GetParam().change(f);
  f.prompt.expect(GetParam().caption, GetParam().text, platform::Answer::Ok, platform::Buttons::Ok);
  f.MakePipeline()->OnKeisanKeisan();
  EXPECT_TRUE(f.prompt.expect_all_used()) << f.prompt.report();
  // Without this stop, front() on an empty record would be undefined.
  ASSERT_FALSE(f.prompt.shown().empty());
  EXPECT_EQ(f.prompt.shown().front().icon, GetParam().icon);
  EXPECT_EQ(f.toolMode, 0);
  // Asks for a regular file rather than mere existence, because two rows put a directory under one
  // of these names and it remains there afterwards.
  EXPECT_FALSE(std::filesystem::is_regular_file(f.Path("plan.cal")));
  EXPECT_FALSE(std::filesystem::is_regular_file(f.Path("plan.ctd")));
  EXPECT_FALSE(f.Exists("plan.YNO"));
}

// A second water area of order 1 with a land line, below the first one.
void add_second_water(PlanFixture& f, double ground) {
  RingSpec water;
  water.corners = {{-5, -50}, {95, -50}, {95, -10}, {-5, -10}};
  // Side 0 is land with flag 1. The others have flag 3 and shape 2, which makes them closing lines
  // that belong to no run; shape 0 would make them depth lines. The ground decides whether this
  // area agrees in depth with the first: -0.0002 is refused and -0.00005 passes.
  water.lineFlags = {1, 3, 3, 3};
  water.shapes = {0, 2, 2, 2};
  water.ground = ground;
  f.AddRing(water);
}

void make_top_a_depth_line(PlanFixture& f) {
  // Line 2 joins C and D in the golden plan.
  CLineZokusei top = f.doc.m_Line.GetZokusei(2);
  // Shape 0 turns the closing line into a depth line. The attributes are a copy, so they have to
  // be set back to take effect.
  top.SetLineShape(0);
  f.doc.m_Line.SetZokusei(2, top);
}

// A second water area of order 2 above the golden one, sharing its top
// line, which becomes a depth line; its own top is land.
void add_water_above(PlanFixture& f) {
  make_top_a_depth_line(f);
  const int c = 2, d = 3;  // the golden plan's upper corners
  const int e = f.AddPoint(95.0, 105.0), g = f.AddPoint(-5.0, 105.0);
  // Both sides are closing lines and the new top is land. These three are the last lines added, in
  // this order, and a row of the table counts back from the end to find the first of them.
  const int ce = f.AddLine(c, e, 0, 3, 2), eg = f.AddLine(e, g, 1, 1), gd = f.AddLine(g, d, 0, 3, 2);
  f.AddBlock({e, g}, {eg}, 1, 0, 0.0, CPointD(45.0, 110.0));
  f.AddBlock({d, c, e, g, d}, {2, ce, eg, gd}, 3, 2, 0.0, CPointD(45.0, 80.0));
}

// The message that names the water area whose sea side is a depth line.
std::string sea_side_text(int order, const char* ground) {
  // The ground is passed as text because it has to match the message's own formatting, such as
  // "0.0" or "-2.5".
  return std::string(kSeaSideOrder) + std::to_string(order) + kSeaSideGround + ground + kSeaSideDepthLine;
}

// Unit squares, 20 to a row, 4.5 apart in x and 10 in y, so none touch. For 99 islands the last
// has k = 98, column 18 of row 4, and its lower corner at (82, 41), still inside the golden water
// area.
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
  // The loop includes `count` because that many lines need one point more. With 100 lines the
  // points lie one unit apart from x = -5 to 95.
  for (int k = 0; k <= count; ++k) points.push_back(f.AddPoint(-5.0 + 100.0 * k / count, -5.0));
  const int c = f.AddPoint(95.0, 55.0), d = f.AddPoint(-5.0, 55.0);
  std::vector<int> lines;
  // Neighbours never share a coefficient, so each line is a reflection run of its own while all of
  // them together form a single stretch of land.
  for (int k = 0; k < count; ++k) lines.push_back(f.AddLine(points[k], points[k + 1], k % 2 == 0 ? 1 : 2, 1));
  f.AddBlock(points, lines, 1, 0, 0.0, CPointD(45, -10));
  const int right = f.AddLine(points.back(), c, 0, 3, 2), top = f.AddLine(c, d, 0, 3, 2);
  const int left = f.AddLine(d, points.front(), 0, 3, 2);
  std::vector<int> ring = points;
  // Points and lines must stay in step: for 100 lines the closed ring has 104 points and 103
  // lines, with right, top and left following the lower side.
  ring.insert(ring.end(), {c, d, points.front()});
  std::vector<int> ringLines = lines;
  ringLines.insert(ringLines.end(), {right, top, left});
  f.AddBlock(ring, ringLines, 3, 1, 0.0, CPointD(45, 25));
}

// A directory already holding the file's name keeps the writer from creating a regular file there,
// with no need to change permissions.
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
        WriterCase{"calc_dat_busy", [](PlanFixture& f) { f.RunSolverElsewhere("harbour"); },
                   std::string(kRunningPrefix) + "harbour" + kRunningSuffix, kWaveCaption},
        WriterCase{"ratio_0", [](PlanFixture& f) { f.doc.m_Inf.m_nDivRegular = 0; }, kBadDivision, kCalCaption},
        WriterCase{"ratio_negative", [](PlanFixture& f) { f.doc.m_Inf.m_nDivRegular = -2; }, kBadDivision,
                   kCalCaption},
        WriterCase{"frequencies_0",
                   [](PlanFixture& f) {
                     // Directions are filled in so that the frequency divisions are what is left
                     // to refuse; the next row does the reverse.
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
                     // Flag 3 with shape 2 makes the land line a closing line, so the water ring
                     // has no land or depth run left to form a zone.
                     land.SetFlag(3);
                     land.SetLineShape(2);
                     f.doc.m_Line.SetZokusei(0, land);
                   },
                   kNoZone, kCalCaption},
        WriterCase{"depth_0", [](PlanFixture& f) { f.doc.m_Inf.SetTideAndGround(0.0, 0.0); }, kZoneTooShallow,
                   kCalCaption},
        // A depth line where the sea is: a long one would pass the solver's
        // bound on the system, a short one would reach the solver with a
        // singular system; both are refused before anything is written.
        WriterCase{"sea_side_depth_line_long",
                   [](PlanFixture& f) {
                     make_top_a_depth_line(f);
                     f.doc.m_Inf.m_nDivRegular = 20;
                   },
                   sea_side_text(1, "0.0"), kCalCaption},
        WriterCase{"sea_side_depth_line_short", make_top_a_depth_line, sea_side_text(1, "0.0"), kCalCaption},
        WriterCase{"depth_line_of_an_inner_zone_at_sea",
                   [](PlanFixture& f) {
                     add_water_above(f);
                     // The shared top has water on both sides and is accepted as a depth line. The
                     // left side has none beyond it, so the message names the lower area, of order
                     // 1.
                     CLineZokusei left = f.doc.m_Line.GetZokusei(3);  // D to A
                     left.SetLineShape(0);
                     f.doc.m_Line.SetZokusei(3, left);
                   },
                   sea_side_text(1, "0.0"), kCalCaption},
        WriterCase{"depth_line_of_the_last_zone_at_sea",
                   [](PlanFixture& f) {
                     add_water_above(f);
                     // add_water_above adds three lines last and C to E is the first of them,
                     // hence the index three from the end.
                     CLineZokusei right = f.doc.m_Line.GetZokusei(f.doc.m_Line.GetCount() - 3);  // C to E
                     right.SetLineShape(0);
                     f.doc.m_Line.SetZokusei(f.doc.m_Line.GetCount() - 3, right);
                     CBlockZokusei upper = f.doc.m_Block.GetZokusei(f.doc.m_Block.GetCount() - 1);
                     // A ground of its own for the upper area shows that the message takes both
                     // order and ground from the refused area, not from the first one.
                     upper.SetDep(-2.5);
                     f.doc.m_Block.SetZokusei(f.doc.m_Block.GetCount() - 1, upper);
                   },
                   sea_side_text(2, "-2.5"), kCalCaption},
        WriterCase{"hundred_runs", [](PlanFixture& f) { add_islands(f, 99); }, kTooManyRuns, kCalCaption},
        WriterCase{"hundred_reflection_runs", [](PlanFixture& f) { replace_land_by_alternating_lines(f, 100); },
                   kTooManyReflectionRuns, kCalCaption}),
    [](const auto& info) { return std::string(info.param.name); });

// The largest accepted counts, one limit per variant, each in a plan of its own name. The batch
// command reports completion instead of asking whether to start.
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

// The bound on the system's order stays as a second guard behind the test
// of the sea side.
TEST(WriterLimits, ASystemPastTheSolversBoundIsRefused) {
  PlanFixture f("writer_system_bound");
  f.BuildGoldenPlan();
  make_top_a_depth_line(f);
  f.doc.m_Inf.m_nDivRegular = 20;
  f.SaveAs();
  // The zones must be built first, because build_cal_plan takes them from the document. An empty
  // result means no refusal. Called directly, the two steps reach the bound that the whole
  // command, given the same plan, forestalls with its sea side message.
  ASSERT_FALSE(build_zones(plan_of(f.doc), zones_of(f.doc), 0.0));
  const auto built = build_cal_plan(f.doc, f.doc.m_Inf, 0.0);
  const Refusal* refusal = std::get_if<Refusal>(&built);
  // get_if yields null when a plan was built, so this has to stop the test before the pointer is
  // used.
  ASSERT_NE(refusal, nullptr);
  EXPECT_EQ(refusal->text, std::string(kSystemTooLarge));
  EXPECT_EQ(refusal->caption, std::string(kCalCaption));
}

// Golden plans changed so that they pass: the batch data are written with
// the number of zones given.
struct PassingCase {
  const char* name;
  std::function<void(PlanFixture&)> change;
  int zones;
};

class WriterPasses : public ::testing::TestWithParam<PassingCase> {};

// Here the change precedes saving, so the saved plan already contains it.
TEST_P(WriterPasses, WritesTheBatchDataWithItsZones) {
  PlanFixture f(std::string("writer_passes_") + GetParam().name);
  f.BuildGoldenPlan();
  GetParam().change(f);
  f.SaveAs();
  f.prompt.expect(kCalCaption, kBatchDone, platform::Answer::Ok);
  f.MakePipeline()->OnKeisanCaldata();
  EXPECT_TRUE(f.prompt.expect_all_used()) << f.prompt.report();
  // The zone count is the first value after the "#2" line. The line break before it and the comma
  // after it pin the whole number, so 1 is not found in 10 or 21.
  EXPECT_NE(f.Read("plan.ctd").find("\r\n#2\r\n" + std::to_string(GetParam().zones) + ","), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Table, WriterPasses,
    ::testing::Values(
        // Same order at depths within a tenth of a millimetre: one zone.
        PassingCase{"same_depth", [](PlanFixture& f) { add_second_water(f, -0.00005); }, 1},
        PassingCase{"depth_line_between_two_zones", add_water_above, 2}),
    [](const auto& info) { return std::string(info.param.name); });

// Both files are written before the question is asked, so Cancel leaves them in place. The null
// launcher and the absent result file show that no solver was started.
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
  // Writes both files at construction, so the folder must exist by then.
  explicit EarlierPair(std::filesystem::path at) : folder(std::move(at)) {
    platform::write_file_atomically(folder / "plan.cal", cal);
    platform::write_file_atomically(folder / "plan.ctd", ctd);
  }
  // The document itself is never created; its path serves to derive the folder and the "plan" stem
  // of the two files.
  std::string document() const { return (folder / "plan.kvx").string(); }
  void expect_kept() const {
    EXPECT_EQ(platform::read_file_bytes(folder / "plan.cal"), cal);
    EXPECT_EQ(platform::read_file_bytes(folder / "plan.ctd"), ctd);
  }
};

TEST(CalFiles, AFailedWriteLeavesTheEarlierFilesAsTheyWere) {
  const std::filesystem::path folder = std::filesystem::path(TEST_OUTPUT_DIR) / "computation" / "cal_files_kept";
  // Clears what an earlier run left, since the final check lists every name in the folder.
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  const EarlierPair earlier(folder);
  // The case file alone is made read-only, so the failure comes at the second of the two files.
  // The data file could be replaced, yet it must keep its old bytes, or new data would stand
  // beside an old case.
  std::filesystem::permissions(folder / "plan.ctd", std::filesystem::perms::owner_read);
  const MaybeRefusal refused = write_cal_files(earlier.document(), std::string(5000, 'c'), "new case\r\n");
  ASSERT_TRUE(refused.has_value());
  EXPECT_EQ(refused->text, std::string(kCannotWriteCtd));
  earlier.expect_kept();
  // The exact list also catches a temporary file left over from the attempt.
  EXPECT_EQ(folder_names(folder), (std::vector<std::string>{"plan.cal", "plan.ctd"}));
}

TEST(CalFiles, AFullDiskLeavesTheEarlierFilesAsTheyWere) {
  FullFileSystem disk(std::filesystem::path(TEST_OUTPUT_DIR) / "computation" / "cal_files_full");
  if (!disk.mounted()) GTEST_SKIP() << "a small file system of its own needs root";
  const EarlierPair earlier(disk.path());
  // Filled after the earlier pair is in place, as the pair needs room too. With no space left the
  // data file fails first, hence the other message than in the read-only test.
  disk.fill();
  const MaybeRefusal refused = write_cal_files(earlier.document(), std::string(5000, 'c'), "new case\r\n");
  ASSERT_TRUE(refused.has_value());
  EXPECT_EQ(refused->text, std::string(kCannotOpenCal));
  earlier.expect_kept();
  EXPECT_EQ(disk.names(), (std::vector<std::string>{"plan.cal", "plan.ctd"}));
}

}  // namespace
