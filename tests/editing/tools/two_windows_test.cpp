// Two windows on one document, and a digitiser reading into it: what one
// window's tool holds while the other window or the reading changes the
// plan. Each row plays the actions of both windows and the records read,
// then checks the plan, the messages, and that the saved plan opens again
// with every reference sound.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "app/core/document_close.h"
#include "app/core/sen_settei_dialog.h"
#include "app/core/sys_keisan_dialog.h"
#include "app/core/sys_zumen_dialog.h"
#include "app/core/view.h"
#include "app/core/view_tool_families.h"
#include "app/core/view_commands_computation.h"
#include "app/core/view_commands_results.h"
#include "app/core/view_commands_conditions.h"
#include "computation/cal_threads.h"
#include "app/core/view_result_layers.h"
#include "computation/pipeline_texts.h"
#include "computation/results/contour_dialog_model.h"
#include "model/plan/cal_area.h"
#include "editing/modes/command_ids.h"
#include "model/plan/computation_conditions.h"
#include "model/plan/line_role.h"
#include "model/change/plan_references.h"
#include "model/change/vorn_windoc.h"
#include "platform/headless/memory_profile.h"
#include "platform/headless/pseudo_terminal.h"
#include "platform/headless/queued_poster.h"
#include "platform/headless/recording_context.h"
#include "platform/headless/picture_view_window.h"
#include "platform/headless/scripted_dialogs.h"
#include "platform/headless/scripted_prompt.h"
#include "platform/status_files.h"
#include "platform/termios_serial_port.h"
#include "solvers/client/solver_libraries.h"
#include "tests/editing/tools/fresh_paint.h"
#include "tests/app/core/sample_plan.h"
#include "tests/app/core/test_folder.h"
#include "tests/computation/fake_solver_port.h"
#include "tests/fake_running_computation.h"
#include "tests/fixture_writes.h"
#include "editing/edits/point_dialogs.h"
#include "editing/edits/screen_rotation.h"
#include "editing/edits/suisin_dialog.h"

namespace {

using namespace std::chrono_literals;
using platform::Answer;

// The mode command `id` enters: the row of the mode table that names it.
int mode_entered_by(int id) {
  for (const ToolModeRow& row : tool_mode_rows())
    if (row.command == id) return row.mode;
  // A command that no row names gives -1.
  return -1;
}

// The scripted prompt, with something that happens while the next box is
// up (the user of the other window, a record arriving).
class MeanwhilePrompt : public platform::Prompt {
 public:
  Answer ask(const std::string& text, const std::string& caption, platform::Buttons buttons,
             platform::Icon icon) override {
    // The callback is taken out before it runs, so it happens once, and a box that it raises
    // itself does not start it again.
    if (meanwhile) std::exchange(meanwhile, {})();
    return script.ask(text, caption, buttons, icon);
  }
  platform::ScriptedPrompt script;
  // Runs at the next box to be asked, whichever window asks it, before the scripted answer is
  // given.
  std::function<void()> meanwhile;
};

constexpr double kScale = 3.0;

// Holds while a window shows the table frame at scale 3: world (-15, 30) gives client (355, 210).
// After a fit, a zoom or a turn the window's own transform must be asked instead.
platform::Point client_of(double x, double y) {
  return {static_cast<int>(400 + kScale * x), static_cast<int>(300 - kScale * y)};
}

// One window: a view with the point, line, block tools, the digitiser and
// the result layers, its screen a picture repainted as the program's
// window repaints it. After each of its steps the fixture looks at what
// both windows show.
struct Window {
  // The painter keeps the address of this window, so a Window must stay where it was built.
  Window(CVORN_WINDoc& doc, MeanwhilePrompt& prompt) : view(doc, prompt) {
    bind_view_result_layers(view, prompt);
    view.set_window(&screen);
    screen.set_painter([this](platform::DrawContext& dc) { paint_view(view, dc); });
    view.OnSize(800, 600);
    screen.resize(800, 600);
    view.m_Gamen.SetScale(kScale);
    // Copied once the size and the scale are set; back_to_table_frame() restores this copy after a
    // command has fitted the plan to the window.
    table_frame = view.m_Gamen;
    back_to_table_frame();
  }
  // Shows world (x, y) at client_of(x, y) again (after a fit of the plan).
  void back_to_table_frame() {
    // The transform and the scroll position are both put back before the view is told, so it does
    // not work with half of the old frame.
    view.m_Gamen = table_frame;
    screen.scroll_to(15000 - 400, 15000 - 300);
    view.OnHjSaihyouji();
  }
  void command(int id) {
    {
      // The inner block ends the busy state before stepped() compares the pictures; otherwise the
      // window would still count as being in the middle of its step.
      const Busy busy(*this);
      dispatch(id);
    }
    stepped("command " + std::to_string(id));
  }
  // A function of its own because ASSERT_TRUE returns from the function it stands in: a failed
  // dispatch still lets command() report its step.
  void dispatch(int id) { ASSERT_TRUE(view.commands().dispatch(id)) << id; }
  void click(double x, double y) { click_client(client_of(x, y), x, y); }
  // A click at world (x, y) where the window's transform shows it now.
  void click_world(double x, double y) { click_client(client_now(x, y), x, y); }
  platform::Point client_now(double x, double y) const {
    int gx = 0, gy = 0;
    // Uses the transform as it is now, with its zoom and turn, and takes the scroll position off
    // the page pixel.
    view.m_Gamen.disp_xy(x, y, gx, gy);
    const platform::Point scroll = screen.scroll_position();
    return {gx - scroll.x, gy - scroll.y};
  }
  // The pixel is what gets clicked; x and y serve the failure message, so that it names the world
  // point.
  void click_client(platform::Point p, double x, double y) {
    {
      const Busy busy(*this);
      view.OnLButtonDown(p.x, p.y);
      view.OnLButtonUp(p.x, p.y);
    }
    stepped("click at (" + std::to_string(x) + ", " + std::to_string(y) + ")");
  }
  void right() {
    {
      const Busy busy(*this);
      view.OnRButtonDown(5, 5);
    }
    stepped("right click");
  }
  // While a step of the window is under way (a question of its tool is up
  // while the other window or a reading acts): the marks its tool holds
  // for the question are its own, which no fresh view has.
  struct Busy {
    // A count rather than a flag, so that with steps nested in one another the window stays busy
    // until the outermost one ends.
    explicit Busy(Window& w) : window(w) { ++window.busy; }
    ~Busy() { --window.busy; }
    Window& window;
  };
  int busy = 0;
  void stepped(const std::string& step) {
    // The third window, the one that closes while it computes, has no such function, so its steps
    // are not compared.
    if (after_step) after_step(step);
  }
  // The depth-line tool takes the chain through (-15, 30).
  void pick_depth_chain() {
    command(ID_SEN_ZOKUSEI_REN);
    // This is the middle of the first line of three_point_chain, which runs from (-30, 30) to (0,
    // 30).
    click(-15, 30);
  }
  int mode() const { return view.tool_state.m_nToolMode; }
  double angle() const {
    double degrees = 0.0;
    view.m_Gamen.GetAngle(degrees);
    return degrees;
  }

  // Declared before the view, so the view, which holds its address, is destroyed first.
  platform::PictureViewWindow screen;
  CVORN_WINView view;
  CGamen table_frame;
  // Holds the computation commands bound to this view; the fixture asks it whether a run is going
  // on and tells it to import the results.
  std::shared_ptr<ViewComputation> computation;
  // What the fixture does after each step of the window.
  std::function<void(const std::string& step)> after_step;
};

// Holds one document, two windows on it, a digitiser on a pseudo terminal and the queues that
// answer dialogs and boxes. Steps run on the test's own thread, one after another; what must
// happen during a question is passed as a callback that the box or the dialog runs while it is up.
// After each step, and after each record read, both windows are compared with a fresh painting of
// the document.
class TwoWindows : public ::testing::Test {
 protected:
  TwoWindows() {
    doc_.OnNewDocument();
    doc_.m_Inf.m_nMouseTol = 5;
    // One sheet unit 0.05 m, the sheet's (500, 500) on world (0, 0).
    doc_.m_Tablet.SetTablet({0, 0}, {500, 500}, 0.0, 500);
    doc_.m_Inf.m_dTabletTol = 1.0;
    // Both windows share these queues, so a step answers the next dialog of its type, whichever
    // window opens it.
    dialogs_.answer<CTen_Tuika>([this](CTen_Tuika& d) { return answer(point_, d); });
    dialogs_.answer<CTen_idou>([this](CTen_idou& d) { return answer(distance_, d); });
    dialogs_.answer<CKaku_Idou>([this](CKaku_Idou& d) { return answer(angle_, d); });
    dialogs_.answer<Suisin>([this](Suisin& d) { return answer(suisin_, d); });
    dialogs_.answer<CSys_Zumen>([this](CSys_Zumen& d) { return answer(zumen_, d); });
    dialogs_.answer<CSys_Keisan>([this](CSys_Keisan& d) { return answer(keisan_, d); });
    dialogs_.answer<CSen_settei>([this](CSen_settei& d) { return answer(sen_, d); });
    for (Window* w : {&a_, &b_}) {
      equip_tool_families(w->view, kPointAndResultFamilies, {.dialogs = dialogs_});
      equip_tool_families(w->view, kLineFamilies, {.dialogs = dialogs_});
      equip_tool_families(w->view, kBlockFamilies, {.dialogs = dialogs_});
      bind_view_condition_commands(w->view, prompt_, ConditionCommandHost{.dialogs = dialogs_, .defaults = &defaults_});
      ViewComputationHost computing;
      // Asked when it is needed rather than copied now: open_sample() sets the folder long after
      // this constructor.
      computing.startFolder = [this] { return start_folder_.string(); };
      computing.solvers = solvers_;
      w->computation = bind_view_computation_commands(w->view, prompt_, std::move(computing));
      ViewResultHost results{.dialogs = dialogs_};
      bind_view_result_commands(w->view, prompt_, w->computation, std::move(results));
    }
    dialogs_.answer<CContrDlg>([this](CContrDlg& d) {
      // Unlike the queues, this function is not used up; it answers every contour dialog until it
      // is changed, and while it is empty the dialog is accepted as it opens.
      if (!contour_typed) return true;
      platform::DialogDriver driver(d);
      return contour_typed(driver);
    });
    // From here on every step of either window makes both pictures be looked at, so a change that
    // repaints just the window that made it fails at once.
    a_.after_step = [this](const std::string& step) { look_at_windows("window 1's " + step); };
    b_.after_step = [this](const std::string& step) { look_at_windows("window 2's " + step); };
    // Window 1 alone gets the digitiser, which is why the rows start a line reading there and let
    // window 2 run the other tool.
    equip_tool_families(
        a_.view, kDigitiserFamilies,
        {.dialogs = dialogs_,
         .digitiser = {.make_port = [] { return std::make_unique<platform::TermiosSerialPort>(); },
                       .poster = &poster_,
                       .port_settings = [this] { return DigitiserPortSettings{.device = device_.device_path(), .line = {}}; }},
         .profile = &profile_});
  }
  void TearDown() override {
    EXPECT_TRUE(prompt_.script.expect_all_used()) << prompt_.script.report();
    EXPECT_TRUE(point_.empty() && distance_.empty() && angle_.empty() && suisin_.empty() && zumen_.empty() &&
                keisan_.empty() && sen_.empty())
        << "dialog steps left";
    // A solver still held would block its thread, so it is released before the wait. The wait
    // keeps a running computation from outliving the fixture's members.
    held_solver_->Release();
    EXPECT_TRUE(CCalThreads::WaitForAll(10s)) << "a computation still runs";
  }

