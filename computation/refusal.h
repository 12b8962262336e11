#pragma once

#include <optional>
#include <string>

#include "platform/prompt.h"

// Why a step of the computation stops: the message box that says so.
struct Refusal {
  std::string text;
  std::string caption;
  platform::Icon icon = platform::Icon::None;
};

using MaybeRefusal = std::optional<Refusal>;

inline void show_refusal(platform::Prompt& prompt, const Refusal& refusal) {
  prompt.tell(refusal.text, refusal.caption, refusal.icon);
}
