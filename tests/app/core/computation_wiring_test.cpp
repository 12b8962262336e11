// The view's computation commands dispatched through its command table:
// the pipeline with a fake solver, the busy notice, the redraws, the
// document's computation and the result import of the commands that need it.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "app/core/view.h"
#include "editing/modes/command_ids.h"
#include "app/core/view_commands_computation.h"
#include "computation/pipeline_texts.h"
#include "model/change/result_presence.h"
#include "model/change/running_computation.h"
#include "platform/headless/recording_view_window.h"
#include "tests/computation/fake_solver_port.h"
#include "tests/computation/plan_fixture.h"
#include "tests/running_solver_stand_in.h"
#include "tests/fixture_writes.h"

namespace {

using namespace pipeline_text;

// Stands in for the busy notice and only counts how often one is made; the counter is held by the
// caller.
class CountedNotice final : public BusyNotice {
 public:
  explicit CountedNotice(int& shown) { ++shown; }
};

// A plan of the pipeline's tests (the golden plan unless told), saved, in
// a view whose computation commands are bound.
struct WiredView {
  // Declared first, so that it is built before the view that takes its document and prompt, and
  // destroyed after it.
  PlanFixture f{current_test_name()};
  std::shared_ptr<FakeSolverPort> solver = std::make_shared<FakeSolverPort>();
  std::unique_ptr<CVORN_WINView> view;
  platform::RecordingViewWindow window;
  std::shared_ptr<ViewComputation> computation;
  std::string startFolder;
  int notices = 0;
  std::vector<std::string> noticeTitles;