  // Each window shows what a fresh view of the document paints.
  void look_at_windows(const std::string& after) {
    for (Window* w : {&a_, &b_}) {
      // The last argument is false while a step of that window is under way, when its tool may
      // hold marks that a fresh view lacks.
      const PictureLook look = look_at_picture(doc_, w->view, w->screen, w->busy == 0);
      EXPECT_TRUE(look.fresh()) << (w == &a_ ? "window 1" : "window 2") << " after " << after << ": "
                                << look.told();
    }
  }
  int point(double x, double y) {
    return fixture_write(doc_, [&](CVORN_WINDoc& doc) { return doc.m_Sokuten.AddSokuten(x, y, 0, 0, ""); });
  }
  // The number returned is the line's slot. The ends are stored as coordinates too, so they are
  // read from the points and agree with them.
  int line(int p, int q, int flag = 0) {
    const CPointD a = doc_.m_Sokuten.GetZokusei(p).GetPoint(), b = doc_.m_Sokuten.GetZokusei(q).GetPoint();
    return fixture_write(doc_, [&](CVORN_WINDoc& doc) {
      return doc.m_Line.Add_Line(a.x, a.y, b.x, b.y, 0, 0, 0, 0.0, 0.0, flag, p, q);
    });
  }
  // A water area: the square of side 10 around (x, y), its lines flagged.
  void water_area(double x, double y, double depth) {
    int p[4], l[4];
    // The corners run round the square from the lower left, and each line leads to the next
    // corner, the fourth back to the first. One area thus brings 4 points, 4 lines and a block.
    const CPointD corners[4] = {{x - 5, y - 5}, {x + 5, y - 5}, {x + 5, y + 5}, {x - 5, y + 5}};
    for (int k = 0; k < 4; ++k) p[k] = point(corners[k].x, corners[k].y);
    for (int k = 0; k < 4; ++k) l[k] = line(p[k], p[(k + 1) % 4], 3);
    fixture_write(doc_, [&](CVORN_WINDoc& doc) {
      doc.m_Block.Add_Block(x, y, "", kWaterAreaFlag, 1, depth, p, l, 4, 4, corners[0], corners[0]);
    });
  }
  // A record at world (x, y) read by the digitiser, every posted call run.
  void read(double x, double y, int code = 1) {
    // At 0.05 m a sheet unit there are 20 units to the metre, counted from (500, 500): world (30,
    // 60) is sent as "1100,1700,1" and a line end.
    const std::string record = std::to_string(500 + static_cast<int>(20 * x)) + "," +
                               std::to_string(500 + static_cast<int>(20 * y)) + "," + std::to_string(code) + "\r\n";
    ASSERT_TRUE(device_.send(record));
    // The record passes through the reader thread, which posts a call; the plan changes when that
    // call is run here, on the test's thread.
    ASSERT_TRUE(run_posted_calls()) << "the reader posted nothing for the record " << record;
    // The line end is cut off so that the message stays on one line.
    look_at_windows("the record " + record.substr(0, record.size() - 2));
  }
  // Waits (5 s at most) until the reader thread has posted a call, then
  // runs it and every call posted meanwhile or by it.
  bool run_posted_calls() {
    // Polled because the reader works in a thread of its own. After 5 s without a call the answer
    // is false, so a lost record fails the test instead of hanging it.
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    while (poster_.waiting() == 0) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      std::this_thread::sleep_for(1ms);
    }
    return poster_.pump() > 0;
  }
  void expect_box(const std::string& caption, const std::string& text, Answer answer,
                  std::function<void()> meanwhile = {}) {
    prompt_.script.expect(caption, text, answer);
    // Set only when given, so an expectation without a callback leaves a waiting one alone. The
    // callback belongs to the next box that comes up, not to this text, so give it with the box
    // that is due first.
    if (meanwhile) prompt_.meanwhile = std::move(meanwhile);
  }
  void distance_typed(std::string text) {
    // The text is copied into the step, which runs later, when a tool opens the dialog.
    distance_.push_back([text](CTen_idou&, platform::DialogDriver& d) {
      d.type(CTen_idou::kIdDistance, text);
      return d.ok();
    });
  }
  void distance_cancelled() {
    distance_.push_back([](CTen_idou&, platform::DialogDriver& d) {
      d.cancel();
      // False is the answer of a dialog left without OK.
      return false;
    });
  }
  void angle_typed(std::string distance, std::string angle) {
    // Everything is captured by value, because the arguments are gone by the time the dialog
    // opens.
    angle_.push_back([=](CKaku_Idou&, platform::DialogDriver& d) {
      d.type(CKaku_Idou::kIdDistance, distance);
      d.type(CKaku_Idou::kIdAngle, angle);
      return d.ok();
    });
  }
  void angle_cancelled() {
    angle_.push_back([](CKaku_Idou&, platform::DialogDriver& d) {
      d.cancel();
      return false;
    });
  }
  // The coordinate dialog is cancelled after `meanwhile` happened.
  void point_cancelled(std::function<void()> meanwhile) {
    point_.push_back([meanwhile](CTen_Tuika&, platform::DialogDriver& d) {
      // Runs while the dialog is up, so the tool still waits with its edit open; only then is the
      // dialog cancelled.
      meanwhile();
      d.cancel();
      return false;
    });
  }
  void water_typed(std::string height, std::string order, std::function<void()> meanwhile = {}) {
    suisin_.push_back([=](Suisin&, platform::DialogDriver& d) {
      // The other window acts before anything is typed, so OK confirms values for a block that may
      // have gone or moved to another number.
      if (meanwhile) meanwhile();
      d.type(Suisin::kIdGroundHeight, height);
      d.type(Suisin::kIdOrder, order);
      return d.ok();
    });
  }
  // The bundled sample, opened from a folder of its own beside a start
  // folder whose computation is idle.
  void open_sample() {
    // The sample is copied because the computation writes its files beside the document; the
    // original folder stays as it is.
    const std::filesystem::path folder = fresh_test_folder() / "sample";
    const std::filesystem::path samples = std::filesystem::path(TEST_DATA_DIR) / ".." / ".." / "samples";
    std::filesystem::create_directories(folder);
    for (const char* name : {"harbour.kvx", "harbour.qvd"}) std::filesystem::copy_file(samples / name, folder / name);
    start_folder_ = folder / "start";
    std::filesystem::create_directories(start_folder_);
    // Stands in the start folder before any computation is started, because the computation looks
    // there.
    std::ofstream(start_folder_ / "CALC.DAT", std::ios::binary) << "0\r\n";
    ASSERT_TRUE(doc_.OnOpenDocument((folder / "harbour.kvx").string()));
    // The windows were built on an empty document, so each is initialised again for the plan just
    // loaded.
    for (Window* w : {&a_, &b_}) w->view.OnInitialUpdate();
  }
  // 図面条件設定 with the rotation typed, OK.
  void rotation_typed(std::string degrees) {
    zumen_.push_back([degrees](CSys_Zumen&, platform::DialogDriver& d) {
      // The document stores the angle with the opposite sign: "30" typed gives -30.0.
      d.type(CSys_Zumen::kRotation, degrees);
      return d.ok();
    });
  }
  // 計算 in window `w`, started and run to its end, then the import that
  // コンター発生 runs first.
  void compute_and_import(Window& w) {
    // The box comes up inside the command, so its answer has to be in the script first. The same
    // goes for every box the rows expect.
    expect_box(pipeline_text::kStartCaption, pipeline_text::kAskStart, Answer::Ok);
    w.command(ID_KEISAN_KEISAN);
    // Waits 30 s at most: 6000 looks, 5 ms apart. The check after the loop tells an end from a
    // timeout.
    for (int i = 0; i < 6000 && w.computation->running(); ++i) std::this_thread::sleep_for(5ms);
    ASSERT_FALSE(w.computation->running());
    expect_box(pipeline_text::kImportCaption, pipeline_text::kImportDone, Answer::Ok);
    ASSERT_EQ(w.computation->import_results(), 0);
  }
  // 計算 in a third window of the document, whose solver blocks until it
  // is released or stopped; then that window closes.
  void compute_in_a_window_that_closes() {
    // On the heap so that it can be destroyed in the middle of the function, while its computation
    // runs.
    auto computing = std::make_unique<Window>(doc_, prompt_);
    ViewComputationHost host;
    host.startFolder = [this] { return start_folder_.string(); };
    // The held solver instead of the real one keeps the computation running for as long as the row
    // needs.
    host.solvers = held_solver_;
    computing->computation = bind_view_computation_commands(computing->view, prompt_, std::move(host));
    expect_box(pipeline_text::kStartCaption, pipeline_text::kAskStart, Answer::Ok);
    computing->command(ID_KEISAN_KEISAN);
    ASSERT_TRUE(doc_.ComputationRunning());
    // The window may go only once the solver is truly blocked; otherwise the row might close it
    // before the run has got that far.
    ASSERT_TRUE(held_solver_->WaitUntilHeld());
    // Destroys the window with its view and its hold on the computation; what still runs is then
    // held by the document.
    computing.reset();
    EXPECT_TRUE(doc_.ComputationRunning()) << "the computation is the document's";
  }
  // The blocked solver goes on to its end.
  void computation_ends() {
    // Release comes first: the wait would otherwise last its full 10 s on a solver that is still
    // blocked.
    held_solver_->Release();
    ASSERT_TRUE(CCalThreads::WaitForAll(10s));
    EXPECT_FALSE(doc_.ComputationRunning());
  }
  platform::ResultStatus result_status() const {
    // Read from the file beside the saved plan, so it shows what a later import would find and not
    // what a window remembers.
    return platform::read_result_status(platform::split_data_path(doc_.GetPathName()));
  }
  // コンター発生 in window `w` after the computation ended: nothing to read.
  void nothing_imported_by(Window& w) {
    // Even with the computation run to its end, the import has to say that there are no results.
    expect_box(pipeline_text::kStatusCaption, pipeline_text::kNoResults, Answer::Ok);
    w.command(ID_KONTA_HASSEI);
    EXPECT_EQ(doc_.m_DigitalMap.GetalCount(), 0) << "nothing of the computation is read in";
  }
  // ﾌｧｲﾙ → 閉じる of the sample while it computes: the interrupt question
  // answered `interrupt`, then the save question いいえ.
  bool close_while_computing(Answer interrupt) {
    const std::string save_question = "harbour への変更を保存しますか?";
    expect_box("Kestrow", kInterruptQuestion, interrupt);
    // The save question follows only when the interruption is accepted. After No the closing stops
    // there, and an answer queued for it would be left over and fail TearDown.
    if (interrupt == Answer::Yes) expect_box("Kestrow", save_question, Answer::No);
    DocumentClose close{.ask = [this, save_question] {
                          return prompt_.ask(save_question, "Kestrow", platform::Buttons::YesNoCancel,
                                             platform::Icon::Warning);
                        },
                        .save = [this] { return ++saves, true; },
                        .close_windows = [this] { ++windows_closed; }};
    // Puts the question about the running computation before the closing that close_document()
    // then carries out.
    ask_before_interrupting(close, doc_, prompt_, "Kestrow");
    return close_document(doc_.IsModified(), close);
  }
  // The sample computed from window 1 with its contours generated, both
  // windows showing world (x, y) at client_of(x, y).
  void sample_contours() {
    open_sample();
    compute_and_import(a_);
    a_.command(ID_KONTA_HASSEI);
    // Two rows mark a run on the first and one on the last contour line, which needs at least two
    // lines.
    ASSERT_GT(contours().GetmyCount(), 1);
    for (Window* w : {&a_, &b_}) w->back_to_table_frame();
  }
  const CContGroup& contours() const { return doc_.m_ContGroup[0]; }
  // The world point halfway along segment `segment` of contour `line`.
  CPointD on_contour(int line, int segment) const {
    // Contour vertices lie in the computation's frame. The middle is taken there and then turned
    // into a world point, which a click can use.
    const CPointD a = contours().PGetContPoint(line, segment).m_pt, b = contours().PGetContPoint(line, segment + 1).m_pt;
    return cal_frame_to_world(doc_.m_CalArea, doc_.m_Inf.m_dScreenAngle, (a.x + b.x) / 2, (a.y + b.y) / 2);
  }
  // The sample with its contours, fitted into window 1, the digital map
  // showing every third mesh value.
  void sample_values() {
    sample_contours();
    // The commands on mesh values click where the window shows them now, so the whole plan is
    // brought into view first.
    a_.command(ID_HJ_ZENTAI);
    fixture_write(doc_, [](CVORN_WINDoc& doc) {
      doc.m_Inf.m_nDispFlag = 3;
      // Values 0, 3, 6 and so on are shown and the rest hidden, so values of either kind are at
      // hand.
      for (int i = 0; i < doc.m_DigitalMap.GetmsCount(); ++i) doc.m_DigitalMap.SetDrawFlag(i, i % 3 == 0 ? 1 : 0);
    });
  }
  // The world point of mesh value `value`.
  CPointD value_at(int value) const {
    // Mesh values lie in the computation's frame, like the contours, and need the same conversion
    // before they can be clicked.
    const CPointD p = doc_.m_DigitalMap.GetValue(value).GetPoint();
    return cal_frame_to_world(doc_.m_CalArea, doc_.m_Inf.m_dScreenAngle, p.x, p.y);
  }
  // The mesh value of draw flag `flag` nearest a vertex of a contour.
  int value_nearest_a_contour(int flag) const {
    // Compares every value of the wanted flag with every contour vertex. A value close to a
    // contour is one whose figures the lines may cross, so the order of painting shows there. With
    // no such value the result is -1.
    int best = -1;
    double nearest = 1e300;
    for (int v = 0; v < doc_.m_DigitalMap.GetmsCount(); ++v) {
      if (doc_.m_DigitalMap.GetDrawFlag(v) != flag) continue;
      const CPointD p = doc_.m_DigitalMap.GetValue(v).GetPoint();
      for (int l = 0; l < contours().GetmyCount(); ++l)
        for (int j = 0; j < contours().PGetCount(l); ++j) {
          const CPointD q = contours().PGetContPoint(l, j).m_pt;
          const double d = std::hypot(p.x - q.x, p.y - q.y);
          if (d < nearest) nearest = d, best = v;
        }
    }
    return best;
  }
  // Window 1's clicks at the corners of a square of 60 m around `at`.
  void square_in_window_1_around(CPointD at) {
    // The polygon is left open; the right click that ends it is the caller's, who can first set up
    // the question it brings.
    for (const CPointD corner : {CPointD(-30, -30), CPointD(30, -30), CPointD(30, 30), CPointD(-30, 30)})
      a_.click_world(at.x + corner.x, at.y + corner.y);
  }
  // Window 1's clicks around `at` (a square of 60 m) and its right click,
  // in an area deletion; the question is answered `answer`, and while it
  // is up window 2 shows what it showed before.
  void delete_in_window_1_around(CPointD at, Answer answer) {
    square_in_window_1_around(at);
    // Taken after the corners are clicked and just before the question, so a difference can come
    // only from the marks that the question shows. The lambda holds its own copy.
    const platform::PixelImage before = b_.screen.picture();
    expect_box("削除", "選択したﾃﾞｰﾀを削除します。", answer, [this, before] {
      EXPECT_EQ(platform::differing_pixels(b_.screen.picture(), before), 0) << "window 2 as it was";
    });
    a_.right();
  }
  // Whether the repaint of window `w` strokes the side from world a to b
  // whole, in the averaging areas' green XOR pen.
  bool repaint_strokes_side(Window& w, CPointD a, CPointD b) const {
    platform::RecordingContext dc;
    const platform::Point scroll = w.screen.scroll_position();
    // The same shift by the scroll position as on the screen, so that the view paints the part of
    // the page the window shows.
    dc.set_viewport_origin({-scroll.x, -scroll.y});
    w.view.OnDraw(dc);
    platform::Point pa, pb;
    // Both ends are worked out with the window's transform. A stroke cut at the window's edge
    // would have other ends and not match, which is how a side shortened by clipping is found.
    w.view.m_Gamen.disp_xy(a.x, a.y, pa.x, pa.y);
    w.view.m_Gamen.disp_xy(b.x, b.y, pb.x, pb.y);
    for (const platform::DrawCall& c : dc.segments())
      if (c.mix == platform::Mix::Xor && c.pen.colour == platform::Rgb{0, 255, 0} &&
          ((c.points[0] == pa && c.points[1] == pb) || (c.points[0] == pb && c.points[1] == pa)))
        return true;
    return false;
  }
  // The longest segment of contour `line`.
  int longest_segment(int line) const {
    int longest = 0;
    // Starting below zero lets the first segment win even at length 0. Of two equally long
    // segments the earlier one is kept.
    double length = -1.0;
    for (int j = 0; j + 1 < contours().PGetCount(line); ++j) {
      const CPointD a = contours().PGetContPoint(line, j).m_pt, b = contours().PGetContPoint(line, j + 1).m_pt;
      if (std::hypot(b.x - a.x, b.y - a.y) > length) length = std::hypot(b.x - a.x, b.y - a.y), longest = j;
    }
    return longest;
  }
  // The contour segments hidden.
  int hidden_segments() const {
    int n = 0;
    for (int i = 0; i < contours().GetmyCount(); ++i)
      for (int j = 0; j + 1 < contours().PGetCount(i); ++j) n += contours().PGetContPoint(i, j).m_nVisible == 0;
    return n;
  }
  // 要素削除 of window `w`'s one marked run through (line, segment):
  // the run it marked.
  ContourRun marked_run(Window& w, int line, int segment) {
    w.command(ID_KONTA_SAKUJYO);
    const CPointD at = on_contour(line, segment);
    w.click(at.x, at.y);
    EXPECT_EQ(w.view.tool_state.m_ContourRuns.size(), 1u) << "one run marked";
    // With no run marked the test has already failed; an empty run is returned because front() of
    // an empty vector must not be called.
    return w.view.tool_state.m_ContourRuns.empty() ? ContourRun{} : w.view.tool_state.m_ContourRuns.front();
  }
  // Where the held result values lie in the world, with their values.
  struct PlacedValue {
    CPointD world;
    double kd;
    bool operator==(const PlacedValue&) const = default;
  };
  std::vector<PlacedValue> placed_values() const {
    std::vector<PlacedValue> placed;
    const CDigitalMap& map = doc_.m_DigitalMap;
    for (int i = 0; i < map.GetalCount(); ++i) {
      const CCalValue v = map.GetValue(i);
      // The positions are kept in the frame of the computation area; turning them into world
      // points makes runs from different windows comparable.
      placed.push_back({cal_frame_to_world(doc_.m_CalArea, doc_.m_Inf.m_dScreenAngle, v.GetPoint().x, v.GetPoint().y),
                        v.GetKD()});
    }
    return placed;
  }
  // ﾌｧｲﾙ → 閉じる in window 1, the save question answered `answer`; counts
  // the saves and the closes of the document's windows.
  bool close_document_answered(Answer answer) {
    // The answer is queued here and the question asked by the lambda below, so both texts have to
    // stay the same.
    expect_box("Kestrow", "無題 への変更を保存しますか?", answer);
    return close_document(doc_.IsModified(),
                          DocumentClose{.ask = [this] {
                                          return prompt_.ask("無題 への変更を保存しますか?", "Kestrow",
                                                             platform::Buttons::YesNoCancel, platform::Icon::Warning);
                                        },
                                        .save = [this] { return ++saves, true; },
                                        .close_windows = [this] { ++windows_closed; }});
  }
  int saves = 0, windows_closed = 0;
  // The plan is sound, saves, and opens again as it was saved.
  void saves_and_opens_again() {
    // The text after the check is built only when it fails, and then there is a fault to read.
    ASSERT_EQ(plan_reference_fault(doc_), std::nullopt) << *plan_reference_fault(doc_);
    const std::string path = (fresh_test_folder() / "two_windows.kvx").string();
    ASSERT_TRUE(doc_.OnSaveDocument(path));
    // The reopened document has a prompt of its own, so a box during opening cannot use up an
    // answer meant for the row.
    platform::ScriptedPrompt quiet;
    CVORN_WINDoc opened(&quiet);
    ASSERT_TRUE(opened.OnOpenDocument(path));
    EXPECT_EQ(plan_reference_fault(opened), std::nullopt);
    // Comparing the stored bytes of both documents finds any difference that the file format can
    // hold, not just a broken reference.
    EXPECT_EQ(opened.StoreKvxBytes(), doc_.StoreKvxBytes());
  }
  int points() const { return doc_.m_Sokuten.CountInUse(); }
  int lines() const { return doc_.m_Line.CountInUse(); }
  // A line has a start and an end, so both directions are asked.
  bool joined(int p, int q) const { return doc_.m_Line.ChkLine(p, q) != 0 || doc_.m_Line.ChkLine(q, p) != 0; }
  // A negative number means that no point lies there.
  int point_at(double x, double y) const { return doc_.m_Sokuten.ChkSokuten(x, y); }
  // Every used line's stored ends lie on its end points.
  bool lines_lie_on_their_points() const {
    for (int l = 0; l < doc_.m_Line.GetMaxCount(); ++l) {
      // Freed slots keep their place among the numbers, so they are passed over.
      if (!doc_.m_Line.InUse(l)) continue;
      const CLineZokusei line = doc_.m_Line.GetZokusei(l);
      // Compared exactly: an edit that moves a point has to write the very same coordinates into
      // its lines.
      if (line.GetPointSt() != doc_.m_Sokuten.GetZokusei(line.GetPnoSt()).GetPoint() ||
          line.GetPointEd() != doc_.m_Sokuten.GetZokusei(line.GetPnoEd()).GetPoint())
        return false;
    }
    return true;
  }

