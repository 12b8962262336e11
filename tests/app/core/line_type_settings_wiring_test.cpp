// The line-type settings command through the view's command table: what
// its dialog stores reaches the next computation data and the next plot.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "app/core/sen_settei_dialog.h"
#include "app/core/view.h"
#include "app/core/view_commands_computation.h"
#include "app/core/view_commands_conditions.h"
#include "app/core/view_printing.h"
#include "computation/pipeline_texts.h"
#include "editing/modes/command_ids.h"
#include "platform/headless/recording_view_window.h"
#include "tests/computation/fake_solver_port.h"
#include "tests/computation/plan_fixture.h"
#include "tests/fixture_writes.h"
#include "platform/headless/scripted_dialogs.h"

namespace {

// The land line of the golden plan has line type 1: row 2 of the dialog.
constexpr int kLandType = 1;
constexpr int kLandCoefficient = 1055;
// Style controls have consecutive ids, one per line type counted from 0, so type 1 is the first id
// plus 1.
constexpr int kLandStyle = CSen_settei::kFirstStyleId + kLandType;

class LineTypeSettings : public ::testing::Test {
 protected:
  LineTypeSettings() {
    {
      // The inner block ends the lifetime of this object once the plan is built, before the
      // document is saved.
      FixtureWrites writes(f_.doc);
      f_.BuildGoldenPlan();
    }
    f_.SaveAs();
    view_.set_window(&window_);
    ViewComputationHost services;
    services.startFolder = [this] { return f_.startFolder.string(); };
    services.solvers = solver_;
    computation_ = bind_view_computation_commands(view_, f_.prompt, std::move(services));
    // The handler looks up user_ when the dialog opens, so one registration serves every test and
    // each call of Settings can act differently. user_ must be set by then, because calling an
    // empty std::function throws.
    dialogs_.answer<CSen_settei>([this](CSen_settei& dialog) {
      platform::DialogDriver driver(dialog);
      return user_(driver);
    });
    bind_view_condition_commands(view_, f_.prompt, ConditionCommandHost{.dialogs = dialogs_, .defaults = nullptr});
    bind_view_printing(
        view_, f_.prompt, [this] { return f_.startFolder; }, [] { return std::string("Kestrow 0.1"); });
  }
  ~LineTypeSettings() override { solver_->Release(); }
  void TearDown() override { EXPECT_TRUE(f_.prompt.expect_all_used()) << f_.prompt.report(); }

