#include "platform/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <fstream>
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

// The names of the entries of `folder` (empty: the current folder) that
// equal `name` without regard to letter case; none for a name with a '/'.
std::vector<std::string> names_matching(const fs::path& folder, std::string_view name) {
  std::vector<std::string> matches;
  if (name.empty() || name.find('/') != std::string_view::npos) return matches;
  std::error_code ec;
  for (fs::directory_iterator it(folder.empty() ? fs::path(".") : folder, ec), end; !ec && it != end;
       it.increment(ec)) {
    std::string entry_name = it->path().filename().string();
    if (names_equal_ignoring_case(entry_name, name)) matches.push_back(std::move(entry_name));
  }
  return matches;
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
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) fail("cannot read", path, errno);
  return bytes;
}

StagedFile::StagedFile(fs::path target) : target_(std::move(target)) {
  for (int attempt = 0; attempt < 100 && fd_ < 0; ++attempt) {
    temporary_ = temporary_name_for(target_);
    // 0666 so that the finished file gets the permissions the umask allows.
    fd_ = ::open(temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd_ < 0 && errno != EEXIST) fail("cannot create", temporary_, errno);
  }
  if (fd_ < 0) fail("cannot create", temporary_, EEXIST);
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
  if (::fsync(fd) != 0) {
    const int error = errno;
    ::close(fd);
    fail("cannot write", temporary_, error);
  }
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

void write_file_atomically(const fs::path& target, std::string_view bytes) {
  StagedFile file(target);
  file.write(bytes);
  file.commit();
}

}  // namespace platform
