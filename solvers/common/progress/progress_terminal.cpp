/*
 * Prints the progress box as text, for steps that have no host callback. The last percent of each
 * bar is kept so that set_bar writes only on a change, and line_open_ remembers that a rewritten
 * line still lacks its newline. Messages printed through the object therefore call end_line first.
 */
#include "solvers/common/progress/progress_terminal.h"

#include <unistd.h>

namespace solver {
namespace {

constexpr int32_t kFirstBar = 1000;
// Indexed by bar number minus kFirstBar, so the order must follow the bar ids: bar 1004 takes
// entry 4.
constexpr const char* kBarNames[7] = {"周期分割",   "方向分割", "正規誘導", "マトリックス",
                                      "水深領域",   "波高分布", "消去"};

void print_text(std::FILE* out, std::string_view text) {
  std::fwrite(text.data(), 1, text.size(), out);
}

}  // namespace

TerminalProgress::TerminalProgress() : out_(stderr), interactive_(isatty(STDERR_FILENO) == 1) {}

int32_t TerminalProgress::open(const std::string& title, std::string_view memory_kb,
                               std::string_view zones, std::string_view bound_points) {
  std::string text = title + "\n  水深領域数：" + std::string(zones) + " 領域  全境界分割点数：" +
                     std::string(bound_points) + " 点  必要メモリー量：約" +
                     std::string(memory_kb) + " KB\n";
  print_text(out_, text);
  std::fflush(out_);
  bars_.fill(0);
  return 1;
}

bool TerminalProgress::set_bar(int32_t bar, int32_t percent) {
  const int32_t index = bar - kFirstBar;
  if (index < 0 || index >= static_cast<int32_t>(bars_.size())) return false;
  // An unchanged percent returns before any output, which keeps the very frequent calls cheap.
  if (bars_[static_cast<std::size_t>(index)] == percent) return false;
  bars_[static_cast<std::size_t>(index)] = percent;
  if (interactive_) {
    rewrite_line();
  } else if (bar == 1000 || bar == 1001 || bar == 1004) {
    std::fprintf(out_, "  %s %d%%\n", kBarNames[index], static_cast<int>(percent));
    std::fflush(out_);
  }
  return false;
}

void TerminalProgress::rewrite_line() {
  std::string text = "\r ";
  for (std::size_t i = 0; i < bars_.size(); ++i) {
    text += std::string(" ") + kBarNames[i] + " " + std::to_string(bars_[i]) + "%";
  }
  // Erases to the end of the line; otherwise a shorter text, as when 100% falls back to 0%, would
  // leave old characters behind.
  text += "\x1b[K";
  print_text(out_, text);
  std::fflush(out_);
  line_open_ = true;
}

void TerminalProgress::end_line() {
  // Without this newline the next message would continue on the progress line.
  if (line_open_) print_text(out_, "\n");
  line_open_ = false;
}

bool TerminalProgress::confirm_cancel(std::string_view question) {
  end_line();
  print_text(out_, std::string(question) + " いいえ\n");
  std::fflush(out_);
  return false;
}

void TerminalProgress::close(const char* message) {
  end_line();
  if (message) print_text(out_, std::string(message) + "\n");
  std::fflush(out_);
}

void TerminalProgress::show_error(std::string_view message) {
  print_text(stderr, "Error: " + std::string(message) + "\n");
  std::fflush(stderr);
}

}  // namespace solver
