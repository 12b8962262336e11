#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <new>
#include <optional>
#include <random>
#include <system_error>
#include <vector>

namespace platform {
namespace fs = std::filesystem;

namespace {

char ascii_lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

[[noreturn]] void fail(const std::string& action, const fs::path& path, int error) {
  throw FileError(action + " \"" + path.string() + "\": " + std::strerror(error), path);
}

// A name for the temporary file that no other writer picks.
fs::path temporary_name_for(const fs::path& target) {
  static std::atomic<unsigned> counter{0};
  static const unsigned seed = std::random_device{}();
  const unsigned n = counter.fetch_add(1);
  fs::path name = target;
  name += ".~" + std::to_string(::getpid()) + "-" + std::to_string(seed % 100000) + "-" +
          std::to_string(n) + ".tmp";
  return name;
}

void sync_folder(const fs::path& folder) {
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;  // the rename itself has happened; a folder that cannot be opened is no error
  ::fsync(fd);
  ::close(fd);
}

// Passes the name of each entry of `folder` to `visit` (not "." and "..");
// a folder that cannot be read has none. Read through the C library, as
// std::filesystem's directory iterator ends the program when memory runs
// short; here that throws std::bad_alloc.
template <class Visit>
void for_each_entry(const fs::path& folder, Visit&& visit) {
  DIR* const dir = ::opendir(folder.c_str());
  if (dir == nullptr) {
    if (errno == ENOMEM) throw std::bad_alloc();
    return;
  }
  const std::unique_ptr<DIR, int (*)(DIR*)> closing(dir, ::closedir);
  while (const dirent* entry = ::readdir(dir)) {
    const std::string_view name = entry->d_name;
    if (name != "." && name != "..") visit(name);
  }
}

// The names of the entries of `folder` (empty: the current folder) that
// equal `name` without regard to letter case; none for a name with a '/'.
std::vector<std::string> names_matching(const fs::path& folder, std::string_view name) {
  std::vector<std::string> matches;
  if (name.empty() || name.find('/') != std::string_view::npos) return matches;
  for_each_entry(folder.empty() ? fs::path(".") : folder, [&](std::string_view entry) {
    if (names_equal_ignoring_case(entry, name)) matches.emplace_back(entry);
  });
  return matches;
}

}  // namespace

namespace {

// The temporaries of `target` are named "<name>.~<pid>-<n>-<m>.tmp"; the pid
// of the process that made one, or 0 for a name of another form.
long temporary_owner(const std::string& entry, const std::string& name) {
  const std::string prefix = name + ".~";
  if (entry.size() <= prefix.size() + 4 || entry.compare(0, prefix.size(), prefix) != 0 ||
      entry.compare(entry.size() - 4, 4, ".tmp") != 0) {
    return 0;
  }
  char* end = nullptr;
  const long pid = std::strtol(entry.c_str() + prefix.size(), &end, 10);
  return end && *end == '-' && pid > 0 ? pid : 0;
}

// Removes the temporaries of `target` left by processes that no longer run
// (a save that was killed before its rename).
void remove_stale_temporaries(const fs::path& target) {
  const fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
  const std::string name = target.filename().string();
  for_each_entry(folder, [&](std::string_view entry) {
    const long pid = temporary_owner(std::string(entry), name);
    if (pid != 0 && ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH) ::unlink((folder / entry).c_str());
  });
}

// The permission bits of an existing target; nothing for a new one. A file
// that the user cannot write, or that has no write bit at all, is refused:
// a save never replaces what the user may not change. So is a folder.
std::optional<mode_t> existing_mode(const fs::path& target) {
  struct stat st {};
  if (::stat(target.c_str(), &st) != 0) return std::nullopt;
  if (S_ISDIR(st.st_mode)) fail("cannot replace", target, EISDIR);
  if (S_ISREG(st.st_mode) && (::access(target.c_str(), W_OK) != 0 || (st.st_mode & 0222) == 0)) {
    fail("cannot replace", target, EACCES);
  }
  return st.st_mode & 07777;
}

// An unnamed file in the folder of `target`, or -1 where the file system
// has none (it is then made under a temporary name).
int open_unnamed(const fs::path& target) {
#ifdef O_TMPFILE
  const fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
  // 0666 so that the finished file gets the permissions the umask allows.
  return ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
#else
  (void)target;
  return -1;
#endif
}

// Gives the unnamed file `fd` the name `name`; false with errno set.
bool link_unnamed(int fd, const fs::path& name) {
  if (::linkat(fd, "", AT_FDCWD, name.c_str(), AT_EMPTY_PATH) == 0) return true;
  const std::string self = "/proc/self/fd/" + std::to_string(fd);
  return ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0;
}

}  // namespace

bool names_equal_ignoring_case(std::string_view a, std::string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(),
                    [](char x, char y) { return ascii_lower(x) == ascii_lower(y); });
}

