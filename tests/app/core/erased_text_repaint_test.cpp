// Texts that the result tools erase by drawing them in black (the label of
// an incident-direction mark, the north mark's "N", a hidden digital-map
// value, a contour label switched off, a released area's value) must not
// stay as black text over the colour map: such a click makes the view
// repaint, and the repaint shows no black text.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "app/core/view_result_layers.h"
#include "model/plan/incidence_marks.h"
#include "tests/editing/tools/harbour_view.h"
#include "tests/fixture_writes.h"

namespace {

struct EraseCase {
  std::string name;
  int mode = 0;                  // the command that enters the tool mode
  std::vector<ToolEvent> setup;  // events before the erasing one(s)
  std::vector<ToolEvent> erase;  // the event(s) that erase a text in black
};

void PrintTo(const EraseCase& c, std::ostream* os) { *os << c.name; }

constexpr platform::Rgb kBlackText{0, 0, 0};

// The harbour's results with the colour map on, an incident-direction mark
// at (2, 3) and the north mark at (7, 7); the layers bound as in the program.
class ErasedText : public HarbourView, public ::testing::WithParamInterface<EraseCase> {
 protected:
  ErasedText() {
    bind_view_result_layers(view_, prompt_);
    fixture_write(doc(), [](CVORN_WINDoc& doc) {
      doc.m_Inf.m_nColorMap = 1;
      doc.m_Inf.m_dWaveHeight = 1.0;
      add_incident_mark(doc.m_Inf, CPointD(2.0, 3.0));
      doc.m_Inf.m_ptNorth = CPointD(7.0, 7.0);
    });
  }
  // The view painted anew into a fresh screen, as the window's redraw does.
  void repaint() {
    window_.screen.clear();
    const platform::Point scroll = window_.scroll_position();
    window_.screen.set_viewport_origin({-scroll.x, -scroll.y});
    view_.OnDraw(window_.screen);
  }
  // Plays the events, repainting wherever the view asks for it.
  void play_repainting(const std::vector<ToolEvent>& events) {
    for (const ToolEvent& e : events) {
      const int before = window_.redraws;
      play(e);
      if (window_.redraws > before) repaint();
    }
  }
};

TEST_P(ErasedText, TheViewRepaintsAndNoBlackTextStays) {
  const EraseCase& c = GetParam();
  repaint();
  ASSERT_EQ(window_.screen.text_in(kBlackText), "");
  command(c.mode);
  play_repainting(c.setup);
  const int before = window_.redraws;
  play_repainting(c.erase);
  EXPECT_GT(window_.redraws, before) << "the view was asked to repaint";
  EXPECT_EQ(window_.screen.text_in(kBlackText), "") << "no black text over the colour map";
}

INSTANTIATE_TEST_SUITE_P(
    Results, ErasedText,
    ::testing::Values(EraseCase{"AnIncidentMarkPicked", ID_NYUSYA_IDOU, {}, {click_at(2.0, 3.0)}},
                      EraseCase{"AnIncidentMarkMoved", ID_NYUSYA_IDOU, {click_at(2.0, 3.0)}, {click_at(4.0, 6.0)}},
                      EraseCase{"AnIncidentMarkUnpicked", ID_NYUSYA_IDOU, {click_at(2.0, 3.0)}, {right_click()}},
                      EraseCase{"AnIncidentMarkDeleted", ID_NYUSYA_SYOUKYO, {}, {click_at(2.0, 3.0)}},
                      EraseCase{"TheNorthMarkPlacedAgain", ID_JIHOKU_SETTEI, {}, {click_at(3.0, 8.0)}},
                      EraseCase{"TheNorthMarkUnset", ID_JIHOKU_SETTEI, {}, {command_event(ID_JIHOKU_SYOUKYO)}},
                      EraseCase{"ADigitalMapValueHidden", ID_DGMAP_KINYU, {click_at(3.0, 3.0)}, {click_at(3.0, 3.0)}},
                      EraseCase{"AContourLabelSwitchedOff", ID_KONTA_KINYU, {click_at(5.0, 5.0)}, {click_at(5.0, 5.0)}},
                      EraseCase{"AnAveragingAreaReleased",
                                ID_HEIKIN_SETTEI,
                                {click_at(0.5, 0.5), click_at(3.5, 0.5), click_at(3.5, 3.5), click_at(0.5, 3.5), right_click(),
                                 command_event(ID_HEIKIN_KAIJYO)},
                                {click_at(0.5, 2.0)}}),
    [](const ::testing::TestParamInfo<EraseCase>& info) { return info.param.name; });

}  // namespace
