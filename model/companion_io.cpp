/*
 * Saves the document and its companion as a pair and reads the companion back. Saving writes and
 * flushes both staged files before either is committed, so a failed write is noticed while both
 * targets are untouched. File and archive errors become result values here.
 */
#include "model/companion_io.h"

#include <filesystem>
#include <memory>
#include <optional>

#include "model/companion_file.h"
#include "platform/archive.h"
#include "platform/files.h"

PairSave save_document_pair(const std::string& document_path, const std::string& document_bytes,
                          const std::string& companion_bytes) {
  // Declared outside the try block because the staged file must live on until its commit below.
  std::unique_ptr<platform::StagedFile> companion;
  try {
    companion = std::make_unique<platform::StagedFile>(companion_path(document_path));
    companion->write(companion_bytes);
    companion->flush();
  } catch (const platform::FileError&) {
    return PairSave::CompanionFailed;
  }
  std::optional<platform::StagedFile> document;
  try {
    document.emplace(std::filesystem::path(document_path));
    document->write(document_bytes);
    document->flush();
  } catch (const platform::FileError&) {
    return PairSave::DocumentFailed;
  }
  try {
    // A failure here returns before the document's commit, so the old document stays.
    companion->commit();
  } catch (const platform::FileError&) {
    return PairSave::CompanionFailed;
  }
  try {
    document->commit();
  } catch (const platform::FileError&) {
    return PairSave::DocumentFailed;
  }
  return PairSave::Saved;
}

CompanionRead read_companion_file(const std::string& document_path, ResultSet& out) {
  const std::optional<std::filesystem::path> found =
      platform::resolve_ignoring_case(std::filesystem::path(companion_path(document_path)));
  if (!found) return CompanionRead::Missing;
  std::string bytes;
  try {
    bytes = platform::read_file_bytes(*found);
  } catch (const platform::FileError&) {
    // A file that was found but cannot be read is reported as Missing, not Damaged.
    return CompanionRead::Missing;
  }
  try {
    load_companion(bytes, out);
  } catch (const platform::ArchiveError&) {
    return CompanionRead::Damaged;
  }
  return CompanionRead::Loaded;
}
