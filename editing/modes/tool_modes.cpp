/*
 * Holds the constant table that gives each tool mode its family, prompt, cursor, entering command
 * and drag behaviour, and answers lookups on it by mode number. The lookups for family, cursor,
 * idle mode and prompt go through find_tool_mode, and each supplies its own fallback when no row
 * is found, so they accept any number. The table is read-only and the functions keep no state
 * between calls, so their order does not matter. drag_mesh_count stands apart from the table: it
 * computes a figure that a caller can hand to tool_mode_prompt for the computation-area drag.
 */
#include "editing/modes/tool_modes.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <limits>

#include "editing/modes/command_ids.h"

namespace {

// Serves twice: as the prompt of mode 0 in the table and as the fallback of tool_mode_prompt, so
// an unknown mode and a row without a prompt read the same as no tool at all.
const char kReady[] = "準備できてます・・・・";

using F = ToolFamily;
using Adj = AdjacencyRebuild;
using Step = DragStep;
using R = RubberKind;
// The short aliases keep the table rows readable. A row names only the columns that differ from
// the defaults in ToolModeRow, so a column left out means no command, nothing cleared, no
// adjacency, no drag step and no rubber. The designators must follow the order in which
// ToolModeRow declares its fields, or the table does not compile.
constexpr ToolCursor M = ToolCursor::Magnifier;

// Shared by the idle, pressed and dragged rows of point deletion (5, 6, 7), so the prompt stays
// the same through a whole drag. The zoom modes differ here: their dragged rows carry a text of
// their own.
const char kPointDelete[] = "測点削除－要素選択、ドラッグして領域指定（決定：右クリック）";
// The same sharing for line deletion, modes 44, 45 and 46.
const char kLineDelete[] = "線分削除－要素選択、ドラッグして領域指定（決定：右クリック）";

// One row per mode: number, family, status-bar prompt, cursor, entering
// command with what it clears and rebuilds, drag step, whether it keeps the
// interrupted mode, rubber kind.
constexpr std::array kRows{
    ToolModeRow{.mode = kModeNone, .family = F::None, .prompt = kReady},
    ToolModeRow{.mode = kModePointAdd, .family = F::Points, .prompt = "点追加", .command = ID_TEN_TUIKA},
    ToolModeRow{.mode = kModeConnectStart, .family = F::Lines, .prompt = "結線－始点選択", .command = ID_SEN_KESSEN},
    ToolModeRow{.mode = kModeConnectEnd, .family = F::Lines, .prompt = "結線－終点選択", .rubber = R::Line},
    ToolModeRow{.mode = kModePointDelete,
                .family = F::Points,
                .prompt = kPointDelete,
                .command = ID_TEN_SAKUJYO,
                .clears = kClearSelectedPoints,
                .adjacency = Adj::AllLines,
                .drag = Step::Idle,
                .rubber = R::DragRect},
    ToolModeRow{.mode = kModePointDeletePressed, .family = F::Points, .prompt = kPointDelete, .drag = Step::Pressed, .rubber = R::DragRect},
    ToolModeRow{.mode = kModePointDeleteDragged, .family = F::Points, .prompt = kPointDelete, .drag = Step::Dragged, .rubber = R::DragRect},
    ToolModeRow{.mode = kModeZoomIn,
                .family = F::Zoom,
                .prompt = "拡大",
                .cursor = M,
                .command = ID_HJ_KAKUDAI,
                .drag = Step::Idle,
                .keeps_interrupted = true,
                .rubber = R::DragRect},
    ToolModeRow{.mode = kModeZoomInPressed,
                .family = F::Zoom,
                .prompt = "拡大",
                .drag = Step::Pressed,
                .keeps_interrupted = true,
                .rubber = R::DragRect},
    ToolModeRow{.mode = kModeZoomInDragged,
                .family = F::Zoom,
                .prompt = "領域拡大",
                .drag = Step::Dragged,
                .keeps_interrupted = true,
                .rubber = R::DragRect},
    ToolModeRow{.mode = kModeZoomOut,
                .family = F::Zoom,
                .prompt = "縮小",
                .cursor = M,
                .command = ID_HJ_SYUKUSYOU,
                .drag = Step::Idle,
                .keeps_interrupted = true,
                .rubber = R::DragRect},
    ToolModeRow{.mode = kModeZoomOutPressed,
                .family = F::Zoom,
                .prompt = "縮小",
                .drag = Step::Pressed,
                .keeps_interrupted = true,
                .rubber = R::DragRect},
    ToolModeRow{.mode = kModeZoomOutDragged,
                .family = F::Zoom,
                .prompt = "領域縮小",
                .drag = Step::Dragged,
                .keeps_interrupted = true,
                .rubber = R::DragRect},
    ToolModeRow{
        .mode = kModeRotationPivot, .family = F::Rotation, .prompt = "回転－回転の中心となる測点要素を指定", .command = ID_HJ_KAITEN},
    ToolModeRow{.mode = kModeRotationDirection, .family = F::Rotation, .prompt = "回転－回転後の水平ラインを指定", .rubber = R::Line},
    ToolModeRow{.mode = kModeLineDelete,
                .family = F::Lines,
                .prompt = kLineDelete,
                .command = ID_SEN_SAKUJYO,
                .clears = kClearSelectedLines,
                .drag = Step::Idle,
                .rubber = R::DragRect},
    ToolModeRow{.mode = kModeLineDeletePressed, .family = F::Lines, .prompt = kLineDelete, .drag = Step::Pressed, .rubber = R::DragRect},
    ToolModeRow{.mode = kModeLineDeleteDragged, .family = F::Lines, .prompt = kLineDelete, .drag = Step::Dragged, .rubber = R::DragRect},
    ToolModeRow{.mode = kModeLineAreaDelete,
                .family = F::AreaDeletion,
                .prompt = "線分領域削除－領域を設定",
                .command = ID_SEN_TK_SAKUJYO,
                .clears = kClearDeletionPolygon | kClearSelectedLines | kClearPickedLine,
                .rubber = R::PolygonBand},
    ToolModeRow{.mode = kModePointAreaDelete,
                .family = F::AreaDeletion,
                .prompt = "測点領域削除－領域を設定",
                .command = ID_TEN_TK_SAKUJYO,
                .clears = kClearDeletionPolygon | kClearSelectedPoints | kClearPickedPoint,
                .adjacency = Adj::AllLines,
                .rubber = R::PolygonBand},
    ToolModeRow{.mode = kModeLandBlock,
                .family = F::Blocks,
                .prompt = "地形認識－陸地側から地形線を指定",
                .command = ID_TOOL_BLOCK_K,
                .adjacency = Adj::NotDepth},
    ToolModeRow{.mode = kModeWaterCandidates,
                .family = F::Blocks,
                .prompt = "水域認識－水域内から水深線を指定（決定：右クリック）",
                .command = ID_TOOL_BLOCK_S,
                .clears = kClearCandidateBlocks,
                .adjacency = Adj::Flagged},
    ToolModeRow{.mode = kModeComputationArea,
                .family = F::ComputationArea,
                .prompt = "計算領域－ドラッグして領域指定",
                .command = ID_TOOL_KEISAN,
                .drag = Step::Idle,
                .rubber = R::SnappedDragRect},
    ToolModeRow{.mode = kModeComputationAreaPressed, .family = F::ComputationArea, .drag = Step::Pressed, .rubber = R::SnappedDragRect},
    ToolModeRow{.mode = kModeComputationAreaDragged,
                .family = F::ComputationArea,
                .prompt = "メッシュ数：%ld",
                .drag = Step::Dragged,
                .rubber = R::SnappedDragRect},
    ToolModeRow{
        .mode = kModeLandRelease, .family = F::Blocks, .prompt = "地形解除－地形ブロック基準点を指定", .command = ID_TOOL_BLOCK_R},
    ToolModeRow{
        .mode = kModeWaterRelease, .family = F::Blocks, .prompt = "水域解除－水域ブロック基準点を指定", .command = ID_TOOL_BLOCK_MR},
    ToolModeRow{.mode = kModeFrameMove,
                .family = F::ResultMarks,
                .prompt = "枠移動－枠中心を指定",
                .command = ID_WAKU_HAITI,
                .clears = kRepaintOwnMark},
    ToolModeRow{.mode = kModePointEdit, .family = F::Points, .prompt = "点編集－測点要素を指定", .command = ID_TEN_SETTEI},
    ToolModeRow{.mode = kModeDigitalMapBase, .family = F::ResultPicks, .prompt = "デジタルマップ全記入－配置基準点を指定"},
    ToolModeRow{.mode = kModeDigitalMapToggle, .family = F::ResultPicks, .prompt = "デジタルマップ記入/消去－位置を指定"},
    ToolModeRow{.mode = kModeContourAdd, .family = F::ContourEdit, .prompt = "コンター挿入－挿入位置を指定"},
    ToolModeRow{.mode = kModeContourLabel, .family = F::ResultPicks, .prompt = "コンター数値記入－記入位置を指定"},
    ToolModeRow{.mode = kModeContourRunDelete, .family = F::ContourEdit, .prompt = "コンター連続削除－コンターを指定"},
    ToolModeRow{.mode = kModeContourAreaDelete, .family = F::AreaDeletion, .prompt = "コンター領域削除－領域を設定", .rubber = R::PolygonBand},
    ToolModeRow{.mode = kModeNorthMark,
                .family = F::ResultMarks,
                .prompt = "磁北配置－配置基準点を指定",
                .command = ID_JIHOKU_SETTEI,
                .clears = kRepaintOwnMark},
    ToolModeRow{
        .mode = kModeIncidenceAdd, .family = F::ResultMarks, .prompt = "入射情報配置－配置基準点を指定", .command = ID_NYUSYA_SETTEI},
    ToolModeRow{.mode = kModeIncidenceMove,
                .family = F::ResultMarks,
                .prompt = "入射情報移動－配置基準点を指定",
                .command = ID_NYUSYA_IDOU,
                .clears = kClearPickedIncidence},
    ToolModeRow{
        .mode = kModeIncidenceDelete, .family = F::ResultMarks, .prompt = "入射情報削除－配置基準点を指定", .command = ID_NYUSYA_SYOUKYO},
    ToolModeRow{
        .mode = kModeDigitalMapAreaDelete, .family = F::AreaDeletion, .prompt = "デジタルマップ領域削除－領域を設定", .rubber = R::PolygonBand},
    ToolModeRow{.mode = kModeContourCheck, .family = F::ContourEdit},
    ToolModeRow{
        .mode = kModeAverageAdd, .family = F::Averaging, .prompt = "平均領域設定－多角形領域にて設定", .rubber = R::PolygonBand},
    ToolModeRow{.mode = kModeAverageRemove, .family = F::Averaging, .prompt = "平均領域削除－平均領域を指定"},
    ToolModeRow{.mode = kModeLineAddStart,
                .family = F::Lines,
                .prompt = "線追加－開始点を指定",
                .command = ID_SEN_TUIKA,
                .clears = kClearPairPoints},
    ToolModeRow{.mode = kModeLineAddEnd, .family = F::Lines, .prompt = "線追加－終了点を指定", .rubber = R::Line},
    ToolModeRow{.mode = kModeLineTypeOne, .family = F::Lines, .prompt = "反射率編集－線分要素を指定", .command = ID_TOOL_HANSYA1},
    ToolModeRow{.mode = kModePreparingComputation, .family = F::None},
    ToolModeRow{.mode = kModeSplitLine,
                .family = F::Lines,
                .prompt = "線分割－線分要素を指定",
                .command = ID_SEN_BUNKATU,
                .clears = kClearPairPoints},
    ToolModeRow{.mode = kModeSplitPoint, .family = F::Lines, .prompt = "線分割－端点となる測点要素を指定"},
    ToolModeRow{.mode = kModeMergeFirst,
                .family = F::Lines,
                .prompt = "線合成－線分要素１を指定",
                .command = ID_SEN_GOUSEI,
                .clears = kClearPairPoints},
    ToolModeRow{.mode = kModeMergeSecond, .family = F::Lines, .prompt = "線合成－線分要素２を指定"},
    ToolModeRow{.mode = kModeCrossing,
                .family = F::Lines,
                .prompt = "交点追加－交点計算する２線分を指定",
                .command = ID_TEN_KOUTEN,
                .clears = kClearPairPoints | kClearSelectedLines},
    ToolModeRow{.mode = kModeReEndFrom,
                .family = F::Lines,
                .prompt = "端点変更－線分要素の端点を指定",
                .command = ID_SEN_TANTEN,
                .clears = kClearPairPoints},
    ToolModeRow{.mode = kModeReEndTo, .family = F::Lines, .prompt = "端点変更－変更先の測点要素を指定"},
    ToolModeRow{.mode = kModeTypeRunFirst,
                .family = F::Lines,
                .prompt = "反射率連続編集－連続線分の始点を指定",
                .command = ID_TOOL_HANSYA2,
                .clears = kClearPairPoints | kClearSelectedLines},
    ToolModeRow{.mode = kModeTypeRunLast, .family = F::Lines, .prompt = "反射率連続編集－連続線分の終点を指定"},
    ToolModeRow{.mode = kModePointMoveLine,
                .family = F::Points,
                .prompt = "点移動－方向基準線となる線分要素を指定",
                .command = ID_TEN_IDOU,
                .clears = kClearSelectedPoints | kClearPairPoints},
    ToolModeRow{.mode = kModePointMove, .family = F::Points, .prompt = "点移動－測点要素を指定（決定：右クリック）"},
    ToolModeRow{.mode = kModeDigitiserPoints, .family = F::Digitiser, .prompt = "タブレット－測点読取り", .command = ID_TAB_TEN},
    ToolModeRow{.mode = kModeDigitiserLines,
                .family = F::Digitiser,
                .prompt = "タブレット－連続線分の端点を指定",
                .command = ID_TAB_SEN,
                .clears = kClearDigitiserLine},
    ToolModeRow{.mode = kModeStretch,
                .family = F::Points,
                .prompt = "伸縮点－方向基準線となる線分要素の基準端点側を指定",
                .command = ID_TEN_SINSYUKU,
                .clears = kClearPairPoints},
    ToolModeRow{
        .mode = kModeFootLine, .family = F::Points, .prompt = "垂直点－基準線となる線分要素を指定", .command = ID_TEN_SUIASI},
    ToolModeRow{.mode = kModeFootPoint, .family = F::Points, .prompt = "垂直点－垂直に下ろす測点要素を指定"},
    ToolModeRow{.mode = kModeAngle,
                .family = F::Points,
                .prompt = "角度・距離－方向基準線となる線分要素の基準端点側を指定",
                .command = ID_TEN_KAKUHANA,
                .clears = kClearPairPoints},
    ToolModeRow{.mode = kModeDepthSet,
                .family = F::LineFlags,
                .prompt = "水深線設定－未定義線分要素を指定（決定：右クリック）",
                .command = ID_SEN_ZOKUSEI_REN,
                .clears = kClearCandidateBlocks,
                .adjacency = Adj::Ordinary},
    ToolModeRow{.mode = kModeDepthRelease,
                .family = F::LineFlags,
                .prompt = "水深線解除－水深線要素を指定（決定：右クリック）",
                .command = ID_SEN_ZOKUSEI_TAN,
                .clears = kClearCandidateBlocks,
                .adjacency = Adj::Depth},
    ToolModeRow{.mode = kModeWaterEditPick,
                .family = F::Blocks,
                .prompt = "水域ブロック編集－水域ブロック中心点を指定",
                .command = ID_TOOL_BLOCK_H,
                .clears = kClearCandidateBlocks,
                .adjacency = Adj::Flagged},
    ToolModeRow{.mode = kModeWaterEditOutline,
                .family = F::Blocks,
                .prompt = "水域ブロック編集－新たな水域ブロック中心位置を指定（決定：右クリック）"},
    ToolModeRow{.mode = kModeClosingSet,
                .family = F::LineFlags,
                .prompt = "水域ブロック閉じ線設定－未定義線分要素を指定（決定：右クリック）",
                .command = ID_BLOCK_TOJI_SET,
                .clears = kClearSelectedLines},
    ToolModeRow{.mode = kModeClosingRelease,
                .family = F::LineFlags,
                .prompt = "水域ブロック閉じ線解除－閉じ線要素を指定（決定：右クリック）",
                .command = ID_BLOCK_TOJI_RSET,
                .clears = kClearSelectedLines},
};

}  // namespace

