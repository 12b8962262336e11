#pragma once

#include <string>
#include <vector>

namespace platform {

// The single-instance guard of a program: an exclusive lock on a file.
// The system releases the lock when the process ends in any way (also on
// a crash or a kill), so a dead instance never blocks the next start.
class InstanceLock {
 public:
  enum class Outcome {
    Acquired,     // this process holds the lock now
    Held,         // another instance holds it
    Unavailable,  // no lock file could be made in any of the folders
  };

  // The lock file `name`.lock in `folder`; an empty folder means the
  // user's runtime folder, and where no lock file can be made there, the
  // system's temporary folder (the user id in the name keeps users apart:
  // "/tmp", then the folder TMPDIR names).
  explicit InstanceLock(const std::string& name, const std::string& folder = {});
  ~InstanceLock();
  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;

  // Tries the candidate lock files in order until one can be made.
  Outcome try_acquire();
  // True when this process now holds the lock; false when another holds
  // it (or the lock file cannot be made).
  bool acquire() { return try_acquire() == Outcome::Acquired; }
  bool held() const { return fd_ >= 0; }
  // Lets the lock go before the process ends (a program that ends while
  // its last work winds down), so that the next instance may start.
  void release();
  // The lock file held, or the first candidate while none is.
  const std::string& path() const { return path_; }

 private:
  std::vector<std::string> candidates_;
  std::string path_;
  int fd_ = -1;
};

}  // namespace platform
