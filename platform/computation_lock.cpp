#include "platform/computation_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "platform/files.h"

namespace platform {
namespace fs = std::filesystem;

namespace {

fs::path lock_path(const fs::path& start_folder) { return path_in_folder(start_folder, kComputationLockFile); }

// The data name its holder wrote into the lock file.
std::string holder_name(const fs::path& start_folder) {
  try {
    return read_file_bytes(lock_path(start_folder));
  } catch (const FileError&) {
    return {};
  }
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

ComputationLock::Outcome ComputationLock::try_acquire(const fs::path& start_folder, std::string_view name_cp932) {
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
  // The name is for the messages of others only; a failure to write it
  // leaves the lock held.
  if (::ftruncate(fd_, 0) == 0) (void)!::pwrite(fd_, name_cp932.data(), name_cp932.size(), 0);
  return Outcome::Acquired;
}

void ComputationLock::release() noexcept {
  if (fd_ < 0) return;
  ::close(fd_);  // closing the only descriptor drops the lock
  fd_ = -1;
}

ComputationClaim claim_computation(const fs::path& start_folder, std::string_view name_cp932) {
  ComputationClaim claim;
  const ComputationLock::Outcome outcome = claim.lock.try_acquire(start_folder, name_cp932);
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

}  // namespace platform
