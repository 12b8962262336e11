/*
 * Gives the tool tests a document, a view and a recording window, and plays the user on them.
 * Helpers write points and lines directly into the plan, turn world points into client pixels, and
 * send mouse events and commands to the view. Dialogs take their answers from queues, one step per
 * dialog, and message boxes from the scripted prompt. A test therefore queues its answers before
 * the event that asks, and TearDown fails it when a scripted answer is left over.
 */
#pragma once

// A view on a small plan for the tool tests: scale 3 pixels per metre,
// scrolled so that client point (400, 300) shows world (0, 0); dialogs and
// message boxes answer from scripts.

#include <gtest/gtest.h>

#include <deque>
#include <functional>

#include "app/core/view.h"
#include "app/core/view_tool_families.h"
#include "model/change/vorn_windoc.h"
#include "editing/edits/point_dialogs.h"
#include "platform/headless/recording_view_window.h"
#include "platform/headless/scripted_dialogs.h"
#include "platform/headless/scripted_prompt.h"
#include "tests/fixture_writes.h"

// One scripted answer of a dialog: fills it like a user, true for OK.
template <class Dialog>
using DialogStep = std::function<bool(Dialog&, platform::DialogDriver&)>;

class ToolView : public ::testing::Test {
 protected:
  static constexpr double kScale = 3.0;

  ToolView() : doc_(&prompt_), view_(doc_, prompt_) {
    doc_.OnNewDocument();
    doc_.m_Inf.m_nMouseTol = 5;
    view_.set_window(&window_);
    view_.OnSize(800, 600);
    view_.m_Gamen.SetScale(kScale);
    // The page shows world (0, 0) at pixel (15000, 15000), so this scroll puts it at client (400,
    // 300).
    window_.scroll_to(15000 - 400, 15000 - 300);
    dialogs_.answer<CTen_Tuika>([this](CTen_Tuika& d) { return answer(point_steps_, d); });
    dialogs_.answer<CTen_idou>([this](CTen_idou& d) { return answer(distance_steps_, d); });
    dialogs_.answer<CKaku_Idou>([this](CKaku_Idou& d) { return answer(angle_steps_, d); });
    equip_tool_families(view_, kPointAndResultFamilies, {.dialogs = dialogs_});
  }
  void TearDown() override {
    EXPECT_TRUE(prompt_.expect_all_used()) << prompt_.report();
    EXPECT_TRUE(point_steps_.empty() && distance_steps_.empty() && angle_steps_.empty()) << "dialog steps left";
  }

  // The client pixel of a world point.
  static platform::Point client_of(double x, double y) {
    // y is turned round because pixels count downwards: world (10, 20) gives (430, 240). Fractions
    // of a pixel are cut off.
    return {static_cast<int>(400 + kScale * x), static_cast<int>(300 - kScale * y)};
  }
  int point(double x, double y) {
    return fixture_write(doc_, [&](CVORN_WINDoc& doc) { return doc.m_Sokuten.AddSokuten(x, y, 0, 0, ""); });
  }
  int line(int a, int b) {
    // The line stores the coordinates of its ends beside the point numbers, so both are taken from
    // the points.
    const CPointD pa = at(a), pb = at(b);
    return fixture_write(doc_, [&](CVORN_WINDoc& doc) {
      return doc.m_Line.Add_Line(pa.x, pa.y, pb.x, pb.y, 0, 0, 0, 0.0, 0.0, 0, a, b);
    });
  }
  CPointD at(int p) const { return doc_.m_Sokuten.GetZokusei(p).GetPoint(); }

  void click(platform::Point p) {
    view_.OnLButtonDown(p.x, p.y);
    view_.OnLButtonUp(p.x, p.y);
  }
  void drag(platform::Point from, platform::Point to) {
    view_.OnLButtonDown(from.x, from.y);
    // A stop halfway gives the tool two moves, so a rubber shape is drawn and then moved.
    view_.OnMouseMove((from.x + to.x) / 2, (from.y + to.y) / 2);
    view_.OnMouseMove(to.x, to.y);
    view_.OnLButtonUp(to.x, to.y);
  }
  void right(platform::Point p = {5, 5}) { view_.OnRButtonDown(p.x, p.y); }
  void command(int id) { ASSERT_TRUE(view_.commands().dispatch(id)); }
  const ToolState& tools() const { return view_.tool_state; }
  std::vector<int> selected() const {
    return tools().m_nSelTen.numbers();
  }
  std::size_t xor_strokes() const { return window_.screen.shown_xor().size(); }

  std::deque<DialogStep<CTen_Tuika>> point_steps_;
  std::deque<DialogStep<CTen_idou>> distance_steps_;
  std::deque<DialogStep<CKaku_Idou>> angle_steps_;
  // The document and the view are built with references to the prompt, so it is declared before
  // them and outlives them.
  platform::ScriptedPrompt prompt_;
  platform::ScriptedDialogs dialogs_;
  CVORN_WINDoc doc_;
  CVORN_WINView view_;
  platform::RecordingViewWindow window_;

 private:
  template <class Dialog>
  bool answer(std::deque<DialogStep<Dialog>>& steps, Dialog& dialog) {
    if (steps.empty()) {
      ADD_FAILURE() << "unexpected dialog " << dialog.caption();
      return false;
    }
    // The step leaves the queue before it runs, so a dialog opened from within it would get the
    // next one.
    DialogStep<Dialog> step = std::move(steps.front());
    steps.pop_front();
    platform::DialogDriver driver(dialog);
    return step(dialog, driver);
  }
};

// A dialog step that types `text` into field `id` and presses OK.
template <class Dialog>
DialogStep<Dialog> typed_step(int id, std::string text) {
  // The id and the text are copied, since the step runs later, when the dialog opens.
  return [id, text](Dialog&, platform::DialogDriver& d) {
    d.type(id, text);
    return d.ok();
  };
}
template <class Dialog>
DialogStep<Dialog> cancelled_step() {
  return [](Dialog&, platform::DialogDriver& d) {
    d.cancel();
    return false;
  };
}
