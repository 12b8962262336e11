#pragma once

#include <functional>

namespace platform {

// Hands a call to the user-interface thread, from any thread; the call
// runs later, in the order posted.
class UiPoster {
 public:
  virtual ~UiPoster() = default;
  virtual void post(std::function<void()> call) = 0;
};

}  // namespace platform
