// A small harbour drawn as lines in a DXF file: imported, its blocks
// recognised by clicks in the headless view, and computed with the real
// Pellorn: the result file has one row per evaluation point.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/core/view.h"
#include "app/core/view_tool_families.h"
#include "editing/imports/dxf_import.h"
#include "editing/modes/command_ids.h"
#include "platform/headless/recording_view_window.h"
#include "solvers/common/files/caldata_reader.h"
#include "tests/integration/handover_steps.h"
#include "editing/edits/suisin_dialog.h"
#include "platform/headless/scripted_dialogs.h"
#include "tests/fixture_writes.h"

namespace {

namespace fs = std::filesystem;
using platform::Answer;
using platform::Buttons;

std::string read_text(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// The harbour of the fixture: a bay 80 m wide and 60 m deep open to the
// south, its mouth a closing line, a 20 m by 15 m island inside; in a view
// at 5 pixels per metre with world (0, 0) at client point (100, 450).
class DxfHarbour : public ::testing::Test {
 protected:
  static constexpr double kScale = 5.0;

  DxfHarbour() {
    view = std::make_unique<CVORN_WINView>(f.doc, f.prompt);
    view->set_window(&window);
    view->OnSize(800, 600);
    view->m_Gamen.SetScale(kScale);
    window.scroll_to(15000 - 100, 15000 - 450);
    dialogs.answer<Suisin>([](Suisin& d) {
      platform::DialogDriver driver(d);
      driver.type(Suisin::kIdGroundHeight, "-6.0");
      driver.type(Suisin::kIdOrder, "1");
      return driver.ok();
    });
    equip_tool_families(*view, kBlockFamilies, {.dialogs = dialogs});
  }
  void command(int id) { ASSERT_TRUE(view->commands().dispatch(id)) << id; }
  void at(double x, double y) {
    const int cx = static_cast<int>(100 + kScale * x), cy = static_cast<int>(450 - kScale * y);
    view->OnLButtonDown(cx, cy);
    view->OnLButtonUp(cx, cy);
  }
  void right() { view->OnRButtonDown(5, 5); }

  PlanFixture f{current_test_name()};
  platform::ScriptedDialogs dialogs;
  platform::RecordingViewWindow window;
  std::unique_ptr<CVORN_WINView> view;
};

TEST_F(DxfHarbour, RecognisedByClicksComputesOneRowPerEvaluationPoint) {
  const std::string dxf = read_text(fs::path(TEST_DATA_DIR) / "app_wiring" / "small_harbour.dxf");
  ASSERT_EQ(import_dxf_text(f.doc, dxf, CData_tani::kMetres, f.prompt).outcome, ImportOutcome::Applied);
  ASSERT_EQ(f.doc.m_Line.CountInUse(), 8);

  command(ID_BLOCK_TOJI_SET);
  at(40, -1);
  f.prompt.expect("属性変更", "属性を水深ブロック閉じ線に変更します", Answer::Yes, Buttons::YesNo);
  right();
  command(ID_TOOL_BLOCK_K);
  at(-2, 30);
  at(40, 22);
  command(ID_TOOL_BLOCK_S);
  at(10, 10);
  right();
  ASSERT_EQ(f.doc.m_Block.GetCount(), 3);
  EXPECT_EQ(f.doc.m_Block.GetZokusei(0).GetFlag(), 1);
  EXPECT_EQ(f.doc.m_Block.GetZokusei(1).GetFlag(), 2);
  EXPECT_EQ(f.doc.m_Block.GetZokusei(2).GetFlag(), 3);

  {
    FixtureWrites writes(f.doc);
    f.SetArea({5, 5}, 5.0, 15, 11);
    f.SetRegularWaves(1.0, 6.0, 90.0);
    f.doc.m_Inf.SetTideAndGround(0.0, -6.0);
  }
  f.SaveAs("bay.kvx");
  auto solvers = real_solvers();
  auto pipeline = f.MakePipeline(solvers);
  ASSERT_EQ(compute_with_pipeline(f, *pipeline), 0) << (solvers->Calls().empty() ? "" : solvers->Calls()[0].errors);

  int mesh_nodes = 0;
  for (int i = 0; i < f.doc.m_BlockMs.GetCount(); ++i) mesh_nodes += f.doc.m_BlockMs.GetZokusei(i).GetCountM();
  EXPECT_EQ(mesh_nodes, 15 * 11 - 5 * 4) << "every node but those on the island and its outline";
  // The evaluation points of the computation data: the mesh nodes and the
  // boundary elements' centres.
  const std::size_t generous = 1000000;
  const solver::CalData data = solver::read_caldata(
      f.Read("bay.cal"), solver::CalDataLimits{100, generous, generous, generous, generous}, solver::WaveRecords::regular);
  ASSERT_EQ(data.model.zones.size(), 1u);
  const int evaluation_points = static_cast<int>(data.model.zones[0].eval_x.size());
  EXPECT_GT(evaluation_points, mesh_nodes);
  std::istringstream result(f.Read("bay.YTM"));
  std::string line;
  ASSERT_TRUE(std::getline(result, line));
  EXPECT_EQ(std::stoi(line), evaluation_points);
  int rows = 0;
  while (std::getline(result, line))
    if (!line.empty() && line != "\r") ++rows;
  EXPECT_EQ(rows, evaluation_points);
}

}  // namespace
