#pragma once

// The companion file on disk: saved together with its document, read back
// beside it.

#include <functional>
#include <string>

#include "model/results/result_set.h"
#include "platform/file_pair.h"

inline constexpr char kCompanionCaption[] = "QVD";
inline constexpr char kCompanionCreateFailedText[] = "作図データファイルを作成できません";
inline constexpr char kCompanionOpenFailedText[] = "作図データファイルをオープンできません";
inline constexpr char kCompanionDamagedText[] =
    "作図データファイルが壊れているため、計算結果を読み込めません。計算結果なしで開きます。";
inline constexpr char kCompanionMismatchText[] =
    "データファイルと作図データファイルは別々の保存によるものです。計算結果なしで開きます。";

enum class PairSave {
  Saved,            // both files replaced
  CompanionFailed,  // the companion file could not be written; nothing replaced
  DocumentFailed,   // the document could not be written; the old document stays
};

// Writes the companion file and the document to temporary files beside
// their targets and renames them, the companion first, only when both are
// complete. `document_path` names the ".kvx" file. While the two are
// renamed, a marker file (the document's name followed by ".pair") names
// the new files, so that a save killed between the renames is finished
// when the pair is next opened or saved (settle_document_pair). Only when
// the document's rename fails after the companion's has succeeded does a
// new companion file stand beside the old document; the marker then stays
// and opening says so. `reached` is told of each step (for tests).
PairSave save_document_pair(const std::string& document_path, const std::string& document_bytes,
                            const std::string& companion_bytes,
                            const std::function<void(platform::PairStep)>& reached = {});

// Finishes a save of the pair that was killed while it renamed its files.
// Mixed: the companion file beside `document_path` is from another save
// than the document, and its results do not belong to the plan.
platform::PairState settle_document_pair(const std::string& document_path);

enum class CompanionRead {
  Loaded,   // `out` holds the results
  Missing,  // no companion file beside the document, or it cannot be read
  Damaged,  // truncated or damaged; `out` is incomplete
};

// Reads the companion file beside `document_path` (its name found without
// regard to letter case) into `out`, a fresh set.
CompanionRead read_companion_file(const std::string& document_path, ResultSet& out);
