#pragma once

// The messages about the status files (UTF-8), shared by the programs that
// read and write them: the result status file (name.YNO) and "CALC.DAT".
namespace platform::status_text {

// Caption of the message boxes about the result status file.
inline constexpr char kResultStatusCaption[] = "YNO";
// The result status file could not be created.
inline constexpr char kResultStatusNotCreated[] = "YNO：ファイル作成に失敗しました";
// "CALC.DAT" is missing or cannot be read.
inline constexpr char kCalcDatCannotOpen[] = "CALC.DAT がオープンできません";

}  // namespace platform::status_text
