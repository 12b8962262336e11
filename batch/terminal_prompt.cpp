/*
 * Prints plain messages without waiting and puts questions to the controlling terminal, which
 * works even when the standard streams are redirected.
 */
#include "batch/terminal_prompt.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

int TerminalPrompt::read_yes_no(const std::string& question) {
  const int tty = ::open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (tty < 0) return -1;
  const std::string shown = question + " [y/N] ";
  if (::write(tty, shown.data(), shown.size()) < 0) {
    ::close(tty);
    return -1;
  }
  char reply[64] = {};
  const ssize_t got = ::read(tty, reply, sizeof reply - 1);
  // errno is read before close(), which may overwrite it.
  const bool interrupted = got < 0 && errno == EINTR;
  ::close(tty);
  if (interrupted) return 1;  // a second Ctrl+C confirms
  // Only the first character counts: "yes" is 1, while a bare Enter, end of input or a read error
  // is 0.
  return got > 0 && (reply[0] == 'y' || reply[0] == 'Y') ? 1 : 0;
}

platform::Answer TerminalPrompt::ask(const std::string& text, const std::string& caption,
                                     platform::Buttons buttons, platform::Icon) {
  using platform::Answer;
  using platform::Buttons;
  if (buttons == Buttons::Ok) {
    std::fprintf(stderr, "[%s] %s\n", caption.c_str(), text.c_str());
    return Answer::Ok;
  }
  const int yes = read_yes_no("[" + caption + "] " + text);
  // Comparing with 1 makes the -1 of a missing terminal a No here and a Cancel below.
  if (buttons == Buttons::YesNo) return yes == 1 ? Answer::Yes : Answer::No;
  return yes == 1 ? Answer::Ok : Answer::Cancel;
}