// Hands out a view of the table, not a copy. The table has static storage, so the span and the
// rows seen through it stay valid for the life of the program.
std::span<const ToolModeRow> tool_mode_rows() { return kRows; }

// Scans the table from the top and returns the first row with the number. The scan does not depend
// on the rows being sorted, but a number entered twice would hide the later row. The pointer
// refers into the constant table, so the caller may keep it and must not free it.
const ToolModeRow* find_tool_mode(int mode) {
  for (const ToolModeRow& row : kRows)
    if (row.mode == mode) return &row;
  // Reached for the gaps in the numbering as well, for example 4 or 8, so callers have to test the
  // result before they read a column.
  return nullptr;
}

// An unknown number gives None, the same answer as for modes 0 and 220. A caller that must tell
// these cases apart has to ask find_tool_mode.
ToolFamily tool_family(int mode) {
  const ToolModeRow* row = find_tool_mode(mode);
  return row ? row->family : ToolFamily::None;
}

// Steps back by the row's place in its drag: 6 is Pressed and gives 6 - 1 = 5, 46 is Dragged and
// gives 46 - 2 = 44. This holds only while the idle, pressed and dragged modes of one drag have
// consecutive numbers in that order. The result is not looked up again, so renumbering one of the
// three would silently yield another mode or none.
int drag_idle_mode(int mode) {
  const ToolModeRow* row = find_tool_mode(mode);
  // A number outside the table comes back unchanged, so the result is not proof that the mode
  // exists.
  if (!row) return mode;
  if (row->drag == DragStep::Pressed) return mode - 1;
  if (row->drag == DragStep::Dragged) return mode - 2;
  // Idle rows and rows without a drag step end here: 5 stays 5 and 60 stays 60.
  return mode;
}

