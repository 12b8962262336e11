/*
 * Shows solver progress on standard error and turns Ctrl+C into a cancel request. The signal
 * handler only sets a flag; the next set_bar() call takes it and returns 1 to the solver. The
 * progress line is rewritten in place, so whatever prints after it must first call end_line().
 */
#include "batch/terminal_host.h"

#include <unistd.h>

#include <array>
#include <atomic>
#include <csignal>
#include <string>
#include <cstdio>

#include "batch/terminal_prompt.h"

namespace terminal_host {
namespace {

// The one variable shared with the signal handler, hence atomic; the bars and the line flag are
// used only by the callbacks.
std::atomic<bool> g_interrupted{false};

constexpr int kFirstBar = 1000;
constexpr int kBarCount = 7;
std::array<int, kBarCount> g_bars{};
bool g_line_open = false;

void on_interrupt(int) { g_interrupted.store(true); }

bool stderr_is_terminal() { return ::isatty(STDERR_FILENO) == 1; }

void end_line() {
  if (g_line_open) std::fputc('\n', stderr);
  g_line_open = false;
}

int32_t open_box(void*, const char* title, const char* memory_kb, const char* zones,
                 const char* bound_points, int32_t, int32_t) {
  // A Ctrl+C from before this computation must not cancel it.
  g_interrupted.store(false);
  g_bars.fill(0);
  std::fprintf(stderr, "%s  水深領域数 %s  全境界分割点数 %s  必要メモリー量：約 %s KB\n", title,
               zones, bound_points, memory_kb);
  return 1;
}

int32_t set_bar(void*, int32_t bar, int32_t percent) {
  // Checked before the bar number and the unchanged value, so even a report that prints nothing
  // delivers the interrupt; the exchange makes it count once.
  if (g_interrupted.exchange(false)) return 1;
  const int k = bar - kFirstBar;
  if (k < 0 || k >= kBarCount || g_bars[static_cast<std::size_t>(k)] == percent) return 0;
  g_bars[static_cast<std::size_t>(k)] = percent;
  if (stderr_is_terminal()) {
    // The carriage return goes back to the start of the line, and the fixed widths let the new
    // figures cover the old ones. Index 6 follows 3 because both are matrix bars.
    std::fprintf(stderr, "\r周期 %3d%% 方向 %3d%% 積分 %3d%% 行列 %3d%%/%3d%% 領域 %3d%% 波高 %3d%%",
                 g_bars[0], g_bars[1], g_bars[2], g_bars[3], g_bars[6], g_bars[4], g_bars[5]);
    g_line_open = true;
  } else if (bar == 1004) {
    std::fprintf(stderr, "領域 %3d%%\n", percent);
  }
  return 0;
}

int32_t confirm_cancel(void*, const char* question, const char* caption) {
  end_line();
  const int yes = TerminalPrompt::read_yes_no(std::string("[") + caption + "] " + question);
  return yes != 0 ? 1 : 0;  // no terminal: the interrupt itself confirms
}

void close_box(void*, const char* message, const char* caption) {
  end_line();
  if (message) std::fprintf(stderr, "[%s] %s\n", caption ? caption : "", message);
}

void show_error(void*, const char* message, const char* caption) {
  end_line();
  std::fprintf(stderr, "[%s] %s\n", caption ? caption : "", message ? message : "");
}

// The entries are matched by position, so their order must follow SolverProgressHost.
const SolverProgressHost kHost{nullptr, open_box, set_bar, confirm_cancel, close_box, show_error};

}  // namespace

void install_interrupt_handler() {
  struct sigaction action {};
  action.sa_handler = on_interrupt;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;  // no restart: a read on the terminal ends on a second Ctrl+C
  sigaction(SIGINT, &action, nullptr);
}

const SolverProgressHost* host() { return &kHost; }

}  // namespace terminal_host
