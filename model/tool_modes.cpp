/*
 * Answers what a tool mode number means by searching one constant table. The family, cursor and
 * prompt lookups share that search and fall back to no family, the arrow and the ready text when a
 * number has no row. A separate calculation turns a dragged rectangle into a mesh count, which a
 * caller can pass on to the prompt lookup. Nothing here keeps state, so calls may come in any
 * order.
 */
#include "model/tool_modes.h"

#include <array>
#include <cstdio>

namespace {

// Also stands in for a null prompt and for an unknown mode number.
const char kReady[] = "準備できてます・・・・";

using F = ToolFamily;
constexpr ToolCursor A = ToolCursor::Arrow;
// Only modes 10 and 20 use it; the other zoom modes show the arrow.
constexpr ToolCursor M = ToolCursor::Magnifier;

// One row per mode: number, family, status-bar prompt, cursor.
constexpr std::array kRows{
    ToolModeRow{0, F::None, kReady, A},
    ToolModeRow{1, F::Points, "点追加", A},
    ToolModeRow{2, F::Lines, "結線－始点選択", A},
    ToolModeRow{3, F::Lines, "結線－終点選択", A},
    ToolModeRow{5, F::Points, "測点削除－要素選択、ドラッグして領域指定（決定：右クリック）", A},
    ToolModeRow{6, F::Points, "測点削除－要素選択、ドラッグして領域指定（決定：右クリック）", A},
    ToolModeRow{7, F::Points, "測点削除－要素選択、ドラッグして領域指定（決定：右クリック）", A},
    ToolModeRow{10, F::Zoom, "拡大", M},
    ToolModeRow{11, F::Zoom, "拡大", A},
    ToolModeRow{12, F::Zoom, "領域拡大", A},
    ToolModeRow{20, F::Zoom, "縮小", M},
    ToolModeRow{21, F::Zoom, "縮小", A},
    ToolModeRow{22, F::Zoom, "領域縮小", A},
    ToolModeRow{30, F::Rotation, "回転－回転の中心となる測点要素を指定", A},
    ToolModeRow{31, F::Rotation, "回転－回転後の水平ラインを指定", A},
    ToolModeRow{44, F::Lines, "線分削除－要素選択、ドラッグして領域指定（決定：右クリック）", A},
    ToolModeRow{45, F::Lines, "線分削除－要素選択、ドラッグして領域指定（決定：右クリック）", A},
    ToolModeRow{46, F::Lines, "線分削除－要素選択、ドラッグして領域指定（決定：右クリック）", A},
    ToolModeRow{48, F::Results, "線分領域削除－領域を設定", A},
    ToolModeRow{49, F::Results, "測点領域削除－領域を設定", A},
    ToolModeRow{60, F::Blocks, "地形認識－陸地側から地形線を指定", A},
    ToolModeRow{65, F::Blocks, "水域認識－水域内から水深線を指定（決定：右クリック）", A},
    ToolModeRow{80, F::ComputationArea, "計算領域－ドラッグして領域指定", A},
    ToolModeRow{81, F::ComputationArea, nullptr, A},
    ToolModeRow{82, F::ComputationArea, "メッシュ数：%ld", A},
    ToolModeRow{90, F::Blocks, "地形解除－地形ブロック基準点を指定", A},
    ToolModeRow{91, F::Blocks, "水域解除－水域ブロック基準点を指定", A},
    ToolModeRow{100, F::Results, "枠移動－枠中心を指定", A},
    ToolModeRow{101, F::Points, "点編集－測点要素を指定", A},
    ToolModeRow{103, F::Results, "デジタルマップ全記入－配置基準点を指定", A},
    ToolModeRow{104, F::Results, "デジタルマップ記入/消去－位置を指定", A},
    ToolModeRow{105, F::Results, "コンター挿入－挿入位置を指定", A},
    ToolModeRow{106, F::Results, "コンター数値記入－記入位置を指定", A},
    ToolModeRow{107, F::Results, "コンター連続削除－コンターを指定", A},
    ToolModeRow{108, F::Results, "コンター領域削除－領域を設定", A},
    ToolModeRow{109, F::Results, "磁北配置－配置基準点を指定", A},
    ToolModeRow{110, F::Results, "入射情報配置－配置基準点を指定", A},
    ToolModeRow{111, F::Results, "入射情報移動－配置基準点を指定", A},
    ToolModeRow{112, F::Results, "入射情報削除－配置基準点を指定", A},
    ToolModeRow{113, F::Results, "デジタルマップ領域削除－領域を設定", A},
    ToolModeRow{114, F::Results, nullptr, A},
    ToolModeRow{121, F::Results, "平均領域設定－多角形領域にて設定", A},
    ToolModeRow{122, F::Results, "平均領域削除－平均領域を指定", A},
    ToolModeRow{200, F::Lines, "線追加－開始点を指定", A},
    ToolModeRow{201, F::Lines, "線追加－終了点を指定", A},
    ToolModeRow{205, F::Lines, "反射率編集－線分要素を指定", A},
    ToolModeRow{220, F::None, nullptr, A},
    ToolModeRow{300, F::Lines, "線分割－線分要素を指定", A},
    ToolModeRow{301, F::Lines, "線分割－端点となる測点要素を指定", A},
    ToolModeRow{310, F::Lines, "線合成－線分要素１を指定", A},
    ToolModeRow{311, F::Lines, "線合成－線分要素２を指定", A},
    ToolModeRow{315, F::Lines, "交点追加－交点計算する２線分を指定", A},
    ToolModeRow{320, F::Lines, "端点変更－線分要素の端点を指定", A},
    ToolModeRow{321, F::Lines, "端点変更－変更先の測点要素を指定", A},
    ToolModeRow{330, F::Lines, "反射率連続編集－連続線分の始点を指定", A},
    ToolModeRow{331, F::Lines, "反射率連続編集－連続線分の終点を指定", A},
    ToolModeRow{350, F::Points, "点移動－方向基準線となる線分要素を指定", A},
    ToolModeRow{351, F::Points, "点移動－測点要素を指定（決定：右クリック）", A},
    ToolModeRow{360, F::Digitiser, "タブレット－測点読取り", A},
    ToolModeRow{370, F::Digitiser, "タブレット－連続線分の端点を指定", A},
    ToolModeRow{380, F::Points, "伸縮点－方向基準線となる線分要素の基準端点側を指定", A},
    ToolModeRow{381, F::Points, "垂直点－基準線となる線分要素を指定", A},
    ToolModeRow{382, F::Points, "垂直点－垂直に下ろす測点要素を指定", A},
    ToolModeRow{383, F::Points, "角度・距離－方向基準線となる線分要素の基準端点側を指定", A},
    ToolModeRow{400, F::Lines, "水深線設定－未定義線分要素を指定（決定：右クリック）", A},
    ToolModeRow{401, F::Lines, "水深線解除－水深線要素を指定（決定：右クリック）", A},
    ToolModeRow{410, F::Blocks, "水域ブロック編集－水域ブロック中心点を指定", A},
    ToolModeRow{411, F::Blocks, "水域ブロック編集－新たな水域ブロック中心位置を指定（決定：右クリック）", A},
    ToolModeRow{510, F::Lines, "水域ブロック閉じ線設定－未定義線分要素を指定（決定：右クリック）", A},
    ToolModeRow{515, F::Lines, "水域ブロック閉じ線解除－閉じ線要素を指定（決定：右クリック）", A},
};

}  // namespace

