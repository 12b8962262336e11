/*
 * Turns bad counts, indices and lengths into archive errors that carry the reader's position, so
 * loading stops at the first value that does not fit.
 */
#include "model/results/result_archive.h"

void throw_damaged(const platform::ArchiveReader& ar, const std::string& what) {
  throw platform::ArchiveError(platform::ArchiveError::Kind::Damaged, what, ar.position());
}

int read_bounded(platform::ArchiveReader& ar, int low, int high, const char* what) {
  const int v = ar.get_int32();
  if (v < low || v > high) throw_damaged(ar, std::string(what) + " out of range: " + std::to_string(v));
  return v;
}

// Called before arrays are sized, so an oversized count fails here rather than in an allocation.
void require_bytes(const platform::ArchiveReader& ar, std::uint64_t bytes, const char* what) {
  if (bytes > ar.remaining()) {
    throw platform::ArchiveError(platform::ArchiveError::Kind::Truncated,
                                 std::string(what) + " runs past the end of the data", ar.position());
  }
}
