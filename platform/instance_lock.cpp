#include "platform/instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace platform {
namespace {

// The folders a lock file may lie in, with the ending its name gets there.
std::vector<std::string> default_candidates(const std::string& name) {
  // Outside a per-user folder the user id keeps users apart.
  const std::string per_user = name + "-" + std::to_string(getuid()) + ".lock";
  std::vector<std::string> out;
  if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime)
    out.push_back(std::string(runtime) + "/" + name + ".lock");
  out.push_back("/tmp/" + per_user);
  if (const char* temporary = std::getenv("TMPDIR"); temporary && *temporary && std::string(temporary) != "/tmp")
    out.push_back(std::string(temporary) + "/" + per_user);
  return out;
}

}  // namespace

InstanceLock::InstanceLock(const std::string& name, const std::string& folder)
    : candidates_(folder.empty() ? default_candidates(name)
                                 : std::vector<std::string>{folder + "/" + name + ".lock"}),
      path_(candidates_.front()) {}

InstanceLock::~InstanceLock() { release(); }

void InstanceLock::release() {
  if (fd_ >= 0) close(fd_);
  fd_ = -1;
}

InstanceLock::Outcome InstanceLock::try_acquire() {
  if (fd_ >= 0) return Outcome::Acquired;
  for (const std::string& candidate : candidates_) {
    const int fd = open(candidate.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) continue;  // a folder that is missing or not ours: the next one
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
      const int error = errno;
      close(fd);
      if (error == EWOULDBLOCK) {
        path_ = candidate;
        return Outcome::Held;
      }
      continue;
    }
    path_ = candidate;
    fd_ = fd;
    return Outcome::Acquired;
  }
  return Outcome::Unavailable;
}

}  // namespace platform
