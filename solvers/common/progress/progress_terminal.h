#pragma once

// The built-in progress host: the box as text on stderr. When stderr is a
// terminal, one progress line is rewritten in place; otherwise one log line
// is written per frequency, direction and zone (bars 1000, 1001, 1004).
// Messages are printed; the cancel question is answered No.

#include <array>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

namespace solver {

class TerminalProgress {
 public:
  // `out` is where the text goes (stderr unless a test passes its own);
  // `interactive` says whether it is a terminal.
  TerminalProgress();
  TerminalProgress(std::FILE* out, bool interactive) : out_(out), interactive_(interactive) {}

  int32_t open(const std::string& title, std::string_view memory_kb, std::string_view zones,
               std::string_view bound_points);
  // Returns true when a cancel was requested (never, on a terminal).
  bool set_bar(int32_t bar, int32_t percent);
  bool confirm_cancel(std::string_view question);
  void close(const char* message);

  static void show_error(std::string_view message);

 private:
  void rewrite_line();
  void end_line();

  std::FILE* out_;
  bool interactive_;
  bool line_open_ = false;
  std::array<int32_t, 7> bars_{};
};

}  // namespace solver
