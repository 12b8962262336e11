// The results of the bundled sample computed by the real Pellorn and read by
// コンター発生: what the document keeps depends only on the computation, not
// on the document being reopened in between nor on the window that asks.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

#include "app/core/view.h"
#include "app/core/view_commands_computation.h"
#include "app/core/view_commands_results.h"
#include "computation/pipeline_texts.h"
#include "computation/results/contour_dialog_model.h"
#include "editing/modes/command_ids.h"
#include "model/change/vorn_windoc.h"
#include "platform/files.h"
#include "platform/headless/recording_view_window.h"
#include "platform/headless/scripted_dialogs.h"
#include "platform/headless/scripted_prompt.h"
#include "solvers/client/solver_libraries.h"
#include "tests/app/core/test_folder.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using namespace pipeline_text;

// The sample's files in a folder of their own.
fs::path sample_copy(const fs::path& folder) {
  const fs::path samples = fs::path(TEST_DATA_DIR) / ".." / ".." / "samples";
  fs::create_directories(folder);
  for (const char* name : {"harbour.kvx", "harbour.qvd"}) fs::copy_file(samples / name, folder / name);
  return folder / "harbour.kvx";
}

// Every file of `from` copied into `to`.
void copy_folder(const fs::path& from, const fs::path& to) {
  fs::create_directories(to);
  for (const fs::directory_entry& entry : fs::directory_iterator(from)) {
    if (entry.is_regular_file()) fs::copy_file(entry.path(), to / entry.path().filename());
  }
}

// A document opened from `path` in one window of the given client size and
// zoom (screen units per metre), with its computation and result commands.
struct SampleWindow {
  SampleWindow(const fs::path& path, platform::ScriptedPrompt& prompt, platform::ScriptedDialogs& dialogs,
               const fs::path& startFolder, std::shared_ptr<SolverPort> solvers, int width, int height, double zoom)
      : doc(&prompt), view(doc, prompt) {
    EXPECT_TRUE(doc.OnOpenDocument(path.string()));
    view.set_window(&screen);
    view.OnSize(width, height);
    view.OnInitialUpdate();
    view.m_Gamen.SetScale(view.m_Gamen.GetScale() * zoom);
    ViewComputationHost computing;
    computing.startFolder = [startFolder] { return startFolder.string(); };
    computing.solvers = std::move(solvers);
    computation = bind_view_computation_commands(view, prompt, std::move(computing));
    ViewResultHost results{.dialogs = dialogs};
    bind_view_result_commands(view, prompt, computation, std::move(results));
  }
  void command(int id) { ASSERT_TRUE(view.commands().dispatch(id)) << id; }

  CVORN_WINDoc doc;
  platform::RecordingViewWindow screen;
  CVORN_WINView view;
  std::shared_ptr<ViewComputation> computation;
};

class SampleResults : public ::testing::Test {
 protected:
  SampleResults() {
    fs::create_directories(start_);
    std::ofstream(start_ / "CALC.DAT", std::ios::binary) << "0\r\n";
    dialogs_.answer<CContrDlg>([](CContrDlg&) { return true; });
  }
  void TearDown() override { EXPECT_TRUE(prompt_.expect_all_used()) << prompt_.report(); }

  std::unique_ptr<SampleWindow> open(const fs::path& path, int width = 800, int height = 600, double zoom = 1.0) {
    return std::make_unique<SampleWindow>(path, prompt_, dialogs_, start_, solvers_, width, height, zoom);
  }
  // 計算 run to its end in `w`.
  void compute(SampleWindow& w) {
    prompt_.expect(kStartCaption, kAskStart, platform::Answer::Ok);
    w.command(ID_KEISAN_KEISAN);
    for (int i = 0; i < 6000 && w.computation->running(); ++i) std::this_thread::sleep_for(5ms);
    ASSERT_FALSE(w.computation->running());
  }
  // コンター発生 reading the pending results, then 上書き保存; the bytes of
  // the companion file saved.
  std::string contours_saved(SampleWindow& w) {
    prompt_.expect(kImportCaption, kImportDone, platform::Answer::Ok);
    w.command(ID_KONTA_HASSEI);
    EXPECT_GT(w.doc.m_ContGroup[0].GetmyCount(), 1);
    EXPECT_TRUE(w.doc.OnSaveDocument(w.doc.GetPathName()));
    return platform::read_file_bytes(platform::replace_extension(w.doc.GetPathName(), ".qvd"));
  }

  fs::path folder_ = fresh_test_folder();
  fs::path start_ = folder_ / "start";
  std::shared_ptr<SolverPort> solvers_ = std::make_shared<SolverLibraries>(SOLVER_DIR);
  platform::ScriptedPrompt prompt_;
  platform::ScriptedDialogs dialogs_;
};

// 計算 to its end, ﾌｧｲﾙ → 閉じる without saving, 開く, コンター発生: the same
// clearance, triangles and contours as コンター発生 before the close.
TEST_F(SampleResults, AnImportAfterAReopenKeepsWhatAnImportBeforeTheCloseKeeps) {
  auto computing = open(sample_copy(folder_ / "before"));
  compute(*computing);
  // The files as a reopen finds them: the plan as saved before 計算.
  copy_folder(folder_ / "before", folder_ / "reopened");
  const std::string before = contours_saved(*computing);
  const double clearance = computing->doc.m_ContPara.GetHanare();
  const int triangles = computing->doc.m_Triangles.m_nTriCount;

  auto reopened = open(folder_ / "reopened" / "harbour.kvx");
  const std::string after = contours_saved(*reopened);
  EXPECT_GT(clearance, 0.0);
  EXPECT_DOUBLE_EQ(reopened->doc.m_ContPara.GetHanare(), clearance);
  EXPECT_EQ(reopened->doc.m_Triangles.m_nTriCount, triangles);
  EXPECT_TRUE(after == before) << "the companion files differ";
}

// The same pending results read from a small fitted window and from a large
// one zoomed in: the same bytes saved.
TEST_F(SampleResults, TheSavedResultsDoNotDependOnTheWindowThatReadThem) {
  {
    auto computing = open(sample_copy(folder_ / "computed"));
    compute(*computing);
  }
  copy_folder(folder_ / "computed", folder_ / "small");
  copy_folder(folder_ / "computed", folder_ / "large");
  auto small = open(folder_ / "small" / "harbour.kvx", 640, 480, 1.0);
  auto large = open(folder_ / "large" / "harbour.kvx", 1600, 1000, 7.3);
  const std::string fromLarge = contours_saved(*large);
  const std::string fromSmall = contours_saved(*small);
  EXPECT_EQ(large->doc.m_Triangles.m_nTriCount, small->doc.m_Triangles.m_nTriCount);
  EXPECT_TRUE(fromLarge == fromSmall) << "the companion files differ";
}

}  // namespace