  explicit WiredView(void (PlanFixture::*build)() = &PlanFixture::BuildGoldenPlan) {
    (f.*build)();
    // Saved before the view is used, because the pipeline refuses to compute a plan that has no
    // file.
    f.SaveAs();
    view = std::make_unique<CVORN_WINView>(f.doc, f.prompt);
    view->set_window(&window);
    ViewComputationHost services;
    services.busyNotice = [this](const std::string& title, const std::string&) -> std::unique_ptr<BusyNotice> {
      noticeTitles.push_back(title);
      return std::make_unique<CountedNotice>(notices);
    };
    // Reads the member when it is called, so the folder assigned after the binding is the one the
    // commands see. Returning a copy taken here would give an empty path.
    services.startFolder = [this] { return startFolder; };
    // Shared with the fixture, so a test can hold, release and question the solver while the
    // computation uses it.
    services.solvers = solver;
    computation = bind_view_computation_commands(*view, f.prompt, std::move(services));
    // Start-up learns the start folder after the first windows are made.
    startFolder = f.startFolder.string();
  }
  // A held solver is released first, as the wait below would otherwise run out its time. Waiting
  // then keeps the computation from outliving the plan it works on.
  ~WiredView() {
    solver->Release();
    WaitForEnd();
  }
  void Dispatch(int id) { ASSERT_TRUE(view->commands().dispatch(id)) << id; }
  void ExpectStart() { f.prompt.expect(kStartCaption, kAskStart, platform::Answer::Ok, platform::Buttons::OkCancel); }
  void ExpectBusy() {
    f.prompt.expect(kWaveCaption, std::string(kRunningPrefix) + "plan" + kRunningSuffix, platform::Answer::Ok);
  }
  void WaitForEnd() {
    // A test may have moved the computation out, and then there is nothing to wait for. Otherwise
    // it is polled up to 2000 times at 5 ms, about 10 seconds, before the test fails.
    if (!computation) return;
    for (int i = 0; i < 2000 && computation->running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_FALSE(computation->running());
  }
};

TEST(ComputationWiring, ComputeStartsTheSolverUnderTheNoticeAndTheViewReportsItRunning) {
  WiredView w;
  // Holding the solver keeps the computation running for as long as the checks below need it;
  // without that it could end before they look.
  w.solver->hold = true;
  w.ExpectStart();
  w.Dispatch(ID_KEISAN_KEISAN);
  EXPECT_TRUE(w.f.prompt.expect_all_used()) << w.f.prompt.report();
  EXPECT_EQ(w.notices, 1);
  EXPECT_EQ(w.noticeTitles, std::vector<std::string>{"CALデータ作成中"});
  EXPECT_GE(w.window.redraws, 1) << "the discarded results are redrawn";
  EXPECT_EQ(w.view->tool_state.m_nToolMode, 0);
  EXPECT_TRUE(w.view->computation_running());
  // This status is on disk while the solver is still held, so it marks a computation as pending
  // rather than finished.
  EXPECT_EQ(w.f.Read("plan.YNO"), "YT\r\n");

  w.solver->Release();
  w.WaitForEnd();
  EXPECT_FALSE(w.view->computation_running());
  EXPECT_EQ(w.solver->Calls(), 1);
  EXPECT_EQ(w.solver->name, "plan");
}

TEST(ComputationWiring, AbandoningARunningComputationRemovesItsPendingStatus) {
  // A Japanese data name: the file is named in UTF-8, the solver's block
  // carries it in CP932.
  for (const std::string name : {"plan", "港湾"}) {
    SCOPED_TRACE(name);
    WiredView w;
    // The fixture has already saved the plan as "plan"; only the second name needs saving again.
    if (name != "plan") w.f.SaveAs(name + ".kvx");
    w.solver->hold = true;
    w.ExpectStart();
    w.Dispatch(ID_KEISAN_KEISAN);
    ASSERT_TRUE(w.view->computation_running());
    ASSERT_TRUE(w.f.Exists(name + ".YNO"));
    // Interrupted through the document while the solver is held, so the status file has to go
    // without waiting for the solver to end.
    w.f.doc.Computation()->interrupt();
    EXPECT_FALSE(w.f.Exists(name + ".YNO"));
  }
}

TEST(ComputationWiring, AbandoningAfterTheComputationEndedKeepsItsStatus) {
  WiredView w;
  w.ExpectStart();
  w.Dispatch(ID_KEISAN_KEISAN);
  // The wait makes the interruption come after the end, where the status must survive; compare the
  // test above, where it is removed.
  w.WaitForEnd();
  w.f.doc.Computation()->interrupt();
  EXPECT_EQ(w.f.Read("plan.YNO"), "YT\r\n") << "the finished results can still be imported";
}

TEST(ComputationWiring, ClosingTheViewLeavesItsComputationRunning) {
  WiredView w;
  w.solver->hold = true;
  w.ExpectStart();
  w.Dispatch(ID_KEISAN_KEISAN);
  // Moving the handle leaves the fixture's own empty, so the count below shows whether the closed
  // view still holds a share. It also lets the fixture's destructor skip its wait.
  std::shared_ptr<ViewComputation> computation = std::move(w.computation);
  w.view.reset();
  EXPECT_EQ(computation.use_count(), 1) << "the closed view holds no part of its computation";
  computation.reset();
  w.solver->Release();
  // With the last handle gone there is no running() to ask, so the end is recognised by the time
  // file appearing.
  for (int i = 0; i < 2000 && !w.f.Exists("plan.YTM"); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_TRUE(w.f.Exists("plan.YTM")) << "the released launcher's solver ran to its end";
}

// A second view of the plan's file with its computation commands, as a
// document opened again.
struct ReopenedView {
  // Declared ahead of the document and the view, which both take it when they are built.
  platform::ScriptedPrompt prompt;
  CVORN_WINDoc doc{&prompt};
  CVORN_WINView view{doc, prompt};
  explicit ReopenedView(WiredView& w) {
    // An EXPECT, because a fatal assertion returns from its function and cannot be used in a
    // constructor.
    EXPECT_TRUE(doc.OnOpenDocument(w.f.Path("plan.kvx").string()));
    ViewComputationHost services;
    // Only the start folder is given; this view starts no solver and learns of the running
    // computation by itself.
    services.startFolder = [&w] { return w.startFolder; };
    bind_view_computation_commands(view, prompt, std::move(services));
  }
  // コンター発生 says the computation runs and reads nothing.
  void contours_say_it_runs() {
    prompt.expect(kWaveCaption, std::string(kRunningPrefix) + "plan" + kRunningSuffix, platform::Answer::Ok);
    ASSERT_TRUE(view.commands().dispatch(ID_KONTA_HASSEI));
    EXPECT_TRUE(prompt.expect_all_used()) << prompt.report();
    // An empty map shows that the command stopped at the notice and imported nothing.
    EXPECT_EQ(doc.m_DigitalMap.GetalCount(), 0);
  }
};

TEST(ComputationWiring, ThePlanOpenedAgainWhileItsComputationWindsDownKnowsIt) {
  WiredView w;
  w.solver->hold = true;
  w.ExpectStart();
  w.Dispatch(ID_KEISAN_KEISAN);
  // Dispatching returns before the solver need have been entered, so the second view is opened
  // only once the solver is known to be held.
  ASSERT_TRUE(w.solver->WaitUntilHeld());
  ReopenedView again(w);
  EXPECT_TRUE(again.view.computation_running()) << "the computation of its plan runs";
  EXPECT_EQ(result_presence(again.doc, again.view.computation_running()), ResultPresence::Running);
  again.contours_say_it_runs();
  w.solver->Release();
  w.WaitForEnd();
  EXPECT_FALSE(again.view.computation_running());
}

TEST(ComputationWiring, ThePlanOpenedWhileAnotherProgramComputesItKnowsIt) {
  WiredView w;
  // Acts as a computation of the same plan that neither view has started. It is identified by the
  // start folder, the data name and the plan's full path without extension.
  RunningSolverStandIn batch(w.f.startFolder, "plan", (std::filesystem::weakly_canonical(w.f.folder) / "plan").string());
  ASSERT_TRUE(batch.holding());
  ReopenedView opened(w);
  EXPECT_TRUE(opened.view.computation_running());
  EXPECT_TRUE(w.view->computation_running()) << "the document opened before knows it too";
  opened.contours_say_it_runs();
  // The view that was open before must refuse to compute as well, with the same notice that names
  // the plan.
  w.ExpectBusy();
  w.Dispatch(ID_KEISAN_KEISAN);
  EXPECT_TRUE(w.f.prompt.expect_all_used()) << w.f.prompt.report();
  batch.end();
  EXPECT_FALSE(opened.view.computation_running()) << "it has ended";
}

TEST(ComputationWiring, BatchDataWritesTheCaseFilesWithoutStartingTheSolver) {
  WiredView w;
  w.f.prompt.expect(kCalCaption, kBatchDone, platform::Answer::Ok);
  w.Dispatch(ID_KEISAN_CALDATA);
  EXPECT_TRUE(w.f.prompt.expect_all_used()) << w.f.prompt.report();
  EXPECT_TRUE(w.f.Exists("plan.cal"));
  EXPECT_TRUE(w.f.Exists("plan.ctd"));
  // The computation files are there, yet no solver was called: this command stops after writing
  // its data.
  EXPECT_EQ(w.solver->Calls(), 0);
  EXPECT_FALSE(w.view->computation_running());
}

TEST(ComputationWiring, AnUnsavedPlanIsRefusedByThePipeline) {
  PlanFixture f{current_test_name()};
  f.BuildGoldenPlan();
  // Built without the fixture above, which would save the plan; here the notice to save first is
  // the only prompt, and the tool mode is left at 0.
  CVORN_WINView view(f.doc, f.prompt);
  bind_view_computation_commands(view, f.prompt, {});
  f.prompt.expect(kSaveCaption, kSaveFirst, platform::Answer::Ok);
  ASSERT_TRUE(view.commands().dispatch(ID_KEISAN_KEISAN));
  EXPECT_TRUE(f.prompt.expect_all_used()) << f.prompt.report();
  EXPECT_EQ(view.tool_state.m_nToolMode, 0);
}

// A command that needs results, with the name it shows in its notice.
struct ImportCommand {
  int id;
  const char* name;
};

class ResultImportWiring : public ::testing::TestWithParam<ImportCommand> {};

TEST_P(ResultImportWiring, ImportsPendingResultsOnceThenTellsTheRestIsNotAvailable) {
  const ImportCommand command = GetParam();
  WiredView w(&PlanFixture::BuildTwoZonePlan);
  fixture_write(w.f.doc, [](CVORN_WINDoc& doc) { doc.m_Inf.m_dWaveHeight = 2.0; });
  // Pending results of two zones with two mesh values and two element
  // centres each, of the plan's computation data.
  w.f.WriteComputationData();
  w.window.redraws = 0;  // the view repainted the zones the writing built
  for (const char* file : {"plan.YNO", "plan.YTM"})
    std::filesystem::copy_file(std::filesystem::path(TEST_DATA_DIR) / "app_wiring" / file, w.f.Path(file),
                               std::filesystem::copy_options::overwrite_existing);
  const std::string notAvailable = std::string("「") + command.name + "」はまだ使用できません。";

  // The prompts are expected in this order: the import reports first, then the command says that
  // it is not available yet.
  w.f.prompt.expect(kImportCaption, kImportDone, platform::Answer::Ok);
  w.f.prompt.expect("Kestrow", notAvailable, platform::Answer::Ok);
  w.Dispatch(command.id);
  EXPECT_TRUE(w.f.prompt.expect_all_used()) << w.f.prompt.report();
  // Two zones with two mesh values each make four.
  EXPECT_EQ(w.f.doc.m_DigitalMap.GetmsCount(), 4);
  // The status turns from YT to RT once the results are in, and this is what the second dispatch
  // goes by: it shows the one notice and redraws nothing.
  EXPECT_EQ(w.f.Read("plan.YNO"), "RT\r\n");
  EXPECT_EQ(w.window.redraws, 1);

  // Imported before: nothing is read again.
  w.f.prompt.expect("Kestrow", notAvailable, platform::Answer::Ok);
  w.Dispatch(command.id);
  EXPECT_TRUE(w.f.prompt.expect_all_used()) << w.f.prompt.report();
  EXPECT_EQ(w.window.redraws, 1);
}

TEST_P(ResultImportWiring, OnlySaysTheComputationRunsWhileItRuns) {
  WiredView w;
  w.solver->hold = true;
  w.ExpectStart();
  w.Dispatch(ID_KEISAN_KEISAN);
  // Taken after the start, which redraws by itself, so any increase would come from the import
  // command.
  const int redraws = w.window.redraws;
  w.f.prompt.expect(kWaveCaption, std::string(kRunningPrefix) + "plan" + kRunningSuffix, platform::Answer::Ok);
  w.Dispatch(GetParam().id);
  EXPECT_TRUE(w.f.prompt.expect_all_used()) << w.f.prompt.report();
  EXPECT_EQ(w.window.redraws, redraws);
  EXPECT_EQ(w.f.Read("plan.YNO"), "YT\r\n");
}

// The cases are named by command number, because test names may hold only ASCII letters, digits
// and underscores and the command names are Japanese. The numbers must differ, as duplicate names
// are rejected.
INSTANTIATE_TEST_SUITE_P(Commands, ResultImportWiring,
                         ::testing::Values(ImportCommand{ID_KONTA_HASSEI, "コンター発生"},
                                           ImportCommand{ID_DGMAP_ZENKINYUM, "マウス指定"},
                                           ImportCommand{ID_DGMAP_ZENKINYUZ, "座標入力"}),
                         [](const auto& info) { return std::to_string(info.param.id); });

}  // namespace
