#pragma once

// Drawing at once with the result layers over a tool host's document,
// screen and tool state; no element is skipped for lying off the window.

#include <functional>

#include "editing/tool_host.h"

class ResultLayers;

void draw_result_layers_now(ToolHost& host, const std::function<void(ResultLayers&, platform::DrawContext&)>& what);
