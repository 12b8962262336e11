#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "solvers/client/solver_port.h"

// What one solver call was given and what the files beside the case and in
// the start folder held at the moment of the call and right after it.
struct RecordedCall {
  bool irregular = false;
  std::string folder, name, sysPath;  // the block's texts, by their lengths
  int folderLen = 0, nameLen = 0, sysPathLen = 0;
  int sizes[5] = {};
  int batch = -1;
  std::string statusBefore;  // name.YNO (any letter case), "-" when missing
  bool resultBefore = false; // a name.YTM or name.YTB of any letter case
  std::string calcBefore;    // start folder's "CALC.DAT"
  std::string calcDuring;     // "CALC.DAT" when the progress box opened
  std::string boxTitle;       // the progress box's title (UTF-8)
  int boxBatch = -1;          // the box's batch flag
  std::string endMessage;     // message shown when the box closed ("" none)
  std::string errors;         // error messages, one a line
  std::string calcAfter;
  int result = -99;
};

// Passes every call on to the real libraries of `folder`, with a progress
// host that answers nothing and records what it is shown, and records each
// call. The texts are CP932 bytes as the block carries them; the file names
// are found by converting them back, as the libraries do.
class RecordingPort : public SolverPort {
 public:
  explicit RecordingPort(const std::string& folder);

  int run(bool irregular, D_CalData& block) override;
  bool prepare(bool irregular) override { return inner_->prepare(irregular); }
  std::string load_error() const override { return inner_->load_error(); }

  std::vector<RecordedCall> Calls() const;

  // Called on the computing thread when the progress box opens, while the
  // solver has marked its computation as running.
  std::function<void()> whileRunning;
  // When set, the first bar of each call reports the Cancel button and the
  // cancel question is answered Yes.
  bool cancel = false;

 private:
  static SolverProgressHost MakeHost(RecordingPort* self);

  SolverProgressHost host_;
  std::shared_ptr<SolverPort> inner_;
  RecordedCall* current_ = nullptr;  // the call that runs, for the host
  mutable std::mutex mutex_;
  std::vector<RecordedCall> calls_;
};

// A whole file ("-" when it cannot be read).
std::string read_whole(const std::string& path);
