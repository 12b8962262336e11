#include "platform/computation_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>
#include <utility>

#include "platform/files.h"

namespace platform {
namespace fs = std::filesystem;

namespace {

fs::path lock_path(const fs::path& start_folder) { return path_in_folder(start_folder, kComputationLockFile); }

std::string lock_file_text(const fs::path& start_folder) {
  try {
    return read_file_bytes(lock_path(start_folder));
  } catch (const FileError&) {
    return {};
  }
}

// The data name its holder wrote into the lock file: its first line.
std::string holder_name(const fs::path& start_folder) {
  std::string text = lock_file_text(start_folder);
  text.resize(std::min(text.size(), text.find('\n')));
  return text;
}

// The case's data as the lock file names it: absolute, so that every
// program that looks names it alike; empty for no case.
std::string data_line(const DataPath& data) {
  if (data.name.empty()) return {};
  std::error_code ec;
  const fs::path folder = fs::weakly_canonical(fs::absolute(data.folder.empty() ? "." : data.folder, ec), ec);
  return (folder / data.name).string();
}

// Whether another holder has the lock: a shared lock cannot be had.
bool held_by_another(const fs::path& start_folder) {
  const int fd = ::open(lock_path(start_folder).c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool held = ::flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
  ::close(fd);
  return held;
}

}  // namespace

ComputationLock::ComputationLock(ComputationLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

ComputationLock& ComputationLock::operator=(ComputationLock&& other) noexcept {
  if (this != &other) {
    release();
    fd_ = std::exchange(other.fd_, -1);
  }
  return *this;
}

ComputationLock::Outcome ComputationLock::try_acquire(const fs::path& start_folder, std::string_view name_cp932,
                                                       const DataPath& data) {
  if (held()) return Outcome::Acquired;
  // Close-on-exec: a program started meanwhile must not keep the lock.
  const int fd = ::open(lock_path(start_folder).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  if (fd < 0) return Outcome::Unavailable;
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    ::close(fd);
    return error == EWOULDBLOCK ? Outcome::Held : Outcome::Unavailable;
  }
  fd_ = fd;
  // The name is for the messages of others, the data for the documents of
  // the case; a failure to write them leaves the lock held.
  std::string text(name_cp932);
  if (const std::string line = data_line(data); !line.empty()) text += "\n" + line;
  if (::ftruncate(fd_, 0) == 0) (void)!::pwrite(fd_, text.data(), text.size(), 0);
  return Outcome::Acquired;
}

void ComputationLock::release() noexcept {
  if (fd_ < 0) return;
  ::close(fd_);  // closing the only descriptor drops the lock
  fd_ = -1;
}

ComputationClaim claim_computation(const fs::path& start_folder, std::string_view name_cp932,
                                   const DataPath& data) {
  ComputationClaim claim;
  const ComputationLock::Outcome outcome = claim.lock.try_acquire(start_folder, name_cp932, data);
  claim.status = read_calc_status(start_folder);
  if (outcome == ComputationLock::Outcome::Held) {
    if (claim.status.kind != CalcStatus::Busy) {
      claim.status.kind = CalcStatus::Busy;
      claim.status.running_name = holder_name(start_folder);
    }
    return claim;
  }
  if (claim.status.kind == CalcStatus::Busy && outcome == ComputationLock::Outcome::Acquired) {
    // Left by a run that ended without clearing it.
    try {
      write_calc_idle(start_folder);
    } catch (const FileError&) {
      // The solver writes the file anew when it starts.
    }
    claim.status = CalcStatus{CalcStatus::Idle, {}};
  }
  return claim;
}

bool reset_stale_calc_status(const fs::path& start_folder) {
  ComputationLock probe;
  if (probe.try_acquire(start_folder, {}) == ComputationLock::Outcome::Held) return false;
  try {
    write_calc_idle(start_folder);
  } catch (const FileError&) {
    return false;
  }
  return true;
}

bool computation_runs_for(const fs::path& start_folder, const DataPath& data) {
  const std::string line = data_line(data);
  if (line.empty() || !held_by_another(start_folder)) return false;
  const std::string text = lock_file_text(start_folder);
  const std::size_t end_of_name = text.find('\n');
  return end_of_name != std::string::npos && text.substr(end_of_name + 1) == line;
}

}  // namespace platform
