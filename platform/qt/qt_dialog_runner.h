#pragma once

#include "platform/dialog_runner.h"

namespace platform {

// Renders each dialog model with widgets, modal to the active window.
class QtDialogRunner final : public DialogRunner {
 public:
  bool run(DialogModel& dialog) override;
};

}  // namespace platform
