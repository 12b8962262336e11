// Averaging areas by the mouse on the harbour's results (Kd = 0.2 x): a
// polygon entered in mode 121 (32803) becomes an area with the value of
// its mesh values, one drawn before any results gets its value when they
// come; a click in mode 122 (32804) releases the area whose outline passes
// nearest within 500 m.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "computation/results/averages.h"
#include "model/geometry/polyline.h"
#include "tests/editing/tools/harbour_view.h"
#include "tests/fixture_writes.h"

namespace {

// The corners of the square from (lo, lo) to (hi, hi), counter-clockwise.
std::vector<ToolEvent> square_clicks(double lo, double hi) {
  // Only the four corners are clicked, with no return to the first. The caller appends the right
  // click that closes the polygon, or leaves it out to keep the polygon open.
  return {click_at(lo, lo), click_at(hi, lo), click_at(hi, hi), click_at(lo, hi)};
}

// The first list is taken by value, so the appending works on a copy and calls can be nested to
// chain several polygons.
std::vector<ToolEvent> joined(std::vector<ToolEvent> a, const std::vector<ToolEvent>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// --- 32803: averaging areas drawn --------------------------------------

struct DrawCase {
  std::string name;
  std::vector<ToolEvent> events;
  int mode = kModeAverageAdd;
  int areas = 0;            // areas afterwards
  // The closing point counts too: four accepted corners give 5, three give 4.
  int points = 0;           // points of the last area
  int entering = 0;         // vertices of the polygon still being entered
  bool modified = false;
};

class AverageAreaDraw : public HarbourView, public ::testing::WithParamInterface<DrawCase> {};

// Each row starts in the mode set by its command and plays its events. It then checks both the
// finished areas and the polygon still in entry, so a vertex that is kept or dropped wrongly shows
// in one of the two counts.
TEST_P(AverageAreaDraw, Case) {
  const DrawCase& c = GetParam();
  command(ID_HEIKIN_SETTEI);
  ASSERT_EQ(tools().m_nToolMode, kModeAverageAdd);
  play(c.events);
  const CAveArea& areas = doc().m_AveArea;
  EXPECT_EQ(tools().m_nToolMode, c.mode);
  EXPECT_EQ(areas.GetCount(), c.areas);
  EXPECT_EQ(areas.GetmyCount(), c.areas) << "one value slot per area";
  // With no area the index is -1. A null result counts as 0 points, which is what the rows without
  // areas expect.
  const CPolyLine* last = areas.PolygonAt(c.areas - 1);
  EXPECT_EQ(last ? last->GetCount() : 0, c.points);
  // A null polygon means that none is being entered and counts as 0 vertices.
  EXPECT_EQ(tools().m_pAvePoly ? tools().m_pAvePoly->GetCount() : 0, c.entering);
  EXPECT_EQ(doc().IsModified(), c.modified);
}

// In the crossing row the side from (4, 1) to (1, 4) would cut the side from (1, 1) to (4, 4) at
// (2.5, 2.5). The fourth click is therefore ignored, and the three corners left close into 4
// points. In the zoom row the click at (6, 6) goes to the zoom and the right button only ends the
// zoom, so the 2 vertices entered before it remain.
INSTANTIATE_TEST_SUITE_P(
    Average, AverageAreaDraw,
    ::testing::Values(
        DrawCase{"FourCornersAndTheRightButtonMakeAClosedArea", joined(square_clicks(1, 4), {right_click()}), 121, 1, 5, 0,
                 true},
        DrawCase{"TheModeStaysForTheNextArea",
                 joined(joined(square_clicks(1, 4), {right_click()}), joined(square_clicks(5, 8), {right_click()})), 121, 2, 5, 0,
                 true},
        DrawCase{"AClickWhoseSideWouldCrossAnEarlierSideIsIgnored",
                 {click_at(1, 1), click_at(4, 4), click_at(4, 1), click_at(1, 4), right_click()}, 121, 1, 4, 0, true},
        DrawCase{"TwoVerticesAreDroppedByTheRightButton", {click_at(1, 1), click_at(4, 1), right_click()}, 121, 0, 0, 0, false},
        DrawCase{"WithoutAPolygonTheRightButtonEndsTheMode", {right_click()}, 0, 0, 0, 0, false},
        DrawCase{"AZoomInTheMiddleKeepsThePolygonAndReturnsToItsMode",
                 {click_at(1, 1), click_at(4, 1), command_event(ID_HJ_KAKUDAI), click_at(6, 6), right_click()}, 121, 0, 0, 2, false}),
    [](const ::testing::TestParamInfo<DrawCase>& info) { return info.param.name; });

class AverageAreas : public HarbourView {
 protected:
  double value_of(int area) const { return doc_ref().m_AveArea.GetAverage(area); }
  const CVORN_WINDoc& doc_ref() const { return *h_.doc; }
  // Computes the value afresh from the area's polygon with the document's present method and
  // angle. Comparing it with value_of() shows whether the stored slot belongs to that polygon.
  double cal_average(int area) {
    return doc().m_DigitalMap.CalAverage(0, doc().m_Inf.m_nAveMethod, doc().m_CalArea.GetPoint(),
                                         doc().m_Inf.m_dScreenAngle, doc().m_AveArea.PolygonAt(area));
  }
};

TEST_F(AverageAreas, AnAreaDrawnOverResultsTakesTheValueOfItsMeshValues) {
  // Method 0 stands for none chosen, so the command itself has to set one before an area can be
  // averaged.
  fixture_write(doc(), [](CVORN_WINDoc& doc) { doc.m_Inf.m_nAveMethod = 0; });
  command(ID_HEIKIN_SETTEI);
  EXPECT_EQ(doc().m_Inf.m_nAveMethod, 1) << "the mean, when no method was chosen";
  play(joined(square_clicks(0.5, 3.5), {right_click()}));
  ASSERT_EQ(doc().m_AveArea.GetmyCount(), 1);
  EXPECT_DOUBLE_EQ(value_of(0), cal_average(0));
  // The sides at 0.5 and 3.5 run between the nodes, so x = 1, 2, 3 are enclosed: 0.2 * (1 + 2 + 3)
  // / 3 = 0.4.
  EXPECT_DOUBLE_EQ(value_of(0), 0.4) << "Kd = 0.2 x over the nodes x = 1, 2, 3";
  EXPECT_EQ(window_.screen.text_in(platform::Rgb{0, 255, 0}), "0.400") << "its value drawn at once";
}

TEST_F(AverageAreas, AnAreaDrawnBeforeAnyResultsHasNoValueUntilTheyCome) {
  // A copy is kept before the results are cleared, to be put back once the area has been drawn.
  CDigitalMap results = doc().m_DigitalMap;
  fixture_write(doc(), [](CVORN_WINDoc& doc) { doc.m_DigitalMap.ClearResults(); });
  command(ID_HEIKIN_SETTEI);
  play(joined(square_clicks(0.5, 3.5), {right_click()}));
  ASSERT_EQ(doc().m_AveArea.GetmyCount(), 1);
  EXPECT_DOUBLE_EQ(value_of(0), 0.0);
  doc().m_DigitalMap = results;
  // The results must be back in the document before this call, which fills the slot of the area
  // already drawn.
  cal_ave(doc().m_AveArea, doc());
  EXPECT_DOUBLE_EQ(value_of(0), 0.4);
}

TEST_F(AverageAreas, TheSlotsGrowByTheirStepWhenFull) {
  command(ID_HEIKIN_SETTEI);
  const int capacity = doc().m_AveArea.GetmyMaxCount();
  // The loop runs once more than there are slots, so the last area forces the growth. One command
  // is enough because the mode stays after each closing.
  for (int i = 0; i <= capacity; ++i) play(joined(square_clicks(0.5, 3.5 + 0.1 * i), {right_click()}));
  ASSERT_EQ(doc().m_AveArea.GetmyCount(), capacity + 1);
  // Strictly greater: the growth leaves at least one spare slot beyond the area that caused it.
  EXPECT_GT(doc().m_AveArea.GetmyMaxCount(), capacity + 1);
  EXPECT_DOUBLE_EQ(value_of(capacity), cal_average(capacity));
}

// --- 32804: averaging areas released -----------------------------------

struct ReleaseCase {
  std::string name;
  std::vector<ToolEvent> events;
  int mode = kModeAverageRemove;
  // Its length is also the expected number of areas and of value slots, and four times its length
  // the expected number of strokes.
  std::vector<double> values;  // the values of the areas left, in order
  bool modified = false;
};

// Two areas: x from 0.5 to 3.5 (value 0.4) and from 5.5 to 8.5 (1.4).
class AverageAreaRelease : public AverageAreas, public ::testing::WithParamInterface<ReleaseCase> {};

TEST_P(AverageAreaRelease, Case) {
  const ReleaseCase& c = GetParam();
  command(ID_HEIKIN_SETTEI);
  play(joined(square_clicks(0.5, 3.5), {right_click()}));
  play(joined(square_clicks(5.5, 8.5), {right_click()}));
  // Drawing the two areas has marked the document as modified. The flag is cleared so that the
  // check at the end sees the release alone.
  doc().SetModifiedFlag(false);
  command(ID_HEIKIN_KAIJYO);
  ASSERT_EQ(tools().m_nToolMode, kModeAverageRemove);
  play(c.events);
  EXPECT_EQ(tools().m_nToolMode, c.mode);
  ASSERT_EQ(doc().m_AveArea.GetCount(), static_cast<int>(c.values.size()));
  ASSERT_EQ(doc().m_AveArea.GetmyCount(), static_cast<int>(c.values.size()));
  for (std::size_t i = 0; i < c.values.size(); ++i) EXPECT_NEAR(value_of(static_cast<int>(i)), c.values[i], 1e-12);
  EXPECT_EQ(doc().IsModified(), c.modified);
  EXPECT_EQ(xor_strokes(), 4 * c.values.size()) << "the four sides of each outline left, nothing else";
}

// The second square reaches from (5.5, 5.5) to (8.5, 8.5), so its value is 0.2 * (6 + 7 + 8) / 3 =
// 1.4. The click at (4, 2) is 0.5 from the first outline and about 3.8 from the second one's
// corner, so the first area goes and 1.4 is left.
INSTANTIATE_TEST_SUITE_P(
    Average, AverageAreaRelease,
    ::testing::Values(
        ReleaseCase{"AClickNearAnOutlineReleasesItsArea", {click_at(8.7, 7.0)}, 122, {0.4}, true},
        ReleaseCase{"TheNearestOutlineWins", {click_at(4.0, 2.0)}, 122, {1.4}, true},
        ReleaseCase{"AClickWithin500MetresReachesTheNearestArea", {click_at(8.5 + 499.0, 7.0)}, 122, {0.4}, true},
        ReleaseCase{"AClick600MetresFromEveryOutlineReleasesNothing", {click_at(8.5 + 600.0, 7.0)}, 122, {0.4, 1.4},
                    false},
        ReleaseCase{"BothAreasOneAfterTheOther", {click_at(0.5, 2.0), click_at(5.5, 2.0)}, 122, {}, true},
        ReleaseCase{"TheRightButtonEndsTheMode", {right_click()}, 0, {0.4, 1.4}, false}),
    [](const ::testing::TestParamInfo<ReleaseCase>& info) { return info.param.name; });

}  // namespace
