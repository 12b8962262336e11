// Two windows on one document and a digitiser reading into it, played from
// decoded bytes: commands, clicks, moves and right clicks of either window,
// the answers of the dialogs and message boxes, and digitiser records.
// After every step the plan's references hold and each window shows what a
// fresh view of the document paints; at the end the saved plan opens again
// and saves the same bytes.
//
// Bytes: the first chooses the plan (even: empty, odd: the sample harbour;
// with bit 1 instead the contour harbour with its results on show); then
// steps of three bytes {kind, a, b}. The kind's low three bits:
//   0 the command b of the table below; 1 a click at (a, b); 2 a right
//   click; 3 a move to (a, b); 4 the answers from now on (a bit 0: dialogs
//   OK, bit 1: boxes Yes/OK; b the number typed); 5 a record at (a, b) with
//   button 1; 6 a record with button 2, (a bit 0) the reading of lines or
//   points; 7 nothing.
// Bit 3 of the kind names the window. (a, b) spans the plan's extent.
// With bit 4, kinds 0 to 4 read otherwise: 0 the command b of the second
// table; 1 the left button pressed, 2 released and 3 a move, each at the
// client pixel (3a, 2b) whatever the plan and the scale; 4 the number typed
// into a dialog's first field from now on (a kind 4 without bit 4 sets it
// back to the common one): (b - 128) + 2^e with e = a & 63 (at most 62),
// the power subtracted when a's bit 6 is set, so that numbers beyond an
// int's range can be typed. Kind 7 with bits 4 and 5: the result command b
// of the third table; with bit 6 besides, the operation b of the fourth
// table: the rotation, the drawing conditions with their screen angle (the
// number typed), the marks, the result tools, results made of a few mesh
// values and a contour, and the window closed (its view goes with what
// its tools hold, and a new window on the document takes its place).
// Kind 7 with bit 7 and neither bit 4 nor 5: the computation step b of the
// fifth table: 計算 in the window (its solver runs until the computation
// ends or is interrupted), the computation ends, コンター発生, ﾌｧｲﾙ → 閉じる
// and the quit (answered Yes, either ends the run). The computation is the
// document's: a window's close never ends it, and one interrupted leaves no
// results pending.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "app/core/document_close.h"
#include "app/core/view.h"
#include "app/core/sys_zumen_dialog.h"
#include "app/core/view_commands_computation.h"
#include "app/core/view_tool_families.h"
#include "app/core/view_commands_conditions.h"
#include "app/core/view_result_layers.h"
#include "editing/edits/point_dialogs.h"
#include "editing/digitiser/digitiser_reading.h"
#include "editing/digitiser/digitiser_records.h"
#include "editing/modes/command_ids.h"
#include "model/change/document_commit.h"
#include "model/change/plan_references.h"
#include "model/change/vorn_windoc.h"
#include "computation/cal_threads.h"
#include "platform/dialog_model.h"
#include "platform/headless/picture_view_window.h"
#include "platform/status_files.h"
#include "solvers/client/solver_port.h"
#include "tests/editing/tools/fresh_paint.h"
#include "tests/app/core/sample_plan.h"
#include "tests/computation/contours/harbour_fixture.h"
#include "tests/fuzz/fuzz_harness.h"
#include "tests/fuzz/fuzz_targets.h"
#include "platform/headless/scripted_dialogs.h"
#include "editing/edits/hansya_dialog.h"
#include "editing/edits/suisin_dialog.h"

