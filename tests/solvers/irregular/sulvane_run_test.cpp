// Sulvane end to end: computation data files in the main program's fixed
// columns, the library loaded and called as its callers do, the result file
// and the listing read back. Single components are checked against
// libpellorn.so run at the same period and direction, each run factorising
// afresh.

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/text.h"
#include "solvers/irregular/component_division.h"
#include "tests/solvers/common/cal_text.h"
#include "tests/solvers/common/caldata_counts.h"
#include "tests/solvers/common/frame_fixture.h"
#include "tests/solvers/common/loaded_library.h"
#include "tests/solvers/common/recording_host.h"

namespace solver::testing {
namespace {

using ::testing::HasSubstr;
constexpr double kPiD = 3.14159265358979323846;

// One line of a result file. In Sulvane's file the last column is the period ratio; Pellorn's last
// column is read but not compared.
struct Row {
  int number = 0;
  double x = 0, y = 0, kd = 0, height = 0, last = 0;
};

// What one run of a library left behind.
struct LibraryRun {
  // Stays -1 when the library could not be loaded, so a check for 0 or 1 fails instead of passing
  // by accident.
  int code = -1;
  // Tells an empty result file from an absent one, as `result` is "" in both cases.
  bool has_result = false;
  std::string result;  // the result file, "" when there is none
  std::string listing; // UTF-8
  bool time_stamped = false;
  std::string calc_dat;
  // Held by pointer so that the host keeps its address when the run is returned or moved, and its
  // recordings can be read after the library call.
  std::unique_ptr<RecordingHost> host = std::make_unique<RecordingHost>();

