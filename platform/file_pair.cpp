#include "platform/file_pair.h"

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <system_error>

#include "platform/files.h"

namespace platform {
namespace fs = std::filesystem;

namespace {

// FNV-1a, 64 bits: enough to tell two versions of a file apart.
std::uint64_t checksum(std::string_view bytes) {
  std::uint64_t hash = 14695981039346656037ull;
  for (const char c : bytes) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211ull;
  }
  return hash;
}

// One line of the marker: a staged file and what its content is.
struct MarkedFile {
  std::uint64_t size = 0;
  std::uint64_t sum = 0;
  std::string name;  // the temporary's name in the target's folder
};

std::string marker_line(const StagedFile& file, std::string_view bytes) {
  char numbers[64];
  std::snprintf(numbers, sizeof numbers, "%llu %016llx ", static_cast<unsigned long long>(bytes.size()),
                static_cast<unsigned long long>(checksum(bytes)));
  return numbers + file.temporary().filename().string() + "\n";
}

std::optional<MarkedFile> parse_marker_line(const std::string& line) {
  MarkedFile marked;
  unsigned long long size = 0, sum = 0;
  int used = 0;
  if (std::sscanf(line.c_str(), "%llu %16llx %n", &size, &sum, &used) != 2 || used <= 0) return std::nullopt;
  marked.size = size;
  marked.sum = sum;
  marked.name = line.substr(static_cast<std::size_t>(used));
  if (marked.name.empty()) return std::nullopt;
  return marked;
}

// The two lines of a marker file; nothing when it is not one.
std::optional<std::pair<MarkedFile, MarkedFile>> read_marker(const fs::path& marker) {
  std::string text;
  try {
    text = read_file_bytes(marker);
  } catch (const FileError&) {
    return std::nullopt;
  }
  const std::size_t end1 = text.find('\n');
  if (end1 == std::string::npos) return std::nullopt;
  const std::size_t end2 = text.find('\n', end1 + 1);
  if (end2 == std::string::npos || end2 + 1 != text.size()) return std::nullopt;
  auto first = parse_marker_line(text.substr(0, end1));
  auto second = parse_marker_line(text.substr(end1 + 1, end2 - end1 - 1));
  if (!first || !second) return std::nullopt;
  return std::make_pair(*first, *second);
}

bool holds(const fs::path& file, const MarkedFile& marked) {
  std::error_code ec;
  if (!fs::is_regular_file(file, ec) || fs::file_size(file, ec) != marked.size || ec) return false;
  try {
    return checksum(read_file_bytes(file)) == marked.sum;
  } catch (const FileError&) {
    return false;
  }
}

// The staged file a marker line names, when it is a temporary of `target`.
std::optional<fs::path> staged_file(const fs::path& target, const MarkedFile& marked) {
  if (!is_temporary_of(marked.name, target.filename().string())) return std::nullopt;
  return target.parent_path() / marked.name;
}

// Renames the staged file over `target` unless the target already holds
// the new content; true when the target holds it afterwards.
bool finish(const fs::path& target, const MarkedFile& marked) {
  if (holds(target, marked)) return true;
  const std::optional<fs::path> staged = staged_file(target, marked);
  if (!staged || !holds(*staged, marked)) return false;
  std::error_code ec;
  fs::rename(*staged, target, ec);
  return !ec;
}

void remove_quietly(const fs::path& file) {
  std::error_code ec;
  fs::remove(file, ec);
}

void forget(const FilePair& pair, const MarkedFile& first, const MarkedFile& second) {
  if (auto staged = staged_file(pair.first, first)) remove_quietly(*staged);
  if (auto staged = staged_file(pair.second, second)) remove_quietly(*staged);
  remove_quietly(pair.marker);
}

// Writes `bytes` beside `target` under a temporary name; false when that
// fails.
bool stage(std::optional<StagedFile>& file, const fs::path& target, std::string_view bytes) {
  try {
    file.emplace(target);
    file->write(bytes);
    file->flush();
  } catch (const FileError&) {
    return false;
  }
  return true;
}

}  // namespace

PairState settle_pair(const FilePair& pair) {
  std::error_code ec;
  if (!fs::exists(pair.marker, ec)) return PairState::Whole;
  const auto marked = read_marker(pair.marker);
  if (!marked) return PairState::Mixed;
  const auto& [first, second] = *marked;
  // The first target is renamed before the second: a new second file
  // means that the first is new too.
  const bool first_new = finish(pair.first, first);
  const bool second_new = first_new && finish(pair.second, second);
  if (first_new && !second_new) return PairState::Mixed;
  // Both new, or the renames never began: the old pair is whole.
  forget(pair, first, second);
  return PairState::Whole;
}

PairReplace replace_pair(const FilePair& pair, std::string_view first_bytes, std::string_view second_bytes,
                         const std::function<void(PairStep)>& reached) {
  auto step = [&](PairStep done) {
    if (reached) reached(done);
  };
  settle_pair(pair);
  std::optional<StagedFile> first, second;
  if (!stage(first, pair.first, first_bytes)) return PairReplace::FirstFailed;
  if (!stage(second, pair.second, second_bytes)) return PairReplace::SecondFailed;
  step(PairStep::Staged);
  try {
    write_file_atomically(pair.marker, marker_line(*first, first_bytes) + marker_line(*second, second_bytes));
  } catch (const FileError&) {
    return PairReplace::SecondFailed;
  }
  step(PairStep::Marked);
  try {
    first->commit();
  } catch (const FileError&) {
    remove_quietly(pair.marker);
    return PairReplace::FirstFailed;
  }
  step(PairStep::FirstReplaced);
  try {
    second->commit();
  } catch (const FileError&) {
    // The marker stays: opening the pair then says that it is mixed.
    return PairReplace::SecondFailed;
  }
  step(PairStep::SecondReplaced);
  remove_quietly(pair.marker);
  return PairReplace::Replaced;
}

}  // namespace platform