// The cursor belongs to the single row, not to the family, and is the arrow unless the row names
// another. Unknown numbers get the arrow too.
ToolCursor tool_cursor(int mode) {
  const ToolModeRow* row = find_tool_mode(mode);
  return row ? row->cursor : ToolCursor::Arrow;
}

// Counts mesh nodes, not cells: each side is divided by the pitch in pixels, rounded to the
// nearest whole number, and gets one more for the closing node. With 100 x 50 pixels, a pitch of
// 10 m and 0.5 pixels per metre, the pitch is 5 pixels, the sides give 20 + 1 and 10 + 1, and the
// result is 231. A drag of no size still counts 1. Adding 0.5 before truncating rounds to nearest
// only for sides that are not negative, hence the need for a normalised rectangle.
long drag_mesh_count(int width_px, int height_px, double pitch_m, double scale_px_per_m) {
  if (pitch_m < 0.0001) return 0;
  const double p = pitch_m * scale_px_per_m;
  // The pitch is already known to be positive here, so this catches a zero or negative scale, and
  // also a product too small for a double. It keeps the divisions below from dividing by zero.
  if (p <= 0.0) return 0;
  // At a small scale the counts may pass what a long holds: the product is
  // taken in doubles and held to it.
  const double nodes = (std::trunc(width_px / p + 0.5) + 1) * (std::trunc(height_px / p + 0.5) + 1);
  // Where long has 64 bits, its largest value has no exact double and this constant rounds up to
  // 2^63, one more than a long can hold. The comparison below therefore has to be strict: with <=,
  // a count of exactly 2^63 would be cast out of range, which is undefined behaviour. With a
  // 32-bit long the constant is exact, 2147483647.
  constexpr double kLongMax = static_cast<double>(std::numeric_limits<long>::max());
  return nodes < kLongMax ? static_cast<long>(nodes) : std::numeric_limits<long>::max();
}

// Returns a string of its own, so the caller depends neither on the table nor on the local buffer
// used for the formatted case. mesh_count matters only in mode 82 and is ignored in the others;
// left at its default, that mode shows a count of 0.
std::string tool_mode_prompt(int mode, long mesh_count) {
  const ToolModeRow* row = find_tool_mode(mode);
  // The order of the tests matters, since the row must exist before its prompt is read. Modes 81,
  // 114 and 220 have a row but no prompt and get the ready text here.
  if (!row || !row->prompt) return kReady;
  // Only this mode's prompt is used as a printf format. Its conversion must stay %ld to match the
  // long argument; a count of 231 replaces it with those digits.
  if (mode == kModeComputationAreaDragged) {
    // The label takes 18 bytes in UTF-8 and a 64-bit long at most 20 characters, so 64 bytes hold
    // both with the terminator. A longer label has to be checked against this size, because
    // snprintf cuts the text off at the end of the buffer, possibly in the middle of a character.
    char text[64];
    std::snprintf(text, sizeof text, row->prompt, mesh_count);
    return text;
  }
  // The other prompts are copied as they stand, so a percent sign in one of them would be shown
  // and not interpreted.
  return row->prompt;
}
