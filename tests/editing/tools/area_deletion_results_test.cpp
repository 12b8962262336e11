// The area deletions of the results: contour segments (32851, mode 108)
// and digital-map values (32852, mode 113) inside a polygon, on the
// contoured harbour of the contour tests.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "app/core/view.h"
#include "app/core/view_tool_families.h"
#include "computation/contours/contour_generation.h"
#include "computation/contours/triangulation.h"
#include "computation/contours/work_progress.h"
#include "computation/results/digital_map_select.h"
#include "editing/modes/command_ids.h"
#include "platform/headless/recording_view_window.h"
#include "platform/headless/scripted_dialogs.h"
#include "platform/headless/scripted_prompt.h"
#include "tests/computation/contours/harbour_fixture.h"
#include "tests/fixture_writes.h"

namespace {

using platform::Answer;

// Open water of 11 x 11 nodes over 10 m with Kd = x / 10, triangulated and
// contoured at 0.2, 0.4, 0.6 and 0.8 (lines at x = 2, 4, 6, 8), its digital
// map showing every second node from (0, 0); contours and values on show.
class ResultAreaDeletion : public ::testing::Test {
 protected:
  ResultAreaDeletion() {
    CVORN_WINDoc& d = doc();
    // Held in an optional so that it can be ended partway through the constructor, before the
    // modified flag is cleared.
    std::optional<FixtureWrites> writes(std::in_place, d);
    NoProgress progress;
    EXPECT_EQ(Cal_Triangle(d, d.Results(), progress), 0);
    // Levels run from 0.2 to 0.8 in steps of 0.2. With Kd = x / 10, level 0.4 falls at x = 4.
    d.m_ContPara.SetZ1(0, 0.2);
    d.m_ContPara.SetZ2(0, 0.8);
    d.m_ContPara.SetPitch(0, 0.2);
    EXPECT_EQ(Cal_Contour(d, d.m_ContGroup[0], 0, progress), 0);
    d.m_DigitalMap.SetKijyunP(CPointD(0.0, 0.0));
    d.m_DigitalMap.SetPitch_T(2.0);
    d.m_DigitalMap.SetPitch_Y(2.0);
    EXPECT_TRUE(SetDigitalMap(d.m_DigitalMap, d.m_CalArea));
    d.m_Inf.m_nDispFlag = 3;
    writes.reset();
    // Comes after all the setup writes, so that a later IsModified() tells only of what the
    // deletion tool did.
    d.SetModifiedFlag(false);
    view_.m_Gamen = h_.screen;
    view_.m_Gamen.SetScale(20.0);
    view_.OnSize(400, 400);
    view_.set_window(&window_);
    equip_tool_families(view_, kPointAndResultFamilies, {.dialogs = dialogs_});
  }
  // An answer that was queued but never asked for fails the test here, which is how the tests
  // prove that the question really came up.
  void TearDown() override { EXPECT_TRUE(prompt_.expect_all_used()) << prompt_.report(); }

  CVORN_WINDoc& doc() { return *h_.doc; }
  // Turns world coordinates into the client pixels the mouse handlers take: disp_xy gives the
  // drawing position, and the window's scroll offset is taken off it.
  platform::Point client_of(double x, double y) const {
    int gx = 0, gy = 0;
    view_.m_Gamen.disp_xy(x, y, gx, gy);
    const platform::Point scroll = window_.scroll_position();
    return {gx - scroll.x, gy - scroll.y};
  }
  // A polygon around the band 3 < x < 5 of the whole area, closed.
  void band_polygon() {
    // The edges at x = 3 and x = 5 pass midway between the contours and value columns, which sit
    // at even x, so pixel rounding cannot move one across. Running y from -1 to 11 overshoots the
    // area, so the column x = 4 is enclosed from end to end.
    for (const CPointD p : {CPointD(3, -1), CPointD(5, -1), CPointD(5, 11), CPointD(3, 11)}) {
      const platform::Point c = client_of(p.x, p.y);
      view_.OnMouseMove(c.x, c.y);
      view_.OnLButtonDown(c.x, c.y);
      view_.OnLButtonUp(c.x, c.y);
    }
    // The right click closes the polygon and brings up the question, so ask() has to be called
    // before band_polygon().
    view_.OnRButtonDown(5, 5);
  }
  // The levels of the contour lines with a hidden segment.
  std::vector<double> levels_with_hidden_segments() {
    std::vector<double> levels;
    const CContGroup& group = doc().m_ContGroup[0];
    for (int i = 0; i < group.GetmyCount(); ++i) {
      bool hidden = false;
      // The flag of point j stands for the segment from j to j + 1, so the last point, which
      // starts no segment, is left out.
      for (int j = 0; j + 1 < group.PGetCount(i); ++j) hidden |= group.PGetContPoint(i, j).m_nVisible == 0;
      // Rounding to one decimal lets a computed level compare equal to a literal such as 0.4. A
      // level made of several lines would appear once for each line with a hidden segment.
      if (hidden) levels.push_back(std::round(group.PGetZ(i) * 10.0) / 10.0);
    }
    return levels;
  }
  // The x of the values shown (draw flag 1), each once, and how many are
  // marked (flag 2).
  std::vector<double> shown_value_columns() {
    std::vector<double> columns;
    const CDigitalMap& map = doc().m_DigitalMap;
    for (int v = 0; v < map.GetmsCount(); ++v) {
      if (map.GetDrawFlag(v) != 1) continue;
      const double x = map.ValueAt(v).m_pt.x;
      // A column stays in the list while even one of its values is shown, so it drops out only
      // when all of them are hidden or marked.
      if (std::find(columns.begin(), columns.end(), x) == columns.end()) columns.push_back(x);
    }
    std::sort(columns.begin(), columns.end());
    return columns;
  }
  int marked_values() {
    int marked = 0;
    for (int v = 0; v < doc().m_DigitalMap.GetmsCount(); ++v) marked += doc().m_DigitalMap.GetDrawFlag(v) == 2;
    return marked;
  }
  // Queues one answer together with the title, text and buttons expected, so each polygon that
  // should raise the question needs its own call.
  void ask(Answer answer) { prompt_.expect("削除", "選択したﾃﾞｰﾀを削除します。", answer, platform::Buttons::YesNo); }