std::span<const ToolModeRow> tool_mode_rows() { return kRows; }

// Scans from the front, so the numbers may have gaps, and if one were entered twice the earlier
// row would win. The pointer refers to the static table and stays valid.
const ToolModeRow* find_tool_mode(int mode) {
  for (const ToolModeRow& row : kRows)
    if (row.mode == mode) return &row;
  return nullptr;
}

// An unknown number gives the same answer as mode 0; only find_tool_mode tells the two apart.
ToolFamily tool_family(int mode) {
  const ToolModeRow* row = find_tool_mode(mode);
  return row ? row->family : ToolFamily::None;
}

ToolCursor tool_cursor(int mode) {
  const ToolModeRow* row = find_tool_mode(mode);
  return row ? row->cursor : ToolCursor::Arrow;
}

// Divides each side by the pitch in pixels, rounds to whole intervals and adds one. For 100 x 40
// pixels, a 5 m pitch and 2 pixels per metre, p is 10 and the result is 11 * 5 = 55. A drag of no
// size gives 1.
long drag_mesh_count(int width_px, int height_px, double pitch_m, double scale_px_per_m) {
  if (pitch_m < 0.0001) return 0;
  const double p = pitch_m * scale_px_per_m;
  // Catches a zero or negative scale, which the pitch test lets through, before the divisions.
  if (p <= 0.0) return 0;
  // Adding 0.5 before the truncating cast rounds to nearest only for sizes that are not negative.
  const long nx = static_cast<long>(width_px / p + 0.5) + 1;
  const long ny = static_cast<long>(height_px / p + 0.5) + 1;
  return nx * ny;
}

std::string tool_mode_prompt(int mode, long mesh_count) {
  const ToolModeRow* row = find_tool_mode(mode);
  if (!row || !row->prompt) return kReady;
  // This row's prompt serves as the printf format, so it must keep its single %ld; other prompts
  // are returned verbatim and mesh_count is ignored.
  if (mode == kModeComputationAreaDragged) {
    // The prompt has 18 bytes of UTF-8 before the number and a 64-bit long prints at most 20
    // characters, so 39 bytes with the terminator fit.
    char text[64];
    std::snprintf(text, sizeof text, row->prompt, mesh_count);
    return text;
  }
  return row->prompt;
}
