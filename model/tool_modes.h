#pragma once

// The tool modes of a view: the number that says what the next mouse click
// does. The numbers are the observable state (the status-bar prompts, the
// tests and the users' manuals speak in them); everything else the program
// knows of a mode is a column of its row in the one table below.

#include <span>
#include <string>

// The family of tools a mode belongs to; one tool object per family
// answers the view's events in the family's modes.
enum class ToolFamily {
  None,             // no tool: 0, and 220 while computation data are built
  Points,           // points added, edited, moved, deleted, constructed
  Lines,            // lines added, connected, split, merged, their attributes
  Blocks,           // terrain, island and water-area blocks
  Rotation,         // screen rotation
  Digitiser,        // readings from the digitiser
  Zoom,             // zoom in and out by click or rectangle
  ComputationArea,  // the computation area by rectangle
  Results,          // result picks, marks and area polygons
};

// The cursor shown over the client area.
enum class ToolCursor { Arrow, Magnifier };

// One row of the mode table.
struct ToolModeRow {
  int mode;
  ToolFamily family;
  // The status-bar prompt (UTF-8); null: the ready text. Mode 82 shows the
  // drag's mesh count through a printf format with one %ld.
  const char* prompt;
  ToolCursor cursor;
};

// The modes that code names (the rest are known by their rows alone).
inline constexpr int kModeNone = 0;
inline constexpr int kModePointAdd = 1;
inline constexpr int kModeConnectStart = 2;
inline constexpr int kModeConnectEnd = 3;
inline constexpr int kModeZoomIn = 10;
inline constexpr int kModeZoomInPressed = 11;
inline constexpr int kModeZoomInDragged = 12;
inline constexpr int kModeZoomOut = 20;
inline constexpr int kModeZoomOutPressed = 21;
inline constexpr int kModeZoomOutDragged = 22;
inline constexpr int kModeRotationPivot = 30;
inline constexpr int kModeRotationDirection = 31;
inline constexpr int kModeLineDelete = 44;
inline constexpr int kModeComputationArea = 80;
inline constexpr int kModeComputationAreaPressed = 81;
inline constexpr int kModeComputationAreaDragged = 82;
inline constexpr int kModeDigitalMapBase = 103;
inline constexpr int kModeDigitalMapToggle = 104;
inline constexpr int kModeContourAdd = 105;
inline constexpr int kModeContourLabel = 106;
inline constexpr int kModeContourRunDelete = 107;
inline constexpr int kModeContourAreaDelete = 108;
inline constexpr int kModeDigitalMapAreaDelete = 113;
inline constexpr int kModeContourCheck = 114;
inline constexpr int kModeAverageAdd = 121;
inline constexpr int kModeAverageRemove = 122;
inline constexpr int kModeLineAddEnd = 201;
inline constexpr int kModePreparingComputation = 220;

// Every mode of the table, in the order of the status-bar prompt list.
std::span<const ToolModeRow> tool_mode_rows();
// The row of `mode`; null for a number that is no mode.
const ToolModeRow* find_tool_mode(int mode);
ToolFamily tool_family(int mode);
ToolCursor tool_cursor(int mode);

// The status-bar prompt of a tool mode (UTF-8). Mode 82 (the
// computation-area drag) shows the mesh count it is given; a mode
// without a prompt of its own shows the ready text.
std::string tool_mode_prompt(int mode, long mesh_count = 0);

// The mesh count of a computation-area drag of width x height pixels
// (normalised) for a mesh pitch in metres and a screen scale in pixels
// per metre; 0 for a pitch below 0.0001 m.
long drag_mesh_count(int width_px, int height_px, double pitch_m, double scale_px_per_m);
