/*
 * Plays the device end of a serial line through the master side of a pseudo-terminal. A failed
 * setup closes the master and leaves the path empty.
 */
#include "platform/headless/pseudo_terminal.h"

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>

namespace platform {

PseudoTerminal::PseudoTerminal() {
  master_ = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (master_ < 0) return;
  char name[128];
  if (grantpt(master_) != 0 || unlockpt(master_) != 0 || ptsname_r(master_, name, sizeof name) != 0) {
    hang_up();
    return;
  }
  path_ = name;
}

PseudoTerminal::~PseudoTerminal() { hang_up(); }

void PseudoTerminal::hang_up() {
  if (master_ >= 0) ::close(master_);
  // The -1 makes a second hang_up, such as the destructor's, do nothing.
  master_ = -1;
}

bool PseudoTerminal::send(std::string_view bytes) {
  // One write may accept only part of the bytes, so the loop sends the remainder.
  while (!bytes.empty()) {
    const ssize_t n = ::write(master_, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

std::string PseudoTerminal::received(int timeout_ms) {
  std::string bytes;
  pollfd in{master_, POLLIN, 0};
  int wait = timeout_ms;
  while (master_ >= 0 && poll(&in, 1, wait) == 1 && (in.revents & POLLIN)) {
    char buffer[256];
    const ssize_t n = ::read(master_, buffer, sizeof buffer);
    if (n <= 0) break;
    bytes.append(buffer, static_cast<std::size_t>(n));
    // Once something has arrived, 20 ms of silence ends the reading, which gathers output that
    // comes in pieces.
    wait = 20;
  }
  return bytes;
}

}  // namespace platform