  // The document and both windows are built with this prompt, so it is declared first and
  // destroyed last.
  MeanwhilePrompt prompt_;
  platform::ScriptedDialogs dialogs_;
  CVORN_WINDoc doc_{&prompt_};
  // Before the windows: window a's reader thread uses them until it ends.
  platform::PseudoTerminal device_;
  platform::QueuedPoster poster_;
  // Window 1 is a_ and window 2 is b_ in the messages and in the rows.
  Window a_{doc_, prompt_}, b_{doc_, prompt_};
  platform::MemoryProfile profile_;
  std::deque<std::function<bool(CTen_Tuika&, platform::DialogDriver&)>> point_;
  std::deque<std::function<bool(CTen_idou&, platform::DialogDriver&)>> distance_;
  std::deque<std::function<bool(CKaku_Idou&, platform::DialogDriver&)>> angle_;
  std::deque<std::function<bool(Suisin&, platform::DialogDriver&)>> suisin_;
  std::deque<std::function<bool(CSys_Zumen&, platform::DialogDriver&)>> zumen_;
  std::deque<std::function<bool(CSys_Keisan&, platform::DialogDriver&)>> keisan_;
  std::deque<std::function<bool(CSen_settei&, platform::DialogDriver&)>> sen_;
  // The user's part in the contour dialog (none: OK as it opens).
  std::function<bool(platform::DialogDriver&)> contour_typed;
  CVorn_Inf defaults_;
  std::filesystem::path start_folder_;
  std::shared_ptr<SolverPort> solvers_ = std::make_shared<SolverLibraries>(SOLVER_DIR);
  // The solver of the window that closes while it computes.
  std::shared_ptr<FakeSolverPort> held_solver_ = [] {
    auto solver = std::make_shared<FakeSolverPort>();
    solver->hold = true;
    return solver;
  }();

 private:
  template <class Dialog>
  bool answer(std::deque<std::function<bool(Dialog&, platform::DialogDriver&)>>& steps, Dialog& dialog) {
    if (steps.empty()) {
      // A dialog that no step was queued for fails the test and is answered as cancelled, so the
      // tool can finish.
      ADD_FAILURE() << "unexpected dialog " << dialog.caption();
      return false;
    }
    auto step = std::move(steps.front());
    // Removed before it runs: a step may act in the other window, and a dialog opened there must
    // get the next step.
    steps.pop_front();
    platform::DialogDriver driver(dialog);
    return step(dialog, driver);
  }
};

constexpr char kDeleteCaption[] = "要素削除";
constexpr char kDeleteText[] = "選択した要素を削除します。";
constexpr char kRunDeleteCaption[] = "要素削除";
constexpr char kRunDeleteText[] = "選択線分を削除します。";

class TwoWindowRows;

