#include "solvers/common/entry_frame.h"

#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <exception>
#include <filesystem>
#include <fstream>
#include <new>
#include <optional>

#include "platform/files.h"
#include "platform/status_files.h"
#include "platform/text.h"
#include "solvers/common/files/time_stamps.h"
#include "solvers/common/progress/progress_box.h"

namespace solver {
namespace {

constexpr std::size_t kMaxTextBytes = 513;
constexpr std::string_view kMemoryMessage = "計算に必要な仮想ﾒﾓﾘｰが確保できません.";
constexpr std::string_view kMissingDataMessage = "計算用データファイル(.CAL)が見つかりません.";
constexpr std::string_view kBoxMessage = "ダイアログの生成に失敗しました.";
constexpr std::string_view kBusyMessage =
    "この計算ライブラリでは別の計算を実行中です. 終わってから開始してください.";

// The progress sink of the numerics on the library's progress box, with
// the cancel protocol: after -2 the question; Yes ends the run.
class FrameProgress final : public ProgressSink {
 public:
  explicit FrameProgress(PROGRESSCONTEXT& context) : context_(context) {}
  bool report(Stage stage, int percent) override {
    if (cancelled_) return false;
    if (set_progress(context_, progress_bar(stage), percent) == -2 &&
        destroy_progress_box(context_, PROGRESS_ASK_CANCEL) == 1) {
      cancelled_ = true;
    }
    return !cancelled_;
  }
  bool cancelled() const { return cancelled_; }

