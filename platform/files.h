#pragma once

// File-system helpers: names found without regard to letter case, extensions
// replaced on the last path component, and writes that never leave a half
// written file behind.

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {

// Thrown when a file cannot be read, created, written or renamed. The
// message names the path and the system's reason.
class FileError : public std::runtime_error {
 public:
  FileError(const std::string& what, std::filesystem::path path)
      : std::runtime_error(what), path_(std::move(path)) {}
  const std::filesystem::path& path() const noexcept { return path_; }

 private:
  std::filesystem::path path_;
};

// True when the two names are equal without regard to the case of the
// ASCII letters (other bytes compare exactly).
bool names_equal_ignoring_case(std::string_view a, std::string_view b);

// The entry of `folder` whose name equals `name` without regard to letter
// case. An entry that matches exactly wins; among several that differ only in
// case the first in byte order wins. Nothing when the folder holds no such
// entry or cannot be read.
std::optional<std::filesystem::path> resolve_in_folder(const std::filesystem::path& folder,
                                                       std::string_view name);

// The path under which `name` is read or written in `folder`: the entry that
// resolve_in_folder finds, else `folder` / `name` (a new file gets that name).
std::filesystem::path path_in_folder(const std::filesystem::path& folder, std::string_view name);

// The same for a whole path: its last component is looked up in its parent
// folder (the parent itself is taken as given).
std::optional<std::filesystem::path> resolve_ignoring_case(const std::filesystem::path& path);
// The path under which a whole path is read or written: what
// resolve_ignoring_case finds, else the path as given.
std::filesystem::path path_ignoring_case(const std::filesystem::path& path);

// Removes every regular file of `folder` whose name equals `name` without
// regard to letter case; none is no error, and a folder is never removed.
void remove_ignoring_case(const std::filesystem::path& folder, std::string_view name);

// Replaces the extension of the last path component only:
// "/data/v1.2/plan.kvx" with ".qvd" gives "/data/v1.2/plan.qvd"; a name
// without extension gets one ("/data/v1.2/plan" gives "/data/v1.2/plan.qvd").
// A leading dot of a name does not start an extension. `extension` carries
// its dot; an empty one removes the extension.
std::string replace_extension(std::string_view path, std::string_view extension);

// The whole content of a file as bytes. Throws FileError.
std::string read_file_bytes(const std::filesystem::path& path);

// A file being written next to its final place. The bytes go to an unnamed
// file in the target's folder (O_TMPFILE; a temporary name where the file
// system has none); `flush()` writes them to the disk and names the file
// with a temporary name, `commit()` renames it over the target. Until the
// rename the old target stays whole; a StagedFile destroyed without commit
// leaves nothing. A target the user cannot write (or that has no write bit
// at all) is refused when the file is made; a replaced file keeps its
// permission bits. Temporaries that killed writers of the same target left
// are removed when the next one is made. Every failure throws FileError.
//
// To replace two files together, `flush()` both, then `commit()` both.
class StagedFile {
 public:
  explicit StagedFile(std::filesystem::path target);
  ~StagedFile();
  StagedFile(const StagedFile&) = delete;
  StagedFile& operator=(const StagedFile&) = delete;

  void write(std::string_view bytes);
  // Writes every byte to the disk (fsync) and closes the temporary file.
  void flush();
  // flush() if not done, then renames over the target.
  void commit();
  // Removes the temporary file; the target is left as it was.
  void discard() noexcept;

  const std::filesystem::path& target() const noexcept { return target_; }
  const std::filesystem::path& temporary() const noexcept { return temporary_; }

 private:
  void open_named();
  // Links the unnamed file `fd` under a temporary name; closes it and
  // throws on failure.
  void name_unnamed(int fd);

  std::filesystem::path target_;
  std::filesystem::path temporary_;  // empty while the file is unnamed
  int fd_ = -1;
  int mode_ = -1;  // the permission bits of the target it replaces
  bool committed_ = false;
};

// True when `entry` is a name that a StagedFile of a target named
// `target_name` gives its temporary file.
bool is_temporary_of(std::string_view entry, std::string_view target_name);

// Writes `bytes` as the new content of `target` through a StagedFile.
void write_file_atomically(const std::filesystem::path& target, std::string_view bytes);

}  // namespace platform
