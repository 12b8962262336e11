/*
 * Runs the progress box of a computation, sending each step to a host callback or, where that
 * callback is null, to the terminal version. Opening allocates a ProgressBox and stores it in the
 * context's pDialog; later calls find it there, and closing deletes it and nulls the pointer. The
 * registered host is shared under a mutex, but each box keeps its own copy, so a new registration
 * affects only boxes opened afterwards.
 */
#include "solvers/common/progress/progress_box.h"

#include <charconv>
#include <mutex>
#include <new>
#include <string>

#include "platform/text.h"
#include "solvers/common/progress/progress_terminal.h"

namespace solver {
namespace {

std::mutex g_host_mutex;
SolverProgressHost g_host{};  // all callbacks NULL: terminal host

// Returns a copy so that the lock is released before any callback runs; a callback may block on
// the user for a long time.
SolverProgressHost current_host() {
  std::lock_guard<std::mutex> lock(g_host_mutex);
  return g_host;
}

// What DISPLAYPROGRESSBOX allocates into pDialog: the host it was shown on
// and the terminal host's state.
struct ProgressBox {
  SolverProgressHost host{};
  TerminalProgress terminal;
};

ProgressBox* box_of(PROGRESSCONTEXT& context) {
  return static_cast<ProgressBox*>(context.pDialog);
}

// CP932 bytes as UTF-8; a byte that does not convert shows as U+FFFD.
std::string title_text(std::string_view cp932) {
  std::string out;
  // Each failed pass keeps the good prefix, adds one mark and skips one byte, so the input shrinks
  // and the loop ends: 10 bytes failing at offset 4 give 4 converted bytes, a mark and 5 bytes to
  // retry.
  while (!cp932.empty()) {
    try {
      out += platform::cp932_to_utf8(cp932);
      break;
    } catch (const platform::TextConversionError& e) {
      // The offset is held to the last byte, so that remove_prefix(good + 1) cannot run past the
      // end.
      const std::size_t good = e.offset() < cp932.size() ? e.offset() : cp932.size() - 1;
      if (good > 0) out += platform::cp932_to_utf8(cp932.substr(0, good));
      out += "\xEF\xBF\xBD";
      cp932.remove_prefix(good + 1);
    }
  }
  return out;
}

// `value` with `decimals` decimals, independent of the process locale.
std::string fixed_text(double value, int decimals) {
  // The largest double has 309 digits before the point, so with a sign and one decimal it still
  // fits; only a large `decimals` can lead to "*".
  char buffer[400];
  const auto r = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed,
                               decimals);
  if (r.ec != std::errc()) return "*";
  return std::string(buffer, r.ptr);
}

// Pads on the left only; a text already wider than `width` stays whole rather than being cut.
std::string padded(std::string text, std::size_t width) {
  if (text.size() < width) text.insert(0, width - text.size(), ' ');
  return text;
}

void free_box(PROGRESSCONTEXT& context) {
  delete box_of(context);
  context.pDialog = nullptr;
}

// Needs a box to be present, which the callers check. The box is freed last because the callback
// and its user pointer are read from it.
void close_box(PROGRESSCONTEXT& context, const char* message) {
  ProgressBox* box = box_of(context);
  if (box->host.close) {
    box->host.close(box->host.user, message, "終了");
  } else {
    box->terminal.close(message);
  }
  free_box(context);
}

}  // namespace

void set_progress_host(const SolverProgressHost* host) {
  std::lock_guard<std::mutex> lock(g_host_mutex);
  g_host = host ? *host : SolverProgressHost{};
}

int display_progress_box(PROGRESSCONTEXT& context, void* parent, std::string_view title_cp932,
                         float memory_bytes, int32_t zones, int32_t bound_points, int32_t batch,
                         int32_t flags) {
  auto* box = new (std::nothrow) ProgressBox;
  if (!box) return -1;
  box->host = current_host();
  context.pDialog = box;
  context.nShowCancel = flags;
  context.hParent = parent;
  context.nCancel = 0;
  context.nLastValue = 0;
  context.nBatchMode = batch;
  context.nParentDisabled = 0;  // no owner window is disabled on this platform

  const std::string title = title_text(title_cp932);
  // Same layout as "%9.1f": 1,536,000 bytes are 1500.0 KB, padded with three spaces to nine
  // characters.
  const std::string memory_kb = padded(fixed_text(static_cast<double>(memory_bytes) / 1024.0, 1), 9);
  const std::string zone_text = padded(std::to_string(zones), 6);
  const std::string bound_text = padded(std::to_string(bound_points), 6);
  const int32_t show_cancel = 1;  // the box always has its Cancel button

  int32_t shown = 0;
  if (box->host.open) {
    shown = box->host.open(box->host.user, title.c_str(), memory_kb.c_str(), zone_text.c_str(),
                           bound_text.c_str(), show_cancel, batch);
  } else {
    shown = box->terminal.open(title, memory_kb, zone_text, bound_text);
  }
  // Any result but 1 means that nothing was shown, so the box is freed without calling the host's
  // close.
  if (shown != 1) {
    free_box(context);
    return -1;
  }
  return 1;
}

