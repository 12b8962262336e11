// Pellorn end to end: computation data files written as the main program
// writes them, the library loaded and called as its callers do, the result
// file and the listing read back.

#include <cmath>
#include <complex>
#include <cstdio>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/text.h"
#include "solvers/common/numerics/boundary_elements/numeric_functions.h"
#include "tests/solvers/common/cal_text.h"
#include "tests/solvers/common/caldata_counts.h"
#include "tests/solvers/common/cylinder_series.h"
#include "tests/solvers/common/frame_fixture.h"
#include "tests/solvers/common/loaded_library.h"
#include "tests/solvers/common/recording_host.h"

namespace solver::testing {
namespace {

using ::testing::HasSubstr;
constexpr double kPiD = 3.14159265358979323846;

// Numbers restart at 1 in each zone, so a number alone does not identify a point across zones; the
// tests rely on file order instead. The phase is in degrees.
struct ResultLine {
  int number;
  double x, y, kd, height, phase;
};

// The point lines of a result file; `count` receives its first line.
std::vector<ResultLine> parse_result(const std::string& text, long& count) {
  std::vector<ResultLine> lines;
  // The value -1 marks that the count line is still to come. Empty text leaves it at -1 with no
  // point lines, which a caller can tell from a written count of 0.
  count = -1;
  std::size_t pos = 0;
  while (pos < text.size()) {
    const std::size_t end = text.find("\r\n", pos);
    const std::string l = text.substr(pos, end - pos);
    // A last line without CRLF ends the loop here. A closing CRLF moves pos exactly to the end, so
    // no empty extra line is parsed.
    pos = end == std::string::npos ? text.size() : end + 2;
    if (count < 0) {
      // ASSERT_ macros need a void function, so the width checks only record a failure and parsing
      // goes on. A malformed line can then still throw from stol, stod or substr.
      EXPECT_EQ(l.size(), 10u);
      count = std::stol(l);
      continue;
    }
    EXPECT_EQ(l.size(), 66u) << l;
    EXPECT_EQ(l[5], ' ');
    // Fixed columns with one skipped between fields: 5 for the number, 8 each for x and y, 16 each
    // for Kd and height, 8 for the phase. With the five gaps that makes the 66 checked above.
    lines.push_back({std::stoi(l.substr(0, 5)), std::stod(l.substr(6, 8)), std::stod(l.substr(15, 8)),
                     std::stod(l.substr(24, 16)), std::stod(l.substr(41, 16)),
                     std::stod(l.substr(58, 8))});
  }
  return lines;
}

// Runs counter-clockwise from (radius, 0). A closed circle repeats its first point exactly, so 128
// steps give 129 nodes; the cylinder is passed open, with 128 nodes for 128 elements.
Points circle(std::size_t n, double radius, bool closed) {
  Points p;
  for (std::size_t i = 0; i < n; ++i) {
    const double t = 2.0 * kPiD * static_cast<double>(i) / static_cast<double>(n);
    p.emplace_back(radius * std::cos(t), radius * std::sin(t));
  }
  if (closed) p.push_back(p.front());
  return p;
}

// The half step turns the ring off the x axis: 12 points start at 15 degrees and follow every 30.
Points ring_points(std::size_t n, double radius) {
  Points p;
  for (std::size_t i = 0; i < n; ++i) {
    const double t = 2.0 * kPiD * (static_cast<double>(i) + 0.5) / static_cast<double>(n);
    p.emplace_back(radius * std::cos(t), radius * std::sin(t));
  }
  return p;
}

// Takes the wavelength from the solvers' own WAVELENGTH, with the same 9.8 the data files carry in
// their header. The tests therefore judge the computed wave field, not the wavelength formula.
double wavenumber(double period, double depth) {
  return 2.0 * kPiD / WAVELENGTH(static_cast<float>(period), static_cast<float>(depth), kPi, 9.8f);
}

class PellornTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(library_.loaded()) << library_.path();
    table_ = host_.table();
    // The library receives a pointer to a member, which stays valid for the whole test; TearDown
    // withdraws it before the members are destroyed.
    library_.symbol<LoadedLibrary::SetHost>("PellornSetProgressHost")(&table_);
  }
  void TearDown() override {
    library_.symbol<LoadedLibrary::SetHost>("PellornSetProgressHost")(nullptr);
  }

