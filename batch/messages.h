/*
 * Keeps the wording of the messages apart from the code that shows them. The constants are inline,
 * so sources that include them share one definition, and a few only rename platform texts, which
 * keeps the wording the same in both places.
 */
#pragma once

// Texts and captions of the batch runner's message boxes (UTF-8).
#include "platform/status_file_texts.h"

namespace batch_text {

inline constexpr const char* kReadErrorCaption = "リードエラー";
inline constexpr const char* kOldVersion = "古いバージョンのCTDデータです。";
inline constexpr const char* kOtherModel =
    "透過堤モデルのデータを開こうとしています。処理を中断します。";
inline constexpr const char* kCannotOpenCase = "CTDファイルが開けません。\n";
inline constexpr const char* kBadSizes = "CTDファイルの配列サイズが正しくありません。\n";
inline constexpr const char* kBadFileName =
    "ファイル名にShift-JISで表せない文字が含まれています。\n";
// The limit of 100 is written into the text and not taken from a constant, so a change of the
// list's capacity needs this sentence edited too.
inline constexpr const char* kTableFull =
    "連続計算の一覧に登録できるのは100件までです。これ以降のファイルは追加されません。";

inline constexpr const char* kComputeCaption = "波高計算";
inline constexpr const char* kCalcMissing = platform::status_text::kCalcDatCannotOpen;
inline constexpr const char* kCalcUnreadable = "CALC.DAT の内容が読み取れません";
// The two halves enclose a text put in between: with "A01" the message reads 現在【A01】を計算中です.
inline constexpr const char* kBusyBefore = "現在【";
inline constexpr const char* kBusyAfter = "】を計算中です";
inline constexpr const char* kRefuseClose = "計算中は終了できません。計算が終わるまでお待ちください。";
inline constexpr const char* kRefuseNewList =
    "計算中は一覧を新しくできません。計算が終わるまでお待ちください。";

inline constexpr const char* kDeleteCaption = "削除";
inline constexpr const char* kCannotDelete = "指定したデータは削除できません";

inline constexpr const char* kStatusCaption = platform::status_text::kResultStatusCaption;
inline constexpr const char* kStatusFailed = platform::status_text::kResultStatusNotCreated;

inline constexpr const char* kSolverCaption = "Error";

inline constexpr const char* kVersionCaption = "SYSVER";
inline constexpr const char* kVersionMissing = "ﾊﾞｰｼﾞｮﾝが読み込めませんでした。";

}  // namespace batch_text