  // Parses the count line and then six numbers per point. Reading stops at the first field that
  // does not parse, and the comparison with the count reports the rows lost by that. An empty
  // result gives no rows and no failure, so tests check the return code or the number of rows as
  // well.
  std::vector<Row> rows() const {
    std::istringstream in(result);
    long count = 0;
    in >> count;
    std::vector<Row> out;
    Row r;
    while (in >> r.number >> r.x >> r.y >> r.kd >> r.height >> r.last) out.push_back(r);
    EXPECT_EQ(static_cast<long>(out.size()), count);
    return out;
  }
};

// What differs between the two libraries for a run: the file, its two symbols, and the kind of
// wave records that ends its data file, which the counting needs.
struct Library {
  const char* file;
  const char* entry;
  const char* set_host;
  WaveRecords waves;
};
const Library kSulvane{"libsulvane.so", "Sulvane", "SulvaneSetProgressHost", WaveRecords::irregular};
const Library kPellorn{"libpellorn.so", "Pellorn", "PellornSetProgressHost", WaveRecords::regular};

// Runs `lib` on the data file `cal`; `script` sets up the host's answers.
LibraryRun run_library(const Library& lib, const std::string& cal,
                void (*script)(RecordingHost&) = nullptr) {
  LibraryRun run;
  if (script) script(*run.host);
  LoadedLibrary library(lib.file);
  EXPECT_TRUE(library.loaded()) << library.path();
  if (!library.loaded()) return run;
  // The table has to stay alive while the library may call it. It is registered before the entry
  // call and withdrawn right after it, before this function returns.
  const SolverProgressHost table = run.host->table();
  library.symbol<LoadedLibrary::SetHost>(lib.set_host)(&table);
  RunFolder folder;
  folder.write_cal(cal, ".cal");
  try {
    // The argument block carries sizes counted from the same text, as a caller would fill them in.
    // When counting fails the run still goes ahead, because the refusal under test has to come
    // from the library.
    const BlockCounts c = count_caldata(cal, lib.waves);
    folder.set_counts(c.zones, c.bound_points, c.max_zone_bound, c.max_zone_eval,
                      c.max_zone_island);
  } catch (const CalDataError&) {
    // A file the library must refuse: the folder's generous counts stay.
  }
  folder.block().nBatch = 1;
  run.code = library.symbol<LoadedLibrary::Entry>(lib.entry)(&folder.block());
  library.symbol<LoadedLibrary::SetHost>(lib.set_host)(nullptr);
  run.has_result = folder.has("plan.YTM");
  if (run.has_result) run.result = RunFolder::read(folder.file(".YTM"));
  run.time_stamped = folder.has("TIME.TMP");
  run.calc_dat = folder.calc_dat();
  run.listing = platform::cp932_to_utf8(RunFolder::read(folder.file(".LST")));
  return run;
}

// Points at equal angles, anticlockwise from (cx + radius, 0). An open circle has n points and
// serves for islands and evaluation points. A closed one repeats the first point at the end and
// serves for depth lines, so n = 24 gives 25 nodes. A closed circle needs n of at least 1.
Points circle(std::size_t n, double radius, double cx, bool closed) {
  Points p;
  for (std::size_t i = 0; i < n; ++i) {
    const double t = 2.0 * kPiD * static_cast<double>(i) / static_cast<double>(n);
    p.emplace_back(cx + radius * std::cos(t), radius * std::sin(t));
  }
  if (closed) p.push_back(p.front());
  return p;
}

// The zones of a plan, without the wave records.
using Plan = std::string (*)();

// One zone of 10 m with a reflecting island of radius 10 m, points around it
// and in its shadow.
std::string island_plan() {
  CalText cal;
  cal.header(9.8, 1).zone(10.0, 1, 0, 0);
  cal.nodes(circle(24, 10.0, 0.0, false)).reflection({{1, 24, 0.8}});
  Points eval = circle(6, 15.0, 0.0, false);
  for (const auto& p : circle(5, 28.0, 0.0, false)) eval.push_back(p);
  // 6 + 5 = 11 points. The progress counts and the first line of the result file checked further
  // down depend on this number and on the 24 island elements.
  cal.evaluation(eval);
  return cal.text();
}

// A sea of 12 m around a 6 m shoal behind a depth line of radius 40 m, with
// a small reflecting island inside.
std::string shoal_plan() {
  CalText cal;
  cal.header(9.8, 2);
  cal.zone(12.0, 0, 0, 1).nodes(circle(24, 40.0, 0.0, true));
  cal.evaluation(circle(5, 55.0, 0.0, false));
  cal.zone(6.0, 1, 0, 0).nodes(circle(12, 8.0, 5.0, false)).reflection({{1, 12, 1.0}});
  Points inside = circle(6, 25.0, 0.0, false);
  // One more point on the side away from the island, which is centred at x = 5. The plan has 5 + 7
  // = 12 points in two zones.
  inside.emplace_back(-20.0, 0.0);
  cal.evaluation(inside);
  return cal.text();
}

// The values of the two spectrum records. Angles are in degrees; `right` and `left` are spreads
// measured from the principal direction, so the range runs from principal - right to principal +
// left.
struct Spectrum {
  double h13, t13;
  int frequencies;
  double smax, principal, right, left;
  int directions;
};

std::string with_spectrum(const std::string& plan, const Spectrum& s) {
  // The fields keep two decimals. A value with more would reach the library rounded, while the
  // tests compute their reference from the unrounded struct, so spectra should be given to two
  // decimals at most.
  return plan + real_field(s.h13, 10, 2) + real_field(s.t13, 10, 2) + int_field(s.frequencies, 5) +
         "\r\n" + real_field(s.smax, 10, 2) + real_field(s.principal, 10, 2) +
         real_field(s.right, 10, 2) + real_field(s.left, 10, 2) + int_field(s.directions, 5) +
         "\r\n";
}

// A regular wave record with the period and direction written out in full.
std::string with_regular_wave(const std::string& plan, double h, double t, double degrees) {
  char record[64];
  // Component periods are not round numbers: T1/3 = 8 s with one frequency gives about 5.967 s.
  // Two decimals would shift the wave and spoil the comparison with Sulvane.
  std::snprintf(record, sizeof record, "%10.2f%10.6f%10.5f\r\n", h, t, degrees);
  return plan + record;
}

// Kd and period ratio per point, summed from single-component Pellorn runs.
struct Reference {
  std::vector<double> kd, ratio;
};

// Repeats the superposition outside the library under test. The division functions supply the
// periods and directions, Pellorn computes each of these waves alone, and the results are summed
// with their energy ratios. It costs one library run per direction of each frequency, so spectra
// used here should stay small.
Reference components_one_by_one(const std::string& plan, const Spectrum& s) {
  const FrequencyTable f = FREQUENCYDIVISION(s.frequencies, static_cast<float>(s.t13));
  // Per point, s1 sums ratio * Kd^2 and s2 sums T^2 * ratio * Kd^2.
  std::vector<double> s1, s2;
  for (float period : f.period) {
    const DirectionTable d = DIRECTIONDIVISION(
        static_cast<float>(s.smax), period, static_cast<float>(s.t13), static_cast<float>(s.principal),
        static_cast<float>(s.principal - s.right), static_cast<float>(s.principal + s.left),
        s.directions);
    for (std::size_t j = 0; j < d.size(); ++j) {
      // Kd does not depend on the height here, so a unit wave will do. The bin centre is converted
      // from radians to the degrees of the data file.
      const LibraryRun one = run_library(kPellorn, with_regular_wave(plan, 1.0, period, d.centre[j] * 180 / kPiD));
      EXPECT_EQ(one.code, 0);
      const std::vector<Row> rows = one.rows();
      // Only the first run makes the vectors grow. Later runs have the same number of points, so
      // the sums collected so far are kept.
      s1.resize(rows.size(), 0.0);
      s2.resize(rows.size(), 0.0);
      for (std::size_t p = 0; p < rows.size(); ++p) {
        s1[p] += rows[p].kd * rows[p].kd * d.ratio[j];
        s2[p] += double(period) * period * rows[p].kd * rows[p].kd * d.ratio[j];
      }
    }
  }
  Reference ref;
  for (std::size_t p = 0; p < s1.size(); ++p) {
    // The ratios of one frequency sum to 1 and the frequencies carry equal energy, so dividing by
    // their number gives the mean square.
    ref.kd.push_back(std::sqrt(s1[p] / s.frequencies));
    // The number of frequencies cancels in s2 / s1. The root is the energy-weighted period, taken
    // relative to 0.9 T1/3.
    ref.ratio.push_back(std::sqrt(s2[p] / s1[p]) / 0.9 / s.t13);
  }
  return ref;
}

struct PlanCase {
  const char* name;
  Plan plan;
};
const PlanCase kPlans[] = {{"island", island_plan}, {"shoal", shoal_plan}};

TEST(SulvaneRun, OneFrequencyAndOneDirectionIsPellornAtTheRepresentativePeriod) {
  for (const PlanCase& c : kPlans) {
    SCOPED_TRACE(c.name);
    // With one division the only bin spans 25 to 35 degrees, is centred on the principal 30 and
    // holds all the energy, so the spectrum shrinks to a single wave.
    const Spectrum s{2.0, 8.0, 1, 10.0, 30.0, 5.0, 5.0, 1};
    const LibraryRun irregular = run_library(kSulvane, with_spectrum(c.plan(), s));
    ASSERT_EQ(irregular.code, 0);
    const float period = FREQUENCYDIVISION(1, 8.0f).period[0];
    const LibraryRun regular = run_library(kPellorn, with_regular_wave(c.plan(), 2.0, period, 30.0));
    ASSERT_EQ(regular.code, 0);
    const std::vector<Row> a = irregular.rows(), b = regular.rows();
    ASSERT_EQ(a.size(), b.size());
    ASSERT_FALSE(a.empty());
    for (std::size_t p = 0; p < a.size(); ++p) {
      EXPECT_EQ(a[p].number, b[p].number);
      EXPECT_NEAR(a[p].kd, b[p].kd, 2e-5) << "point " << p;
      // The height column is Kd times the significant height of the spectrum, here 2.0.
      EXPECT_NEAR(a[p].height, 2.0 * a[p].kd, 1e-6);
      // T_1 / 0.9 / T1/3 = 1 / sqrt(1.456) = 0.8287
      EXPECT_NEAR(a[p].last, 0.83, 1e-9);
    }
  }
}

TEST(SulvaneRun, SeveralComponentsAreTheEnergyWeightedSumOfSingleRuns) {
  for (const PlanCase& c : kPlans) {
    SCOPED_TRACE(c.name);
    // An uneven range, -40 to 50 degrees with w = 90 / 6 = 15. The sides hold 52.5 = 3.5 w and
    // 22.5 = 1.5 w, so both outer bins are wider than the rest and the weights are not symmetric.
    const Spectrum s{1.5, 8.0, 3, 25.0, 20.0, 60.0, 30.0, 6};
    const LibraryRun irregular = run_library(kSulvane, with_spectrum(c.plan(), s));
    ASSERT_EQ(irregular.code, 0);
    const Reference ref = components_one_by_one(c.plan(), s);
    const std::vector<Row> rows = irregular.rows();
    ASSERT_EQ(rows.size(), ref.kd.size());
    double worst = 0.0;
    for (std::size_t p = 0; p < rows.size(); ++p) {
      worst = std::max(worst, std::fabs(rows[p].kd - ref.kd[p]));
      EXPECT_NEAR(rows[p].kd, ref.kd[p], 5e-5) << "point " << p;
      // The result file gives this ratio to two decimals, so up to 0.005 of the difference is
      // rounding.
      EXPECT_NEAR(rows[p].last, ref.ratio[p], 0.0051) << "point " << p;
      EXPECT_NEAR(rows[p].height, 1.5 * rows[p].kd, 1e-6);
    }
    std::printf("%s: max |Kd - sum of single runs| %.2e\n", c.name, worst);
    // Bar 1000 counts frequencies as a truncated percentage: 1/3 is 33, 2/3 is 66, 3/3 is 100.
    EXPECT_EQ(irregular.host->values_of(1000), (std::vector<int>{33, 66, 100}));
  }
}

TEST(SulvaneRun, EachFrequencyIsAssembledAndFactorisedOnceForAllItsDirections) {
  const Spectrum s{1, 8, 3, 10, 0, 45, 45, 5};
  // The sequential form; the multi-core one evaluates each point once per
  // frequency for all its directions.
  setenv("KESTROW_SOLVER", "reference", 1);
  const LibraryRun run = run_library(kSulvane, with_spectrum(island_plan(), s));
  // The variable belongs to the whole process, so it is removed before the second run, which then
  // uses the default form.
  unsetenv("KESTROW_SOLVER");
  const LibraryRun fast = run_library(kSulvane, with_spectrum(island_plan(), s));
  EXPECT_EQ(fast.host->values_of(1005).size(), 3u * 11);
  // The result files of both forms are compared as text, so they must agree in every printed
  // digit.
  EXPECT_EQ(fast.result, run.result);
  ASSERT_EQ(run.code, 0);
  std::size_t directions = 0;
  for (float period : FREQUENCYDIVISION(3, 8.0f).period) {
    // The number of bins is added up per period, because the spreading parameter changes with the
    // period and with it the bins that are dropped.
    directions += DIRECTIONDIVISION(10, period, 8, 0, -45, 45, 5).size();
  }
  // If each frequency had just one direction, counts per frequency and per direction would be
  // equal and the checks below would show nothing.
  ASSERT_GT(directions, 3u);
  EXPECT_EQ(run.host->values_of(1001).size(), directions);
  // Rows and elimination steps come to 3 times a single system, whatever the number of directions.
  // Only the bars for directions and for evaluated points grow with the directions.
  EXPECT_EQ(run.host->values_of(1002).size(), 3u * 24);  // rows of the 24 elements
  // A system of 24 unknowns is eliminated in 23 steps.
  EXPECT_EQ(run.host->values_of(1006).size(), 3u * 23);  // elimination steps
  EXPECT_EQ(run.host->values_of(1005).size(), directions * 11);
  EXPECT_EQ(run.host->closes, std::vector<std::string>{"<none>"});  // batch: no message
  EXPECT_TRUE(run.time_stamped);
  EXPECT_EQ(run.calc_dat, "0\r\n");
}

// Both forms on a two-zone plan large enough for the blocked factorisation
// (blocks of 32 here): the same Kd and period ratio to single precision.
TEST(SulvaneRun, MultiCoreFormGivesTheSequentialResults) {
  CalText cal;
  cal.header(9.8, 2);
  cal.zone(12.0, 0, 0, 1).nodes(circle(160, 40.0, 0.0, true));
  cal.evaluation(circle(12, 55.0, 0.0, false));
  cal.zone(6.0, 1, 0, 0).nodes(circle(90, 15.0, 5.0, false)).reflection({{1, 90, 0.7}});
  cal.evaluation(circle(12, 28.0, 0.0, false));
  const std::string plan = with_spectrum(cal.text(), {1, 8, 2, 10, 20, 45, 30, 5});
  setenv("KESTROW_SOLVER", "reference", 1);
  const LibraryRun reference = run_library(kSulvane, plan);
  setenv("KESTROW_SOLVER", "fast", 1);
  setenv("KESTROW_SOLVER_BLOCK", "32", 1);
  setenv("KESTROW_SOLVER_THREADS", "3", 1);
  const LibraryRun fast = run_library(kSulvane, plan);
  // The settings are cleared before the first ASSERT. A failing ASSERT leaves the test at once and
  // would otherwise pass the variables on to the tests that follow.
  unsetenv("KESTROW_SOLVER");
  unsetenv("KESTROW_SOLVER_BLOCK");
  unsetenv("KESTROW_SOLVER_THREADS");
  ASSERT_EQ(reference.code, 0);
  ASSERT_EQ(fast.code, 0);
  // Bar 1006 once per block of each of the 2 factorisations, not per step.
  EXPECT_GT(fast.host->values_of(1006).size(), 2u);
  // The sequential form reports each elimination step, the blocked one each block, so there must
  // be fewer than a tenth as many reports.
  EXPECT_LT(fast.host->values_of(1006).size(), reference.host->values_of(1006).size() / 10);
  const std::vector<Row> a = reference.rows(), b = fast.rows();
  ASSERT_EQ(a.size(), 24u);
  ASSERT_EQ(b.size(), a.size());
  for (std::size_t p = 0; p < a.size(); ++p) {
    EXPECT_NEAR(b[p].kd, a[p].kd, 1e-4) << "point " << p + 1;
    EXPECT_NEAR(b[p].last, a[p].last, 1e-4) << "point " << p + 1;
  }
}

// A last zone with an onshore depth line leaves columns of the system
// empty: the first solve stops on a singular matrix.
TEST(SulvaneRun, SingularSystemEndsNormallyWithAnEmptyResultFile) {
  CalText cal;
  cal.header(9.8, 1).zone(10, 0, 0, 1).nodes({{-10, 0}, {0, 0}, {10, 0}});
  cal.evaluation({{0, 5}});
  const LibraryRun run = run_library(kSulvane, with_spectrum(cal.text(), {1, 8, 2, 10, 0, 45, 45, 5}));
  // A singular matrix counts as a normal end: the code is 0, and only the empty result file and
  // the last line of the listing tell that nothing was computed.
  EXPECT_EQ(run.code, 0);
  EXPECT_TRUE(run.has_result);
  EXPECT_EQ(run.result, "");
  EXPECT_TRUE(run.time_stamped);
  EXPECT_EQ(run.calc_dat, "0\r\n");
  EXPECT_THAT(run.listing, ::testing::EndsWith("\r\n\r\n\r\n     ***  MATRIX ERROR  ***\r\n\r\n"));
  EXPECT_THAT(run.listing, HasSubstr("     エネルギ－の方向分布　代表周期 WT="));
  // Bar 1001 is the percentage of the directions of a frequency, so 20 is the first of five.
  EXPECT_EQ(run.host->values_of(1001), std::vector<int>{20});  // stopped at the first direction
}

TEST(SulvaneRun, OpenWaterGivesKdOneForAnySpectrum) {
  CalText cal;
  cal.header(9.8, 1).zone(10.0, 1, 0, 0);
  // A pebble far from the points.
  cal.nodes(circle(8, 0.2, -3000.0, false)).reflection({{1, 8, 1.0}});
  cal.evaluation(circle(6, 40.0, 0.0, false));
  // From one frequency to ten, and up to the largest accepted number of directions, 30.
  const Spectrum spectra[] = {
      {1.0, 6.0, 1, 10.0, 0.0, 90.0, 90.0, 9},
      {1.0, 10.0, 5, 75.0, 45.0, 30.0, 60.0, 10},
      {1.0, 12.0, 10, 1.0, -90.0, 90.0, 90.0, 30},
  };
  for (const Spectrum& s : spectra) {
    const LibraryRun run = run_library(kSulvane, with_spectrum(cal.text(), s));
    ASSERT_EQ(run.code, 0);
    const FrequencyTable f = FREQUENCYDIVISION(s.frequencies, static_cast<float>(s.t13));
    double mean_t2 = 0.0;
    // With Kd = 1 everywhere the directions drop out of the period ratio, and only the mean square
    // of the equal-energy periods is left.
    for (float t : f.period) mean_t2 += double(t) * t / s.frequencies;
    for (const Row& r : run.rows()) {
      EXPECT_NEAR(r.kd, 1.0, 1e-3) << s.frequencies;
      EXPECT_NEAR(r.last, std::sqrt(mean_t2) / 0.9 / s.t13, 0.0051);
    }
  }
}

TEST(SulvaneRun, ListsTheConditionsTheirDivisionAndTheResults) {
  // The range of 90 degrees in 5 divisions gives bins of 18 degrees, from which the angles -36 and
  // -18 in the listing follow.
  const Spectrum s{2.0, 8.0, 3, 10.0, 0.0, 45.0, 45.0, 5};
  const LibraryRun run = run_library(kSulvane, with_spectrum(island_plan(), s));
  ASSERT_EQ(run.code, 0);
  const std::string& lst = run.listing;
  EXPECT_THAT(lst, HasSubstr("\r\n     全体マトリックス方程式のオ－ダ=      24\r\n"
                             "   **** 計算で用いた波条件********\r\n\r\n"
                             "     有義波高 (H)1/3=      2.00M\r\n"
                             "     有義波周期 (T)1/3=      8.00SEC\r\n"
                             "     不規則波周期の代表周期への分割数 MFREQ=    3\r\n\r\n"
                             "     方向集中度パラメ－タ (S)MAX=    10.0\r\n"
                             "     主方向の角度（ｘ軸正方向より測定） (ANG)PRE=     0.0度\r\n"
                             "     主方向より右側へ計った波の有効角度=    45.0度\r\n"
                             "     主方向より左側へ計った波の有効角度=    45.0度\r\n"
                             "     方向分割数　NDIR=    5\r\n\r\n\r\n\r\n"
                             "\r\n    G=   9.80M/SEC**2   : 重力加速度\r\n\r\n"
                             "     ** 水域番号    1\r\n"
                             "     水深　DP=   10.0M\r\n"));
  // Frequencies and periods are listed three to a line and are reciprocal: 1 / 0.108 Hz is 9.26 s.
  EXPECT_THAT(lst, HasSubstr("     NA=   24   この水域での線素分の合計数\r\n\r\n"
                             "   代表周波数の数 M=    3\r\n"
                             "  I=    1  FRQ=   0.108HZ  I=    2  FRQ=   0.139HZ"
                             "  I=    3  FRQ=   0.231HZ\r\n"
                             "   周期での表示\r\n"
                             "  I=    1  WT=    9.26SEC  I=    2  WT=    7.19SEC"
                             "  I=    3  WT=    4.33SEC\r\n\r\n"
                             "     エネルギ－の方向分布　代表周期 WT=    9.26SEC\r\n"
                             "      1  方向角度=   -36.0  角度幅=    18.0  無次元エネルギ－比=  0.144"
                             "        2  方向角度=   -18.0  角度幅=    18.0  無次元エネルギ－比=  0.226  \r\n"));
  // Directions are listed two to a line, so the fifth stands alone. By symmetry it has the same
  // 0.144 as the first, and a blank line separates it from the next period.
  EXPECT_THAT(lst, HasSubstr("  無次元エネルギ－比=  0.144  \r\n\r\n"
                             "     エネルギ－の方向分布　代表周期 WT=    7.19SEC\r\n"));
  // The column heading is repeated three times because three points share a line.
  EXPECT_THAT(lst, HasSubstr("\r\n\r\n\r\n     **** 各座標点での波高比および周期比の出力 *******\r\n\r\n"
                             "   NO.    X        Y       WD     WT    NO.    X        Y       WD     WT "
                             "   NO.    X        Y       WD     WT \r\n\r\n"
                             "    1    15.0     0.0  "));
  EXPECT_EQ(run.result.substr(0, 12), "        11\r\n");
  EXPECT_EQ(run.host->title, "不規則波計算中 - plan");
}

TEST(SulvaneRun, ZoneWithoutPointsListsItsHeadingOnly) {
  CalText cal;
  cal.header(9.8, 1).zone(10, 0, 1, 0).nodes({{10, 0}, {-10, 0}}).reflection({{1, 2, 1}});
  cal.evaluation({});
  const LibraryRun run = run_library(kSulvane, with_spectrum(cal.text(), {1, 8, 2, 10, 90, 30, 30, 3}));
  ASSERT_EQ(run.code, 0);
  EXPECT_EQ(run.result, "         0\r\n");
  EXPECT_THAT(run.listing, HasSubstr("WD     WT \r\n\r\n"));
  // No evaluation means no report on bar 1005, while bar 1004 still moves for the zone. A caller
  // cannot expect each bar to appear in each run.
  EXPECT_TRUE(run.host->values_of(1005).empty());
  EXPECT_FALSE(run.host->values_of(1004).empty());
}

TEST(SulvaneRun, DivisionCountsOutsideTheTablesAreRefused) {
  // One step outside each limit, 1 to 31 frequencies and 1 to 30 directions, with the other count
  // valid. Each row therefore tests a single limit.
  const Spectrum refused[] = {
      {1, 8, 32, 10, 0, 45, 45, 5},
      {1, 8, 0, 10, 0, 45, 45, 5},
      {1, 8, 3, 10, 0, 45, 45, 31},
      {1, 8, 3, 10, 0, 45, 45, 0},
  };
  for (const Spectrum& s : refused) {
    const LibraryRun run = run_library(kSulvane, with_spectrum(island_plan(), s));
    EXPECT_EQ(run.code, 1) << s.frequencies << " " << s.directions;
    // The refusal is reported once to the host and returns 1, the same code as a cancelled run.
    EXPECT_EQ(run.host->errors.size(), 1u);
    EXPECT_EQ(run.result, "");
  }
}

TEST(SulvaneRun, CancelDuringTheDirectionsLeavesNoResult) {
  const Spectrum s{1, 8, 2, 10, 0, 45, 45, 5};
  const LibraryRun run = run_library(kSulvane, with_spectrum(island_plan(), s), [](RecordingHost& h) {
    // The host asks to cancel when bar 1001 reaches 40, which is 2 of 5 directions, and the
    // scripted answer 1 confirms it.
    h.cancel_on_bar = 1001;
    h.cancel_on_value = 40;  // the second direction of the first frequency
    h.cancel_answers = {1};
  });
  EXPECT_EQ(run.code, 1);
  EXPECT_EQ(run.result, "");
  EXPECT_FALSE(run.time_stamped);
  // The content of this file is the same as after a normal run, so a cancelled run is recognised
  // by its code and by the missing time stamp.
  EXPECT_EQ(run.calc_dat, "0\r\n");
  EXPECT_EQ(run.host->questions.size(), 1u);
  // Bar 1000 already shows 50 although the first of the two frequencies was interrupted, so it
  // moves before the directions of a frequency are finished.
  EXPECT_EQ(run.host->values_of(1000), std::vector<int>{50});
}

}  // namespace
}  // namespace solver::testing
