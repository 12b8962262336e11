#pragma once

// The companion file on disk: saved together with its document, read back
// beside it.

#include <string>

#include "model/result_set.h"

inline constexpr char kCompanionCaption[] = "QVD";
inline constexpr char kCompanionCreateFailedText[] = "作図データファイルを作成できません";
inline constexpr char kCompanionOpenFailedText[] = "作図データファイルをオープンできません";
inline constexpr char kCompanionDamagedText[] =
    "作図データファイルが壊れているため、計算結果を読み込めません。計算結果なしで開きます。";

enum class PairSave {
  Saved,            // both files replaced
  CompanionFailed,  // the companion file could not be written; nothing replaced
  DocumentFailed,   // the document could not be written; the old document stays
};

// Writes the companion file and the document to temporary files beside
// their targets and renames them, the companion first, only when both are
// complete. `document_path` names the ".kvx" file. Only when the last
// rename, the document's, fails after the companion's has succeeded does a
// new companion file stand beside the old document.
PairSave save_document_pair(const std::string& document_path, const std::string& document_bytes,
                          const std::string& companion_bytes);

enum class CompanionRead {
  Loaded,   // `out` holds the results
  Missing,  // no companion file beside the document, or it cannot be read
  Damaged,  // truncated or damaged; `out` is incomplete
};

// Reads the companion file beside `document_path` (its name found without
// regard to letter case) into `out`, a fresh set.
CompanionRead read_companion_file(const std::string& document_path, ResultSet& out);