  // Writes the data file, sets the counts as the main program would, runs.
  int run(const CalText& cal) {
    folder_.write_cal(cal.text(), ".cal");
    // The counts come from the same text that was written, so they fit the file. Tests that need
    // other counts fill the block themselves and call the entry point directly.
    const BlockCounts c = count_caldata(cal.text(), WaveRecords::regular);
    folder_.set_counts(c.zones, c.bound_points, c.max_zone_bound, c.max_zone_eval,
                       c.max_zone_island);
    return library_.symbol<LoadedLibrary::Entry>("Pellorn")(&folder_.block());
  }
  std::vector<ResultLine> results(long& count) const {
    return parse_result(RunFolder::read(folder_.file(".YTM")), count);
  }
  // Converted to UTF-8 so that the Japanese literals in this source can be compared with it.
  std::string listing() const {
    return platform::cp932_to_utf8(RunFolder::read(folder_.file(".LST")));
  }

  // Declared first and so destroyed last: the library object outlives the host, the table and the
  // folder.
  LoadedLibrary library_{"libpellorn.so"};
  RecordingHost host_;
  SolverProgressHost table_{};
  RunFolder folder_;
};

TEST_F(PellornTest, CylinderInTheOpenSeaFollowsTheSeries) {
  const double a = 10.0, period = 8.0, depth = 10.0;
  CalText cal;
  // The three counts after the depth are closed bodies, land boundaries and depth lines; here
  // there is one closed body, the cylinder.
  cal.header(9.8, 1).zone(depth, 1, 0, 0);
  cal.nodes(circle(128, a, false)).reflection({{1, 128, 1.0}});
  Points eval = ring_points(12, 1.5 * a);
  for (const auto& p : ring_points(12, 2.5 * a)) eval.push_back(p);
  cal.evaluation(eval);
  cal.regular(2.0, period, 0.0);
  ASSERT_EQ(run(cal), 0);
  long count = 0;
  const auto lines = results(count);
  ASSERT_EQ(count, 24);
  ASSERT_EQ(lines.size(), 24u);
  const double k = wavenumber(period, depth);
  const CylinderSeries series(k, a);
  double worst = 0.0;
  for (std::size_t p = 0; p < lines.size(); ++p) {
    EXPECT_EQ(lines[p].number, static_cast<int>(p + 1));
    // The incident height is 2.0, so the height column must be twice Kd; a height of 1 could not
    // tell the two columns apart.
    EXPECT_NEAR(lines[p].height, 2.0 * lines[p].kd, 1e-6);
    // The series is evaluated at the coordinates read back from the file, so the points compared
    // are the ones the library reports.
    worst = std::max(worst, std::fabs(lines[p].kd - series.kd(lines[p].x, lines[p].y)));
  }
  RecordProperty("cylinder_max_kd_error", std::to_string(worst));
  std::printf("cylinder, 128 elements of %.3f m (L/%.0f): max |Kd - series| %.4f\n",
              2 * kPiD * a / 128, 2 * kPiD / k / (2 * kPiD * a / 128), worst);
  EXPECT_LT(worst, 0.02);
  EXPECT_EQ(host_.closes, std::vector<std::string>{"処理は正常終了しました."});
  EXPECT_EQ(host_.title, "規則波計算中 - plan");
  EXPECT_EQ(folder_.calc_dat(), "0\r\n");
}

TEST_F(PellornTest, StraightWallGivesTheStandingWave) {
  const double period = 8.0, depth = 10.0;
  const double k = wavenumber(period, depth), l = 2 * kPiD / k;
  CalText cal;
  cal.header(9.8, 1).zone(depth, 0, 1, 0);
  Points wall;
  // Steps of L/20 from 10 L down to -10 L give 401 nodes and 400 elements, the order the listing
  // must show below.
  for (int i = 0; i <= 400; ++i) wall.emplace_back(10 * l - l * i / 20.0, 0.0);  // normal towards +y
  cal.nodes(wall).reflection({{1, 401, 1.0}});
  Points eval;
  for (int j = 1; j <= 8; ++j) eval.emplace_back(0.0, l * j / 8.0);
  cal.evaluation(eval);
  // Direction -90 is the unit vector (0, -1), straight onto the wall from the side where the
  // points lie.
  cal.regular(1.0, period, -90.0);
  ASSERT_EQ(run(cal), 0);
  long count = 0;
  const auto lines = results(count);
  ASSERT_EQ(lines.size(), 8u);
  double worst = 0.0;
  for (const ResultLine& r : lines) {
    // Full reflection doubles the wave at the wall and cancels it a quarter wavelength out: the
    // second point, y = L/4, expects 0 and the fourth, y = L/2, expects 2.
    worst = std::max(worst, std::fabs(r.kd - 2.0 * std::fabs(std::cos(k * r.y))));
  }
  std::printf("wall of 20 L, elements of L/20: max |Kd - 2|cos ky|| %.4f\n", worst);
  RecordProperty("wall_max_kd_error", std::to_string(worst));
  EXPECT_LT(worst, 0.15);  // the waves diffracted at the wall's ends

  const std::string lst = listing();
  EXPECT_THAT(lst, HasSubstr("\r\n     ****** 領域番号 ***    1  ******     水深 =   10.0M\r\n"
                             "     この領域に含まれる島堤（閉曲線物体）の総数     0\r\n"));
  EXPECT_THAT(lst, HasSubstr("\r\n          陸域境界の番号 =     1\r\n"
                             "     1  X="));
  EXPECT_THAT(lst, HasSubstr("     全体マトリックス方程式のオ－ダ NCTL=     400\r\n"));
  EXPECT_THAT(lst, HasSubstr("     WT=    8.0     SEC  : 周期\r\n"));
  EXPECT_THAT(lst, HasSubstr("     NA=  400   この領域内の総線素分数\r\n"));
  EXPECT_THAT(lst, HasSubstr("   NO.    X        Y       KD  PHASE    NO."));
}

