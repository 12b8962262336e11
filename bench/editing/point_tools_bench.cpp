// The point tools on a full plan: 9,999 points (every second one ending a
// line) in a view of scale 3 pixels per metre. A click of the add tool
// (which takes a plan edit of the whole tables), a rectangle over every
// point of the delete tool, and the move of 1,000 points.
#include <benchmark/benchmark.h>

#include "app/core/view.h"
#include "app/core/view_tool_families.h"
#include "editing/edits/point_edits.h"
#include "editing/modes/command_ids.h"
#include "model/change/vorn_windoc.h"
#include "platform/headless/recording_view_window.h"
#include "platform/headless/scripted_dialogs.h"
#include "platform/headless/scripted_prompt.h"
#include "tests/owned_parts.h"

namespace {

class FullPlan {
 public:
  FullPlan() : doc_(&prompt_), view_(doc_, prompt_) {
    doc_.OnNewDocument();
    doc_.m_Inf.m_nMouseTol = 5;
    for (int i = 0; i < 9999; ++i) doc_.m_Sokuten.AddSokuten((i % 100) * 2.0, (i / 100) * 2.0, 0, 0, "");
    for (int i = 0; i + 1 < 9999; i += 4) {
      const CPointD a = doc_.m_Sokuten.GetZokusei(i).GetPoint(), b = doc_.m_Sokuten.GetZokusei(i + 1).GetPoint();
      doc_.m_Line.Add_Line(a.x, a.y, b.x, b.y, 0, 0, 0, 0, 0, 0, i, i + 1);
    }
    view_.set_window(&window_);
    view_.OnSize(1600, 1000);
    view_.m_Gamen.SetScale(3.0);
    window_.scroll_to(15000 - 100, 15000 - 700);
    equip_tool_families(view_, kPointAndResultFamilies, {.dialogs = dialogs_});
  }
  CVORN_WINView& view() { return view_; }
  CVORN_WINDoc& doc() { return doc_; }
  platform::RecordingViewWindow& window() { return window_; }

 private:
  platform::ScriptedPrompt prompt_;
  platform::ScriptedDialogs dialogs_;
  CVORN_WINDoc doc_;
  CVORN_WINView view_;
  platform::RecordingViewWindow window_;
};

void BM_AddToolClick(benchmark::State& state) {
  FullPlan plan;
  plan.view().commands().dispatch(ID_TEN_TUIKA);
  for (auto _ : state) {
    // Beside a point: refused, the edit put back.
    plan.view().OnLButtonDown(100, 700);
    plan.view().OnLButtonUp(100, 700);
    plan.window().screen.clear();
  }
}
BENCHMARK(BM_AddToolClick)->Unit(benchmark::kMillisecond);

void BM_DeleteRectangleOverEveryPoint(benchmark::State& state) {
  FullPlan plan;
  plan.view().commands().dispatch(ID_TEN_SAKUJYO);
  for (auto _ : state) {
    plan.view().tool_state.m_nSelTen.clear();
    plan.view().OnLButtonDown(50, 50);
    plan.view().OnMouseMove(400, 400);
    plan.view().OnMouseMove(1000, 900);
    plan.view().OnLButtonUp(1000, 900);
    plan.window().screen.clear();
  }
  state.counters["selected"] = static_cast<double>(plan.view().tool_state.m_nSelTen.size());
}
BENCHMARK(BM_DeleteRectangleOverEveryPoint)->Unit(benchmark::kMillisecond);

void BM_MoveThousandPoints(benchmark::State& state) {
  FullPlan plan;
  std::vector<int> points;
  for (int i = 0; i < 1000; ++i) points.push_back(i * 9);
  const std::vector<SavedPoint> saved = save_point_positions(plan.doc(), points);
  for (auto _ : state) {
    move_points_along(plan_of(plan.doc()), saved, 0.5, 0.3);
    restore_point_positions(plan_of(plan.doc()), saved);
  }
}
BENCHMARK(BM_MoveThousandPoints)->Unit(benchmark::kMillisecond);

}  // namespace
