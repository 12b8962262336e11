/*
 * Checks which levels a range, an interval and an extra list give, and what contour generation
 * does to a group that may already hold lines. The level cases call contour_levels_for directly.
 * The generation tests work on a triangulated harbour: set_levels() writes the range into slot 0
 * of the contour parameters and Cal_Contour fills m_ContGroup[0]. Several tests run Cal_Contour
 * twice on one document, because what survives the first run is the point.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "computation/contours/contour_generation.h"
#include "computation/contours/contour_levels.h"
#include "computation/contours/triangulation.h"
#include "computation/contours/work_progress.h"
#include "tests/computation/contours/counting_progress.h"
#include "tests/computation/contours/harbour_fixture.h"

namespace {

// One row of the table: the inputs, then the levels wanted for values running from 0 to 1. `name`
// ends up in the gtest name, so it must be unique and hold nothing but letters, digits and
// underscores.
struct LevelCase {
  const char* name;
  double z1, z2, interval;
  std::vector<double> extra;
  std::vector<double> regular_want;
  std::vector<double> extra_want;
};

class ContourLevelCases : public ::testing::TestWithParam<LevelCase> {};

TEST_P(ContourLevelCases, GiveTheLevelsOfTheRangeAndTheExtraList) {
  const LevelCase& c = GetParam();
  const ContourLevels levels = contour_levels_for(c.z1, c.z2, c.interval, c.extra, 0.0, 1.0);
  // The sizes are asserted, not just expected, because the loops index the result by the length of
  // the wanted list.
  ASSERT_EQ(levels.regular.size(), c.regular_want.size());
  for (std::size_t i = 0; i < c.regular_want.size(); ++i) EXPECT_NEAR(levels.regular[i], c.regular_want[i], 1e-12);
  ASSERT_EQ(levels.extra.size(), c.extra_want.size());
  for (std::size_t i = 0; i < c.extra_want.size(); ++i) EXPECT_NEAR(levels.extra[i], c.extra_want[i], 1e-12);
}

INSTANTIATE_TEST_SUITE_P(
    Levels, ContourLevelCases,
    ::testing::Values(LevelCase{"SwappedRange", 0.5, 0.2, 0.1, {}, {0.2, 0.3, 0.4, 0.5}, {}},
                      LevelCase{"ExtraBetweenLevels", 0.2, 0.5, 0.1, {0.35}, {0.2, 0.3, 0.4, 0.5}, {0.35}},
                      LevelCase{"ExtraOnARegularLevel", 0.2, 0.5, 0.1, {0.3}, {0.2, 0.3, 0.4, 0.5}, {}},
                      LevelCase{"ExtraOutsideTheValues", 0.2, 0.5, 0.1, {1.5, -0.2}, {0.2, 0.3, 0.4, 0.5}, {}},
                      LevelCase{"ExtraOutsideTheRange", 0.2, 0.5, 0.1, {0.7}, {0.2, 0.3, 0.4, 0.5}, {0.7}},
                      LevelCase{"SeriesBelowTheValuesSkipped", -0.2, 0.1, 0.1, {}, {0.0, 0.1}, {}},
                      LevelCase{"SeriesEndsAboveTheValues", 0.8, 3.0, 0.1, {}, {0.8, 0.9, 1.0}, {}},
                      LevelCase{"IntervalNotPositive", 0.3, 0.5, 0.0, {0.3, 0.4}, {0.3}, {0.4}}),
    [](const ::testing::TestParamInfo<LevelCase>& info) { return std::string(info.param.name); });

// A 11 x 11 open-water mesh over 10 m with Kd = x / 10, triangulated.
Harbour sloped() {
  // The pitch is 10 / 10 = 1, so column c carries Kd = 0.1 c and the values run from 0 to 1.
  // EXPECT is used because gtest's fatal ASSERT macros cannot stand in a function that returns a
  // value.
  Harbour h = make_harbour(HarbourSpec{11, 10.0, false, false, 0.1, 0.0});
  NoProgress progress;
  EXPECT_EQ(Cal_Triangle(*h.doc, h.doc->Results(), progress), 0);
  return h;
}

void set_levels(CVORN_WINDoc& doc, double z1, double z2, double interval) {
  doc.m_ContPara.SetZ1(0, z1);
  doc.m_ContPara.SetZ2(0, z2);
  doc.m_ContPara.SetPitch(0, interval);
}

int lines_at(const CContGroup& group, double z) {
  int n = 0;
  for (int i = 0; i < group.GetmyCount(); ++i) n += std::fabs(group.PGetZ(i) - z) < 1e-9 ? 1 : 0;
  return n;
}

// Puts a label on segment `segment` of the first line of level z.
CContPoint label_line(CContGroup& group, double z, int segment) {
  for (int i = 0; i < group.GetmyCount(); ++i) {
    if (std::fabs(group.PGetZ(i) - z) > 1e-9) continue;
    CContPoint p = group.PGetContPoint(i, segment);
    p.m_nLabel = 1;
    group.PSetContPoint(i, segment, p);
    return p;
  }
  ADD_FAILURE() << "no line at " << z;
  return CContPoint();
}

int labels_at(const CContGroup& group, double z) {
  int n = 0;
  for (int i = 0; i < group.GetmyCount(); ++i) {
    if (std::fabs(group.PGetZ(i) - z) > 1e-9) continue;
    for (int j = 0; j < group.PGetCount(i); ++j) n += group.PGetContPoint(i, j).m_nLabel;
  }
  return n;
}

TEST(ContourGeneration, ExtraLevelIsTracedOnceBesideTheRegularOnes) {
  Harbour h = sloped();
  CVORN_WINDoc& doc = *h.doc;
  set_levels(doc, 0.2, 0.5, 0.1);
  const double extra[] = {0.35, 0.3};
  doc.m_ContPara.SetElseCnt(0, 2);
  doc.m_ContPara.SetEList(0, extra);
  CountingProgress progress;
  ASSERT_EQ(Cal_Contour(doc, doc.m_ContGroup[0], 0, progress), 0);
  // Four regular levels plus 0.35 make 5; the 0.3 of the list adds nothing, as the regular series
  // already has it.
  EXPECT_EQ(progress.range, 5);
  for (double z : {0.2, 0.3, 0.35, 0.4, 0.5}) EXPECT_EQ(lines_at(doc.m_ContGroup[0], z), 1) << z;
  EXPECT_EQ(doc.m_ContGroup[0].GetmyCount(), 5);
}

TEST(ContourGeneration, LabelsOnSegmentsThatComeOutAgainSurviveAChangeOfInterval) {
  Harbour h = sloped();
  CVORN_WINDoc& doc = *h.doc;
  set_levels(doc, 0.2, 0.5, 0.1);
  NoProgress progress;
  ASSERT_EQ(Cal_Contour(doc, doc.m_ContGroup[0], 0, progress), 0);
  label_line(doc.m_ContGroup[0], 0.3, 2);
  label_line(doc.m_ContGroup[0], 0.5, 0);
  // The new series is 0.2, 0.25, 0.3, 0.35, 0.4, 0.45: level 0.3 is traced again and 0.5 is not,
  // so just one of the two labels has a segment to return to.
  set_levels(doc, 0.2, 0.45, 0.05);
  ASSERT_EQ(Cal_Contour(doc, doc.m_ContGroup[0], 0, progress), 0);
  EXPECT_EQ(labels_at(doc.m_ContGroup[0], 0.3), 1) << "the segment came out unchanged";
  EXPECT_EQ(lines_at(doc.m_ContGroup[0], 0.5), 0);
  int all = 0;
  for (double z = 0.2; z < 0.46; z += 0.05) all += labels_at(doc.m_ContGroup[0], z);
  EXPECT_EQ(all, 1) << "the label of the level no longer traced is lost";
}

TEST(ContourGeneration, StoppedGenerationKeepsThePreviousLinesAndLabels) {
  Harbour h = sloped();
  CVORN_WINDoc& doc = *h.doc;
  set_levels(doc, 0.2, 0.5, 0.1);
  NoProgress progress;
  ASSERT_EQ(Cal_Contour(doc, doc.m_ContGroup[0], 0, progress), 0);
  label_line(doc.m_ContGroup[0], 0.4, 1);
  set_levels(doc, 0.1, 0.9, 0.05);
  // The range 0.1 to 0.9 by 0.05 asks for 17 levels, so a stop after three steps falls in the
  // middle of the work. The group must then still hold the four old lines, not a mixture.
  CountingProgress stop(3);
  EXPECT_EQ(Cal_Contour(doc, doc.m_ContGroup[0], 0, stop), -1);
  EXPECT_EQ(doc.m_ContGroup[0].GetmyCount(), 4);
  EXPECT_EQ(labels_at(doc.m_ContGroup[0], 0.4), 1);
}

TEST(ContourGeneration, NoLevelInsideTheValuesLeavesTheLinesAsTheyAre) {
  Harbour h = sloped();
  CVORN_WINDoc& doc = *h.doc;
  set_levels(doc, 0.2, 0.5, 0.1);
  NoProgress progress;
  ASSERT_EQ(Cal_Contour(doc, doc.m_ContGroup[0], 0, progress), 0);
  set_levels(doc, 3.0, 4.0, 0.1);
  EXPECT_EQ(Cal_Contour(doc, doc.m_ContGroup[0], 0, progress), -1);
  EXPECT_EQ(doc.m_ContGroup[0].GetmyCount(), 4);
}

TEST(ContourGeneration, WithoutTrianglesNothingIsDone) {
  CVORN_WINDoc doc;
  NoProgress progress;
  EXPECT_EQ(Cal_Contour(doc, doc.m_ContGroup[0], 0, progress), -1);
}

TEST(ContourGeneration, NarrowRangeStartsWithOneLineSlotGrowingByOne) {
  Harbour h = make_harbour(HarbourSpec{11, 10.0, false, false, 0.00004, 0.0});
  NoProgress progress;
  ASSERT_EQ(Cal_Triangle(*h.doc, h.doc->Results(), progress), 0);
  // Kd reaches 0.00004 * 10 = 0.0004, so all three levels 0.0001, 0.0002 and 0.0003 are traced.
  // Growing by one slot at a time, the group ends with 4 slots for 3 lines, one of them spare.
  set_levels(*h.doc, 0.0001, 0.0003, 0.0001);
  ASSERT_EQ(Cal_Contour(*h.doc, h.doc->m_ContGroup[0], 0, progress), 0);
  const CContGroup& group = h.doc->m_ContGroup[0];
  EXPECT_EQ(group.GetmyIncCnt(), 1);
  EXPECT_EQ(group.GetmyCount(), 3);
  EXPECT_EQ(group.GetmyMaxCount(), 4);
}

TEST(ContourGeneration, ConstantFieldTracedAtItsOwnValueEndsNormally) {
  Harbour h = make_harbour(HarbourSpec{11, 10.0, false, false, 0.0, 0.0});
  NoProgress progress;
  ASSERT_EQ(Cal_Triangle(*h.doc, h.doc->Results(), progress), 0);
  set_levels(*h.doc, 0.0, 0.0, 0.1);
  ASSERT_EQ(Cal_Contour(*h.doc, h.doc->m_ContGroup[0], 0, progress), 0);
  int segments = 0;
  const CContGroup& group = h.doc->m_ContGroup[0];
  // A line of n points has n - 1 segments. The mesh has 110 horizontal, 110 vertical and 100
  // diagonal edges, 320 together, against 200 triangles.
  for (int i = 0; i < group.GetmyCount(); ++i) segments += group.PGetCount(i) - 1;
  EXPECT_EQ(segments, 320) << "every edge once, more segments than triangles";
}

}  // namespace
