#pragma once

#include <string>

namespace platform {

// The single-instance guard of a program: an exclusive lock on a file.
// The system releases the lock when the process ends in any way (also on
// a crash or a kill), so a dead instance never blocks the next start.
class InstanceLock {
 public:
  // The lock file `name`.lock in `folder`; an empty folder means the
  // user's runtime folder (or the temporary folder).
  explicit InstanceLock(const std::string& name, const std::string& folder = {});
  ~InstanceLock();
  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;

  // True when this process now holds the lock; false when another holds
  // it (or the lock file cannot be made).
  bool acquire();
  bool held() const { return fd_ >= 0; }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
  int fd_ = -1;
};

}  // namespace platform