// One row: the plan, then both windows' actions and the records read
// (interleaved as they happen), then what the plan and the windows show.
struct Row {
  std::string name;
  std::function<void(TwoWindowRows&)> plan;
  std::function<void(TwoWindowRows&)> play;
  // Points and lines after the row (-1: not counted), blocks.
  int points, lines, blocks;
  std::function<void(TwoWindowRows&)> expect;
};

// Found by the test library through the argument's type; the failure text then shows the row's
// name instead of the bytes of the struct.
void PrintTo(const Row& row, std::ostream* os) { *os << row.name; }

// The rows' lambdas are no members and cannot reach protected names, so each member they use is
// made public here.
class TwoWindowRows : public TwoWindows, public ::testing::WithParamInterface<Row> {
 public:
  // The fixture's members for the rows' lambdas.
  Window& a() { return a_; }
  Window& b() { return b_; }
  CVORN_WINDoc& doc() { return doc_; }
  using TwoWindows::PlacedValue;
  using TwoWindows::close_document_answered;
  using TwoWindows::saves;
  using TwoWindows::windows_closed;
  using TwoWindows::compute_and_import;
  using TwoWindows::contours;
  using TwoWindows::hidden_segments;
  using TwoWindows::marked_run;
  using TwoWindows::sample_contours;
  using TwoWindows::sample_values;
  using TwoWindows::value_at;
  using TwoWindows::value_nearest_a_contour;
  using TwoWindows::repaint_strokes_side;
  using TwoWindows::on_contour;
  using TwoWindows::longest_segment;
  using TwoWindows::delete_in_window_1_around;
  using TwoWindows::square_in_window_1_around;
  using TwoWindows::contour_typed;
  using TwoWindows::open_sample;
  using TwoWindows::placed_values;
  using TwoWindows::rotation_typed;
  using TwoWindows::close_while_computing;
  using TwoWindows::compute_in_a_window_that_closes;
  using TwoWindows::computation_ends;
  using TwoWindows::held_solver_;
  using TwoWindows::keisan_;
  using TwoWindows::nothing_imported_by;
  using TwoWindows::result_status;
  using TwoWindows::sen_;
  using TwoWindows::angle_cancelled;
  using TwoWindows::angle_typed;
  using TwoWindows::distance_cancelled;
  using TwoWindows::distance_typed;
  using TwoWindows::expect_box;
  using TwoWindows::joined;
  using TwoWindows::lines_lie_on_their_points;
  using TwoWindows::line;
  using TwoWindows::point;
  using TwoWindows::point_at;
  using TwoWindows::point_cancelled;
  using TwoWindows::read;
  using TwoWindows::water_area;
  using TwoWindows::water_typed;
};

TEST_P(TwoWindowRows, LeaveASoundPlanThatOpensAgain) {
  const Row& row = GetParam();
  // The plan is laid out first, through fixture writes, so that the actions start from a known
  // state. The row's own checks come before the save, while the document is still the one played
  // on.
  if (row.plan) row.plan(*this);
  row.play(*this);
  if (row.points >= 0) {
    EXPECT_EQ(points(), row.points);
  }
  if (row.lines >= 0) {
    EXPECT_EQ(lines(), row.lines);
  }
  EXPECT_EQ(doc_.m_Block.GetCount(), row.blocks);
  if (row.expect) row.expect(*this);
  // A turn made in one window has to reach the other, whatever the row was about.
  for (Window* w : {&a_, &b_}) EXPECT_EQ(w->angle(), doc_.m_Inf.m_dScreenAngle) << "every window in the document's frame";
  saves_and_opens_again();
}

using T = TwoWindowRows;

// Two lines in a row, (-30, 30) (0, 30) (30, 30).
void three_point_chain(T& t) {
  // Three points and two lines that share the middle one, which is what the rows' expected counts
  // start from.
  const int p = t.point(-30, 30), q = t.point(0, 30), r = t.point(30, 30);
  t.line(p, q);
  t.line(q, r);
}

