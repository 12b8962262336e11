// Results belong to the area, the screen rotation and the conditions they
// were computed with: whatever changes one of them while results exist
// (held, waiting to be read, or being computed) asks first; Yes discards
// them whole, No keeps what they were computed with.
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>

#include "app/core/sen_settei_dialog.h"
#include "app/core/sys_keisan_dialog.h"
#include "app/core/sys_zumen_dialog.h"
#include "app/core/view_commands_conditions.h"
#include "app/core/view_tool_families.h"
#include "editing/edits/hansya_dialog.h"
#include "computation/area_node_bound.h"
#include "computation/pipeline_texts.h"
#include "computation/result_import.h"
#include "editing/modes/command_ids.h"
#include "model/plan/computation_conditions.h"
#include "model/change/result_presence.h"
#include "platform/text.h"
#include "tests/editing/tools/tool_view_fixture.h"
#include "tests/fake_running_computation.h"

namespace {

namespace fs = std::filesystem;
using platform::Answer;
using platform::DialogDriver;

// Spelled out here instead of taken from a shared constant, so a change of wording in the program
// fails the turn tests.
constexpr char kTurnQuestion[] = "画面を回転すると計算結果は破棄されます。回転しますか？";

// A queue of scripted answers for one kind of dialog. Each opening uses up the step at the front,
// so steps must be queued before the command that opens the dialog.
template <class Dialog>
using Steps = std::deque<DialogStep<Dialog>>;

class ResultsFollow : public ToolView {
 protected:
  ResultsFollow() {
    // A parameterised test's name contains a slash, as in "Name/none_tool_yes", so this can be a
    // nested path and needs create_directories. Clearing it first keeps files of an earlier run
    // from counting as results.
    folder_ = fs::path(TEST_OUTPUT_DIR) / "results_follow" /
              ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    // Only the path is set and no plan is saved. Its base name "plan" is what ties the plan.*
    // files written by give() to this document.
    doc_.SetPathName((folder_ / "plan.kvx").string());
    fixture_write(doc_, [](CVORN_WINDoc& doc) {
      // The wave height 1.0 and period 8.0 are the "before" values of the matching rows in
      // kConditions, so they must be changed together.
      doc.m_Inf.m_dWaveHeight = 1.0;
      doc.m_Inf.m_dPeriod = 8.0;
      doc.m_Inf.SetTideAndGround(5.0, -5.0);
      doc.m_CalArea.SetMeshPitch(2.0);
      doc.m_CalArea.SetMeshCountX(3);
      doc.m_CalArea.SetMeshCountY(4);
    });
    dialogs_.answer<CSys_Keisan>([this](CSys_Keisan& d) { return run(keisan_, d); });
    dialogs_.answer<CSys_Zumen>([this](CSys_Zumen& d) { return run(zumen_, d); });
    dialogs_.answer<CSen_settei>([this](CSen_settei& d) { return run(sen_, d); });
    dialogs_.answer<CHansya>([this](CHansya& d) { return run(hansya_, d); });
    bind_view_condition_commands(view_, prompt_, ConditionCommandHost{.dialogs = dialogs_, .defaults = &defaults_});
    equip_tool_families(view_, kLineFamilies, {.dialogs = dialogs_});
  }
  void TearDown() override {
    // Steps still queued after a test mean that a dialog it counted on never opened, which would
    // otherwise go unnoticed.
    ToolView::TearDown();
    EXPECT_TRUE(keisan_.empty() && zumen_.empty() && sen_.empty() && hansya_.empty()) << "dialog steps left";
  }

  fs::path file(const char* name) const { return folder_ / name; }
  // The stream is a temporary that closes at the end of the statement, so the text is on disk
  // before the next command reads it. Binary mode keeps the written \r\n as it is on every
  // platform.
  void write(const char* name, const char* text) const { std::ofstream(file(name), std::ios::binary) << text; }

