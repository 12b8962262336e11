#pragma once

// A view over the harbour of the contour tests with its results on show:
// 11 x 11 mesh nodes over 10 m of open water, Kd = 0.2 x, triangulated,
// contours of levels 0, 0.5, ..., 2 traced, the contours and the digital
// map switched on. Scale 100 pixels per metre, scrolled so that client
// point (400, 300) shows world (0, 0), which is the computation frame's
// origin. The result tools and commands are bound; message boxes and the
// height check dialog answer from scripts.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include "app/core/view.h"
#include "app/core/view_commands_computation.h"
#include "app/core/view_commands_results.h"
#include "app/core/view_tool_families.h"
#include "model/change/vorn_windoc.h"
#include "platform/headless/recording_view_window.h"
#include "platform/headless/scripted_dialogs.h"
#include "platform/headless/scripted_prompt.h"
#include "tests/computation/contours/harbour_fixture.h"
#include "computation/results/contour_check_dialog_model.h"
#include "tests/fixture_writes.h"

// One step of a scripted case: a mouse event at a world point, or a
// command of the view.
struct ToolEvent {
  enum class Kind { Click, Right, Move, Command } kind = Kind::Click;
  double x = 0.0, y = 0.0;
  int command = 0;
};
inline ToolEvent click_at(double x, double y) { return {ToolEvent::Kind::Click, x, y}; }
inline ToolEvent right_click(double x = 0.0, double y = 0.0) { return {ToolEvent::Kind::Right, x, y}; }
inline ToolEvent move_to(double x, double y) { return {ToolEvent::Kind::Move, x, y}; }
inline ToolEvent command_event(int id) { return {ToolEvent::Kind::Command, 0.0, 0.0, id}; }

class HarbourView : public ::testing::Test {
 protected:
  static constexpr double kScale = 100.0;

  HarbourView() {
    EXPECT_TRUE(fixture_write(*h_.doc, [this](CVORN_WINDoc&) { return show_harbour_contours(h_, 2.0, 0.5); }));
    view_.m_Gamen = h_.screen;
    view_.m_Gamen.SetScale(kScale);
    view_.set_window(&window_);
    view_.OnSize(800, 600);
    window_.scroll_to(15000 - 400, 15000 - 300);
    equip_tool_families(view_, kPointAndResultFamilies, {.dialogs = dialogs_});
    ViewResultHost host{.dialogs = dialogs_};
    dialogs_.answer<CContrCfm>([this](CContrCfm& dialog) {
      if (contour_check) contour_check(dialog);
      return true;
    });
    bind_view_result_commands(view_, prompt_, bind_view_computation_commands(view_, prompt_, {}), std::move(host));
  }
  void TearDown() override { EXPECT_TRUE(prompt_.expect_all_used()) << prompt_.report(); }

  CVORN_WINDoc& doc() { return *h_.doc; }
  const ToolState& tools() const { return view_.tool_state; }
  void command(int id) { ASSERT_TRUE(view_.commands().dispatch(id)) << id; }

  static platform::Point client_of(double x, double y) {
    return {static_cast<int>(std::lround(400 + kScale * x)), static_cast<int>(std::lround(300 - kScale * y))};
  }
  void play(const ToolEvent& e) {
    const platform::Point p = client_of(e.x, e.y);
    switch (e.kind) {
      case ToolEvent::Kind::Click:
        view_.OnLButtonDown(p.x, p.y);
        view_.OnLButtonUp(p.x, p.y);
        break;
      case ToolEvent::Kind::Right:
        view_.OnRButtonDown(p.x, p.y);
        break;
      case ToolEvent::Kind::Move:
        view_.OnMouseMove(p.x, p.y);
        break;
      case ToolEvent::Kind::Command:
        command(e.command);
        break;
    }
  }
  void play(const std::vector<ToolEvent>& events) {
    for (const ToolEvent& e : events) play(e);
  }

  // The contour lines of the current kind (count, and vertices of a level).
  const CContGroup& contours() { return doc().m_ContGroup[0]; }
  int lines_of_level(double z) {
    int n = 0;
    for (int i = 0; i < contours().GetmyCount(); ++i) n += std::fabs(contours().PGetZ(i) - z) < 1e-9 ? 1 : 0;
    return n;
  }
  // The vertices of the current kind's contours with a flag of value 1.
  int vertices_where(const std::function<bool(const CContPoint&)>& test) {
    int n = 0;
    for (int i = 0; i < contours().GetmyCount(); ++i)
      for (int j = 0; j < contours().PGetCount(i); ++j) n += test(contours().PGetContPoint(i, j)) ? 1 : 0;
    return n;
  }
  // The vertices marked for deletion: in the document (an area or the
  // height check) or as the start of a segment of a run the view marked.
  int marked() {
    int runs = 0;
    for (const ContourRun& run : tools().m_ContourRuns) runs += run.end - run.first;
    return runs + vertices_where([](const CContPoint& p) { return p.m_nDelMark != 0; });
  }
  int hidden() {
    return vertices_where([](const CContPoint& p) { return p.m_nVisible == 0; });
  }
  std::size_t xor_strokes() const { return window_.screen.shown_xor().size(); }

  Harbour h_ = make_harbour(HarbourSpec{11, 10.0, false, false, 0.2, 0.0});
  platform::ScriptedPrompt prompt_;
  platform::ScriptedDialogs dialogs_;
  CVORN_WINView view_{*h_.doc, prompt_};
  platform::RecordingViewWindow window_;
  // The user's part while the height check dialog is up.
  std::function<void(CContrCfm&)> contour_check;
};