const Row kRows[] = {
    {"LineFromAPointDeletedInTheOtherWindow", [](T& t) { t.point(30, 30); },
     [](T& t) {
       // Window 2 holds the number of a point while window 1 deletes that point. The held number
       // must not be used as the start of a line.
       t.b().command(ID_SEN_TUIKA);
       t.b().click(0, 0);  // the anchor P is made
       t.a().command(ID_TEN_SAKUJYO);
       t.a().click(0, 0);
       t.expect_box(kDeleteCaption, kDeleteText, Answer::Yes);
       t.a().right();
       t.b().click(30, 30);  // an existing point: a new first click
     },
     1, 0, 0,
     [](T& t) {
       EXPECT_EQ(t.b().mode(), kModeLineAddEnd) << "the click started a new line";
       EXPECT_EQ(t.b().view.tool_state.m_nPickPt[0], t.point_at(30, 30));
     }},
    {"ConnectFromAPointDeletedInTheOtherWindow",
     [](T& t) {
       t.point(0, 0);
       t.point(30, 30);
     },
     [](T& t) {
       // Here the anchor is a point of the plan rather than one the tool made. Its deletion drops
       // the pick at once, before window 2 gets another event.
       t.b().command(ID_SEN_KESSEN);
       t.b().click(0, 0);
       t.a().command(ID_TEN_SAKUJYO);
       t.a().click(0, 0);
       t.expect_box(kDeleteCaption, kDeleteText, Answer::Yes);
       t.a().right();
       EXPECT_EQ(t.b().mode(), kModeConnectStart) << "back to the first step";
       t.b().click(30, 30);
     },
     1, 0, 0, {}},
    {"ReadingWhileAStretchPointIsAskedAndCancelled",
     [](T& t) { t.line(t.point(-30, -30), t.point(0, -30)); },
     [](T& t) {
       // The plan has 2 points and 1 line. The three records add 3 points and 2 lines, which gives
       // the 5 and 3 expected; the cancelled point adds nothing.
       t.a().command(ID_TAB_SEN);
       t.read(30, 30);
       t.b().command(ID_TEN_SINSYUKU);
       t.distance_typed("5");
       t.expect_box("伸縮点", "伸縮点を追加します。", Answer::Cancel, [&t] { t.read(30, 60); });
       // After the refused box the tool asks for a distance again, so a second answer is needed to
       // leave it.
       t.distance_cancelled();
       t.b().click(-3, -30);
       // The record after the cancelled point joins the one read meanwhile.
       t.read(60, 60);
     },
     5, 3, 0,
     [](T& t) {
       EXPECT_TRUE(t.joined(t.point_at(30, 30), t.point_at(30, 60))) << "the line read meanwhile stays";
       EXPECT_TRUE(t.joined(t.point_at(30, 60), t.point_at(60, 60)));
       EXPECT_LT(t.point_at(5, -30), 0) << "the cancelled stretch point";
     }},
    {"ReadingWhileACoordinateEditIsCancelled", {},
     [](T& t) {
       t.a().command(ID_TAB_SEN);
       t.read(30, 30);
       t.b().command(ID_TEN_SETTEI);
       // The record arrives while the coordinates of the point at (30, 30) are open. Cancelling
       // must put back the edit alone and keep the new point and its line.
       t.point_cancelled([&t] { t.read(30, 60); });
       t.b().click(30, 30);
       t.read(60, 60);
     },
     3, 2, 0, [](T& t) { EXPECT_TRUE(t.joined(t.point_at(30, 30), t.point_at(30, 60))); }},
    {"ReadingWhileACrossingIsAskedAndCancelled",
     [](T& t) {
       t.line(t.point(-30, 0), t.point(30, 0));
       t.line(t.point(0, -30), t.point(0, 30));
     },
     [](T& t) {
       t.a().command(ID_TAB_SEN);
       t.read(30, 60);
       t.b().command(ID_TEN_KOUTEN);
       t.b().click(15, 0);
       // The crossing would lie at (0, 0). Its refusal leaves the 4 points and 2 lines of the
       // plan, and the two records add 2 points and 1 line.
       t.expect_box("交点追加", "２線分の交点を追加します", Answer::Cancel, [&t] { t.read(60, 60); });
       t.b().click(0, 15);
     },
     6, 3, 0,
     [](T& t) {
       EXPECT_TRUE(t.joined(t.point_at(30, 60), t.point_at(60, 60)));
       EXPECT_LT(t.point_at(0, 0), 0) << "the cancelled crossing";
     }},
    {"ReadingAfterItsPreviousPointWasDeleted", {},
     [](T& t) {
       // The reader remembers the point of its last record as the start of the next line. Once
       // that point is deleted, its slot may no longer be used for one.
       t.a().command(ID_TAB_SEN);
       t.read(30, 30);
       t.b().command(ID_TEN_SAKUJYO);
       t.b().click(30, 30);
       t.expect_box(kDeleteCaption, kDeleteText, Answer::Yes);
       t.b().right();
       t.read(0, 30);  // a new chain: no line from the freed slot
       t.read(0, 60);
     },
     2, 1, 0, [](T& t) { EXPECT_TRUE(t.joined(t.point_at(0, 30), t.point_at(0, 60))); }},
    {"WaterAreaEditAfterTheOtherWindowReleasedAnEarlierOne",
     [](T& t) {
       // Areas b0 to b3 stand at x = -60, -20, 20 and 60 with depths -1 to -4, 40 m apart, so that
       // they do not touch.
       for (int k = 0; k < 4; ++k) t.water_area(-60 + 40 * k, 0, -1.0 - k);
     },
     [](T& t) {
       t.b().command(ID_TOOL_BLOCK_H);
       t.b().click(20, 0);  // b2
       t.a().command(ID_TOOL_BLOCK_MR);
       // With b0 gone the later blocks move down one number: b2 becomes 1 and b3 becomes 2. The
       // pick has to follow, or the typed depth would land on b3. The points and lines all stay.
       t.a().click(-60, 0);  // b0 released
       t.water_typed("-7.0", "5");
       t.b().right();
     },
     16, 16, 3,
     [](T& t) {
       const CBlock& blocks = t.doc().m_Block;
       EXPECT_DOUBLE_EQ(blocks.GetZokusei(1).GetDep(), -7.0) << "the picked b2, now second";
       EXPECT_EQ(blocks.GetZokusei(1).GetNS_no(), 5);
       EXPECT_DOUBLE_EQ(blocks.GetZokusei(2).GetDep(), -4.0) << "b3 as it was";
     }},
    {"WaterAreaEditOfABlockTheOtherWindowReleasedWhileTheDialogWasUp",
     [](T& t) {
       for (int k = 0; k < 2; ++k) t.water_area(-60 + 40 * k, 0, -1.0 - k);
     },
     [](T& t) {
       t.b().command(ID_TOOL_BLOCK_H);
       t.b().click(-20, 0);  // b1
       // The block goes while its dialog is open, after the tool has chosen it. The OK that
       // follows then has nothing to write to, and b0 keeps its depth of -1.
       t.water_typed("-7.0", "5", [&t] {
         t.a().command(ID_TOOL_BLOCK_MR);
         t.a().click(-20, 0);
       });
       t.b().right();
     },
     8, 8, 1, [](T& t) { EXPECT_DOUBLE_EQ(t.doc().m_Block.GetZokusei(0).GetDep(), -1.0) << "b0 untouched"; }},
    {"DepthChainOfOneWindowIsNoCandidateOfTheOther",
     three_point_chain,
     [](T& t) {
       t.b().pick_depth_chain();
       // The candidate waits in window 2's own tool state and is not yet a change of the plan.
       ASSERT_EQ(t.b().view.tool_state.m_BlockWork.GetCount(), 1);
       t.a().command(ID_TOOL_BLOCK_S);
       t.a().right();  // nothing of this window's to confirm
     },
     3, 2, 0,
     [](T& t) {
       EXPECT_EQ(t.a().mode(), 0);
       EXPECT_EQ(t.b().view.tool_state.m_BlockWork.GetCount(), 1) << "window 2 keeps its candidate";
     }},
    {"DepthCandidateLosesALineDeletedInTheOtherWindow",
     three_point_chain,
     [](T& t) {
       t.b().pick_depth_chain();
       t.a().command(ID_SEN_SAKUJYO);
       // (15, 30) is the middle of the second line, so the candidate loses one of its two lines
       // and is dropped whole.
       t.a().click(15, 30);
       t.expect_box(kDeleteCaption, kDeleteText, Answer::Yes);
       t.a().right();
     },
     3, 1, 0,
     [](T& t) {
       EXPECT_EQ(t.b().view.tool_state.m_BlockWork.GetCount(), 0) << "the candidate held a deleted line";
       EXPECT_EQ(t.b().mode(), mode_entered_by(ID_SEN_ZOKUSEI_REN)) << "back to the first step";
     }},
    {"CloseCancelledInTheSaveQuestionLeavesTheOtherWindowInItsTool", {},
     [](T& t) {
       t.b().command(ID_SEN_TUIKA);
       t.b().click(0, 0);  // the anchor P is made
       // Cancel must stop the closing before any window is touched; the next click checks this by
       // finishing the line that window 2 had begun.
       EXPECT_FALSE(t.close_document_answered(Answer::Cancel));
       EXPECT_EQ(t.windows_closed, 0) << "every window stays";
       t.b().click(30, 30);  // the line from P
     },
     2, 1, 0,
     [](T& t) {
       EXPECT_EQ(t.saves, 0);
       EXPECT_TRUE(t.joined(t.point_at(0, 0), t.point_at(30, 30)));
       EXPECT_TRUE(t.close_document_answered(Answer::No));
       EXPECT_EQ(t.windows_closed, 1) << "closed only after the answer";
     }},
    {"RotationToolTurnsTheOtherWindowWithItsOwnZoomAndScroll", [](T& t) { t.point(10, 10); },
     [](T& t) {
       // Window 2 is given twice the scale and another scroll position, so a turn that copied
       // window 1's frame would show in the checks below.
       t.b().view.m_Gamen.SetScale(2 * kScale);
       t.b().screen.scroll_to(15000 - 300, 15000 - 200);
       t.b().view.OnHjSaihyouji();
       double shown_x = 0.0, shown_y = 0.0;
       t.b().view.m_Gamen.GetZxy(shown_x, shown_y);
       t.a().command(ID_HJ_KAITEN);
       t.a().click(10, 10);
       // The new direction is 30 m straight up from the pivot, which gives 90 - 360 = -270.
       t.a().click(10, 40);  // straight above the pivot
       EXPECT_DOUBLE_EQ(t.doc().m_Inf.m_dScreenAngle, -270.0);
       EXPECT_DOUBLE_EQ(t.b().angle(), -270.0);
       EXPECT_DOUBLE_EQ(t.b().view.m_Gamen.GetScale(), 2 * kScale);
       EXPECT_EQ(t.b().screen.scroll_position(), (platform::Point{15000 - 300, 15000 - 200}));
       double x = 0.0, y = 0.0;
       t.b().view.m_Gamen.GetZxy(x, y);
       EXPECT_EQ(CPointD(x, y), CPointD(shown_x, shown_y)) << "window 2 turns about its own reference point";
     },
     1, 0, 0, {}},
    {"TurnWhileTheOtherWindowComputesAsksFirst", {},
     [](T& t) {
       DocumentDoor(t.doc()).hold_computation(std::make_shared<FakeRunningComputation>());
       t.expect_box("Kestrow", "画面を回転すると計算結果は破棄されます。回転しますか？", Answer::No);
       t.rotation_typed("30");
       t.a().command(ID_SYS_ZUMEN);
       // Taken away again before the plan is checked and saved, so the rest of the row meets an
       // idle document.
       DocumentDoor(t.doc()).hold_computation(nullptr);
     },
     0, 0, 0,
     [](T& t) { EXPECT_DOUBLE_EQ(t.doc().m_Inf.m_dScreenAngle, 0.0) << "the frame window 2 computes in stays"; }},
    {"ComputationFromTheOtherWindowLiesInTheTurnedFrame", [](T& t) { t.open_sample(); },
     [](T& t) {
       t.rotation_typed("30");
       t.a().command(ID_SYS_ZUMEN);
       EXPECT_DOUBLE_EQ(t.doc().m_Inf.m_dScreenAngle, -30.0);
       EXPECT_DOUBLE_EQ(t.b().angle(), -30.0) << "the other window turns with the document";
       // First the window that was merely turned along computes, then the window that did the
       // turning. The second import replaces the first, so each set of values is copied before the
       // next run.
       t.compute_and_import(t.b());
       const std::vector<T::PlacedValue> from_other = t.placed_values();
       t.compute_and_import(t.a());
       const std::vector<T::PlacedValue> from_turning = t.placed_values();
       ASSERT_EQ(from_other.size(), from_turning.size());
       EXPECT_TRUE(from_other == from_turning) << "the values lie where the turning window's computation puts them";
     },
     20, 21, 5, {}},
    {"DepthCandidateLosesALineItsOwnWindowDeleted",
     three_point_chain,
     [](T& t) {
       t.b().pick_depth_chain();
       t.b().command(ID_SEN_SAKUJYO);
       // The tool that made the candidate and the one that deletes the line run in the same
       // window, so changing the tool must not keep the old candidate alive either.
       t.b().click(15, 30);
       t.expect_box(kDeleteCaption, kDeleteText, Answer::Yes);
       t.b().right();
     },
     3, 1, 0,
     [](T& t) {
       EXPECT_EQ(t.b().view.tool_state.m_BlockWork.GetCount(), 0) << "dropped at the commit, before any event";
     }},
    {"DepthCandidateOnAChainTheOtherWindowMadeATerrainBlock",
     three_point_chain,
     [](T& t) {
       t.a().pick_depth_chain();
       t.b().command(ID_TOOL_BLOCK_K);
       // The click is 5 m above the first line. Window 2 makes a terrain block of the same chain
       // that window 1 still holds as a depth candidate.
       t.b().click(-15, 35);
       t.b().right();
       t.a().right();  // nothing left to confirm: no question
     },
     3, 2, 1,
     [](T& t) {
       const CBlockZokusei block = t.doc().m_Block.GetZokusei(0);
       EXPECT_EQ(block.GetFlag(), kTerrainBlock);
       // The lines must keep the role the block gave them; a late confirmation in window 1 would
       // have made them depth lines under a terrain block.
       for (int l : block.LineNumbers()) EXPECT_EQ(t.doc().m_Line.GetZokusei(l).GetFlag(), kTerrainLine);
     }},
    {"WaterCandidateOnALandBlockTheOtherWindowReleased",
     [](T& t) { build_sample_harbour(t.doc()); },
     [](T& t) {
       t.a().command(ID_TOOL_BLOCK_MR);
       // The sample starts with 5 blocks. Two water areas are released here and the land block
       // later, which leaves the 2 expected.
       t.a().click(520, 90);
       t.a().click(520, 340);
       t.a().command(ID_TOOL_BLOCK_S);
       t.a().click(540, 90);
       ASSERT_EQ(t.a().view.tool_state.m_BlockWork.GetCount(), 1) << "the candidate ring";
       t.b().command(ID_TOOL_BLOCK_R);
       // The land block bounds the candidate ring, so its release takes the candidate away while
       // window 1 has had no event of its own.
       t.b().click(200, 395);
       t.a().right();  // the candidate went with the land block: no dialog
     },
     -1, -1, 2,
     [](T& t) {
       EXPECT_EQ(t.a().view.tool_state.m_BlockWork.GetCount(), 0);
       for (int b = 0; b < t.doc().m_Block.GetCount(); ++b)
         EXPECT_NE(t.doc().m_Block.GetZokusei(b).GetFlag(), kWaterArea) << b;
     }},
    {"WaterCandidateOnARingTheOtherWindowMadeAWaterArea",
     [](T& t) { build_sample_harbour(t.doc()); },
     [](T& t) {
       t.a().command(ID_TOOL_BLOCK_MR);
       t.a().click(520, 90);
       t.a().command(ID_TOOL_BLOCK_S);
       t.a().click(540, 90);
       ASSERT_EQ(t.a().view.tool_state.m_BlockWork.GetCount(), 1) << "the candidate ring";
       t.b().command(ID_TOOL_BLOCK_S);
       t.b().click(540, 90);
       t.water_typed("-12.0", "1");
       t.b().right();
       // No step is queued for a second dialog, so a confirmation of the used ring would fail as
       // an unexpected dialog. One area released and one made gives 5 blocks again.
       t.a().right();  // the ring is a water area now: nothing to confirm, no dialog
     },
     -1, -1, 5,
     [](T& t) {
       EXPECT_EQ(t.a().view.tool_state.m_BlockWork.GetCount(), 0);
       int deep = 0;
       for (int b = 0; b < t.doc().m_Block.GetCount(); ++b) deep += t.doc().m_Block.GetZokusei(b).GetDep() == -12.0;
       EXPECT_EQ(deep, 1) << "one water area on the ring";
     }},
    {"ContourRunOfOneWindowStaysThroughTheOtherWindowsRunDeletion", [](T& t) { t.sample_contours(); },
     [](T& t) {
       // The first and the last contour line are marked, so the two runs cannot share a segment.
       const int last = t.contours().GetmyCount() - 1;
       const ContourRun mine = t.marked_run(t.a(), 0, 0);
       const ContourRun theirs = t.marked_run(t.b(), last, 0);
       ASSERT_NE(mine.line, theirs.line);
       t.expect_box(kRunDeleteCaption, kRunDeleteText, Answer::Yes);
       t.b().right();
       // A run reaches from first up to, but not including, end, so the difference is its number
       // of segments.
       EXPECT_EQ(t.hidden_segments(), theirs.end - theirs.first) << "only window 2's run";
       ASSERT_EQ(t.a().view.tool_state.m_ContourRuns, std::vector<ContourRun>{mine}) << "window 1 keeps its run";
       t.expect_box(kRunDeleteCaption, kRunDeleteText, Answer::Yes);
       t.a().right();
       // Each deletion adds its own segments, so the total is the sum of both runs.
       EXPECT_EQ(t.hidden_segments(), mine.end - mine.first + theirs.end - theirs.first);
       for (int j = mine.first; j < mine.end; ++j) EXPECT_EQ(t.contours().PGetContPoint(mine.line, j).m_nVisible, 0) << j;
     },
     -1, -1, 5, {}},
    {"ContourRunDeletedInTheOtherWindowLeavesThisWindowsMarks", [](T& t) { t.sample_contours(); },
     [](T& t) {
       const ContourRun mine = t.marked_run(t.a(), 0, 0);
       ASSERT_EQ(t.marked_run(t.b(), 0, 0), mine) << "the same run";
       t.expect_box(kRunDeleteCaption, kRunDeleteText, Answer::Yes);
       // One deletion is confirmed for a run that both windows had marked; window 1's mark has to
       // go with it, or it would ask about segments that are hidden already.
       t.b().right();
       EXPECT_TRUE(t.a().view.tool_state.m_ContourRuns.empty()) << "its segments are hidden: the run goes";
       t.a().right();  // nothing left to delete: no question
       EXPECT_EQ(t.hidden_segments(), mine.end - mine.first);
     },
     -1, -1, 5, [](T& t) { EXPECT_EQ(t.a().mode(), 0); }},
    {"ContourRunGoesWithContoursTheOtherWindowGeneratesAgain", [](T& t) { t.sample_contours(); },
     [](T& t) {
       t.marked_run(t.a(), 0, 0);
       // New contours may have other lines under the same numbers, so a run held as numbers has
       // lost its meaning.
       t.b().command(ID_KONTA_HASSEI);
       EXPECT_TRUE(t.a().view.tool_state.m_ContourRuns.empty()) << "the lines were traced anew";
       t.a().right();  // nothing to delete: no question
     },
     -1, -1, 5, [](T& t) { EXPECT_EQ(t.hidden_segments(), 0); }},
    {"ContourRunGoesWithResultsTheOtherWindowDiscarded", [](T& t) { t.sample_contours(); },
     [](T& t) {
       t.marked_run(t.a(), 0, 0);
       t.expect_box("Kestrow", "画面を回転すると計算結果は破棄されます。回転しますか？", Answer::Yes);
       // OK in the dialog brings the question about the results, and its Yes clears the contours
       // that the run pointed into.
       t.rotation_typed("30");
       t.b().command(ID_SYS_ZUMEN);
       ASSERT_EQ(t.contours().GetmyCount(), 0);
       EXPECT_TRUE(t.a().view.tool_state.m_ContourRuns.empty());
       t.a().right();
     },
     -1, -1, 5, [](T& t) { EXPECT_EQ(t.a().mode(), 0); }},
    {"AnAveragingAreaAcrossTheZoomedWindowKeepsTheSideThatCrossesIt", [](T& t) { t.sample_contours(); },
     [](T& t) {
       t.a().command(ID_HJ_ZENTAI);
       t.a().command(ID_HEIKIN_SETTEI);
       // The first side is 300 m long. The area stays open with these two vertices while the zoom
       // tool is used.
       t.a().click_world(150, 60);
       t.a().click_world(450, 60);
       t.a().command(ID_HJ_KAKUDAI);
       // Each click enlarges the view about a point near the side; after six of them both ends of
       // the side lie outside the 800 pixels of the window.
       for (int k = 0; k < 6; ++k) t.a().click_world(300, 80);
       t.a().right();  // back to the area
       t.a().click_world(330, 100);
       t.a().click_world(270, 100);
       t.a().right();
     },
     -1, -1, 5,
     [](T& t) {
       ASSERT_EQ(t.doc().m_AveArea.GetCount(), 1);
       const platform::Point left = t.a().client_now(150, 60), right = t.a().client_now(450, 60);
       // Makes sure of the case: the ends lie left and right of the window at a height within it,
       // so the side is visible only in its middle part.
       ASSERT_TRUE(left.x < 0 && right.x > 800 && left.y > 0 && left.y < 600) << "the side crosses the window";
       EXPECT_TRUE(t.repaint_strokes_side(t.a(), {150, 60}, {450, 60}));
     }},
    {"AContourLabelTakesTheLineOfItsSegmentAway", [](T& t) { t.sample_contours(); },
     [](T& t) {
       t.a().command(ID_HJ_ZENTAI);
       t.a().command(ID_KONTA_KINYU);
       // The longest segment is taken, where a label has the most room, and where it must
       // interrupt the line.
       const CPointD at = t.on_contour(0, t.longest_segment(0));
       t.a().click_world(at.x, at.y);
     },
     -1, -1, 5, [](T& t) { EXPECT_EQ(t.contours().PGetContPoint(0, t.longest_segment(0)).m_nLabel, 1); }},
    {"ADigitalMapValueShownAgainLiesUnderTheContours", [](T& t) { t.sample_values(); },
     [](T& t) {
       const int value = t.value_nearest_a_contour(1);
       const CPointD at = t.value_at(value);
       t.a().command(ID_DGMAP_KINYU);
       // The value is shown at first, so this click hides it and the second shows it again. After
       // each click the picture is compared with a fresh painting, which fails if the figures lie
       // over the contour lines.
       t.a().click_world(at.x, at.y);
       ASSERT_EQ(t.doc().m_DigitalMap.GetDrawFlag(value), 0);
       t.a().click_world(at.x, at.y);
       EXPECT_EQ(t.doc().m_DigitalMap.GetDrawFlag(value), 1);
     },
     -1, -1, 5, {}},
    {"AnAveragingAreasValueLiesUnderTheContours", [](T& t) { t.sample_contours(); },
     [](T& t) {
       t.a().command(ID_HJ_ZENTAI);
       t.a().command(ID_HEIKIN_SETTEI);
       const CPointD at = t.on_contour(0, 1);
       // A square of 40 m around a point on a contour, so the averaged value is written near a
       // line that has to stay on top.
       for (const CPointD corner : {CPointD(-20, -20), CPointD(20, -20), CPointD(20, 20), CPointD(-20, 20)})
         t.a().click_world(at.x + corner.x, at.y + corner.y);
       t.a().right();
     },
     -1, -1, 5,
     [](T& t) {
       ASSERT_EQ(t.doc().m_AveArea.GetCount(), 1);
       EXPECT_GT(t.doc().m_AveArea.GetAverage(0), 0.0);
     }},
    {"TheOtherWindowsContourGenerationChangesTheColourRange",
     [](T& t) {
       t.sample_contours();
       // Sets the colour map, so that the range typed below changes what both windows paint.
       fixture_write(t.doc(), [](CVORN_WINDoc& doc) { doc.m_Inf.m_nColorMap = 1; });
     },
     [](T& t) {
       // Window 2 shows the whole plan, so it is looking at the contours when window 1 gives them
       // new colours.
       t.b().command(ID_HJ_ZENTAI);
       t.contour_typed = [](platform::DialogDriver& d) {
         d.type(CContrDlg::kColourMin, "0.30");
         d.type(CContrDlg::kColourMax, "0.60");
         return d.ok();
       };
       t.a().command(ID_KONTA_HASSEI);
     },
     -1, -1, 5,
     [](T& t) {
       EXPECT_DOUBLE_EQ(t.doc().m_ContPara.GetClrR1(0), 0.30);
       EXPECT_DOUBLE_EQ(t.doc().m_ContPara.GetClrR2(0), 0.60);
     }},
    {"TheOtherWindowsContourGenerationSwitchesTheContoursOn",
     [](T& t) {
       t.open_sample();
       t.compute_and_import(t.a());
       // Everything is switched off after the import, so the bit 2 found at the end can have come
       // only from the generation.
       fixture_write(t.doc(), [](CVORN_WINDoc& doc) { doc.m_Inf.m_nDispFlag = 0; });
     },
     [](T& t) {
       t.b().command(ID_HJ_ZENTAI);
       ASSERT_NE(t.doc().m_Inf.m_nDispFlag & 2, 2);
       t.a().command(ID_KONTA_HASSEI);
     },
     -1, -1, 5, [](T& t) { EXPECT_EQ(t.doc().m_Inf.m_nDispFlag & 2, 2); }},
    {"ValuesMarkedForAreaDeletionAreShownByTheAskingWindowOnly", [](T& t) { t.sample_values(); },
     [](T& t) {
       t.b().command(ID_HJ_ZENTAI);
       t.a().command(ID_DGMAP_SAKUJYO2);
       // The No leaves the values as they are. What counts is the look at window 2 while the marks
       // are shown in window 1.
       t.delete_in_window_1_around(t.value_at(t.value_nearest_a_contour(1)), Answer::No);
     },
     -1, -1, 5, {}},
    {"ContoursMarkedForAreaDeletionAreShownByTheAskingWindowOnly", [](T& t) { t.sample_contours(); },
     [](T& t) {
       for (Window* w : {&t.a(), &t.b()}) {
         w->command(ID_HJ_ZENTAI);
         // Both windows are in the same deletion tool, so marks kept in a shared place would
         // appear in window 2 as well.
         w->command(ID_KONTA_SAKUJYO2);
       }
       t.delete_in_window_1_around(t.on_contour(0, 1), Answer::Yes);
     },
     -1, -1, 5, [](T& t) { EXPECT_GT(t.hidden_segments(), 0); }},
    {"ContourMarksGoWithContoursTheOtherWindowGeneratesWhileTheQuestionIsUp", [](T& t) { t.sample_contours(); },
     [](T& t) {
       t.a().command(ID_HJ_ZENTAI);
       t.a().command(ID_KONTA_SAKUJYO2);
       // The corners are clicked apart from the question, because this row has something else
       // happen while it is up.
       t.square_in_window_1_around(t.on_contour(0, 1));
       t.expect_box("削除", "選択したﾃﾞｰﾀを削除します。", Answer::Yes, [&t] {
         t.b().command(ID_KONTA_HASSEI);
         // The marks must go within the commit of window 2, before the Yes of window 1 is given;
         // the deletion then finds nothing to hide.
         EXPECT_TRUE(t.a().view.tool_state.m_AreaMarks.empty()) << "the lines were traced anew";
       });
       t.a().right();
     },
     -1, -1, 5, [](T& t) { EXPECT_EQ(t.hidden_segments(), 0) << "nothing written of marks that fell"; }},
    {"IncidenceMarkMovedAfterTheOtherWindowDeletedIt", {},
     [](T& t) {
       t.b().command(ID_NYUSYA_SETTEI);
       t.b().click(40, 30);
       t.b().click(70, 90);
       t.a().command(ID_NYUSYA_IDOU);
       // Window 1 picks mark 0. Window 2 then deletes it and the mark at (70, 90) moves down to
       // number 0, so a number held on to would move the wrong mark.
       t.a().click(40, 30);
       t.b().command(ID_NYUSYA_SYOUKYO);
       t.b().click(40, 30);
       t.a().click(20, 20);  // picks the mark that is left
     },
     0, 0, 0,
     [](T& t) {
       const CVorn_Inf& inf = t.doc().m_Inf;
       ASSERT_EQ(inf.m_nIncidentCount, 1);
       EXPECT_NEAR(inf.m_ptIncident[0].x, 70, 1);
       EXPECT_NEAR(inf.m_ptIncident[0].y, 90, 1);
       EXPECT_EQ(t.a().view.tool_state.m_nPickNyusya, 0);
     }},
    {"IncidenceMarkPickFollowsItsMarkPastAnEarlierDeletion", {},
     [](T& t) {
       t.b().command(ID_NYUSYA_SETTEI);
       t.b().click(40, 30);
       t.b().click(70, 90);
       t.a().command(ID_NYUSYA_IDOU);
       // Picks mark 1. When mark 0 is deleted, the pick has to become 0, and the next click moves
       // the same mark to (20, 20).
       t.a().click(70, 90);
       t.b().command(ID_NYUSYA_SYOUKYO);
       t.b().click(40, 30);
       t.a().click(20, 20);  // the picked mark moves
     },
     0, 0, 0,
     [](T& t) {
       const CVorn_Inf& inf = t.doc().m_Inf;
       ASSERT_EQ(inf.m_nIncidentCount, 1);
       EXPECT_NEAR(inf.m_ptIncident[0].x, 20, 1);
       EXPECT_NEAR(inf.m_ptIncident[0].y, 20, 1);
       // A pick left at 1 would have written here, past the single mark that remains.
       EXPECT_NEAR(inf.m_ptIncident[1].x, 0, 1e-9) << "no place beyond the count written";
     }},
    {"OnlyIncidenceMarkDeletedInTheOtherWindowWhilePicked", {},
     [](T& t) {
       t.b().command(ID_NYUSYA_SETTEI);
       t.b().click(40, 30);
       t.a().command(ID_NYUSYA_IDOU);
       t.a().click(40, 30);
       t.b().command(ID_NYUSYA_SYOUKYO);
       t.b().click(40, 30);
       // The pick fell with the last mark, so this click finds nothing to move and nothing to
       // pick.
       t.a().click(20, 20);
     },
     0, 0, 0,
     [](T& t) {
       EXPECT_EQ(t.doc().m_Inf.m_nIncidentCount, 0);
       EXPECT_EQ(t.doc().m_Inf.m_ptIncident[0], CPointD(0, 0)) << "no place beyond the count written";
     }},
};