namespace fuzz {
namespace {

// The editing commands a user may give; none opens a file or a process.
constexpr int kCommands[] = {
    ID_TEN_TUIKA,      ID_TEN_SAKUJYO,     ID_TEN_SETTEI,      ID_TEN_IDOU,        ID_TEN_SINSYUKU,
    ID_TEN_KAKUHANA,   ID_TEN_SUIASI,      ID_TEN_KOUTEN,      ID_SEN_TUIKA,       ID_SEN_KESSEN,
    ID_SEN_SAKUJYO,    ID_SEN_BUNKATU,     ID_SEN_GOUSEI,      ID_SEN_TANTEN,      ID_SEN_ZOKUSEI_TAN,
    ID_SEN_ZOKUSEI_REN, ID_TOOL_BLOCK_K,   ID_TOOL_BLOCK_R,    ID_TOOL_BLOCK_S,    ID_TOOL_BLOCK_H,
    ID_TOOL_BLOCK_MR,  ID_BLOCK_TOJI_SET,  ID_BLOCK_TOJI_RSET, ID_HJ_SAIHYOUJI,
};

// The second table: a point by its coordinates and the computation area.
constexpr int kMoreCommands[] = {ID_TEN_ZAHYOU, ID_TOOL_KEISAN};

// The third table: the marks of the drawing and a contour through a click.
constexpr int kResultCommands[] = {ID_JIHOKU_SETTEI, ID_NYUSYA_SETTEI, ID_NYUSYA_IDOU, ID_KONTA_MAUSU};

// The fourth table. Two entries are no command: results appear, and the
// window closes and another opens.
constexpr int kResultsAppear = -1;
constexpr int kWindowCloses = -2;
constexpr int kFourthTable[] = {
    ID_HJ_KAITEN,     ID_SYS_ZUMEN,      ID_WAKU_HAITI,     ID_JIHOKU_SETTEI,  ID_JIHOKU_SYOUKYO, ID_NYUSYA_SETTEI,
    ID_NYUSYA_IDOU,   ID_NYUSYA_SYOUKYO, ID_DGMAP_KINYU,    ID_KONTA_MAUSU,    ID_KONTA_KINYU,    ID_KONTA_SAKUJYO,
    ID_KONTA_SAKUJYO2, ID_DGMAP_SAKUJYO2, ID_HEIKIN_SETTEI, ID_HEIKIN_KAIJYO,  kResultsAppear,    kWindowCloses,
};

// The fifth table: the computation of the document and its ends.
constexpr int kComputationEnds = -1;
constexpr int kDocumentCloses = -2;
constexpr int kQuit = -3;
constexpr int kFifthTable[] = {ID_KEISAN_KEISAN, kComputationEnds, ID_KONTA_HASSEI, kDocumentCloses, kQuit};

// A dialog loop (a point already there shows it again) ends after this
// many OKs within one step.
constexpr int kOksPerStep = 3;

// How the user answers: boxes and dialogs, with the number typed.
struct Answers {
  bool dialogs_ok = true;
  bool boxes_yes = true;
  int number = 5;
  std::optional<std::int64_t> first_number;  // typed into the first field instead
  int oks_left = kOksPerStep;

  template <class Dialog>
  bool dialog(Dialog& dialog, std::initializer_list<int> fields) {
    platform::DialogDriver driver(dialog);
    if (!dialogs_ok || oks_left <= 0) {
      driver.cancel();
      return false;
    }
    --oks_left;
    bool first = true;
    for (int id : fields) {
      driver.type(id, std::to_string(first && first_number ? *first_number : number));
      first = false;
    }
    return driver.ok();
  }
};

class PolicyPrompt final : public platform::Prompt {
 public:
  explicit PolicyPrompt(const Answers& answers) : answers_(answers) {}
  platform::Answer ask(const std::string&, const std::string&, platform::Buttons buttons, platform::Icon) override {
    using platform::Answer;
    using platform::Buttons;
    switch (buttons) {
      case Buttons::Ok: return Answer::Ok;
      case Buttons::OkCancel: return answers_.boxes_yes ? Answer::Ok : Answer::Cancel;
      case Buttons::YesNo: return answers_.boxes_yes ? Answer::Yes : Answer::No;
      case Buttons::YesNoCancel: return answers_.boxes_yes ? Answer::Yes : Answer::Cancel;
    }
    return Answer::Cancel;
  }

 private:
  const Answers& answers_;
};

// A solver whose runs last until the step that ends them, or until they
// are stopped: what a window sees of a computation never depends on how
// fast a thread runs.
class HeldSolver final : public SolverPort {
 public:
  int run(bool irregular, D_CalData& block) override {
    static const std::atomic<bool> kNever{false};
    return run_stoppable(irregular, block, kNever);
  }
  int run_stoppable(bool, D_CalData&, const std::atomic<bool>& stop) override {
    std::unique_lock<std::mutex> lock(mutex_);
    while (!released_ && !stop.load()) released_now_.wait_for(lock, std::chrono::milliseconds(1));
    if (!released_) return 1;
    ++finished_;
    return 0;
  }
  // The runs launched so far go on to their end; once they have ended,
  // rearm() makes the next runs wait again.
  void release() {
    std::lock_guard<std::mutex> lock(mutex_);
    released_ = true;
    released_now_.notify_all();
  }
  void rearm() {
    std::lock_guard<std::mutex> lock(mutex_);
    released_ = false;
  }
  // Runs that went on to their end.
  int finished() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return finished_;
  }

