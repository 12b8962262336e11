// The bundled sample with its blocks removed, recognised again by clicks
// in the headless view: the plan computes as the bundled one does, with
// the same zone lists and byte for byte the same computation data and case
// files.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <sstream>

#include "app/core/view.h"
#include "app/core/view_tool_families.h"
#include "app/core/view_commands_computation.h"
#include "computation/pipeline_texts.h"
#include "editing/modes/command_ids.h"
#include "platform/headless/recording_view_window.h"
#include "tests/app/core/sample_setup_steps.h"
#include "tests/computation/fake_solver_port.h"
#include "tests/computation/plan_fixture.h"
#include "tests/fixture_writes.h"
#include "editing/edits/suisin_dialog.h"
#include "platform/headless/scripted_dialogs.h"

namespace {

namespace fs = std::filesystem;
using platform::Answer;
using platform::Buttons;

const fs::path kSamples = fs::path(TEST_DATA_DIR) / ".." / ".." / "samples";

// The zone lists as text: one line per entry.
std::string zone_lists_text(const CVORN_WINDoc& doc) {
  std::ostringstream out;
  auto numbers = [&out](const std::vector<int>& v) {
    for (int n : v) out << ' ' << n;
  };
  for (int i = 0; i < doc.m_BlockSm.GetCount(); ++i)
    out << "island " << doc.m_BlockSm.GetZokusei(i).GetBlk_no() << ' ' << doc.m_BlockSm.GetZokusei(i).GetNS_no() << '\n';
  for (int i = 0; i < doc.m_BlockRk.GetCount(); ++i) {
    const CBlock_Riku e = doc.m_BlockRk.GetZokusei(i);
    out << "land " << e.GetBlk_no() << ' ' << e.GetNS_no() << " points";
    numbers(e.m_pPointNo);
    out << " lines";
    numbers(e.m_pLineNo);
    out << '\n';
  }
  for (int i = 0; i < doc.m_BlockMz.GetCount(); ++i) {
    const CBlock_Mizu e = doc.m_BlockMz.GetZokusei(i);
    out << "depth " << e.GetBlk_no() << ' ' << e.GetNS_no() << " points";
    numbers(e.m_pPointNo);
    out << '\n';
  }
  for (int i = 0; i < doc.m_BlockMs.GetCount(); ++i) {
    const CBlock_Mesh e = doc.m_BlockMs.GetZokusei(i);
    out << "mesh " << e.GetBlk_no() << ' ' << e.GetNS_no() << ' ' << e.GetCountM() << '\n';
  }
  return out.str();
}

// The sample in a view at 1 pixel per metre, world (0, 0) at client point
// (100, 500), with the block tools and the computation commands.
class SampleRecognition : public ::testing::Test {
 protected:
  SampleRecognition() {
    for (const char* name : {"harbour.kvx", "harbour.qvd"})
      fs::copy_file(kSamples / name, f.Path(name), fs::copy_options::overwrite_existing);
    EXPECT_TRUE(f.doc.OnOpenDocument(f.Path("harbour.kvx").string())) << f.prompt.report();
    view = std::make_unique<CVORN_WINView>(f.doc, f.prompt);
    view->set_window(&window);
    view->OnSize(800, 600);
    view->m_Gamen.SetScale(1.0);
    window.scroll_to(15000 - 100, 15000 - 500);
    ViewComputationHost services;
    services.startFolder = [this] { return f.startFolder.string(); };
    services.solvers = std::make_shared<FakeSolverPort>();
    computation = bind_view_computation_commands(*view, f.prompt, std::move(services));
    dialogs.answer<Suisin>([this](Suisin& d) {
      platform::DialogDriver driver(d);
      driver.type(Suisin::kIdGroundHeight, heights.front());
      driver.type(Suisin::kIdOrder, orders.front());
      heights.erase(heights.begin());
      orders.erase(orders.begin());
      return driver.ok();
    });
    equip_tool_families(*view, kBlockFamilies, {.dialogs = dialogs});
  }
  void TearDown() override { EXPECT_TRUE(f.prompt.expect_all_used()) << f.prompt.report(); }

