#pragma once

#include <optional>

namespace platform {

// Whether the lock keys are on.
struct LockKeys {
  bool caps = false;
  bool num = false;
  bool scroll = false;
};

// The lock keys as the window system's keyboard indicators show them (the
// X server's named indicators); nothing where the window system does not
// tell them (Wayland, the offscreen platform).
std::optional<LockKeys> read_lock_keys();

}  // namespace platform
