/*
 * Names the files of a document pair and leaves replacing and settling them to the platform's pair
 * functions, whose outcomes it translates for the document. Saving and settling build the same
 * three names, so a marker left by one is found by the other. Reading is separate and does not
 * settle the pair itself.
 */
#include "model/files/companion_io.h"

#include <filesystem>
#include <optional>

#include "model/files/companion_file.h"
#include "platform/archive.h"
#include "platform/files.h"

namespace {

platform::FilePair document_pair(const std::string& document_path) {
  // For "a.kvx" this gives "a.qvd", "a.kvx" and "a.kvx.pair". The companion comes first, which is
  // why FirstFailed below means CompanionFailed.
  return {companion_path(document_path), document_path, document_path + ".pair"};
}

}  // namespace

PairSave save_document_pair(const std::string& document_path, const std::string& document_bytes,
                            const std::string& companion_bytes,
                            const std::function<void(platform::PairStep)>& reached) {
  switch (platform::replace_pair(document_pair(document_path), companion_bytes, document_bytes, reached)) {
    case platform::PairReplace::Replaced:
      return PairSave::Saved;
    case platform::PairReplace::FirstFailed:
      return PairSave::CompanionFailed;
    case platform::PairReplace::SecondFailed:
      // Leaves the switch for the DocumentFailed return, which also covers a value outside the
      // listed cases.
      break;
  }
  return PairSave::DocumentFailed;
}

platform::PairState settle_document_pair(const std::string& document_path) {
  return platform::settle_pair(document_pair(document_path));
}

CompanionRead read_companion_file(const std::string& document_path, ResultSet& out) {
  const std::optional<std::filesystem::path> found =
      platform::resolve_ignoring_case(std::filesystem::path(companion_path(document_path)));
  if (!found) return CompanionRead::Missing;
  std::string bytes;
  try {
    bytes = platform::read_file_bytes(*found);
  } catch (const platform::FileError&) {
    return CompanionRead::Missing;
  }
  try {
    // An ArchiveError can come after some parts were filled, so the caller must drop `out` on
    // Damaged.
    load_companion(bytes, out);
  } catch (const platform::ArchiveError&) {
    return CompanionRead::Damaged;
  }
  return CompanionRead::Loaded;
}