std::optional<fs::path> resolve_in_folder(const fs::path& folder, std::string_view name) {
  const std::vector<std::string> matches = names_matching(folder, name);
  if (matches.empty()) return std::nullopt;
  if (std::find(matches.begin(), matches.end(), name) != matches.end()) return folder / std::string(name);
  return folder / *std::min_element(matches.begin(), matches.end());
}

fs::path path_in_folder(const fs::path& folder, std::string_view name) {
  if (auto found = resolve_in_folder(folder, name)) return *found;
  return folder / std::string(name);
}

std::optional<fs::path> resolve_ignoring_case(const fs::path& path) {
  return resolve_in_folder(path.parent_path(), path.filename().string());
}

fs::path path_ignoring_case(const fs::path& path) { return path_in_folder(path.parent_path(), path.filename().string()); }

void remove_ignoring_case(const fs::path& folder, std::string_view name) {
  for (const std::string& match : names_matching(folder, name)) {
    std::error_code ec;
    if (fs::is_regular_file(folder / match, ec)) fs::remove(folder / match, ec);
  }
}

std::string replace_extension(std::string_view path, std::string_view extension) {
  const std::size_t slash = path.rfind('/');
  const std::size_t name_start = slash == std::string_view::npos ? 0 : slash + 1;
  std::size_t dot = path.rfind('.');
  if (dot == std::string_view::npos || dot <= name_start) dot = path.size();
  std::string result(path.substr(0, dot));
  result += extension;
  return result;
}

std::string read_file_bytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) fail("cannot open", path, errno);
  // A file of known size is read into room of that size at once, so that a
  // large file is held once, never twice while the text grows.
  std::string bytes;
  std::error_code ec;
  const std::uintmax_t size = fs::is_regular_file(path, ec) ? fs::file_size(path, ec) : 0;
  if (!ec && size > 0) {
    bytes.resize(static_cast<std::size_t>(size));
    in.read(bytes.data(), static_cast<std::streamsize>(size));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    in.clear(in.rdstate() & std::ios::badbit);
  }
  // What is left: all of a file of no known size, or what a file grew by.
  bytes.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  if (in.bad()) fail("cannot read", path, errno);
  return bytes;
}

StagedFile::StagedFile(fs::path target) : target_(std::move(target)) {
  if (const std::optional<mode_t> mode = existing_mode(target_)) mode_ = static_cast<int>(*mode);
  remove_stale_temporaries(target_);
  // Unnamed until flushed: a save killed before that leaves nothing.
  fd_ = open_unnamed(target_);
  if (fd_ < 0) open_named();
}

void StagedFile::open_named() {
  for (int attempt = 0; attempt < 100 && fd_ < 0; ++attempt) {
    temporary_ = temporary_name_for(target_);
    // 0666 so that the finished file gets the permissions the umask allows.
    fd_ = ::open(temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd_ < 0 && errno != EEXIST) fail("cannot create", temporary_, errno);
  }
  if (fd_ < 0) fail("cannot create", temporary_, EEXIST);
}

void StagedFile::name_unnamed(int fd) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    temporary_ = temporary_name_for(target_);
    if (link_unnamed(fd, temporary_)) return;
    if (errno != EEXIST) break;
  }
  const int error = errno;
  const fs::path name = temporary_;
  temporary_.clear();
  ::close(fd);
  fail("cannot write", name, error);
}

StagedFile::~StagedFile() {
  if (!committed_) discard();
}

void StagedFile::write(std::string_view bytes) {
  if (fd_ < 0) throw FileError("file \"" + target_.string() + "\" is already closed", target_);
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      fail("cannot write", temporary_, errno);
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
}

void StagedFile::flush() {
  if (fd_ < 0) return;
  const int fd = fd_;
  fd_ = -1;
  auto failed = [&](int error) {
    ::close(fd);
    fail("cannot write", temporary_.empty() ? target_ : temporary_, error);
  };
  if (::fsync(fd) != 0) failed(errno);
  // A replaced file keeps its permission bits.
  if (mode_ >= 0 && ::fchmod(fd, static_cast<mode_t>(mode_)) != 0) failed(errno);
  if (temporary_.empty()) name_unnamed(fd);
  if (::close(fd) != 0) fail("cannot write", temporary_, errno);
}

void StagedFile::commit() {
  if (committed_) return;
  flush();
  if (temporary_.empty()) throw FileError("file \"" + target_.string() + "\" was discarded", target_);
  if (::rename(temporary_.c_str(), target_.c_str()) != 0) fail("cannot replace", target_, errno);
  committed_ = true;
  sync_folder(target_.parent_path());
}

void StagedFile::discard() noexcept {
  if (fd_ >= 0) {
    ::close(fd_);
    fd_ = -1;
  }
  if (!temporary_.empty()) {
    ::unlink(temporary_.c_str());
    temporary_.clear();
  }
}

bool is_temporary_of(std::string_view entry, std::string_view target_name) {
  return entry.find('/') == std::string_view::npos &&
         temporary_owner(std::string(entry), std::string(target_name)) != 0;
}

void write_file_atomically(const fs::path& target, std::string_view bytes) {
  StagedFile file(target);
  file.write(bytes);
  file.commit();
}

}  // namespace platform
