#pragma once

// The tool modes of a view: the number that says what the next mouse click
// does. The numbers are the observable state (the status-bar prompts, the
// tests and the users' manuals speak in them); everything else the program
// knows of a mode is a column of its row in the one table below.

#include <span>
#include <string>

// The family of tools a mode belongs to: the one tool object of the
// family answers the view's events in the family's modes.
enum class ToolFamily {
  None,             // no tool: 0, and 220 while computation data are built
  Points,           // points added, edited, moved, deleted, constructed
  Lines,            // lines added, connected, split, merged, their attributes
  LineFlags,        // depth and closing lines set and released
  Blocks,           // terrain, island and water-area blocks
  Rotation,         // screen rotation
  Digitiser,        // readings from the digitiser
  Zoom,             // zoom in and out by click or rectangle
  ComputationArea,  // the computation area by rectangle
  AreaDeletion,     // lines, points, contours or values deleted inside a polygon
  ContourEdit,      // contours inserted, runs deleted, the height check
  Averaging,        // the averaging areas
  ResultMarks,      // the frame centre, the north and incidence marks
  ResultPicks,      // the digital map's base point and values, contour labels
};

// The cursor shown over the client area.
enum class ToolCursor { Arrow, Magnifier };

// What entering a mode by its command clears besides setting the mode
// (bits).
enum ToolClear : unsigned {
  kClearNone = 0,
  kClearSelectedPoints = 1u << 0,
  kClearSelectedLines = 1u << 1,
  kClearPairPoints = 1u << 2,  // both pair points -1
  kClearPickedPoint = 1u << 3,
  kClearPickedLine = 1u << 4,
  kClearDeletionPolygon = 1u << 5,
  kClearCandidateBlocks = 1u << 6,  // the working block list (a repaint when it held any)
  kClearPickedIncidence = 1u << 7,
  kClearDigitiserLine = 1u << 8,  // rubber end -99999999.999, previous digitised point -1
  // A repaint, so that the mode's own mark is on the screen in the mode's
  // colour before its first click erases it in that colour.
  kRepaintOwnMark = 1u << 9,
};

// Which lines the point adjacency is rebuilt from on entering a mode.
enum class AdjacencyRebuild { None, AllLines, NotDepth, Flagged, Ordinary, Depth };

// The step of a drag-capable mode: idle (button up), pressed (button down,
// not yet moved), dragged. A press steps idle to pressed, the first move
// pressed to dragged, the release back to idle; the numbers of one drag
// follow each other (5, 6, 7).
enum class DragStep { None, Idle, Pressed, Dragged };

// The feedback that mouse moves draw in a mode.
enum class RubberKind {
  None,
  DragRect,         // the XOR drag rectangle
  SnappedDragRect,  // the same, its sides whole mesh pitches
  Line,             // the XOR rubber line from the anchor point
  PolygonBand,      // the polygon being entered with its band to the cursor
};

// One row of the mode table.
struct ToolModeRow {
  int mode = 0;
  ToolFamily family = ToolFamily::None;
  // The status-bar prompt (UTF-8); null: the ready text. Mode 82 shows the
  // drag's mesh count through a printf format with one %ld.
  const char* prompt = nullptr;
  ToolCursor cursor = ToolCursor::Arrow;
  // The command that enters the mode (0: none, or one that tests first
  // what it needs and sets the mode itself), and what entering clears and
  // rebuilds.
  int command = 0;
  unsigned clears = kClearNone;
  AdjacencyRebuild adjacency = AdjacencyRebuild::None;
  DragStep drag = DragStep::None;
  // The zoom modes keep the mode they interrupted, and return to it on the
  // right button.
  bool keeps_interrupted = false;
  RubberKind rubber = RubberKind::None;
};

