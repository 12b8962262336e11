// The quit while a computation runs, under the offscreen platform: once the
// last question is answered the event loop ends at once, the progress box
// goes, the computation takes its cancel exit and the single-instance lock
// is free for the next start.
#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "app/core/app_globals.h"
#include "app/core/document_close.h"
#include "app/core/document_session.h"
#include "app/core/view.h"
#include "app/core/view_commands_computation.h"
#include "app/qt/child_frame.h"
#include "app/qt/main_frame.h"
#include "app/qt/program_end.h"
#include "app/qt/solver_progress_host.h"
#include "computation/pipeline_texts.h"
#include "editing/modes/command_ids.h"
#include "platform/files.h"
#include "platform/headless/memory_profile.h"
#include "platform/instance_lock.h"
#include "platform/qt/progress_box.h"
#include "platform/status_files.h"
#include "solvers/client/solver_port.h"
#include "tests/app/core/start_folder.h"
#include "tests/computation/plan_fixture.h"
#include "tests/platform/qt/qt_test_app.h"

namespace {

using namespace std::chrono_literals;
using platform::Answer;

// A solver that shows its box through the program's progress host and then
// computes until a Cancel is confirmed or it is stopped, as the libraries
// do between their steps.
class BoxedSolver final : public SolverPort {
 public:
  // Keeps a reference to the table, so the progress host has to outlive the solver.
  explicit BoxedSolver(const SolverProgressHost& host) : host_(host) {}
  int run(bool irregular, D_CalData& block) override {
    // This flag stays false, so a run started this way ends by a confirmed Cancel, or at once when
    // the box does not open.
    static const std::atomic<bool> kNever{false};
    return run_stoppable(irregular, block, kNever);
  }
  int run_stoppable(bool, D_CalData&, const std::atomic<bool>& stop) override {
    if (host_.open(host_.user, "規則波計算中 - plan", "      1.0", "     1", "    10", 1, 0) != 1) return 1;
    for (int step = 0;; ++step) {
      // The stop flag is read first, so a stopped run moves no bar. Otherwise a nonzero answer
      // from set_bar reports a click on Cancel. The bar value runs from 0 to 100 and starts over:
      // step 101 gives 0.
      const bool cancel = stop.load() || host_.set_bar(host_.user, 1004, step % 101) != 0;
      // A stop ends the loop without a question, while a Cancel needs the answer 1; with another
      // answer the computation goes on.
      if (cancel && (stop.load() || host_.confirm_cancel(host_.user, "処理を中断しますか？", "実行中断") == 1)) break;
      std::this_thread::sleep_for(2ms);
    }
    // Null texts close the box without a closing notice. The flag is set after this call, so
    // whoever reads it as true knows that the box was told to close.
    host_.close(host_.user, nullptr, nullptr);
    cancelled = true;
    return 1;
  }
  std::atomic<bool> cancelled{false};

 private:
  const SolverProgressHost& host_;
};

TEST(QuitWindow, AQuitAnsweredYesWhileTheSolverRunsEndsTheLoopAndFreesTheInstanceLock) {
  qt_test_app();
  TemporaryStartFolder current("QuitWindow");
  PlanFixture plan(current_test_name());
  plan.BuildGoldenPlan();
  plan.SaveAs();
  // A global that outlasts the test, so it is cleared again at the end.
  gSysPath = plan.startFolder.string();

  platform::ScriptedPrompt& prompt = plan.prompt;
  platform::MemoryProfile profile;
  platform::CommandTable app_commands;
  CVorn_Inf defaults;
  GuiProgressHost progress(prompt);
  auto solver = std::make_shared<BoxedSolver>(progress.table());
  const std::string start_folder = plan.startFolder.string();
  CMainFrame frame(defaults, prompt, profile, app_commands,
                   CMainFrame::Factories{[&prompt] { return std::make_shared<DocumentSession>(prompt); },
                                         [&](DocumentSession& document) {
                                           // The view gets its computation commands, with the
                                           // shared solver, before the frame receives it; the
                                           // dispatch further down depends on this.
                                           auto view = std::make_unique<CVORN_WINView>(document.document(), prompt);
                                           ViewComputationHost host;
                                           host.startFolder = [start_folder] { return start_folder; };
                                           host.solvers = solver;
                                           bind_view_computation_commands(*view, prompt, std::move(host));
                                           return view;
                                         }});
  platform::InstanceLock lock("Kestrow", current.path().string());
  ASSERT_TRUE(lock.acquire());
  frame.on_quit = ProgramEnd(lock, &progress);
  frame.show();
  ASSERT_TRUE(frame.OpenDocumentFile(plan.Path("plan.kvx").string())) << prompt.report();

  prompt.expect(pipeline_text::kStartCaption, pipeline_text::kAskStart, Answer::Ok, platform::Buttons::OkCancel);
  ASSERT_TRUE(frame.active_child()->view().commands().dispatch(ID_KEISAN_KEISAN));
  // The box appears once the solver has opened it, which needs events handled on this thread. The
  // loop is bounded at 2000 rounds so that a computation that fails to start cannot hang the test.
  for (int i = 0; i < 2000 && !progress.box(); ++i) QApplication::processEvents(QEventLoop::AllEvents, 5);
  ASSERT_NE(progress.box(), nullptr) << "the computation shows its box";

  prompt.expect("Kestrow", kInterruptQuestion, Answer::Yes, platform::Buttons::YesNo);
  prompt.expect("Kestrow", "plan.kvx への変更を保存しますか?", Answer::No, platform::Buttons::YesNoCancel);
  QElapsedTimer since_the_answers;
  // The zero timer puts the quit inside the running event loop, because an exit requested before
  // exec() has no effect. The clock starts when the dispatch returns, so the time spent on the
  // questions is not counted.
  QTimer::singleShot(0, &frame, [&] {
    frame.router().dispatch(ID_APP_EXIT);
    since_the_answers.start();
  });
  // Should the loop not end, the test ends it.
  QTimer::singleShot(10000, [] { QCoreApplication::exit(1); });
  // The exit code tells the two ends apart: 0 comes from the quit, 1 from the fallback timer.
  EXPECT_EQ(QApplication::exec(), 0) << "the quit ended the loop";
  EXPECT_LT(since_the_answers.elapsed(), 1000);
  EXPECT_TRUE(prompt.expect_all_used()) << prompt.report();

  // The first lock object is still in scope, so a second one on the same name and folder can be
  // acquired only if the quit itself released the first.
  platform::InstanceLock next("Kestrow", current.path().string());
  EXPECT_TRUE(next.acquire()) << "Kestrow may start again at once";
  // The event loop may end before the computation does. This waits up to two seconds for it, and
  // the checks on the solver's flag and on the files below have to come after.
  EXPECT_TRUE(ProgramEnd::computations_ended(2s));
  EXPECT_TRUE(solver->cancelled) << "the computation took its cancel exit";
  EXPECT_FALSE(progress.box() && progress.box()->isVisible()) << "no progress box is left on the screen";
  // A computation that was broken off must leave no result status beside the plan.
  EXPECT_EQ(platform::read_result_status(platform::split_data_path(plan.Path("plan.kvx").string())),
            platform::ResultStatus::None);
  EXPECT_EQ(platform::read_file_bytes(plan.startFolder / "CALC.DAT"), "0\r\n");
  gSysPath.clear();
}

}  // namespace