INSTANTIATE_TEST_SUITE_P(Sequences, TwoWindowRows, ::testing::ValuesIn(kRows),
                         [](const auto& info) { return info.param.name; });

// The computation of a window that closed is the document's: every other
// window asks before a change that would discard it, says that it runs, and
// closing the document asks whether to interrupt it. The sample, computed
// in a third window that closes at once.

// A change that would discard the results, made by window 2 with the
// question that comes first, and what it changed.
struct DiscardingChange {
  const char* name;
  const char* question;
  // make() queues the dialog's answer and gives the command; made() checks that the change was
  // kept in the document.
  std::function<void(T&)> make;
  std::function<void(T&)> made;
};

// The sample's first line type that a line has.
int used_line_type(const CVORN_WINDoc& doc) {
  const LineTypesInUse in_use = line_types_in_use(doc.m_Line);
  // The first true entry gives its position as the number. With no type in use the size of the
  // list comes back, which the caller's check against the number of rows is there to stop.
  return static_cast<int>(std::find(in_use.begin(), in_use.end(), true) - in_use.begin());
}

const DiscardingChange kDiscardingChanges[] = {
    {"Turn", kTurnDiscardsResultsText,
     [](T& t) {
       t.rotation_typed("30");
       t.b().command(ID_SYS_ZUMEN);
     },
     [](T& t) { EXPECT_DOUBLE_EQ(t.doc().m_Inf.m_dScreenAngle, -30.0); }},
    {"PeriodChanged", kConditionsDiscardResultsText,
     [](T& t) {
       t.keisan_.push_back([](CSys_Keisan&, platform::DialogDriver& d) {
         d.type(CSys_Keisan::kPeriod, "3.0");
         return d.ok();
       });
       t.b().command(ID_KEISAN_SET);
     },
     [](T& t) { EXPECT_DOUBLE_EQ(t.doc().m_Inf.m_dPeriod, 3.0); }},
    {"UsedCoefficientChanged", kConditionsDiscardResultsText,
     [](T& t) {
       // The type must be one that a line of the plan has: a coefficient that no line uses would
       // not alter the results, and the question would not come.
       const int used = used_line_type(t.doc());
       ASSERT_LT(used, CSen_settei::kRows);
       t.sen_.push_back([used](CSen_settei&, platform::DialogDriver& d) {
         d.type(CSen_settei::kCoefficientIds[used], "0.05");
         return d.ok();
       });
       t.b().command(ID_SYS_SEN);
     },
     [](T& t) { EXPECT_DOUBLE_EQ(t.doc().m_Inf.m_dReflect[used_line_type(t.doc())], 0.05); }},
};

