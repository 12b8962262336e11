#pragma once

// Shows a dialog model modally and says how it closed. The program's
// runner renders the model with widgets; tests answer it from a script.

namespace platform {

class DialogModel;

class DialogRunner {
 public:
  virtual ~DialogRunner() = default;
  // True when the dialog closed with OK.
  virtual bool run(DialogModel& dialog) = 0;
};

}  // namespace platform
