#pragma once

// Two files replaced as one. A writer killed at any instant leaves either
// both old files or both new ones behind, or a state that can be told from
// a whole pair.
//
// The two new files are first written beside their targets under
// temporary names. Then a marker file beside them names those files, with
// the size and a checksum of each: from that moment the new pair counts as
// written. The first target is renamed, then the second, and the marker is
// removed. Settling a pair (done before the pair is read or written again)
// finishes the renames that a killed writer left undone; where that cannot
// be done it compares the targets with the marker's checksums, so a first
// file of the new pair beside a second file of the old one is seen.

#include <filesystem>
#include <functional>
#include <string_view>

namespace platform {

struct FilePair {
  std::filesystem::path first;   // renamed first
  std::filesystem::path second;  // renamed last
  std::filesystem::path marker;  // exists only while the pair is renamed
};

// The steps of a replacement, for tests that stop a writer between them.
enum class PairStep {
  Staged,          // both new files written under temporary names
  Marked,          // the marker names them
  FirstReplaced,   // the first target renamed
  SecondReplaced,  // the second target renamed; the marker still there
};

enum class PairReplace {
  Replaced,      // both targets replaced
  FirstFailed,   // the first file could not be written; nothing replaced
  SecondFailed,  // the second file could not be written or renamed; the
                 // second target is the old one (the first may be new, and
                 // settling then reports a mixed pair)
};

// Settles the pair, then replaces both targets. `reached` is told of each
// step as it is done.
PairReplace replace_pair(const FilePair& pair, std::string_view first_bytes, std::string_view second_bytes,
                         const std::function<void(PairStep)>& reached = {});

enum class PairState {
  Whole,  // no replacement pending, or the pending one is finished now
  Mixed,  // the first target is new and the second old (or the marker is
          // unreadable): the two files are not from the same write
};

// Finishes a replacement that a killed writer left undone (the marker is
// then removed with any temporary file it names), or tells that the pair on
// disk is mixed (the marker stays until the next replacement).
PairState settle_pair(const FilePair& pair);

}  // namespace platform