// The change asks, はい discards, and nothing of the computation is read in
// once it has ended.
Row discarding_row(const DiscardingChange& change) {
  return {std::string(change.name) + "AfterTheComputingWindowClosedAsksAndNothingIsImported",
          [](T& t) { t.open_sample(); },
          [change](T& t) {
            t.compute_in_a_window_that_closes();
            t.expect_box("Kestrow", change.question, Answer::Yes);
            change.make(t);
            change.made(t);
            // The status goes as soon as the change is made, while the solver is still held. The
            // end of the computation, which comes next, must not bring it back.
            EXPECT_EQ(t.result_status(), platform::ResultStatus::None) << "the computation's results are discarded";
            t.computation_ends();
            // The solver finished after the discard, so its output may exist; the import still has
            // to refuse it.
            t.nothing_imported_by(t.b());
          },
          20, 21, 5, {}};
}

std::vector<Row> computation_rows() {
  // One row for each discarding change, and two for what the other windows and the closing say
  // while the computation runs.
  std::vector<Row> rows;
  for (const DiscardingChange& change : kDiscardingChanges) rows.push_back(discarding_row(change));
  rows.push_back(
      {"ContoursAndComputeInTheOtherWindowSayTheComputationRuns", [](T& t) { t.open_sample(); },
       [](T& t) {
         t.compute_in_a_window_that_closes();
         // The message names the document that computes, here the sample's harbour.
         const std::string runs = std::string(pipeline_text::kRunningPrefix) + "harbour" + pipeline_text::kRunningSuffix;
         t.expect_box(pipeline_text::kWaveCaption, runs, Answer::Ok);
         t.b().command(ID_KONTA_HASSEI);
         t.expect_box(pipeline_text::kWaveCaption, runs, Answer::Ok);
         // The window that asks for a second computation gets the same message, and no new run is
         // started.
         t.a().command(ID_KEISAN_KEISAN);
         EXPECT_EQ(t.result_status(), platform::ResultStatus::Pending) << "nothing was read or discarded";
         t.computation_ends();
       },
       20, 21, 5, {}});
  rows.push_back(
      {"ClosingTheDocumentWhileItComputesAsksAndYesInterruptsIt", [](T& t) { t.open_sample(); },
       [](T& t) {
         t.compute_in_a_window_that_closes();
         // The same computation is asked about twice: No leaves the run and the windows as they
         // are, so that Yes can then interrupt it.
         EXPECT_FALSE(t.close_while_computing(Answer::No));
         EXPECT_EQ(t.windows_closed, 0) << "every window stays";
         EXPECT_TRUE(t.doc().ComputationRunning()) << "and the computation runs on";
         EXPECT_EQ(t.result_status(), platform::ResultStatus::Pending);
         EXPECT_TRUE(t.close_while_computing(Answer::Yes));
         EXPECT_EQ(t.windows_closed, 1);
         EXPECT_EQ(t.result_status(), platform::ResultStatus::None) << "no status claims results that never come";
         // An interrupted solver ends by itself, with no Release(); the wait makes sure that the
         // count below is final.
         ASSERT_TRUE(CCalThreads::WaitForAll(10s));
         EXPECT_EQ(t.held_solver_->Stopped(), 1) << "the solver took its cancel exit";
         t.nothing_imported_by(t.b());
       },
       20, 21, 5, {}});
  return rows;
}

INSTANTIATE_TEST_SUITE_P(ComputingWindowClosed, TwoWindowRows, ::testing::ValuesIn(computation_rows()),
                         [](const auto& info) { return info.param.name; });

// A tool that asks before it adds or moves a point, while a line reading
// goes on: a record arrives, while the question is up, 0.3 m from where
// the point would be (within the reading's tolerance of 0.5 m).
struct AskingTool {
  const char* name;
  std::function<void(T&)> plan;
  // Brings window 2's tool to its question, answered `answer` after
  // `meanwhile`, and answers what the tool asks after a refusal.
  std::function<void(T&, Answer answer, std::function<void()> meanwhile)> drive;
  // The answers differ by tool: the adding tools ask with Ok and Cancel, the move tool with Yes
  // and No.
  Answer keep, drop;
  // Where the point will lie if the answer is the keeping one. The record read during the question
  // is placed 0.3 m beside it.
  CPointD pending;
  // The point that would move to `pending` (the move tool).
  std::optional<CPointD> moved_from;
  // Points and lines after a refusal and the reading's two records.
  int points, lines;
};

// The line (-30, -30) (0, -30), clicked near its east end; a free point
// (10, 10).
void base_line(T& t) { t.line(t.point(-30, -30), t.point(0, -30)); }
void base_line_and_point(T& t) {
  base_line(t);
  t.point(10, 10);
}

const AskingTool kAskingTools[] = {
    {"Stretch", base_line,
     [](T& t, Answer answer, std::function<void()> meanwhile) {
       t.b().command(ID_TEN_SINSYUKU);
       t.distance_typed("5");
       t.expect_box("伸縮点", "伸縮点を追加します。", answer, std::move(meanwhile));
       // Only a refusal brings the distance dialog again. Queued after an acceptance, the step
       // would be left over and fail the test.
       if (answer == Answer::Cancel) t.distance_cancelled();
       // The click is 3 m from the east end (0, -30), so the point is set 5 m beyond that end, at
       // (5, -30).
       t.b().click(-3, -30);
     },
     Answer::Ok, Answer::Cancel, {5, -30}, {}, 4, 2},
    {"AngleDistance", base_line,
     [](T& t, Answer answer, std::function<void()> meanwhile) {
       t.b().command(ID_TEN_KAKUHANA);
       // 5 m at 90 degrees from the end (0, -30) gives (0, -35).
       t.angle_typed("5", "90");
       t.expect_box("角度・距離指定", "新しい測点要素を追加します。", answer, std::move(meanwhile));
       if (answer == Answer::Cancel) t.angle_cancelled();
       t.b().click(-3, -30);
     },
     Answer::Ok, Answer::Cancel, {0, -35}, {}, 4, 2},
    {"Foot", base_line_and_point,
     [](T& t, Answer answer, std::function<void()> meanwhile) {
       t.b().command(ID_TEN_SUIASI);
       // The line is clicked first, then the point (10, 10). Its foot on the line's level is (10,
       // -30), beyond the east end at x = 0.
       t.b().click(-15, -30);
       t.expect_box("垂直点", "垂直点を追加します", answer, std::move(meanwhile));
       t.b().click(10, 10);
     },
     Answer::Ok, Answer::Cancel, {10, -30}, {}, 5, 2},
    {"Crossing",
     [](T& t) {
       t.line(t.point(-30, 0), t.point(30, 0));
       t.line(t.point(0, -30), t.point(0, 30));
     },
     [](T& t, Answer answer, std::function<void()> meanwhile) {
       t.b().command(ID_TEN_KOUTEN);
       // One click on each line, both away from the crossing at (0, 0), so neither line can be
       // mistaken for the other.
       t.b().click(15, 0);
       t.expect_box("交点追加", "２線分の交点を追加します", answer, std::move(meanwhile));
       t.b().click(0, 15);
     },
     Answer::Ok, Answer::Cancel, {0, 0}, {}, 6, 3},
    {"PointMove", base_line_and_point,
     [](T& t, Answer answer, std::function<void()> meanwhile) {
       t.b().command(ID_TEN_IDOU);
       // The line gives the direction and the second click the point. The right click ends the
       // choice and brings the dialog, so 5 m along the line moves (10, 10) to (15, 10).
       t.b().click(-3, -30);
       t.b().click(10, 10);
       t.distance_typed("5");
       t.expect_box("測点移動", "選択した測点要素を移動します。", answer, std::move(meanwhile));
       if (answer == Answer::No) t.distance_cancelled();
       t.b().right();
     },
     Answer::Yes, Answer::No, {15, 10}, CPointD{10, 10}, 5, 2},
};

// The reading's records stay, whatever the answer; the point is added or
// moved only on the keeping answer, and no other window ever sees it
// before.
Row asking_tool_row(const AskingTool& tool, bool kept) {
  const CPointD read_at{tool.pending.x + 0.3, tool.pending.y};
  return {std::string("ReadingAtThePendingPointOf") + tool.name + (kept ? "Kept" : "Refused"), tool.plan,
          [tool, kept, read_at](T& t) {
            // The reading starts in window 1 with one record before window 2's tool asks, so the
            // record during the question has a point to join.
            t.a().command(ID_TAB_SEN);
            t.read(30, 30);
            tool.drive(t, kept ? tool.keep : tool.drop, [&t, tool, read_at] {
              // Checked before the record is read, so a point found here could come only from the
              // tool's unfinished change.
              EXPECT_LT(t.point_at(tool.pending.x, tool.pending.y), 0) << "the pending point is no record yet";
              t.read(read_at.x, read_at.y);
            });
            // Read after the answer: it must join the record taken during the question, which
            // shows that the reading's chain came through.
            t.read(60, 60);
          },
          tool.points + 1 + (kept && !tool.moved_from ? 1 : 0), tool.lines + 1, 0,
          [tool, kept, read_at](T& t) {
            const int read_point = t.point_at(read_at.x, read_at.y);
            EXPECT_TRUE(t.joined(t.point_at(30, 30), read_point)) << "the line read meanwhile stays";
            EXPECT_TRUE(t.joined(read_point, t.point_at(60, 60)));
            // The record lies 0.3 m from the pending point, so this also shows that the two were
            // not merged.
            EXPECT_EQ(t.point_at(tool.pending.x, tool.pending.y) >= 0, kept);
            if (tool.moved_from) {
              // A kept move leaves no point at the old place, and a refused one leaves it there.
              EXPECT_EQ(t.point_at(tool.moved_from->x, tool.moved_from->y) >= 0, !kept);
            }
            // The refusal or the move must not leave a line with the coordinates of an end that
            // has changed.
            EXPECT_TRUE(t.lines_lie_on_their_points());
          }};
}

std::vector<Row> asking_tool_rows() {
  std::vector<Row> rows;
  // Each tool gives two rows, the refusal first.
  for (const AskingTool& tool : kAskingTools)
    for (bool kept : {false, true}) rows.push_back(asking_tool_row(tool, kept));
  return rows;
}

INSTANTIATE_TEST_SUITE_P(AskingTools, TwoWindowRows, ::testing::ValuesIn(asking_tool_rows()),
                         [](const auto& info) { return info.param.name; });