 private:
  mutable std::mutex mutex_;
  std::condition_variable released_now_;
  bool released_ = false;
  int finished_ = 0;
};

// Where the document's computation runs: a folder of its own for the plan's
// files and the start folder, and its solver.
struct Computing {
  std::filesystem::path start_folder;
  std::shared_ptr<HeldSolver> solver;
};

// A window: its view with the editing tools and the result layers, its
// screen a picture repainted as the program's window repaints it.
struct Window {
  Window(CVORN_WINDoc& doc, platform::Prompt& prompt, Answers& answers, const Computing& computing)
      : view(doc, prompt), defaults(doc.m_Inf) {
    bind_view_result_layers(view, prompt);
    view.set_window(&screen);
    screen.set_painter([this](platform::DrawContext& dc) { paint_view(view, dc); });
    view.OnSize(800, 600);
    screen.resize(800, 600);
    view.OnInitialUpdate();
    dialogs.answer<CTen_Tuika>(
        [&answers](CTen_Tuika& d) { return answers.dialog(d, {CTen_Tuika::kIdX, CTen_Tuika::kIdY}); });
    dialogs.answer<CTen_idou>([&answers](CTen_idou& d) { return answers.dialog(d, {CTen_idou::kIdDistance}); });
    dialogs.answer<CKaku_Idou>([&answers](CKaku_Idou& d) {
      return answers.dialog(d, {CKaku_Idou::kIdDistance, CKaku_Idou::kIdAngle});
    });
    dialogs.answer<CHansya>([&answers](CHansya& d) { return answers.dialog(d, {}); });
    dialogs.answer<Suisin>(
        [&answers](Suisin& d) { return answers.dialog(d, {Suisin::kIdGroundHeight, Suisin::kIdOrder}); });
    dialogs.answer<CSys_Zumen>([&answers](CSys_Zumen& d) { return answers.dialog(d, {CSys_Zumen::kRotation}); });
    dialogs.expect_cancel<platform::DialogModel>();  // every other dialog the tools open
    equip_tool_families(view, kPointAndResultFamilies, {.dialogs = dialogs});
    equip_tool_families(view, kLineFamilies, {.dialogs = dialogs});
    equip_tool_families(view, kBlockFamilies, {.dialogs = dialogs});
    bind_view_condition_commands(view, prompt, {.dialogs = dialogs, .defaults = &defaults});
    bind_view_computation_commands(
        view, prompt,
        {.busyNotice = {}, .startFolder = [folder = computing.start_folder] { return folder.string(); },
         .solvers = computing.solver});
  }
  platform::ScriptedDialogs dialogs;
  platform::PictureViewWindow screen;
  CVORN_WINView view;
  // The program's drawing defaults, of this run only.
  CVorn_Inf defaults;
};

// The plan's extent with a margin, at least 100 m on a side.
struct Extent {
  CPointD low{-50, -50};
  double width = 100, height = 100;

