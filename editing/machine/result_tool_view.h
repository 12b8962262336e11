#pragma once

// What the result layers (display/result_layers.h) are given of a view's
// tool state.

#include <functional>
#include <vector>

#include "display/result_layers.h"

struct ContourRun;
struct ToolState;

ResultToolView result_tool_view_of(const ToolState& state);

// Whether a segment (line, segment) lies in one of `runs`, for as long as
// `runs` lives.
std::function<bool(int, int)> marked_by(const std::vector<ContourRun>& runs);
