#include "platform/instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>

namespace platform {
namespace {

std::string default_folder() {
  if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime) return runtime;
  return "/tmp";
}

}  // namespace

InstanceLock::InstanceLock(const std::string& name, const std::string& folder) {
  const std::string dir = folder.empty() ? default_folder() : folder;
  // Outside a per-user folder the user id keeps users apart.
  const std::string suffix = folder.empty() && !std::getenv("XDG_RUNTIME_DIR")
                                 ? "-" + std::to_string(getuid())
                                 : std::string();
  path_ = dir + "/" + name + suffix + ".lock";
}

InstanceLock::~InstanceLock() {
  if (fd_ >= 0) close(fd_);
}

bool InstanceLock::acquire() {
  if (fd_ >= 0) return true;
  const int fd = open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    close(fd);
    return false;
  }
  fd_ = fd;
  return true;
}

}  // namespace platform