  explicit Extent(const CVORN_WINDoc& doc) {
    double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
    for (int p = 0; p < doc.m_Sokuten.GetMaxCount(); ++p) {
      if (!doc.m_Sokuten.InUse(p)) continue;
      const CPointD at = doc.m_Sokuten.GetZokusei(p).GetPoint();
      x0 = std::min(x0, at.x), y0 = std::min(y0, at.y), x1 = std::max(x1, at.x), y1 = std::max(y1, at.y);
    }
    if (x0 > x1) return;
    width = std::max(100.0, (x1 - x0) * 1.2);
    height = std::max(100.0, (y1 - y0) * 1.2);
    low = CPointD((x0 + x1 - width) / 2, (y0 + y1 - height) / 2);
  }
  CPointD at(unsigned char a, unsigned char b) const { return {low.x + width * a / 255.0, low.y + height * b / 255.0}; }
};

// The client pixel of a world point. A point far outside the virtual screen is
// held at the edge of int, as a mouse can never be further out than that.
platform::Point client_point(Window& w, const CPointD& world) {
  int gx = 0, gy = 0;
  w.view.m_Gamen.disp_xy(world.x, world.y, gx, gy);
  const platform::Point scroll = w.screen.scroll_position();
  const auto held = [](std::int64_t v) {
    return static_cast<int>(std::clamp<std::int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
  };
  return {held(std::int64_t{gx} - scroll.x), held(std::int64_t{gy} - scroll.y)};
}

void click_at(Window& w, const CPointD& world, bool right) {
  const auto [x, y] = client_point(w, world);
  if (right) {
    w.view.OnRButtonDown(x, y);
    return;
  }
  w.view.OnLButtonDown(x, y);
  w.view.OnLButtonUp(x, y);
}

void move_to(Window& w, const CPointD& world) {
  const auto [x, y] = client_point(w, world);
  w.view.OnMouseMove(x, y);
}

// A record as the device sends it: framed and parsed as the reader does.
void deliver(DigitiserReading& reading, DigitiserFramer& framer, const std::string& line) {
  for (const std::string& framed : framer.feed(line + "\r\n"))
    if (const std::optional<DigitiserRecord> record = parse_digitiser_record(framed)) reading.take(*record);
}

// (b - 128) plus or minus a power of two, as the header says.
std::int64_t wide_number(unsigned char a, unsigned char b) {
  const std::int64_t power = std::int64_t{1} << std::min(a & 63, 62);
  return static_cast<int>(b) - 128 + ((a & 64) ? -power : power);
}

// The client pixel of (a, b), whatever the scale.
platform::Point client_pixel(unsigned char a, unsigned char b) { return {3 * a, 2 * b}; }

// Kinds 0 to 4 with bit 4: the second table, the button and moves in pixels,
// the first field's number.
void play_other(Window& w, Answers& answers, int kind, unsigned char a, unsigned char b) {
  const platform::Point at = client_pixel(a, b);
  switch (kind) {
    case 0: w.view.commands().dispatch(kMoreCommands[b % std::size(kMoreCommands)]); break;
    case 1: w.view.OnLButtonDown(at.x, at.y); break;
    case 2: w.view.OnLButtonUp(at.x, at.y); break;
    case 3: w.view.OnMouseMove(at.x, at.y); break;
    case 4: answers.first_number = wide_number(a, b); break;
    default: break;
  }
}

// The plan the first byte chooses, its messages to `prompt`.
Harbour chosen_plan(unsigned char plan, platform::Prompt& prompt) {
  if ((plan & 2) != 0) {
    Harbour h = make_harbour(HarbourSpec{11, 10.0, false, false, 0.2, 0.0});
    expect_holds(show_harbour_contours(h, 2.0, 0.5), "the contour harbour shows no contours");
    // Its blocks hold no lines, which a plan must: the results stay.
    h.doc->m_Block.Clear();
    h.doc->SetPrompt(&prompt);
    return h;
  }
  Harbour h;
  h.doc = std::make_unique<CVORN_WINDoc>(&prompt);
  h.doc->OnNewDocument();
  if (plan % 2 == 1) build_sample_harbour(*h.doc);
  return h;
}

// Results over the plan's extent: a few mesh values on a row and one
// contour below them, in the computation frame, as a computation would
// leave them for the result tools.
void make_results(CVORN_WINDoc& doc, const Extent& extent) {
  constexpr int kValues = 4;
  DocumentCommit commit(doc, kNoView);
  CDigitalMap& map = doc.m_DigitalMap;
  map.SetalCount(kValues);
  map.SetmsCount(kValues);
  map.NewMemValue();
  map.NewMemFlag();
  for (int i = 0; i < kValues; ++i) {
    CCalValue value;
    value.SetPoint(extent.width * (i + 1) / (kValues + 1), extent.height / 2);
    value.SetKD(0.25 * i);
    map.SetValue(i, value);
    map.SetDrawFlag(i, i % 2);
  }
  CContGroup& contours = doc.m_ContGroup[0];
  contours.SetmyIncCnt(10);
  contours.ExtMemPolyLine();
  contours.SetmyCount(1);
  contours.PSetCount(0, 3);
  contours.PNewMemPoint(0);
  contours.PSetZ(0, 0.5);
  for (int j = 0; j < 3; ++j) {
    CContPoint vertex;
    vertex.m_pt = CPointD(extent.width * j / 2, extent.height / 4);
    contours.PSetContPoint(0, j, vertex);
  }
  doc.m_Inf.m_nDispFlag = 3;
  commit.apply();
}

// Kind 7 with bits 4, 5 and 6: the operation b of the fourth table.
void play_fourth(std::unique_ptr<Window>& w, CVORN_WINDoc& doc, platform::Prompt& prompt, Answers& answers,
                 const Computing& computing, const Extent& extent, unsigned char b) {
  const int operation = kFourthTable[b % std::size(kFourthTable)];
  if (operation == kResultsAppear) {
    make_results(doc, extent);
  } else if (operation == kWindowCloses) {
    const bool running = doc.ComputationRunning();
    w.reset();
    expect_holds(doc.ComputationRunning() == running, "a window's close changed the document's computation");
    w = std::make_unique<Window>(doc, prompt, answers, computing);
  } else {
    w->view.commands().dispatch(operation);
  }
}

// The plan's folder and start folder, emptied for each run: nothing of an
// earlier run's computation is found there.
Computing fresh_computing(CVORN_WINDoc& doc) {
  const std::filesystem::path folder = work_folder() / "two_views";
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder / "start");
  platform::write_calc_idle(folder / "start");
  doc.SetPathName((folder / "plan.kvx").string());
  return {folder / "start", std::make_shared<HeldSolver>()};
}

// The computation ends: its solver is released, and its thread ends.
void end_computations(const Computing& computing) {
  computing.solver->release();
  expect_holds(CCalThreads::WaitForAll(std::chrono::seconds(10)), "a computation does not end");
  computing.solver->rearm();
}

// Kind 7 with bit 7: the step b of the fifth table; false when it ended the
// run (the document closed, or the program).
bool play_fifth(Window& w, CVORN_WINDoc& doc, platform::Prompt& prompt, const Computing& computing,
                unsigned char b) {
  const int step = kFifthTable[b % std::size(kFifthTable)];
  if (step == kComputationEnds) {
    end_computations(computing);
    expect_holds(!doc.ComputationRunning(), "an ended computation still runs");
    return true;
  }
  if (step != kDocumentCloses && step != kQuit) {
    w.view.commands().dispatch(step);
    return true;
  }
  const bool running = doc.ComputationRunning();
  const int finished = computing.solver->finished();
  DocumentClose close{.ask = [&prompt] {
                        return prompt.ask("plan.kvx への変更を保存しますか?", "Kestrow", platform::Buttons::YesNoCancel,
                                          platform::Icon::Warning);
                      },
                      .save = [] { return true; },
                      .close_windows = [] {}};
  ask_before_interrupting(close, doc, prompt, "Kestrow");
  expect_holds(running == static_cast<bool>(close.ask_interrupt), "a running computation is not asked about");
  const bool ends = step == kQuit ? (!close.ask_interrupt || close.ask_interrupt() == platform::Answer::Yes)
                                  : close_document(doc.IsModified(), close);
  if (!ends) {
    expect_holds(doc.ComputationRunning() == running, "an unanswered close changed the computation");
    return true;
  }
  if (step == kQuit && close.interrupt) close.interrupt();
  if (running) {
    const platform::DataPath data = platform::split_data_path(doc.GetPathName());
    expect_holds(platform::read_result_status(data) == platform::ResultStatus::None,
                 "an interrupted computation leaves its results pending");
    expect_holds(CCalThreads::WaitForAll(std::chrono::seconds(10)), "an interrupted computation does not end");
    expect_holds(computing.solver->finished() == finished, "an interrupted computation ran to its end");
    expect_holds(platform::read_result_status(data) == platform::ResultStatus::None,
                 "an interrupted computation's results are pending after its end");
  }
  return false;
}

void expect_sound(const CVORN_WINDoc& doc) { expect_holds(!plan_reference_fault(doc), "a broken reference in the plan"); }

// Every window shows what a fresh view of the document paints.
void expect_fresh_pictures(const std::unique_ptr<Window> (&windows)[2], CVORN_WINDoc& doc) {
  for (const std::unique_ptr<Window>& w : windows)
    expect_holds(look_at_picture(doc, w->view, w->screen).fresh(), "a window shows what a fresh paint does not");
}

// Every window shows the document's screen angle.
void expect_document_frame(const std::unique_ptr<Window> (&windows)[2], const CVORN_WINDoc& doc) {
  for (const std::unique_ptr<Window>& w : windows) {
    double angle = 0.0;
    w->view.m_Gamen.GetAngle(angle);
    expect_holds(angle == doc.m_Inf.m_dScreenAngle, "a window out of the document's frame");
  }
}

}  // namespace