TEST_F(PellornTest, TwoZonesOfTheSameDepthSeeOnlyTheIncidentWave) {
  const double period = 10.0, depth = 10.0, direction = 30.0;
  CalText cal;
  cal.header(9.8, 2);
  // The depth line is written once, with zone 1, and zone 2 adds no nodes of its own. Since both
  // depths are equal, the line must not disturb the wave, and any departure from Kd = 1 is
  // numerical error.
  cal.zone(depth, 0, 0, 1).nodes(circle(128, 50.0, true));
  Points outside = ring_points(8, 70.0);
  for (const auto& p : ring_points(8, 120.0)) outside.push_back(p);
  cal.evaluation(outside);
  Points inside = ring_points(8, 30.0);
  inside.emplace_back(0.0, 0.0);
  for (const auto& p : ring_points(8, 45.0)) inside.push_back(p);
  cal.zone(depth, 0, 0, 0).evaluation(inside);
  cal.regular(1.0, period, direction);
  ASSERT_EQ(run(cal), 0);

  long count = 0;
  const auto lines = results(count);
  ASSERT_EQ(count, 33);
  ASSERT_EQ(lines.size(), 33u);
  // Zone 1 has 8 + 8 points and zone 2 has 8 + 1 + 8, so index 16 is the first line of zone 2.
  EXPECT_EQ(lines[16].number, 1);  // zone 2 numbers its points from 1 again
  const double k = wavenumber(period, depth);
  const double c = std::cos(direction * kPiD / 180), s = std::sin(direction * kPiD / 180);
  double worst_kd = 0.0, worst_phase = 0.0;
  for (const ResultLine& r : lines) {
    worst_kd = std::max(worst_kd, std::fabs(r.kd - 1.0));
    const double expected = std::remainder(k * (r.x * c + r.y * s) * 180 / kPiD, 360.0);
    // The difference is wrapped again because both phases may sit on either side of the cut: 179.9
    // against -179.9 differs by 359.8, which becomes 0.2 degrees.
    worst_phase = std::max(worst_phase, std::fabs(std::remainder(r.phase - expected, 360.0)));
  }
  std::printf("two zones of equal depth, 128 elements on r = 50 m: max |Kd - 1| %.4f, "
              "max phase error %.3f degrees\n", worst_kd, worst_phase);
  RecordProperty("two_zone_max_kd_error", std::to_string(worst_kd));
  EXPECT_LT(worst_kd, 0.01);
  EXPECT_LT(worst_phase, 1.0);
  EXPECT_THAT(listing(), HasSubstr("*** 沖側等深線を区分けした時の線素分中央点の座標 ****"));
}

TEST_F(PellornTest, ZoneWithoutPointsGivesACountOfZeroAndNoResultBlock) {
  CalText cal;
  cal.header(9.8, 1).zone(10, 0, 1, 0).nodes({{10, 0}, {-10, 0}}).reflection({{1, 2, 1}});
  cal.evaluation({}).regular(1, 8, -90);
  ASSERT_EQ(run(cal), 0);
  // The count line is written even for no points, right-aligned in its ten columns.
  EXPECT_EQ(RunFolder::read(folder_.file(".YTM")), "         0\r\n");
  EXPECT_THAT(listing(), ::testing::Not(HasSubstr("設定された格子点上")));
}

