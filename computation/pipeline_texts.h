/*
 * Keeps the message texts and box captions as compile-time constants, so that the steps which
 * refuse a plan or import results take their wording from one place. Most entries are whole
 * sentences; a few are pieces that the caller joins around a number or a name. Entries declared as
 * references share the wording of the platform and model constants they are bound to, so a change
 * there shows here too. Limits quoted in the sentences are plain characters, tied to no constant,
 * and must be edited together with the checks that enforce them.
 */
#pragma once

// The messages and captions of the computation pipeline (UTF-8).
#include "model/plan/model_messages.h"
#include "platform/status_file_texts.h"

namespace pipeline_text {

// Captions.
inline constexpr char kCalCaption[] = "ＣＡＬデータ作成";
// Goes with kSaveFirst: a document without a path is refused under this caption, while the other
// refusals of the plan checks use kCalCaption.
inline constexpr char kSaveCaption[] = "ファイル保存";
inline constexpr char kWaveCaption[] = "波高計算";
inline constexpr char kStartCaption[] = "開始確認";
// The reference binds to the platform's own array, so the caption has a single definition and
// cannot drift from the one used there.
inline constexpr const auto& kStatusCaption = platform::status_text::kResultStatusCaption;
inline constexpr char kResultCaption[] = "YTM";
inline constexpr char kImportCaption[] = "結果更新";

// Busy notice while the zones are built.
inline constexpr char kNoticeTitle[] = "CALデータ作成中";
inline constexpr char kNoticeText[] = "しばらくお待ち下さい";

// Refusals of the zone builder.
inline constexpr char kSaveFirst[] = "データファイルを保存してください";
inline constexpr char kNoArea[] = "計算領域を設定してください";
inline constexpr char kNoBlocks[] = "ブロックが認識されていません。処理を中断します";
inline constexpr char kNoTerrain[] = "地形ブロックが認識されていません。処理を中断します";
inline constexpr char kNoWater[] = "水域ブロックが認識されていません。処理を中断します";
// Shown when a water area's value exceeds the settings' shallowest ground height by more than
// 1e-6; equal heights pass.
inline constexpr char kGroundTooHigh[] =
    "水域ブロックの地盤高が計算条件の最浅地盤高を超えています。処理を中断します";
inline constexpr char kBadMeshPitch[] = "メッシュ間隔が０以下です。処理を中断します";
// The range 1 to 99 in the text repeats the bounds tested in check_plan_for_zones.
inline constexpr char kBadOrder[] = "入射順位が１～９９の範囲外の水域ブロックがあります。処理を中断します";
// A zone's depth-line run that no later zone takes: "入射順位" order
// "・地盤高" ground height "m" and the rest.
inline constexpr char kSeaSideOrder[] = "入射順位";
inline constexpr char kSeaSideGround[] = "・地盤高";
// Begins with the unit "m" because the ground height is put directly before it.
inline constexpr char kSeaSideDepthLine[] =
    "mの水域ブロックは海側が水深線で閉じています。海側は水深線ではなく水域閉線で閉じてください。処理を中断します";
inline constexpr char kZoneListFull[] = "水域の登録上限数（500）を超えました。処理を中断します";
inline constexpr const auto& kOutOfMemory = kOutOfMemoryText;

// Refusals of the writer.
inline constexpr char kCannotOpenCal[] = "計算データファイルがオープンできません";
inline constexpr char kCannotWriteCtd[] = "ケースファイル(.ctd)が作成できません";
inline constexpr char kDepthDiffers[] = "同一入射番号のブロックで水深が異なっています";
inline constexpr char kBadPeriod[] = "入射波周期が不正です";
inline constexpr char kBadWaveLength[] = "入射波波長が不正です";
inline constexpr char kTooManyPoints[] = "メッシュ数が99999点を超えました。計算を中断します";
inline constexpr char kBadDivision[] = "境界分割比が０以下です。処理を中断します";
inline constexpr char kBadFreqDivisions[] = "周波数分割数が０以下です。処理を中断します";
inline constexpr char kBadDirDivisions[] = "方向分割数が０以下です。処理を中断します";
inline constexpr char kNoZone[] = "陸域境界を持つ水域がありません。処理を中断します";
inline constexpr char kZoneTooShallow[] = "水深が０以下の水域があります。処理を中断します";
inline constexpr char kSystemTooLarge[] = "境界分割点数が配列の上限を超えました。処理を中断します";
inline constexpr char kTooManyRuns[] = "一つの水域の境界が99本を超えました。処理を中断します";
inline constexpr char kTooManyReflectionRuns[] = "一つの境界の反射率区間が99を超えました。処理を中断します";
inline constexpr char kBatchDone[] = "連続計算用にＣＴＤデータを作成しました";
inline constexpr char kAskStart[] = "波高計算を開始します";
inline constexpr const auto& kCalcDatMissing = platform::status_text::kCalcDatCannotOpen;
// The two halves enclose what is being computed, so the brackets match only when both are used.
inline constexpr char kRunningPrefix[] = "現在【";
inline constexpr char kRunningSuffix[] = "】を計算中です";

// Launch.
inline constexpr char kNameNotCp932[] =
    "ファイル名またはフォルダ名に Shift-JIS で表せない文字があります。計算を開始できません";
inline constexpr const auto& kStatusNotCreated = platform::status_text::kResultStatusNotCreated;

// Import.
inline constexpr char kNoResults[] = "計算結果ファイルがありません";
inline constexpr char kResultsIncomplete[] =
    "計算結果ファイルが不完全です（計算が中断されたか終了していません）";
inline constexpr char kCaseCaption[] = "CTD";
inline constexpr char kCaseOtherModel[] = "計算ケースファイルが異なる計算モデルのものです";
inline constexpr char kCaseUnusable[] = "計算ケースファイルが正しくありません";
inline constexpr char kSingularSystem[] = "計算が特異な連立方程式で中止されたため、計算結果はありません。";
// Results of computation data that the document as it is now does not write.
inline constexpr char kOtherComputation[] =
    "計算結果は現在の地形・計算領域・画面回転角・計算条件と異なるデータで計算されたため、読み込めません。";
// Told before the document is saved, hence the wording that it will be saved, not that it has
// been.
inline constexpr char kImportDone[] = "計算結果を読み込みました。ﾃﾞｰﾀﾌｧｲﾙに保存します。";
inline constexpr char kStatusNotWritten[] = "YNO：ファイルの更新に失敗しました";

}  // namespace pipeline_text