int fuzz_two_views(std::string_view bytes) {
  if (bytes.empty()) return 0;
  Answers answers;
  PolicyPrompt prompt(answers);
  const Harbour plan = chosen_plan(static_cast<unsigned char>(bytes[0]), prompt);
  CVORN_WINDoc& doc = *plan.doc;
  const Extent extent(doc);
  // The sheet spans the extent in 255 units each way.
  doc.m_Tablet.SetTablet(extent.low, {0, 0}, 0.0, std::max(1, static_cast<int>(extent.width * 10000 / 255)));
  const Computing computing = fresh_computing(doc);
  std::unique_ptr<Window> windows[2] = {std::make_unique<Window>(doc, prompt, answers, computing),
                                       std::make_unique<Window>(doc, prompt, answers, computing)};
  DigitiserReading reading(doc, {});
  reading.set_kind(DigitiserKind::Lines);
  DigitiserFramer framer;
  for (std::size_t i = 1; i + 3 <= bytes.size(); i += 3) {
    const auto kind = static_cast<unsigned char>(bytes[i]);
    const auto a = static_cast<unsigned char>(bytes[i + 1]);
    const auto b = static_cast<unsigned char>(bytes[i + 2]);
    std::unique_ptr<Window>& window = windows[(kind >> 3) & 1];
    Window& w = *window;
    answers.oks_left = kOksPerStep;
    if ((kind & 16) != 0 && (kind & 7) <= 4) {
      play_other(w, answers, kind & 7, a, b);
    } else if ((kind & 0x77) == 0x77) {
      play_fourth(window, doc, prompt, answers, computing, extent, b);
    } else if ((kind & 0xB7) == 0x87) {
      if (!play_fifth(w, doc, prompt, computing, b)) break;
    } else if ((kind & 0x37) == 0x37) {
      w.view.commands().dispatch(kResultCommands[b % std::size(kResultCommands)]);
    } else {
      switch (kind & 7) {
        case 0: w.view.commands().dispatch(kCommands[b % std::size(kCommands)]); break;
        case 1: click_at(w, extent.at(a, b), false); break;
        case 2: click_at(w, extent.at(a, b), true); break;
        case 3: move_to(w, extent.at(a, b)); break;
        case 4:
          answers.dialogs_ok = (a & 1) != 0;
          answers.boxes_yes = (a & 2) != 0;
          answers.number = static_cast<int>(b) - 128;
          answers.first_number.reset();
          break;
        case 5:
        case 6: {
          const bool button_one = (kind & 7) == 5;
          if (!button_one) reading.set_kind((a & 1) ? DigitiserKind::Lines : DigitiserKind::Points);
          deliver(reading, framer, std::to_string(a) + "," + std::to_string(b) + "," + (button_one ? "1" : "2"));
          break;
        }
        default: break;
      }
    }
    expect_sound(doc);
    expect_document_frame(windows, doc);
    expect_fresh_pictures(windows, doc);
  }
  end_computations(computing);
  const std::string saved = doc.StoreKvxBytes();
  CVORN_WINDoc reopened(nullptr);
  expect_holds(reopened.LoadKvxBytes(saved) == KvxRead::Loaded, "the saved plan does not open");
  expect_holds(reopened.StoreKvxBytes() == saved, "the reopened plan saves other bytes");
  expect_sound(reopened);
  return 0;
}

}  // namespace fuzz
