// The chain tools of one window while another window of the same document
// enters modes and changes the plan. What a tool follows is its own, made
// from the plan as it is: window A's click gives the candidate that a
// window alone on the document gives after the same doings.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/core/view.h"
#include "app/core/view_tool_families.h"
#include "editing/edits/suisin_dialog.h"
#include "editing/modes/command_ids.h"
#include "editing/modes/tool_modes.h"
#include "model/change/vorn_windoc.h"
#include "model/plan/line_role.h"
#include "platform/headless/recording_view_window.h"
#include "platform/headless/scripted_dialogs.h"
#include "platform/headless/scripted_prompt.h"
#include "tests/app/core/sample_plan.h"
#include "tests/fixture_writes.h"

namespace {

using platform::Answer;

constexpr double kScale = 3.0;

platform::Point client_of(CPointD world) {
  return {static_cast<int>(400 + kScale * world.x), static_cast<int>(300 - kScale * world.y)};
}

// One window of the document with the point, line and block tools.
struct Window {
  Window(CVORN_WINDoc& doc, platform::Prompt& prompt, platform::DialogRunner& dialogs) : view(doc, prompt) {
    view.set_window(&screen);
    view.OnSize(800, 600);
    view.m_Gamen.SetScale(kScale);
    screen.scroll_to(15000 - 400, 15000 - 300);
    equip_tool_families(view, kPointAndResultFamilies | kLineFamilies | kBlockFamilies, {.dialogs = dialogs});
  }
  void command(int id) { ASSERT_TRUE(view.commands().dispatch(id)) << id; }
  void click(CPointD world) {
    const platform::Point p = client_of(world);
    view.OnLButtonDown(p.x, p.y);
    view.OnLButtonUp(p.x, p.y);
  }
  void right() { view.OnRButtonDown(5, 5); }

  platform::RecordingViewWindow screen;
  CVORN_WINView view;
};

// The scripted prompt, which runs `on_ask` first when a box comes.
class NotingPrompt : public platform::Prompt {
 public:
  Answer ask(const std::string& text, const std::string& caption, platform::Buttons buttons,
             platform::Icon icon) override {
    if (on_ask) on_ask();
    return script.ask(text, caption, buttons, icon);
  }
  platform::ScriptedPrompt script;
  std::function<void()> on_ask;
};

// A document with its windows; the message boxes answer from a script.
struct Desk {
  explicit Desk(int window_count) {
    doc.OnNewDocument();
    doc.m_Inf.m_nMouseTol = 5;
    for (int k = 0; k < window_count; ++k) windows.push_back(std::make_unique<Window>(doc, prompt, dialogs));
  }
  Window& window(int k) { return *windows[static_cast<std::size_t>(k)]; }
  int point(double x, double y) {
    return fixture_write(doc, [&](CVORN_WINDoc& d) { return d.m_Sokuten.AddSokuten(x, y, 0, 0, ""); });
  }
  int line(int p, int q, int flag) {
    const CPointD a = doc.m_Sokuten.GetZokusei(p).GetPoint(), b = doc.m_Sokuten.GetZokusei(q).GetPoint();
    return fixture_write(doc, [&](CVORN_WINDoc& d) { return d.m_Line.Add_Line(a.x, a.y, b.x, b.y, 0, 0, 0, 0.0, 0.0, flag, p, q); });
  }

  void expect_box(std::string caption, std::string text, Answer answer) {
    prompt.script.expect(std::move(caption), std::move(text), answer);
  }

