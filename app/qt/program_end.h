#pragma once

#include <chrono>

class GuiProgressHost;
namespace platform {
class InstanceLock;
}

// What ends with the program once its quit is answered, before its running
// computations are interrupted and its windows close: the single-instance
// lock goes at once, so that Kestrow may start again while the process
// finishes; the progress boxes close, so that no computation waits for the
// user-interface thread any more; and the event loop ends as soon as the
// quit has been handled. The interrupted computations take their cancel
// exit at their next step.
class ProgramEnd {
 public:
  // `progress`: the program's progress host; may be null.
  ProgramEnd(platform::InstanceLock& lock, GuiProgressHost* progress) : lock_(lock), progress_(progress) {}

  void operator()() const;

  // After the event loop: waits for the interrupted computations, at most
  // `bound`; true when every one has ended (else the process must end
  // without them).
  static bool computations_ended(std::chrono::milliseconds bound);

 private:
  platform::InstanceLock& lock_;
  GuiProgressHost* progress_;
};
