#pragma once

#include <string>

// The status-bar prompt of a tool mode (UTF-8). Mode 82 (the
// computation-area drag) shows the mesh count it is given; a mode
// without a prompt of its own shows the ready text.
std::string tool_mode_prompt(int mode, long mesh_count = 0);

// The mesh count of a computation-area drag of width x height pixels
// (normalised) for a mesh pitch in metres and a screen scale in pixels
// per metre; 0 for a pitch below 0.0001 m.
long drag_mesh_count(int width_px, int height_px, double pitch_m, double scale_px_per_m);