  Harbour h_ = make_harbour(HarbourSpec{11, 10.0, false, false, 0.1, 0.0});
  platform::ScriptedPrompt prompt_;
  platform::ScriptedDialogs dialogs_;
  // Its initialiser uses h_ and prompt_, and members are built in order of declaration, so it has
  // to stay below them.
  CVORN_WINView view_{*h_.doc, prompt_};
  platform::RecordingViewWindow window_;
};

TEST_F(ResultAreaDeletion, ContoursInsideThePolygonAreHiddenOnYes) {
  ASSERT_TRUE(view_.commands().dispatch(ID_KONTA_SAKUJYO2));
  ASSERT_EQ(view_.tool_state.m_nToolMode, 108);
  ask(Answer::Yes);
  band_polygon();
  // Only the 0.4 line at x = 4 lies in the band; its neighbours at x = 2 and x = 6 are outside.
  // The single entry also shows that the level is one line.
  EXPECT_EQ(levels_with_hidden_segments(), std::vector<double>{0.4});
  EXPECT_TRUE(doc().IsModified());
  // The tool stays active with its polygon released, ready for another area.
  EXPECT_EQ(view_.tool_state.m_nToolMode, 108);
  EXPECT_EQ(view_.tool_state.m_pDelPoly, nullptr);
}

TEST_F(ResultAreaDeletion, ContourMarksAreClearedOnNo) {
  ASSERT_TRUE(view_.commands().dispatch(ID_KONTA_SAKUJYO2));
  ask(Answer::No);
  band_polygon();
  EXPECT_TRUE(levels_with_hidden_segments().empty());
  const CContGroup& group = doc().m_ContGroup[0];
  // Goes over every point, the last of each line included, since a mark left behind would not show
  // up in the hidden segments checked above.
  for (int i = 0; i < group.GetmyCount(); ++i)
    for (int j = 0; j < group.PGetCount(i); ++j) EXPECT_EQ(group.PGetContPoint(i, j).m_nDelMark, 0);
  EXPECT_FALSE(doc().IsModified());
}

TEST_F(ResultAreaDeletion, ValuesInsideThePolygonAreHiddenOnYesAndShownAgainOnNo) {
  ASSERT_TRUE(view_.commands().dispatch(ID_DGMAP_SAKUJYO2));
  ASSERT_EQ(view_.tool_state.m_nToolMode, 113);
  // No comes first because its checks need an unmodified document, which the Yes that follows
  // brings to an end. The second polygon is drawn without another dispatch, relying on the mode
  // staying at 113.
  ask(Answer::No);
  band_polygon();
  EXPECT_EQ(shown_value_columns(), (std::vector<double>{0, 2, 4, 6, 8, 10}));
  EXPECT_EQ(marked_values(), 0);
  EXPECT_FALSE(doc().IsModified());
  ask(Answer::Yes);
  band_polygon();
  // Column 4 is the only one between 3 and 5, so all its values must have gone while the other
  // five columns stay.
  EXPECT_EQ(shown_value_columns(), (std::vector<double>{0, 2, 6, 8, 10}));
  EXPECT_TRUE(doc().IsModified());
  EXPECT_EQ(view_.tool_state.m_nToolMode, 113);
}

TEST_F(ResultAreaDeletion, APolygonOverNoValueEndsWithoutAQuestion) {
  ASSERT_TRUE(view_.commands().dispatch(ID_DGMAP_SAKUJYO2));
  // A small triangle between the nodes at 2 and 4 on both axes, so it encloses no value. No answer
  // is queued, as the question is not expected.
  for (const CPointD p : {CPointD(2.5, 2.5), CPointD(3.5, 2.5), CPointD(3.5, 3.5)}) {
    const platform::Point c = client_of(p.x, p.y);
    view_.OnLButtonDown(c.x, c.y);
  }
  view_.OnRButtonDown(5, 5);
  EXPECT_EQ(marked_values(), 0);
  EXPECT_EQ(view_.tool_state.m_pDelPoly, nullptr);
  EXPECT_FALSE(doc().IsModified());
}

}  // namespace
