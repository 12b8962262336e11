#pragma once

// The ".kvx" document file: header (minus the version, edition mark), the
// settings record, the point and line tables, the blocks and the
// computation area, in the framework's archive form.

#include "model/plan/block.h"
#include "model/plan/cal_area.h"
#include "model/plan/line.h"
#include "model/plan/sokuten.h"
#include "model/plan/vorn_inf.h"

namespace platform {
class ArchiveReader;
class ArchiveWriter;
class Prompt;
}  // namespace platform

inline constexpr int kKvxVersion = 4;
inline constexpr int kKvxEdition = 1;
inline constexpr char kKvxLoadCaption[] = "データ読込み";

// The saved part of a document, as one file holds it.
struct KvxPlan {
  CVorn_Inf inf;
  CSokuten sokuten;
  CLine line;
  CBlock block;
  CCalArea calArea;
  // What the file's header said (0, 0 for a file without header).
  int version = kKvxVersion;
  int edition = kKvxEdition;
};

// Writes the file of the current version and edition. Only slots in use
// are written, and the counts written are the numbers of records that follow.
void store_kvx(platform::ArchiveWriter& ar, const CVorn_Inf& inf, const CSokuten& sokuten,
              const CLine& line, const CBlock& block, const CCalArea& calArea);

enum class KvxRead {
  Loaded,   // `plan` holds the file
  Refused,  // a later version of another edition; its message was shown
  Damaged,  // unreadable (only the document reports this; load_kvx throws)
};

// Reads a file of any version into `plan` (which should be freshly built:
// fields an older version lacks keep their values). The edition gate's
// messages go to `prompt` (none when null). A truncated file, or one whose
// counts, numbers, paper size, result kind, line types or incident-mark
// count cannot be right, throws platform::ArchiveError; `plan` is then incomplete.
KvxRead load_kvx(platform::ArchiveReader& ar, KvxPlan& plan, platform::Prompt* prompt);