 private:
  PROGRESSCONTEXT& context_;
  bool cancelled_ = false;
};

// The texts of the block, each checked and converted for file names.
struct BlockTexts {
  std::string folder;  // UTF-8, for paths
  std::string name;    // UTF-8, for paths
  std::string name_cp932;
  std::string start;   // UTF-8
};

std::string_view block_text(const char* p, int32_t length) {
  if (!p || length <= 0) return {};
  return std::string_view(p, static_cast<std::size_t>(length));
}

// Nothing and a message shown when a text is too long or not Shift-JIS.
std::optional<BlockTexts> take_texts(const D_CalData& block) {
  struct Field {
    const char* p;
    int32_t length;
    std::string_view what;
    std::string* utf8;
  };
  BlockTexts t;
  const Field fields[] = {{block.pFolder, block.nFolderLen, "データフォルダ名", &t.folder},
                          {block.pName, block.nNameLen, "データ名", &t.name},
                          {block.pSysPath, block.nSysPathLen, "起動フォルダ名", &t.start}};
  for (const Field& f : fields) {
    const std::string_view text = block_text(f.p, f.length);
    if (f.length > 0 && !f.p) {
      show_error_message(std::string(f.what) + "が渡されていません.");
      return std::nullopt;
    }
    if (text.size() > kMaxTextBytes) {
      show_error_message(std::string(f.what) + "が長すぎます (" + std::to_string(kMaxTextBytes) +
                         " バイトまで).");
      return std::nullopt;
    }
    try {
      *f.utf8 = platform::cp932_to_utf8(text);
    } catch (const platform::TextConversionError&) {
      show_error_message(std::string(f.what) + "に Shift-JIS でない文字があります.");
      return std::nullopt;
    }
  }
  t.name_cp932 = std::string(block_text(block.pName, block.nNameLen));
  return t;
}

void set_bounds(ArrayBounds& b, const D_CalData& block) {
  if (block.nZones != 0) b.zones = int64_t{block.nZones} + 1;
  if (block.nBoundPoints != 0) b.system = int64_t{block.nBoundPoints} + 10;
  if (block.nMaxZoneBound != 0) b.elements = int64_t{block.nMaxZoneBound} + 10;
  if (block.nMaxZoneEval != 0) b.evaluation = int64_t{block.nMaxZoneEval} + 10;
  if (block.nMaxZoneIsland != 0) b.islands = int64_t{block.nMaxZoneIsland} + 10;
}

// Clears the running flag of the library on every exit.
struct RunningFlag {
  std::atomic<bool>& flag;
  ~RunningFlag() { flag.store(false); }
};

// Writes "0" into "CALC.DAT"; false when that fails too.
bool mark_idle(const std::filesystem::path& start) {
  try {
    platform::write_calc_idle(start);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

class Run {
 public:
  Run(const D_CalData& block, LibraryState& state, LibraryComputation& computation)
      : block_(block), state_(state), computation_(computation) {}

  int go() {
    const auto texts = take_texts(block_);
    if (!texts) return 1;
    texts_ = *texts;
    start_ = texts_.start.empty() ? std::filesystem::path(".")
                                  : std::filesystem::path(texts_.start);
    set_bounds(state_.bounds, block_);
    // The data are read first: their length bounds the arrays a run can
    // need, so no size from the block allocates more than the file can fill.
    // The bounds kept for the next call stay as the block set them.
    const std::string base = texts_.folder + texts_.name;
    const std::filesystem::path cal_path = base + ".CAL";
    const auto resolved = platform::resolve_ignoring_case(cal_path);
    std::string cal_text;
    try {
      if (!resolved) throw platform::FileError("missing", cal_path);
      cal_text = platform::read_file_bytes(*resolved);
    } catch (const std::exception&) {
      // The case is named: a batch runs many, and this one is skipped.
      return refuse(std::string(kMissingDataMessage) + "\n" + cal_path.string(), nullptr);
    }
    bounds_ = state_.bounds;
    computation_.fit_bounds_to_data(bounds_, cal_text);
    if (!allocate()) return 1;
    const std::time_t started = std::time(nullptr);

    try {
      platform::write_calc_running(start_, texts_.name_cp932);
    } catch (const std::exception& e) {
      return refuse(std::string("計算状態ファイル CALC.DAT を書けません: ") + e.what(), nullptr);
    }

    std::optional<ListingFile> listing;
    std::optional<ResultFile> result;
    try {
      listing.emplace(platform::path_ignoring_case(base + ".LST"));
      result.emplace(platform::path_ignoring_case(base + ".YTM"));
    } catch (const std::exception& e) {
      return refuse(e.what(), listing ? &*listing : nullptr);
    }

    if (!show_box()) return refuse(std::string(kBoxMessage), &*listing);

    FrameProgress progress(state_.progress);
    RunFiles files{cal_text, *listing, *result, progress, bounds_.limits()};
    RunOutcome outcome;
    try {
      outcome = computation_.run(files);
    } catch (const std::bad_alloc&) {
      outcome = {RunEnd::refused, std::string(kMemoryMessage)};
    } catch (const std::exception& e) {
      outcome = {RunEnd::refused, e.what()};
    }
    if (progress.cancelled()) outcome.end = RunEnd::cancelled;

    switch (outcome.end) {
      case RunEnd::normal:
      case RunEnd::singular:
        return normal_end(outcome.end, started, *listing, *result);
      case RunEnd::cancelled:
        computation_.release();
        close_quietly(*listing);
        mark_idle(start_);
        return 1;
      case RunEnd::refused:
        break;
    }
    return refuse(outcome.message, &*listing);
  }

 private:
  bool allocate() {
    memory_ = static_cast<float>(computation_.memory_estimate(bounds_));
    const double need = computation_.peak_memory_need(bounds_);
    const double available = state_.available_memory ? state_.available_memory() : 0.0;
    bool ok = !(available > 0.0 && need > available);
    if (ok) {
      try {
        ok = computation_.allocate(bounds_);
      } catch (const std::bad_alloc&) {
        ok = false;
      }
    }
    if (!ok) {
      computation_.release();
      show_error_message(kMemoryMessage);
    }
    return ok;
  }

  bool show_box() {
    std::string title = platform::utf8_to_cp932(computation_.title()) + texts_.name_cp932;
    const int32_t length = static_cast<int32_t>(title.size());
    return display_progress_box(state_.progress, nullptr, std::string_view(title.data(), length),
                                memory_, block_.nZones, block_.nBoundPoints, block_.nBatch,
                                -1) == 1;
  }

  void close_quietly(ListingFile& listing) {
    try {
      listing.close();
    } catch (const std::exception&) {
    }
  }

  int normal_end(RunEnd end, std::time_t started, ListingFile& listing, ResultFile& result) {
    computation_.release();
    const std::time_t ended = std::time(nullptr);
    bool committed = false;
    try {
      listing.close();
      result.commit();
      committed = true;
      write_time_stamps(start_, local_stamp(started), local_stamp(ended));
      platform::write_calc_idle(start_);
    } catch (const std::exception& e) {
      // A run that ends refused leaves no result file behind.
      std::error_code ec;
      if (committed) std::filesystem::remove(result.target(), ec);
      return refuse(std::string("計算結果のファイルを書けません: ") + e.what(), &listing);
    }
    destroy_progress_box(state_.progress,
                         end == RunEnd::singular ? PROGRESS_END_SINGULAR : PROGRESS_END_NORMAL);
    return 0;
  }

  // Every exit but the normal end and the cancel: arrays freed, files
  // closed, no result file, "0" in "CALC.DAT", box closed, then the message.
  int refuse(const std::string& message, ListingFile* listing) {
    computation_.release();
    if (listing) close_quietly(*listing);
    mark_idle(start_);
    close_progress_box_silently(state_.progress);
    show_error_message(message);
    return 1;
  }

  const D_CalData& block_;
  LibraryState& state_;
  LibraryComputation& computation_;
  BlockTexts texts_;
  std::filesystem::path start_;
  ArrayBounds bounds_;  // of this run
  float memory_ = 0.0f;
};

}  // namespace

int progress_bar(Stage stage) {
  // One bar per stage, in the order of Stage.
  constexpr int kBars[] = {1000, 1001, 1002, 1003, 1004, 1005, 1006};
  return kBars[static_cast<std::size_t>(stage)];
}

CalDataLimits ArrayBounds::limits() const {
  auto size = [](int64_t v) { return v > 0 ? static_cast<std::size_t>(v) : std::size_t{0}; };
  return CalDataLimits{size(zones), size(system), size(elements), size(evaluation), size(islands)};
}

// A record takes a line; a line carries at most three node or point pairs;
// the system has at most two unknowns per node and a zone at most two
// elements per node (its own and the copies of the previous zone's depth
// lines). Each bound keeps the slack the block's counts get.
void fit_bounds_to_data(ArrayBounds& bounds, std::string_view cal_text) {
  const int64_t lines = static_cast<int64_t>(std::count(cal_text.begin(), cal_text.end(), '\n')) + 1;
  const int64_t pairs = 3 * lines;
  bounds.zones = std::min(bounds.zones, lines + 1);
  bounds.system = std::min(bounds.system, 2 * pairs + 10);
  bounds.elements = std::min(bounds.elements, 2 * pairs + 10);
  bounds.evaluation = std::min(bounds.evaluation, pairs + 10);
  bounds.islands = std::min(bounds.islands, pairs + 10);
}

namespace {

// A "Name: value kB" line of /proc/meminfo, in bytes; 0 when absent.
double meminfo_bytes(std::string_view name) {
  std::ifstream in("/proc/meminfo");
  std::string key;
  double kb = 0.0;
  std::string unit;
  while (in >> key >> kb) {
    std::getline(in, unit);
    if (key.size() == name.size() + 1 && key.compare(0, name.size(), name) == 0 && key.back() == ':')
      return kb * 1024.0;
  }
  return 0.0;
}

// What the control group of the process still allows (cgroup v2); 0 when
// it sets no limit.
double cgroup_room_bytes() {
  std::ifstream limit_file("/sys/fs/cgroup/memory.max"), current_file("/sys/fs/cgroup/memory.current");
  double limit = 0.0, current = 0.0;
  if (!(limit_file >> limit) || !(current_file >> current)) return 0.0;  // "max" or no such files
  return limit > current ? limit - current : 1.0;
}

}  // namespace

double available_memory_bytes() {
  double available = meminfo_bytes("MemAvailable");
  if (available <= 0.0) available = machine_memory_bytes();
  const double room = cgroup_room_bytes();
  if (room > 0.0 && (available <= 0.0 || room < available)) available = room;
  return available;
}

double machine_memory_bytes() {
  const long pages = sysconf(_SC_PHYS_PAGES);
  const long page_size = sysconf(_SC_PAGE_SIZE);
  if (pages <= 0 || page_size <= 0) return 0.0;
  return static_cast<double>(pages) * static_cast<double>(page_size);
}

int run_entry(const D_CalData* block, LibraryState& state, LibraryComputation& computation) {
  if (state.running.exchange(true)) {
    try {
      show_error_message(kBusyMessage);
    } catch (...) {
    }
    return 1;
  }
  RunningFlag running{state.running};
  try {
    if (!block) {
      show_error_message("計算の引数がありません.");
      return 1;
    }
    return Run(*block, state, computation).go();
  } catch (...) {
    // Nothing may cross the C boundary: the arrays are freed and the box
    // closed, so the library is ready for the next call.
    try {
      computation.release();
      close_progress_box_silently(state.progress);
      show_error_message("計算中に予期しない誤りが起きました.");
    } catch (...) {
    }
    return 1;
  }
}

}  // namespace solver