  // Stores the user's actions first and then dispatches the command, which runs them through the
  // dialog handler registered in the constructor.
  void Settings(std::function<bool(platform::DialogDriver&)> user) {
    user_ = std::move(user);
    ASSERT_TRUE(view_.commands().dispatch(ID_SYS_SEN));
  }
  // Runs the computation-data command and returns the file it wrote beside the saved plan. The
  // batch-done message is expected before the dispatch, and TearDown fails if it never came, so
  // each call accounts for exactly one message.
  std::string ComputationData() {
    f_.prompt.expect(pipeline_text::kCalCaption, pipeline_text::kBatchDone, platform::Answer::Ok);
    EXPECT_TRUE(view_.commands().dispatch(ID_KEISAN_CALDATA));
    return f_.Read("plan.cal");
  }
  // Goes through a whole print with the dialog accepted but no page drawn, which is enough to
  // write the plot file. The file is read after the end of printing, in binary mode so that two
  // plots are compared byte for byte.
  std::string PlotFile() {
    EXPECT_TRUE(view_.OnPreparePrinting([] { return true; }));
    view_.OnEndPrinting();
    std::ifstream file(f_.startFolder / "pdata.plt", std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  }

  platform::ScriptedDialogs dialogs_;
  // Declared before the view, which is built on this fixture's document and prompt.
  PlanFixture f_{current_test_name()};
  std::shared_ptr<FakeSolverPort> solver_ = std::make_shared<FakeSolverPort>();
  CVORN_WINView view_{f_.doc, f_.prompt};
  platform::RecordingViewWindow window_;
  std::shared_ptr<ViewComputation> computation_;
  std::function<bool(platform::DialogDriver&)> user_;
};

TEST_F(LineTypeSettings, OkStoresTheTwentyValuesAndMarksTheDocumentModified) {
  // Style index 9 is set to -1 beforehand to show that OK writes an unset style back unchanged
  // instead of turning it into a listed one.
  fixture_write(f_.doc, [](CVORN_WINDoc& doc) { doc.m_Inf.m_nLineStyle[9] = -1; }, &view_);
  const double row5 = f_.doc.m_Inf.m_dReflect[4];
  const int row5_style = f_.doc.m_Inf.m_nLineStyle[4];
  // Cleared after the fixture's own writes, so that a modified document can only be the work of
  // the dialog.
  f_.doc.SetModifiedFlag(false);
  Settings([](platform::DialogDriver& d) {
    // Control 1009 edits coefficient index 5. The typed 0.125 is shown with two decimals as 0.13,
    // and the document must receive that shown value, not the typed one.
    d.type(1009, "0.125");
    EXPECT_EQ(d.shown(1009), "0.13");
    d.select(CSen_settei::kFirstStyleId + 5, 9);
    return d.ok();
  });
  const CVorn_Inf& inf = f_.doc.m_Inf;
  EXPECT_TRUE(f_.doc.IsModified());
  EXPECT_DOUBLE_EQ(inf.m_dReflect[5], 0.13);
  // Index 4 is the neighbour of the edited row: it would change if the controls were bound one row
  // off.
  EXPECT_DOUBLE_EQ(inf.m_dReflect[4], row5);
  EXPECT_EQ(inf.m_nLineStyle[5], 9);
  EXPECT_EQ(inf.m_nLineStyle[4], row5_style);
  EXPECT_EQ(inf.m_nLineStyle[9], -1) << "an unset style stays unset";
  EXPECT_EQ(window_.redraws, 1);
}

TEST_F(LineTypeSettings, CancelKeepsEverything) {
  f_.doc.SetModifiedFlag(false);
  Settings([](platform::DialogDriver& d) {
    d.type(1009, "0.9");
    // The handler's result is the dialog's outcome, true for OK, so the result of cancel() is
    // negated to report a dialog that was not accepted.
    return !d.cancel();
  });
  EXPECT_FALSE(f_.doc.IsModified());
  EXPECT_DOUBLE_EQ(f_.doc.m_Inf.m_dReflect[5], 0.5);
  EXPECT_EQ(window_.redraws, 1) << "Cancel redraws too";
}

TEST_F(LineTypeSettings, TheNewCoefficientReachesTheNextComputationData) {
  const double before = f_.doc.m_Inf.m_dReflect[kLandType];
  const std::string old_data = ComputationData();
  Settings([](platform::DialogDriver& d) {
    d.type(kLandCoefficient, "0.87");
    return d.ok();
  });
  const std::string new_data = ComputationData();
  EXPECT_NE(new_data, old_data);
  // The old coefficient is put back without the dialog. If the third file equals the first, OK
  // changed nothing else that reaches the computation data, and the file holds nothing that varies
  // from run to run.
  fixture_write(f_.doc, [before](CVORN_WINDoc& doc) { doc.m_Inf.m_dReflect[kLandType] = before; });
  EXPECT_EQ(ComputationData(), old_data) << "the coefficient is all that changed";
}

TEST_F(LineTypeSettings, TheNewStyleReachesTheNextPlotFile) {
  const int before = f_.doc.m_Inf.m_nLineStyle[kLandType];
  const std::string old_plot = PlotFile();
  Settings([](platform::DialogDriver& d) {
    d.select(kLandStyle, 8);
    return d.ok();
  });
  const std::string new_plot = PlotFile();
  EXPECT_NE(new_plot, old_plot);
  // Same proof as for the coefficient: with only this style restored, the plot must match the
  // first one again byte for byte.
  f_.doc.m_Inf.m_nLineStyle[kLandType] = before;
  EXPECT_EQ(PlotFile(), old_plot) << "the style is all that changed";
}

}  // namespace
