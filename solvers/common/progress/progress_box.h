#pragma once

// The progress box of a solver library. The exported C functions of
// solver_api.h forward to the functions here; the library's own code calls
// these directly, so a process that loads both libraries never mixes their
// boxes. What the box shows goes to the registered progress host, or to the
// terminal host when none is registered.

#include <cstdint>
#include <string_view>

#include "solvers/common/solver_api.h"

namespace solver {

// Copies `host` as this library's progress host; NULL restores the
// terminal host.
void set_progress_host(const SolverProgressHost* host);

int display_progress_box(PROGRESSCONTEXT& context, void* parent, std::string_view title_cp932,
                         float memory_bytes, int32_t zones, int32_t bound_points, int32_t batch,
                         int32_t flags);
int set_progress(PROGRESSCONTEXT& context, int32_t bar, int32_t value);
int destroy_progress_box(PROGRESSCONTEXT& context, int32_t flag);

// Closes the box without any message (a refused or failed run). Does
// nothing when no box is shown.
void close_progress_box_silently(PROGRESSCONTEXT& context);

// Shows `message_utf8` under the caption "Error" through the host and
// waits until it is acknowledged.
void show_error_message(std::string_view message_utf8);

// The end messages of DESTROYPROGRESSBOX.
inline constexpr std::string_view kNormalEndMessage = "処理は正常終了しました.";
inline constexpr std::string_view kSingularEndMessage =
    "連立方程式の係数行列が特異なため、計算を中止しました.";
inline constexpr std::string_view kCancelQuestion = "処理を中断しますか？";

}  // namespace solver