  // Results of the given kind: values in the grid, a result file waiting
  // beside a pending status, or a computation still running (its status
  // written at the launch, its result file not yet).
  void give(ResultPresence kind) {
    switch (kind) {
      case ResultPresence::Imported:
        fixture_write(doc_, [](CVORN_WINDoc& doc) {
          doc.m_DigitalMap.SetmsCount(2);
          // results_kept() looks for this count of 4, and nothing_left() for 0.
          doc.m_DigitalMap.SetalCount(4);
        });
        write("plan.YNO", "RT\r\n");
        break;
      case ResultPresence::Pending:
        write("plan.YNO", "YT\r\n");
        write("plan.ctd", "\"T\"\r\n#2\r\n1,1,1,2,0\r\n0\r\n1\r\n2,0\r\n");
        write("plan.YTM", "         2\r\n    1 0.0 0.0 0.5 0.5 0.0\r\n    2 2.0 0.0 0.6 0.6 0.0\r\n");
        break;
      case ResultPresence::Running:
        write("plan.YNO", "YT\r\n");
        // The status text is the same as for a pending result. What makes this case a running one
        // is the computation object held by the document.
        DocumentDoor(doc_).hold_computation(std::make_shared<FakeRunningComputation>());
        break;
      case ResultPresence::None:
        break;
    }
    // Checks the prepared state against the program's own classification, so that a test cannot
    // pass on results the program does not see. A failure leaves only this helper.
    ASSERT_EQ(result_presence(doc_, view_.computation_running()), kind);
  }
  // Imported results are judged by the values in the grid, pending and running ones by the status
  // file. None has nothing to keep and gives false, so callers ask only about a kind they have
  // given.
  bool results_kept(ResultPresence kind) const {
    switch (kind) {
      case ResultPresence::Imported:
        return doc_.m_DigitalMap.GetalCount() == 4;
      case ResultPresence::Pending:
      case ResultPresence::Running:
        return fs::exists(file("plan.YNO"));
      case ResultPresence::None:
        break;
    }
    return false;
  }
  // Both traces must be gone whatever the kind was: cleared grid values beside a surviving status
  // file do not count as discarded.
  bool nothing_left() const { return doc_.m_DigitalMap.GetalCount() == 0 && !fs::exists(file("plan.YNO")); }
  double angle() const {
    double a = 0.0;
    view_.m_Gamen.GetAngle(a);
    return a;
  }
  // A turn by the rotation tool: pivot (10, 10), direction straight above.
  void turn_by_tool() {
    // The point is made before the tool starts, so that the click lands on an existing point. The
    // check below confirms that this very point became the pivot.
    const int pivot = point(10, 10);
    command(ID_HJ_KAITEN);
    click(client_of(10, 10));
    ASSERT_EQ(tools().m_nPickPt[0], pivot);
    // Client y grows downwards, so subtracting 80 pixels points straight up from the pivot. The
    // tests expect this to give -270, the same angle as typing 270 in the dialog.
    click({client_of(10, 10).x, client_of(10, 10).y - 80});
  }
  void turn_by_dialog() {
    zumen_.push_back([](CSys_Zumen&, DialogDriver& d) {
      d.type(CSys_Zumen::kRotation, "270");
      d.type(CSys_Zumen::kScale, "1000");
      return d.ok();
    });
    command(ID_SYS_ZUMEN);
  }
  void expect_question(const char* text, Answer answer) {
    prompt_.expect("Kestrow", text, answer, platform::Buttons::YesNo);
  }

  Steps<CSys_Keisan> keisan_;
  Steps<CSys_Zumen> zumen_;
  Steps<CSen_settei> sen_;
  Steps<CHansya> hansya_;
  CVorn_Inf defaults_;
  fs::path folder_;