  NotingPrompt prompt;
  platform::ScriptedDialogs dialogs;
  CVORN_WINDoc doc{&prompt};
  std::vector<std::unique_ptr<Window>> windows;
};

// Four free points, then the chain of line 0 (points 4 to 5, (0, 50) to
// (40, 50)) and line 1 (points 5 to 6, on to (80, 50)), both of `flag`.
void two_line_chain(Desk& d, int flag) {
  for (const CPointD p : {CPointD{-60, -30}, {-30, -30}, {30, -30}, {60, -30}}) d.point(p.x, p.y);
  const int p4 = d.point(0, 50), p5 = d.point(40, 50), p6 = d.point(80, 50);
  d.line(p4, p5, flag);
  d.line(p5, p6, flag);
}
// The chain with line 2 from its middle point 5 up to point 7 (40, 80).
void chain_with_branch(Desk& d, int chain_flag, int branch_flag) {
  two_line_chain(d, chain_flag);
  d.line(5, d.point(40, 80), branch_flag);
}
const CPointD kOnLine0{20, 50.3};

// What window A's action gives.
enum class Candidate {
  Chains,          // the lines of the candidate blocks, in list order
  NewBlock,        // the lines of the block the click made
  SelectedPoints,  // the points selected for deletion
  AskedPoints,     // the points selected when the deletion is asked
};

struct ChainRow {
  std::string name;
  std::function<void(Desk&)> plan;
  int command;  // window A's mode
  std::function<void(Desk&, Window&)> other;
  std::function<void(Desk&, Window&)> act;
  Candidate what;
  // A's candidate (sorted); none: what one window gives, not empty.
  std::optional<std::vector<int>> expected;
  // A zooms in after it entered its mode and goes back to it before it acts.
  bool zoomed_meanwhile = false;
};

void PrintTo(const ChainRow& row, std::ostream* os) { *os << row.name; }

std::vector<int> lines_of_candidates(const CBlock& blocks, int from = 0) {
  std::vector<int> lines;
  for (int b = from; b < blocks.GetCount(); ++b) {
    const CBlockZokusei block = blocks.GetZokusei(b);
    lines.insert(lines.end(), block.LineNumbers().begin(), block.LineNumbers().end());
  }
  return lines;
}

// Window A's candidate: the row's plan, A's mode entered, then the other
// window's doings, A's action. Alone, the window does the other's doings
// itself before it enters its mode.
std::vector<int> candidate(const ChainRow& row, bool alone) {
  Desk desk(alone ? 1 : 2);
  row.plan(desk);
  Window& a = desk.window(0);
  if (alone) row.other(desk, a);
  a.command(row.command);
  if (row.zoomed_meanwhile) a.command(ID_HJ_KAKUDAI);
  if (!alone) row.other(desk, desk.window(1));
  if (row.zoomed_meanwhile) a.right();
  const int blocks = desk.doc.m_Block.GetCount();
  std::vector<int> asked;
  desk.prompt.on_ask = [&] { asked = a.view.tool_state.m_nSelTen.numbers(); };
  row.act(desk, a);
  desk.prompt.on_ask = {};
  EXPECT_TRUE(desk.prompt.script.expect_all_used()) << desk.prompt.script.report();
  switch (row.what) {
    case Candidate::Chains: return lines_of_candidates(a.view.tool_state.m_BlockWork);
    case Candidate::NewBlock: return lines_of_candidates(desk.doc.m_Block, blocks);
    case Candidate::SelectedPoints: return a.view.tool_state.m_nSelTen.numbers();
    case Candidate::AskedPoints: return asked;
  }
  return {};
}

std::function<void(Desk&, Window&)> enters(int command) {
  return [command](Desk&, Window& w) { w.command(command); };
}
std::function<void(Desk&, Window&)> clicks(std::vector<CPointD> at) {
  return [at](Desk&, Window& w) {
    for (const CPointD p : at) w.click(p);
  };
}
// 線追加 from the chain's east end (80, 50) to a new point (120, 50).
void adds_line_at_the_east_end(Desk&, Window& w) {
  w.command(ID_SEN_TUIKA);
  w.click({80, 50});
  w.click({120, 50});
  w.right();
}
// The sample with its deep water area (reference point (520, 90)) released.
void sample_without_deep_water(Desk& d) {
  build_sample_harbour(d.doc);
  Window& w = d.window(0);
  w.command(ID_TOOL_BLOCK_MR);
  w.click({520, 90});
  w.right();
}

class ChainViews : public ::testing::TestWithParam<ChainRow> {};

TEST_P(ChainViews, ClickGivesTheCandidateOfAWindowAlone) {
  const ChainRow& row = GetParam();
  std::vector<int> two = candidate(row, false);
  const std::vector<int> alone = candidate(row, true);
  EXPECT_EQ(two, alone) << "the candidate of a window alone on the document";
  std::sort(two.begin(), two.end());
  if (row.expected) {
    EXPECT_EQ(two, *row.expected);
  } else {
    EXPECT_FALSE(two.empty());
  }
}

const ChainRow kChainRows[] = {
    {"DepthSetWhileTheOtherEntersDepthRelease", [](Desk& d) { two_line_chain(d, kOrdinaryLine); },
     ID_SEN_ZOKUSEI_REN, enters(ID_SEN_ZOKUSEI_TAN), clicks({kOnLine0}), Candidate::Chains, std::vector<int>{0, 1}},
    {"DepthSetWhileTheOtherEntersPointDelete", [](Desk& d) { chain_with_branch(d, kOrdinaryLine, kDepthLine); },
     ID_SEN_ZOKUSEI_REN, enters(ID_TEN_SAKUJYO), clicks({kOnLine0}), Candidate::Chains, std::vector<int>{0, 1}},
    {"DepthSetFollowsALineTheOtherAdds", [](Desk& d) { two_line_chain(d, kOrdinaryLine); }, ID_SEN_ZOKUSEI_REN,
     adds_line_at_the_east_end, clicks({kOnLine0}), Candidate::Chains, std::vector<int>{0, 1, 2}},
    {"DepthSetInAZoomFollowsALineTheOtherAdds", [](Desk& d) { two_line_chain(d, kOrdinaryLine); },
     ID_SEN_ZOKUSEI_REN, adds_line_at_the_east_end, clicks({kOnLine0}), Candidate::Chains, std::vector<int>{0, 1, 2},
     true},
    {"DepthSetFollowsABranchTheOtherMadeADepthLine",
     [](Desk& d) { chain_with_branch(d, kOrdinaryLine, kOrdinaryLine); }, ID_SEN_ZOKUSEI_REN,
     [](Desk& d, Window& w) {
       w.command(ID_SEN_ZOKUSEI_REN);
       w.click({40, 70});
       d.expect_box("属性変更", "属性を水深線に変更します", Answer::Ok);
       w.right();
     },
     clicks({kOnLine0}), Candidate::Chains, std::vector<int>{0, 1}},
    {"DepthSetStopsAtABranchTheOtherAdds", [](Desk& d) { two_line_chain(d, kOrdinaryLine); }, ID_SEN_ZOKUSEI_REN,
     [](Desk&, Window& w) {
       w.command(ID_SEN_TUIKA);
       w.click({40, 50});
       w.click({40, 20});
       w.right();
     },
     clicks({kOnLine0}), Candidate::Chains, std::vector<int>{0}},
    {"DepthReleaseWhileTheOtherEntersDepthSet", [](Desk& d) { two_line_chain(d, kDepthLine); },
     ID_SEN_ZOKUSEI_TAN, enters(ID_SEN_ZOKUSEI_REN), clicks({kOnLine0}), Candidate::Chains, std::vector<int>{0, 1}},
    {"TerrainWhileTheOtherEntersPointDelete", [](Desk& d) { chain_with_branch(d, kOrdinaryLine, kDepthLine); },
     ID_TOOL_BLOCK_K, enters(ID_TEN_SAKUJYO), clicks({{20, 52}}), Candidate::NewBlock, std::vector<int>{0, 1}},
    {"TerrainWhileTheOtherEntersDepthRelease", [](Desk& d) { two_line_chain(d, kOrdinaryLine); }, ID_TOOL_BLOCK_K,
     enters(ID_SEN_ZOKUSEI_TAN), clicks({{20, 52}}), Candidate::NewBlock, std::vector<int>{0, 1}},
    {"WaterAreaWhileTheOtherEntersDepthSet", sample_without_deep_water, ID_TOOL_BLOCK_S,
     enters(ID_SEN_ZOKUSEI_REN), clicks({{540, 90}}), Candidate::Chains, std::nullopt},
    {"WaterAreaWhileTheOtherEntersTerrain", sample_without_deep_water, ID_TOOL_BLOCK_S, enters(ID_TOOL_BLOCK_K),
     clicks({{540, 90}}), Candidate::Chains, std::nullopt},
    {"WaterEditOutlineWhileTheOtherEntersDepthSet", [](Desk& d) { build_sample_harbour(d.doc); }, ID_TOOL_BLOCK_H,
     enters(ID_SEN_ZOKUSEI_REN), clicks({{520, 90}, {540, 90}}), Candidate::Chains, std::nullopt},
    {"PointDeleteSkipsAPointTheOtherJoins",
     [](Desk& d) {
       d.point(0, 0);
       d.point(30, 0);
     },
     ID_TEN_SAKUJYO,
     [](Desk&, Window& w) {
       w.command(ID_SEN_KESSEN);
       w.click({0, 0});
       w.click({30, 0});
       w.right();
     },
     clicks({{0, 0}, {30, 0}}), Candidate::SelectedPoints, std::vector<int>{}},
    {"PointDeleteTakesAPointTheOtherFreed",
     [](Desk& d) {
       const int p = d.point(0, 0), q = d.point(30, 0);
       d.line(p, q, kOrdinaryLine);
     },
     ID_TEN_SAKUJYO,
     [](Desk& d, Window& w) {
       w.command(ID_SEN_SAKUJYO);
       w.click({15, 0});
       d.expect_box("要素削除", "選択した要素を削除します。", Answer::Yes);
       w.right();
     },
     clicks({{0, 0}}), Candidate::SelectedPoints, std::vector<int>{0}},
    {"PointAreaDeleteSkipsAPointTheOtherJoins",
     [](Desk& d) {
       d.point(0, 0);
       d.point(10, 0);
       d.point(60, 0);
     },
     ID_TEN_TK_SAKUJYO,
     [](Desk&, Window& w) {
       w.command(ID_SEN_KESSEN);
       w.click({0, 0});
       w.click({60, 0});
       w.right();
     },
     [](Desk& d, Window& w) {
       for (const CPointD p : {CPointD{-5, -5}, {25, -5}, {25, 25}, {-5, 25}}) w.click(p);
       d.expect_box("削除", "選択したﾃﾞｰﾀを削除します。", Answer::No);
       w.right();
     },
     Candidate::AskedPoints, std::vector<int>{1}},
};

INSTANTIATE_TEST_SUITE_P(Rows, ChainViews, ::testing::ValuesIn(kChainRows),
                         [](const auto& info) { return info.param.name; });

}  // namespace