// Four free points, then lines 0 (points 4 to 5, (0, 50) to (40, 50)) and
// 1 (points 5 to 6, on to (80, 50)): one chain.
void lines_plan(T& t) {
  for (const CPointD p : {CPointD{-60, -30}, {-30, -30}, {30, -30}, {60, -30}}) t.point(p.x, p.y);
  const int p4 = t.point(0, 50), p5 = t.point(40, 50), p6 = t.point(80, 50);
  t.line(p4, p5);
  t.line(p5, p6);
}
// Window `w`'s depth-line candidates confirmed.
void depth_lines_confirmed(Window& w, T& t) {
  // Expected before the right click, which brings the box up.
  t.expect_box("属性変更", "属性を水深線に変更します", Answer::Ok);
  w.right();
}
int depth_lines(T& t) {
  int n = 0;
  for (int l = 0; l < t.doc().m_Line.GetMaxCount(); ++l)
    n += t.doc().m_Line.InUse(l) && t.doc().m_Line.GetZokusei(l).GetFlag() == kDepthLine;
  return n;
}

// The chain tools follow what their own window made of the plan as it is.
const Row kChainToolRows[] = {
    {"DepthChainAfterTheOtherWindowEnteredDepthRelease", lines_plan,
     [](T& t) {
       t.b().command(ID_SEN_ZOKUSEI_REN);
       // Window 1 enters the opposite tool between window 2's command and its click. The click
       // must go by the tool of its own window, or it would gather nothing to set.
       t.a().command(ID_SEN_ZOKUSEI_TAN);
       t.b().click(20, 50.3);
       ASSERT_EQ(t.b().view.tool_state.m_BlockWork.GetCount(), 1);
       EXPECT_EQ(t.b().view.tool_state.m_BlockWork.GetZokusei(0).GetCountL(), 2) << "both lines";
       depth_lines_confirmed(t.b(), t);
     },
     7, 2, 0,
     [](T& t) {
       EXPECT_EQ(t.doc().m_Line.GetZokusei(0).GetFlag(), kDepthLine);
       EXPECT_EQ(t.doc().m_Line.GetZokusei(1).GetFlag(), kDepthLine);
     }},
    {"WaterAreaAfterTheOtherWindowEnteredDepthSet", [](T& t) { build_sample_harbour(t.doc()); },
     [](T& t) {
       t.a().command(ID_TOOL_BLOCK_MR);
       t.a().click(520, 90);
       t.a().command(ID_TOOL_BLOCK_S);
       // Window 2 enters the depth tool before window 1's click. The click must still find the
       // ring of the released water area.
       t.b().command(ID_SEN_ZOKUSEI_REN);
       t.a().click(540, 90);
       ASSERT_EQ(t.a().view.tool_state.m_BlockWork.GetCount(), 1) << "the ring";
       t.water_typed("-12.0", "1");
       t.a().right();
     },
     -1, -1, 5,
     [](T& t) {
       int deep = 0;
       for (int b = 0; b < t.doc().m_Block.GetCount(); ++b) {
         const CBlockZokusei block = t.doc().m_Block.GetZokusei(b);
         // Both the role and the depth are asked, so a block of another kind with this depth would
         // not count.
         deep += block.GetFlag() == kWaterArea && block.GetDep() == -12.0;
       }
       EXPECT_EQ(deep, 1) << "the water area made again";
     }},
    {"DepthChainFollowsALineAddedInTheOtherWindow", lines_plan,
     [](T& t) {
       t.b().command(ID_SEN_ZOKUSEI_REN);
       t.a().command(ID_SEN_TUIKA);
       t.a().click(80, 50);
       t.a().click(120, 50);
       t.b().click(20, 50.3);
       ASSERT_EQ(t.b().view.tool_state.m_BlockWork.GetCount(), 1);
       EXPECT_EQ(t.b().view.tool_state.m_BlockWork.GetZokusei(0).GetCountL(), 3) << "the added line too";
       depth_lines_confirmed(t.b(), t);
     },
     8, 3, 0, [](T& t) { EXPECT_EQ(depth_lines(t), 3); }},
};

INSTANTIATE_TEST_SUITE_P(ChainTools, TwoWindowRows, ::testing::ValuesIn(kChainToolRows),
                         [](const auto& info) { return info.param.name; });

TEST_F(TwoWindows, ACommitRepaintsEveryViewOnceAndMarksTheDocument) {
  const int a_before = a_.screen.redraws, b_before = b_.screen.redraws;
  a_.command(ID_TEN_TUIKA);
  // Entering the tool may repaint window 1, so the count is taken again afterwards and the click
  // measured on its own.
  const int a_entered = a_.screen.redraws;
  a_.click(10, 10);
  EXPECT_EQ(points(), 1);
  EXPECT_TRUE(doc_.IsModified());
  EXPECT_EQ(a_.screen.redraws, a_entered + 1);
  // Window 2 is measured from before the command: entering a tool in window 1 must not repaint it,
  // the commit once.
  EXPECT_EQ(b_.screen.redraws, b_before + 1);
  EXPECT_GE(a_entered, a_before);
}

// A window's repaint: its red squares and its lines.
struct Repaint {
  std::size_t red_squares = 0;
  std::vector<std::vector<platform::Point>> lines;
};
Repaint repaint_of(Window& w) {
  // No scroll shift is set, so the points are page pixels and the lists of two windows at the same
  // scale can be compared directly.
  platform::RecordingContext dc;
  w.view.OnDraw(dc);
  Repaint r;
  for (const platform::DrawCall& c : dc.calls_of(platform::DrawCall::Kind::FillRect))
    r.red_squares += c.colour == platform::Rgb{255, 0, 0} && c.rect.right - c.rect.left == 4;
  for (const platform::DrawCall& c : dc.calls_of(platform::DrawCall::Kind::Line)) r.lines.push_back(c.points);
  return r;
}

TEST_F(TwoWindows, AnAskedPointIsShownByTheAskingWindowOnly) {
  line(point(-30, -30), point(0, -30));
  b_.command(ID_TEN_SINSYUKU);
  distance_typed("5");
  expect_box("伸縮点", "伸縮点を追加します。", Answer::Cancel, [this] {
    // The asked point is painted by window 2 alone, as one red square more, while the plan still
    // has its 2 points.
    EXPECT_EQ(repaint_of(b_).red_squares, repaint_of(a_).red_squares + 1);
    EXPECT_EQ(points(), 2);
  });
  distance_cancelled();
  b_.click(-3, -30);
  // After the refusal the extra square must have gone from window 2 too.
  EXPECT_EQ(repaint_of(b_).red_squares, repaint_of(a_).red_squares);
}

TEST_F(TwoWindows, AnAskedMoveIsShownByTheAskingWindowOnly) {
  const int moving = point(10, 10);
  line(point(-30, -30), point(0, -30));
  // The moving point gets a line of its own, so the preview shows as a line with another end.
  line(moving, point(30, 10));
  b_.command(ID_TEN_IDOU);
  b_.click(-3, -30);
  b_.click(10, 10);
  distance_typed("5");
  expect_box("測点移動", "選択した測点要素を移動します。", Answer::No, [this, moving] {
    EXPECT_NE(repaint_of(b_).lines, repaint_of(a_).lines) << "the line at the moving point";
    // The document keeps the old coordinates while the question is up; the new place exists only
    // in window 2's painting.
    EXPECT_DOUBLE_EQ(doc_.m_Sokuten.GetZokusei(moving).GetPoint().x, 10.0);
  });
  distance_cancelled();
  b_.right();
  EXPECT_EQ(repaint_of(b_).lines, repaint_of(a_).lines);
}

TEST_F(TwoWindows, ARefusedCommitKeepsAReadingThatCameMeanwhile) {
  a_.command(ID_TAB_SEN);
  read(0, 0);
  {
    // Opened without a view, as a change that belongs to neither window, and held open while a
    // record comes in.
    DocumentCommit tool(doc_, kNoView);
    const int mine = tool.plan().points.AddSokuten(50, 50, 0, 0, "");
    read(0, 30);  // a reading while the tool's change is open
    EXPECT_TRUE(doc_.m_Sokuten.InUse(mine));
    // Takes back the point at (50, 50) alone. The two records and the line between them, written
    // partly while this change was open, stay.
    tool.refuse();
  }
  EXPECT_EQ(points(), 2);
  EXPECT_EQ(lines(), 1);
  EXPECT_LT(point_at(50, 50), 0);
  saves_and_opens_again();
}

TEST_F(TwoWindows, ACommitThatWouldGiveABlockALineOfAnotherRoleIsRefused) {
  const int p = point(0, 0), q = point(10, 0), r = point(20, 0);
  const int lines[2] = {line(p, q, kTerrainLine), line(q, r, kTerrainLine)};
  const int points[3] = {p, q, r};
  fixture_write(doc_, [&](CVORN_WINDoc& doc) {
    doc.m_Block.Add_Block(5, 5, "", kTerrainBlock, -1, 1.0, points, lines, 3, 2, {0, 0}, {20, 0});
  });
  // Laying out the plan may mark the document as changed, so the mark is cleared; at the end it
  // shows whether the refused commit set it.
  doc_.SetModifiedFlag(false);
  {
    DocumentCommit recast(doc_, kNoView);
    CLineZokusei depth = doc_.m_Line.GetZokusei(lines[1]);
    depth.SetFlag(kDepthLine);
    // One of the block's two terrain lines becomes a depth line while the block stays a terrain
    // block.
    doc_.m_Line.SetZokusei(lines[1], depth);
    prompt_.script.expect("Kestrow", "ブロックの線分の種類が合わなくなるため、この変更は取り消されました。", Answer::Ok);
    // apply() checks the plan, tells the user, puts everything back and returns false.
    EXPECT_FALSE(recast.apply());
  }
  EXPECT_EQ(doc_.m_Line.GetZokusei(lines[1]).GetFlag(), kTerrainLine);
  EXPECT_FALSE(doc_.IsModified());
  saves_and_opens_again();
}

TEST_F(TwoWindows, ACommitThatWouldStandASecondWaterAreaOnAShoreIsRefused) {
  build_sample_harbour(doc_);
  const int deep = doc_.m_Block.Sel_Block(520, 90);
  const CBlockZokusei ring = doc_.m_Block.GetZokusei(deep);
  ASSERT_EQ(ring.GetFlag(), kWaterArea);
  const int blocks = doc_.m_Block.GetCount();
  {
    DocumentCommit second(doc_, kNoView);
    // Built from the points, lines and ends of the ring that is a water area already, so both
    // blocks would claim the same shore.
    doc_.m_Block.Add_Block(540, 90, "", kWaterArea, 1, -12.0, ring.PointNumbers().data(), ring.LineNumbers().data(),
                           ring.GetCountP(), ring.GetCountL(), ring.GetSTan(), ring.GetETan());
    prompt_.script.expect("Kestrow", "ブロックの線分の種類が合わなくなるため、この変更は取り消されました。", Answer::Ok);
    EXPECT_FALSE(second.apply());
  }
  EXPECT_EQ(doc_.m_Block.GetCount(), blocks);
  EXPECT_FALSE(doc_.IsModified());
  saves_and_opens_again();
}

TEST_F(TwoWindows, ACommitThatWouldLeaveALineOnAFreedPointIsRefused) {
  const int p = point(0, 0), q = point(10, 0);
  line(p, q);
  doc_.SetModifiedFlag(false);
  {
    DocumentCommit broken(doc_, kNoView);
    // The line still refers to the point when its slot is freed, which is the broken reference
    // that apply() has to find.
    doc_.m_Sokuten.DelSokuten(p);
    prompt_.script.expect("Kestrow", "図面のつながりが壊れるため、この変更は取り消されました。", Answer::Ok);
    EXPECT_FALSE(broken.apply());
  }
  // The refusal brings the point back in the same slot, so the line's reference holds again.
  EXPECT_TRUE(doc_.m_Sokuten.InUse(p));
  EXPECT_FALSE(doc_.IsModified());
  saves_and_opens_again();
}

}  // namespace