 private:
  template <class Dialog>
  bool run(Steps<Dialog>& steps, Dialog& dialog) {
    // A dialog nobody scripted fails the test and is treated as cancelled, so the command under
    // test can still return.
    if (steps.empty()) {
      ADD_FAILURE() << "unexpected dialog " << dialog.caption();
      return false;
    }
    // The step is taken out of the queue before it runs, so the queue is already right if the step
    // itself leads to another dialog of the same kind.
    DialogStep<Dialog> step = std::move(steps.front());
    steps.pop_front();
    DialogDriver driver(dialog);
    return step(dialog, driver);
  }
};

// --- turning the screen ---

// Which results, by the tool or the dialog, the answer to the question.
using TurnCase = std::tuple<ResultPresence, bool, Answer>;

std::string turn_case_name(const ::testing::TestParamInfo<TurnCase>& info) {
  // Indexed by the value of ResultPresence, so the order must follow the enum. The names may hold
  // only letters, digits and underscores and must differ from case to case.
  const char* kinds[] = {"none", "imported", "pending", "running"};
  const auto& [results, by_tool, answer] = info.param;
  return std::string(kinds[static_cast<int>(results)]) + (by_tool ? "_tool_" : "_dialog_") +
         (answer == Answer::Yes ? "yes" : "no");
}

class TurnWithResults : public ResultsFollow, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(TurnWithResults, AsksWhileResultsExistAndYesDiscardsThemAll) {
  const auto& [results, by_tool, answer] = GetParam();
  give(results);
  const bool asked = results != ResultPresence::None;
  // Without results there is no question and the turn goes ahead, so for None the Answer parameter
  // has no effect and both of its cases expect -270.
  const bool turns = !asked || answer == Answer::Yes;
  if (asked) expect_question(kTurnQuestion, answer);
  if (by_tool) {
    turn_by_tool();
  } else {
    turn_by_dialog();
    EXPECT_EQ(doc_.m_Inf.m_nScale, 1000);  // the dialog's other values are taken either way
  }
  EXPECT_TRUE(prompt_.expect_all_used()) << prompt_.report();
  // The angle is held twice, by the view's screen and by the document, and both must agree after a
  // turn as well as after a refusal.
  EXPECT_DOUBLE_EQ(angle(), turns ? -270.0 : 0.0);
  EXPECT_DOUBLE_EQ(doc_.m_Inf.m_dScreenAngle, turns ? -270.0 : 0.0);
  if (asked) {
    EXPECT_EQ(turns ? nothing_left() : results_kept(results), true);
  }
  // Nothing computed on the old area is read onto the turned one.
  if (turns && asked) {
    // Letting go of the fake computation first makes the import below depend on the files alone.
    // It then has to report that there is nothing to import.
    DocumentDoor(doc_).hold_computation(nullptr);
    prompt_.expect(pipeline_text::kStatusCaption, pipeline_text::kNoResults, Answer::Ok);
    EXPECT_EQ(import_result_file(doc_, angle(), prompt_), kNothingToImport);
    EXPECT_EQ(doc_.m_DigitalMap.GetalCount(), 0);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, TurnWithResults,
    ::testing::Combine(::testing::Values(ResultPresence::None, ResultPresence::Imported, ResultPresence::Pending,
                                         ResultPresence::Running),
                       ::testing::Bool(), ::testing::Values(Answer::Yes, Answer::No)),
    turn_case_name);

TEST_F(ResultsFollow, ATitleTypedBesideAnUntouchedRotationAsksNothing) {
  give(ResultPresence::Imported);
  // The dialog shows this angle as "30", without its sign and fraction. Reading the untouched
  // field back would give -30 instead of -30.7 and look like a turn, so the test expects no
  // question and an unchanged angle.
  view_.m_Gamen.SetAngle(-30.7);
  fixture_write(doc_, [](CVORN_WINDoc& doc) { doc.m_Inf.m_dScreenAngle = -30.7; });
  zumen_.push_back([](CSys_Zumen&, DialogDriver& d) {
    EXPECT_EQ(d.shown(CSys_Zumen::kRotation), "30");
    d.type(CSys_Zumen::kTitle, "新しい題");
    return d.ok();
  });
  command(ID_SYS_ZUMEN);
  EXPECT_EQ(doc_.m_Inf.m_strTitle, platform::utf8_to_cp932("新しい題"));
  EXPECT_DOUBLE_EQ(angle(), -30.7);
  EXPECT_DOUBLE_EQ(doc_.m_Inf.m_dScreenAngle, -30.7);
  EXPECT_TRUE(results_kept(ResultPresence::Imported));
}

// --- the conditions the results were computed with ---

class ConditionChange;

// One condition and how to change it. The value read back must equal before when the question is
// answered No, and after when it is answered Yes or there are no results.
struct ConditionCase {
  const char* name;
  std::function<void(ConditionChange&)> change;  // queues the dialog and runs the command
  std::function<double(const CVORN_WINDoc&)> value;
  double before, after;
};

// The order matters, because condition_case_name uses the values as indexes into its name
// suffixes.
enum class Outcome { Yes, No, NoResults };

class ConditionChange : public ResultsFollow,
                        public ::testing::WithParamInterface<std::tuple<ConditionCase, Outcome>> {
 public:
  // Public, like the helpers below, because the lambdas in kConditions are not members and reach
  // the fixture through a reference.
  CVORN_WINDoc& doc() { return doc_; }
  // A ring of island lines of line type 0 (so type 0 is in use); line 0,
  // from (100, 0) to (130, 0), is the one the line-type tool picks.
  void island_ring() {
    FixtureWrites writes(doc_);
    const int k[] = {point(100, 0), point(130, 0), point(130, 30), point(100, 30)};
    // The first point is repeated to close the ring, which gives 5 points for 4 lines. These are
    // the counts passed to Add_Block below.
    const int points[] = {k[0], k[1], k[2], k[3], k[0]};
    int lines[4];
    for (int i = 0; i < 4; ++i) {
      lines[i] = line(k[i], k[(i + 1) % 4]);
      // The record is read, changed and written back whole, so the line keeps its other
      // attributes, among them line type 0.
      CLineZokusei record = doc_.m_Line.GetZokusei(lines[i]);
      record.SetFlag(2);
      doc_.m_Line.SetZokusei(lines[i], record);
    }
    doc_.m_Block.Add_Block(115, 15, "島堤", 2, -1, 1.0, points, lines, 5, 4, {0, 0}, {0, 0});
  }
  void keisan(int id, const char* text) {
    keisan_.push_back([id, text](CSys_Keisan&, DialogDriver& d) {
      d.type(id, text);
      d.type(CSys_Keisan::kNorthAngle, "12.5");  // not a condition of the results
      return d.ok();
    });
    command(ID_KEISAN_SET);
    // Runs for each outcome, including No: a refusal holds back only the value the results depend
    // on, not the rest of the dialog.
    EXPECT_DOUBLE_EQ(doc_.m_Inf.m_dNorthAngle, 12.5);  // stored whatever the answer
  }
  void sen(DialogStep<CSen_settei> step) {
    sen_.push_back(std::move(step));
    command(ID_SYS_SEN);
  }
  void line_type_of_line_0(DialogStep<CHansya> step) {
    hansya_.push_back(std::move(step));
    command(ID_TOOL_HANSYA1);
    click(client_of(115, 0));
  }
};

ConditionCase keisan_case(const char* name, int id, const char* text, double CVorn_Inf::*member, double before,
                          double after) {
  // Everything is captured by value, since both lambdas are stored in the table and run long after
  // this call has returned.
  return {name, [id, text](ConditionChange& r) { r.keisan(id, text); },
          [member](const CVORN_WINDoc& doc) { return doc.m_Inf.*member; }, before, after};
}

const ConditionCase kConditions[] = {
    keisan_case("period", CSys_Keisan::kPeriod, "10", &CVorn_Inf::m_dPeriod, 8.0, 10.0),
    keisan_case("wave_height", CSys_Keisan::kWaveHeight, "2.5", &CVorn_Inf::m_dWaveHeight, 1.0, 2.5),
    keisan_case("direction", CSys_Keisan::kIncidentAngle, "45", &CVorn_Inf::m_dIncidentAngle, 0.0, 45.0),
    {"reflection_table",
     [](ConditionChange& r) {
       r.island_ring();
       r.sen([](CSen_settei&, DialogDriver& d) {
         // The ring's lines all have type 0, so this entry is a condition of the results and waits
         // for the answer, while type 4 is stored without regard to it.
         d.type(CSen_settei::kCoefficientIds[0], "0.90");  // type 0, in use
         d.type(CSen_settei::kCoefficientIds[4], "0.40");  // type 4, in no line
         return d.ok();
       });
       EXPECT_DOUBLE_EQ(r.doc().m_Inf.m_dReflect[4], 0.40);  // stored whatever the answer
     },
     [](const CVORN_WINDoc& doc) { return doc.m_Inf.m_dReflect[0]; }, 0.0, 0.9},
    {"line_type",
     [](ConditionChange& r) {
       r.island_ring();
       // Gives type 9 a coefficient that differs from the 0.0 of type 0, so the new line type
       // really changes the reflection.
       r.doc().m_Inf.m_dReflect[9] = 0.9;
       r.line_type_of_line_0([](CHansya&, DialogDriver& d) {
         // The radio buttons have consecutive ids in the order of the line types, so an offset of
         // 9 picks type 9.
         d.click(CHansya::kFirstRadio + 9);
         return d.ok();
       });
     },
     [](const CVORN_WINDoc& doc) { return doc.m_Line.GetZokusei(0).GetHtbl(); }, 0.0, 9.0},
};

TEST_P(ConditionChange, WithResultsAsksAndYesDiscardsNoKeepsTheOldValue) {
  const auto& [c, outcome] = GetParam();
  const bool results = outcome != Outcome::NoResults;
  if (results) {
    give(ResultPresence::Imported);
    expect_question(kConditionsDiscardResultsText, outcome == Outcome::Yes ? Answer::Yes : Answer::No);
  }
  c.change(*this);
  EXPECT_TRUE(prompt_.expect_all_used()) << prompt_.report();
  // No is the one outcome that keeps the old value. Without results the change is applied with no
  // question at all.
  const bool applied = outcome != Outcome::No;
  EXPECT_DOUBLE_EQ(c.value(doc_), applied ? c.after : c.before);
  if (results) {
    EXPECT_EQ(applied ? nothing_left() : results_kept(ResultPresence::Imported), true);
  }
  EXPECT_TRUE(doc_.IsModified());
}

std::string condition_case_name(const ::testing::TestParamInfo<std::tuple<ConditionCase, Outcome>>& info) {
  const char* outcomes[] = {"_with_results_yes", "_with_results_no", "_without_results"};
  return std::string(std::get<0>(info.param).name) + outcomes[static_cast<int>(std::get<1>(info.param))];
}

INSTANTIATE_TEST_SUITE_P(Table, ConditionChange,
                         ::testing::Combine(::testing::ValuesIn(kConditions),
                                            ::testing::Values(Outcome::Yes, Outcome::No, Outcome::NoResults)),
                         condition_case_name);

TEST_F(ResultsFollow, ValuesThatTheResultsDoNotDependOnAskNothing) {
  // No question is queued in this test, and no lines are drawn, so neither the north angle nor the
  // coefficient of type 4 touches anything the results were computed with.
  give(ResultPresence::Imported);
  keisan_.push_back([](CSys_Keisan&, DialogDriver& d) {
    d.type(CSys_Keisan::kNorthAngle, "30");
    return d.ok();
  });
  command(ID_KEISAN_SET);
  sen_.push_back([](CSen_settei&, DialogDriver& d) {
    d.type(CSen_settei::kCoefficientIds[4], "0.40");  // no line has type 4
    return d.ok();
  });
  command(ID_SYS_SEN);
  EXPECT_DOUBLE_EQ(doc_.m_Inf.m_dNorthAngle, 30.0);
  EXPECT_DOUBLE_EQ(doc_.m_Inf.m_dReflect[4], 0.40);
  EXPECT_TRUE(results_kept(ResultPresence::Imported));
}

}  // namespace

namespace {

// --- one bound for the computation area ---

// Half a pixel a mesh pitch: a drag of w pixels gives 2w + 1 nodes.
class AreaBound : public ResultsFollow, public ::testing::WithParamInterface<int> {
 protected:
  AreaBound() {
    // Half a pixel for a pitch of 1/6 means 3 pixels to the unit of length. The fine pitch lets a
    // drag of about 700 pixels reach the node bound.
    fixture_write(doc_, [](CVORN_WINDoc& doc) { doc.m_CalArea.SetMeshPitch(1.0 / 6.0); });
  }
  // 計算条件設定 with `nodes` by `nodes`: true when OK closes it.
  bool dialog_takes(int nodes) {
    bool closed = false;
    keisan_.push_back([nodes, &closed](CSys_Keisan&, DialogDriver& d) {
      d.type(CSys_Keisan::kMeshCountX, std::to_string(nodes));
      d.type(CSys_Keisan::kMeshCountY, std::to_string(nodes));
      closed = d.ok();
      // A refused OK leaves the dialog open, so it has to be cancelled for the command to return.
      if (!closed) d.cancel();
      return closed;
    });
    command(ID_KEISAN_SET);
    return closed;
  }
  bool drag_takes(int nodes) {
    command(ID_TOOL_KEISAN);
    // For 1413 nodes the side is 1412 / 2 = 706 pixels, and the drag gives 2 x 706 + 1 = 1413
    // again. Only odd counts can be reached, as an even one loses its half in the division.
    const int side = (nodes - 1) / 2;
    drag({20, 20}, {20 + side, 20 + side});
    return doc_.m_CalArea.GetMeshCountX() == nodes && doc_.m_CalArea.GetMeshCountY() == nodes;
  }
};

TEST_P(AreaBound, TheDialogAndTheDragTakeAndRefuseTheSameAreas) {
  const int nodes = GetParam();
  // The product is formed in double, so a much larger side added to the table would not overflow
  // int.
  const bool within = static_cast<double>(nodes) * nodes <= kAreaNodeBound;
  if (!within) prompt_.expect("計算条件", kAreaTooLargeText, Answer::Ok);
  EXPECT_EQ(dialog_takes(nodes), within);
  // An accepted dialog leaves nodes by nodes in the document, which drag_takes() would take for
  // its own success. Going back to 3 x 4 makes the drag prove itself.
  fixture_write(doc_, [](CVORN_WINDoc& doc) {
    doc.m_CalArea.SetMeshPitch(1.0 / 6.0);
    doc.m_CalArea.SetMeshCountX(3);
    doc.m_CalArea.SetMeshCountY(4);
  });
  if (!within) prompt_.expect(kAreaTooLargeCaption, kAreaTooLargeText, Answer::Ok);
  EXPECT_EQ(drag_takes(nodes), within);
  EXPECT_TRUE(prompt_.expect_all_used()) << prompt_.report();
}

// 1413 x 1413 = 1,996,569 nodes; 1415 x 1415 = 2,002,225.
INSTANTIATE_TEST_SUITE_P(Sides, AreaBound, ::testing::Values(1413, 1415));

}  // namespace