TEST_F(PellornTest, CancelDuringTheEvaluationLeavesNoResultFile) {
  CalText cal;
  cal.header(9.8, 2);
  cal.zone(10, 0, 0, 1).nodes(circle(32, 50.0, true)).evaluation(ring_points(4, 70.0));
  cal.zone(10, 0, 0, 0).evaluation(ring_points(4, 30.0));
  cal.regular(1.0, 10.0, 0.0);
  host_.cancel_on_bar = 1004;
  host_.cancel_on_value = 100;  // the bar of zone 2
  host_.cancel_answers = {1};
  EXPECT_EQ(run(cal), 1);
  EXPECT_FALSE(folder_.has("plan.YTM"));
  EXPECT_FALSE(folder_.has("TIME.TMP"));
  EXPECT_EQ(folder_.calc_dat(), "0\r\n");
  // One value for each of the four points shows that the cancel came after real evaluation work,
  // so the absent result file is not just the effect of an early stop.
  EXPECT_EQ(host_.values_of(1005).size(), 4u);  // zone 1 was evaluated
}

TEST_F(PellornTest, BrokenDataFileIsRefusedWithItsRecord) {
  CalText cal;
  // The two nodes coincide, which gives the land boundary an element of zero length.
  cal.header(9.8, 1).zone(10, 0, 1, 0).nodes({{0, 0}, {0, 0}}).reflection({}).evaluation({});
  cal.regular(1, 8, 0);
  folder_.write_cal(cal.text());
  folder_.set_counts(1, 10, 10, 10, 0);
  // A refused file returns 1, as a cancelled run does; the recorded error is what tells them
  // apart.
  EXPECT_EQ(library_.symbol<LoadedLibrary::Entry>("Pellorn")(&folder_.block()), 1);
  ASSERT_EQ(host_.errors.size(), 1u);
  EXPECT_THAT(host_.errors[0], HasSubstr("領域 1 陸域 1 の節点座標"));
  EXPECT_EQ(host_.closes, std::vector<std::string>{"<none>"});
  EXPECT_FALSE(folder_.has("plan.YTM"));
  EXPECT_EQ(folder_.calc_dat(), "0\r\n");
}

}  // namespace
}  // namespace solver::testing

namespace solver::testing {
namespace {

// A last zone with an onshore depth line leaves columns of the system
// empty: the solver stops on a singular matrix.
TEST_F(PellornTest, SingularSystemEndsNormallyWithAnEmptyResultFile) {
  CalText cal;
  cal.header(9.8, 1).zone(10, 0, 0, 1).nodes({{-10, 0}, {0, 0}, {10, 0}});
  cal.evaluation({{0, 5}}).regular(1, 8, 0);
  EXPECT_EQ(run(cal), 0);
  // Not even a count line is present, unlike a run without points, and the entry point still
  // returned 0. Only the listing and the closing message reveal the singular matrix.
  EXPECT_EQ(RunFolder::read(folder_.file(".YTM")), "");
  EXPECT_TRUE(folder_.has("TIME.TMP"));
  EXPECT_EQ(folder_.calc_dat(), "0\r\n");
  EXPECT_THAT(listing(), ::testing::EndsWith("\r\n\r\n\r\n     ***  MATRIX ERROR  ***\r\n\r\n"));
  ASSERT_EQ(host_.closes.size(), 1u);
  EXPECT_THAT(host_.closes[0], HasSubstr("特異"));
}

}  // namespace
}  // namespace solver::testing

namespace solver::testing {
namespace {

// Sizes far beyond what a small data file holds do not size the arrays
// (8 x 19010^2 bytes of system): the run takes what the file can need.
TEST_F(PellornTest, SizesBeyondWhatTheDataFileHoldsAllocateOnlyWhatItCanNeed) {
  CalText cal;
  cal.header(9.8, 1).zone(10, 0, 1, 0).nodes({{0, 0}, {10, 0}, {20, 0}}).reflection({{1, 3, 1.0}}).evaluation({{5, 5}});
  cal.regular(1, 8, 0);
  folder_.write_cal(cal.text());
  folder_.set_counts(1, 19000, 19000, 19000, 19000);
  EXPECT_EQ(library_.symbol<LoadedLibrary::Entry>("Pellorn")(&folder_.block()), 0);
  EXPECT_TRUE(host_.errors.empty());
  // The figure is the one reported to the host, in kB. A system of order 19010 would need about
  // 2.8 million kB, so a limit of 1024 clearly separates the two ways of sizing.
  EXPECT_LT(std::stod(host_.memory_kb), 1024.0) << host_.memory_kb;
  EXPECT_TRUE(folder_.has("plan.YTM"));
}

}  // namespace
}  // namespace solver::testing