  void command(int id) { ASSERT_TRUE(view->commands().dispatch(id)) << id; }
  void at(double x, double y) {
    const int cx = static_cast<int>(100 + x), cy = static_cast<int>(500 - y);
    view->OnLButtonDown(cx, cy);
    view->OnLButtonUp(cx, cy);
  }
  void right() { view->OnRButtonDown(5, 5); }
  // "連続計算用データ作成": the computation data and the case file.
  std::pair<std::string, std::string> batch_data() {
    f.prompt.expect(pipeline_text::kCalCaption, pipeline_text::kBatchDone, Answer::Ok);
    command(ID_KEISAN_CALDATA);
    return {f.Read("harbour.cal"), f.Read("harbour.ctd")};
  }
  // The blocks removed; every line an ordinary line again.
  void strip_blocks() {
    FixtureWrites writes(f.doc);
    f.doc.m_Block.Clear();
    for (int l = 0; l < f.doc.m_Line.GetMaxCount(); ++l) {
      if (!f.doc.m_Line.InUse(l)) continue;
      CLineZokusei line = f.doc.m_Line.GetZokusei(l);
      line.SetFlag(0);
      line.SetLineShape(0);
      f.doc.m_Line.SetZokusei(l, line);
    }
  }
  // The sample's blocks by clicks, tool by tool in the set-up order: the
  // depth line and the sea line, the coast, the island, the breakwater, the
  // deep and the shallow water.
  void recognise_by_clicks() {
    const std::map<int, std::function<void()>> clicks = {
        {ID_SEN_ZOKUSEI_REN,
         [this] {
           at(300, 302);
           f.prompt.expect("属性変更", "属性を水深線に変更します", Answer::Ok, Buttons::OkCancel);
           right();
         }},
        {ID_BLOCK_TOJI_SET,
         [this] {
           at(300, 2);
           f.prompt.expect("属性変更", "属性を水深ブロック閉じ線に変更します", Answer::Yes, Buttons::YesNo);
           right();
         }},
        {ID_TOOL_BLOCK_K,
         [this] {
           at(200, 395);
           at(110, 165);
           at(370, 203);
         }},
        {ID_TOOL_BLOCK_S,
         [this] {
           at(520, 90);
           heights = {"-12.0", "-6.0"};
           orders = {"1", "2"};
           right();
           at(520, 340);
           right();
         }},
    };
    for (int id : kSampleSetUpCommands) {
      command(id);
      clicks.at(id)();
    }
  }

  PlanFixture f{current_test_name()};
  platform::ScriptedDialogs dialogs;
  platform::RecordingViewWindow window;
  std::unique_ptr<CVORN_WINView> view;
  std::shared_ptr<ViewComputation> computation;
  std::vector<std::string> heights, orders;
};

TEST_F(SampleRecognition, BlocksRecognisedByClicksComputeAsTheBundledOnes) {
  const auto [bundled_cal, bundled_ctd] = batch_data();
  const std::string bundled_zones = zone_lists_text(f.doc);
  ASSERT_FALSE(bundled_cal.empty());

  strip_blocks();
  recognise_by_clicks();
  ASSERT_EQ(f.doc.m_Block.GetCount(), 5);
  for (int b = 0; b < 5; ++b) EXPECT_EQ(f.doc.m_Block.GetZokusei(b).GetFlag(), std::vector<int>({1, 2, 2, 3, 3})[b]);
  const auto [cal, ctd] = batch_data();
  EXPECT_EQ(zone_lists_text(f.doc), bundled_zones);
  EXPECT_TRUE(cal == bundled_cal) << "computation data differ";
  EXPECT_TRUE(ctd == bundled_ctd) << "case files differ";
}

// In the other order the coast, not yet cut off by the sea line, closes
// into a ring through it: a click on the land lies outside that ring, on
// its sea side, and no block is made.
TEST_F(SampleRecognition, TheCoastBeforeTheClosingLineIsARingWithTheLandOnItsSeaSide) {
  strip_blocks();
  command(ID_TOOL_BLOCK_K);
  f.prompt.expect("ブロック認識", "島堤ブロック中心点が海側になりました！", Answer::Ok);
  at(200, 395);
  EXPECT_EQ(f.doc.m_Block.GetCount(), 0);
}

}  // namespace