// Every mode by its name: the code speaks of a mode by these names only;
// the table gives each its family.
inline constexpr int kModeNone = 0;
inline constexpr int kModePointAdd = 1;
inline constexpr int kModeConnectStart = 2;
inline constexpr int kModeConnectEnd = 3;
inline constexpr int kModePointDelete = 5;
inline constexpr int kModePointDeletePressed = 6;
inline constexpr int kModePointDeleteDragged = 7;
inline constexpr int kModeZoomIn = 10;
inline constexpr int kModeZoomInPressed = 11;
inline constexpr int kModeZoomInDragged = 12;
inline constexpr int kModeZoomOut = 20;
inline constexpr int kModeZoomOutPressed = 21;
inline constexpr int kModeZoomOutDragged = 22;
inline constexpr int kModeRotationPivot = 30;
inline constexpr int kModeRotationDirection = 31;
inline constexpr int kModeLineDelete = 44;
inline constexpr int kModeLineDeletePressed = 45;
inline constexpr int kModeLineDeleteDragged = 46;
inline constexpr int kModeLineAreaDelete = 48;
inline constexpr int kModePointAreaDelete = 49;
inline constexpr int kModeLandBlock = 60;
inline constexpr int kModeWaterCandidates = 65;
inline constexpr int kModeComputationArea = 80;
inline constexpr int kModeComputationAreaPressed = 81;
inline constexpr int kModeComputationAreaDragged = 82;
inline constexpr int kModeLandRelease = 90;
inline constexpr int kModeWaterRelease = 91;
inline constexpr int kModeFrameMove = 100;
inline constexpr int kModePointEdit = 101;
inline constexpr int kModeDigitalMapBase = 103;
inline constexpr int kModeDigitalMapToggle = 104;
inline constexpr int kModeContourAdd = 105;
inline constexpr int kModeContourLabel = 106;
inline constexpr int kModeContourRunDelete = 107;
inline constexpr int kModeContourAreaDelete = 108;
inline constexpr int kModeNorthMark = 109;
inline constexpr int kModeIncidenceAdd = 110;
inline constexpr int kModeIncidenceMove = 111;
inline constexpr int kModeIncidenceDelete = 112;
inline constexpr int kModeDigitalMapAreaDelete = 113;
inline constexpr int kModeContourCheck = 114;
inline constexpr int kModeAverageAdd = 121;
inline constexpr int kModeAverageRemove = 122;
inline constexpr int kModeLineAddStart = 200;
inline constexpr int kModeLineAddEnd = 201;
inline constexpr int kModeLineTypeOne = 205;
inline constexpr int kModePreparingComputation = 220;
inline constexpr int kModeSplitLine = 300;
inline constexpr int kModeSplitPoint = 301;
inline constexpr int kModeMergeFirst = 310;
inline constexpr int kModeMergeSecond = 311;
inline constexpr int kModeCrossing = 315;
inline constexpr int kModeReEndFrom = 320;
inline constexpr int kModeReEndTo = 321;
inline constexpr int kModeTypeRunFirst = 330;
inline constexpr int kModeTypeRunLast = 331;
inline constexpr int kModePointMoveLine = 350;
inline constexpr int kModePointMove = 351;
inline constexpr int kModeDigitiserPoints = 360;
inline constexpr int kModeDigitiserLines = 370;
inline constexpr int kModeStretch = 380;
inline constexpr int kModeFootLine = 381;
inline constexpr int kModeFootPoint = 382;
inline constexpr int kModeAngle = 383;
inline constexpr int kModeDepthSet = 400;
inline constexpr int kModeDepthRelease = 401;
inline constexpr int kModeWaterEditPick = 410;
inline constexpr int kModeWaterEditOutline = 411;
inline constexpr int kModeClosingSet = 510;
inline constexpr int kModeClosingRelease = 515;

// Every mode of the table, in the order of the status-bar prompt list.
std::span<const ToolModeRow> tool_mode_rows();
// The row of `mode`; null for a number that is no mode.
const ToolModeRow* find_tool_mode(int mode);
ToolFamily tool_family(int mode);
ToolCursor tool_cursor(int mode);
// The idle mode of a drag-capable mode (5 for 5, 6 and 7); the mode itself
// for any other.
int drag_idle_mode(int mode);

// The status-bar prompt of a tool mode (UTF-8). Mode 82 (the
// computation-area drag) shows the mesh count it is given; a mode
// without a prompt of its own shows the ready text.
std::string tool_mode_prompt(int mode, long mesh_count = 0);

// The mesh count of a computation-area drag of width x height pixels
// (normalised) for a mesh pitch in metres and a screen scale in pixels
// per metre; 0 for a pitch below 0.0001 m.
long drag_mesh_count(int width_px, int height_px, double pitch_m, double scale_px_per_m);