// The value is recorded even when no box is shown; without a box the result is 1, so the
// computation simply goes on.
int set_progress(PROGRESSCONTEXT& context, int32_t bar, int32_t value) {
  context.nLastValue = value;
  ProgressBox* box = box_of(context);
  if (!box) return 1;
  const bool pressed = box->host.set_bar ? box->host.set_bar(box->host.user, bar, value) != 0
                                         : box->terminal.set_bar(bar, value);
  // The press passes through nCancel, so a request already waiting in the context is reported as
  // well. Clearing it before returning -2 makes each request count once.
  if (pressed) context.nCancel = -1;
  if (context.nCancel) {
    context.nCancel = 0;
    return -2;
  }
  return 1;
}

int destroy_progress_box(PROGRESSCONTEXT& context, int32_t flag) {
  ProgressBox* box = box_of(context);
  if (!box) return 1;
  if (flag == PROGRESS_ASK_CANCEL) {
    const std::string question(kCancelQuestion);
    // From a host only 1 means Yes. Any other answer returns -1 below and leaves the box open for
    // further set_progress calls.
    const bool yes = box->host.confirm_cancel
                         ? box->host.confirm_cancel(box->host.user, question.c_str(), "実行中断") == 1
                         : box->terminal.confirm_cancel(question);
    if (!yes) return -1;
    close_box(context, nullptr);
    return 1;
  }
  std::string message;
  // In batch mode the message stays empty and reaches close_box as null, so an unattended run does
  // not wait for an acknowledgement.
  if (context.nBatchMode == 0) {
    message = std::string(flag == PROGRESS_END_SINGULAR ? kSingularEndMessage : kNormalEndMessage);
  }
  close_box(context, message.empty() ? nullptr : message.c_str());
  return 1;
}

void close_progress_box_silently(PROGRESSCONTEXT& context) {
  if (box_of(context)) close_box(context, nullptr);
}

void show_error_message(std::string_view message_utf8) {
  // Takes the host registered now, not the copy in a box, because an error may be shown with no
  // box open.
  const SolverProgressHost host = current_host();
  const std::string message(message_utf8);
  if (host.show_error) {
    host.show_error(host.user, message.c_str(), "Error");
  } else {
    TerminalProgress::show_error(message);
  }
}

}  // namespace solver

// The exported functions: all arguments by reference, as the library's
// callers of old passed them.
extern "C" {

int DISPLAYPROGRESSBOX(PROGRESSCONTEXT* context, void* const* parent, const char* title,
                       const int32_t* title_len, const float* memory, const int32_t* zones,
                       const int32_t* bound_points, const int32_t* batch, const int32_t* flags) {
  if (!context || !title_len || !memory || !zones || !bound_points || !batch || !flags) return -1;
  // A null title or a length of zero or less gives an empty title; otherwise the length alone
  // bounds the text, with no terminating zero needed.
  const std::size_t length = (title && *title_len > 0) ? static_cast<std::size_t>(*title_len) : 0;
  return solver::display_progress_box(*context, parent ? *parent : nullptr,
                                      std::string_view(title ? title : "", length), *memory,
                                      *zones, *bound_points, *batch, *flags);
}

int SETPROGRESS(PROGRESSCONTEXT* context, const int32_t* bar, const int32_t* value) {
  // Missing arguments give 1, the same as "no cancel", whereas DISPLAYPROGRESSBOX answers them
  // with -1.
  if (!context || !bar || !value) return 1;
  return solver::set_progress(*context, *bar, *value);
}

int DESTROYPROGRESSBOX(PROGRESSCONTEXT* context, const int32_t* flag) {
  if (!context || !flag) return 1;
  return solver::destroy_progress_box(*context, *flag);
}

}  // extern "C"
