/*
 * Takes a list of cases through a batch, one piece of work for each step(). start() rewinds the
 * list and activates the batch; step() claims the start folder and hands out a case; the caller
 * runs the solver and reports to case_ended(), which frees the lock. Between those two calls
 * in_call_ is true and bars another step, start or new list. A case that ended normally is shown
 * as done only by a later step().
 */
#include "batch/batch_runner.h"

#include <filesystem>
#include <system_error>
#include <utility>

#include "batch/case_file.h"
#include "batch/messages.h"
#include "batch/result_check.h"
#include "platform/computation_lock.h"
#include "platform/files.h"
#include "platform/status_files.h"
#include "platform/text.h"
#include "solvers/client/old_results.h"
#include "solvers/client/solver_port.h"

namespace {

std::string absolute_path(const std::string& path) {
  // With the error code nothing is thrown; a path that cannot be made absolute is used as given.
  std::error_code ec;
  const auto absolute = std::filesystem::absolute(path, ec);
  return ec ? path : absolute.lexically_normal().string();
}

// CP932 text of a file (a data name) shown in a UTF-8 message.
std::string shown_name(const std::string& cp932) {
  // A name that does not convert is shown in its raw bytes, so the message still appears.
  try {
    return platform::cp932_to_utf8(cp932);
  } catch (const platform::TextConversionError&) {
    return cp932;
  }
}

}  // namespace

BatchRunner::BatchRunner(platform::Prompt& prompt, std::string start_folder)
    : prompt_(prompt), start_folder_(std::move(start_folder)) {}

int BatchRunner::open_cases(const std::vector<std::string>& paths) {
  int added = 0;
  for (const auto& path : paths) {
    // Tested before each file, so the message comes once and the remaining paths are dropped.
    if (table_.full()) {
      prompt_.tell(batch_text::kTableFull, batch_text::kReadErrorCaption);
      break;
    }
    if (add_case_file(absolute_path(path))) ++added;
  }
  return added;
}

bool BatchRunner::add_case_file(const std::string& path) {
  using namespace batch_text;
  const platform::DataPath data = platform::split_data_path(path);
  bool representable = true;
  // The solver's block holds its texts in CP932, so a path without a CP932 form is refused before
  // the file is read.
  file_name_to_cp932(path, &representable);
  if (!representable) {
    prompt_.tell(std::string(kBadFileName) + path, kReadErrorCaption);
    return false;
  }
  const CaseFileContent content = read_case_file(platform::path_in_folder(data.folder, data.name + ".ctd").string());
  switch (content.status) {
    case CaseFileStatus::CannotOpen:
      prompt_.tell(std::string(kCannotOpenCase) + path, kReadErrorCaption);
      return false;
    case CaseFileStatus::OldVersion:
      prompt_.tell(kOldVersion, kReadErrorCaption);
      return false;
    case CaseFileStatus::OtherModel:
      prompt_.tell(kOtherModel, kReadErrorCaption);
      return false;
    case CaseFileStatus::BadSizes:
      prompt_.tell(std::string(kBadSizes) + path, kReadErrorCaption);
      return false;
    case CaseFileStatus::Ok:
      break;
  }
  CaseEntry entry;
  entry.record.m_strPath = path;
  entry.record.m_nZones = content.sizes[0];
  entry.record.m_nBoundPoints = content.sizes[1];
  entry.record.m_nMaxZoneBound = content.sizes[2];
  entry.record.m_nMaxZoneEval = content.sizes[3];
  entry.record.m_nMaxZoneIsland = content.sizes[4];
  entry.record.m_nWaveType = content.wave_type;
  entry.name = data.name;
  entry.title = content.title;
  const int row = table_.add(std::move(entry));
  if (listener_) listener_->row_added(row);
  return true;
}

void BatchRunner::delete_case(int row) {
  if (row < 0 || row >= table_.count()) return;
  const bool running_or_before = in_call_ && current_ && row <= current_->index();
  // Removing a row the batch has passed would shift the rows that next_ and the running case's
  // index refer to. With next_ at 3, rows 0 to 2 stay and row 3 may go. This also holds after the
  // batch has ended, until next_ is set back.
  if (row < next_ || running_or_before) {
    prompt_.tell(batch_text::kCannotDelete, batch_text::kDeleteCaption);
    return;
  }
  table_.remove(row);
  if (listener_) listener_->row_removed(row);
}

StartResult BatchRunner::start() {
  using namespace batch_text;
  if (in_call_) {
    prompt_.tell(kBusyBefore + table_.at(current_->index()).name + kBusyAfter, kComputeCaption);
    return StartResult::Busy;
  }
  // Rewinding does not repeat work, since step() passes over rows whose m_nState is 1. If row 0
  // has run and row 1 was interrupted, the first step skips row 0 and the second hands out row 1.
  next_ = 0;
  // Only a test: each case claims the start folder for itself.
  const platform::CalcStatus status = platform::claim_computation(start_folder_, {}).status;
  switch (status.kind) {
    case platform::CalcStatus::Missing:
      prompt_.tell(kCalcMissing, kComputeCaption);
      return StartResult::CalcMissing;
    case platform::CalcStatus::Unreadable:
      prompt_.tell(kCalcUnreadable, kComputeCaption);
      return StartResult::CalcUnreadable;
    case platform::CalcStatus::Busy:
      prompt_.tell(kBusyBefore + shown_name(status.running_name) + kBusyAfter, kComputeCaption);
      return StartResult::Busy;
    case platform::CalcStatus::Idle:
      break;
  }
  batch_active_ = true;
  return StartResult::Started;
}

bool BatchRunner::new_list() {
  if (in_call_) {
    prompt_.tell(batch_text::kRefuseNewList, batch_text::kComputeCaption);
    return false;
  }
  table_.clear();
  next_ = 0;
  // The last run refers to a row of the old list, so it goes too.
  current_.reset();
  if (listener_) listener_->rows_reset();
  return true;
}

bool BatchRunner::may_close() {
  if (!in_call_) return true;
  prompt_.tell(batch_text::kRefuseClose, batch_text::kComputeCaption);
  return false;
}

// A call ends the batch, skips one row or tries to hand out one case. A null result therefore does
// not mean the end; callers must ask batch_active().
CaseRun* BatchRunner::step() {
  if (!batch_active_ || in_call_) return nullptr;
  if (next_ >= table_.count()) {
    if (next_ > 0) show_done(next_ - 1);
    stop_batch();
    return nullptr;
  }
  CaseEntry& entry = table_.at(next_);
  if (entry.record.m_nState == 1) {
    ++next_;
    return nullptr;
  }
  // Built before the claim, which needs the name in its block. It replaces current_ only after the
  // claim, so a busy folder leaves the earlier run and next_ as they were.
  auto run = std::make_unique<CaseRun>(next_, entry.record, start_folder_);
  const D_CalData& block = run->block();
  platform::ComputationClaim claim = platform::claim_computation(
      start_folder_, std::string_view(block.pName, static_cast<std::size_t>(block.nNameLen)), run->data());
  if (claim.status.kind == platform::CalcStatus::Busy) {
    // Another program's computation began since the start: the case waits.
    if (next_ > 0) show_done(next_ - 1);
    stop_batch();
    prompt_.tell(batch_text::kBusyBefore + shown_name(claim.status.running_name) + batch_text::kBusyAfter,
                 batch_text::kComputeCaption);
    return nullptr;
  }
  run->lock() = std::move(claim.lock);
  current_ = std::move(run);
  remove_old_results(current_->data());
  // The case before is settled first, so that every listener (the
  // terminal's state lines too) sees the cases change in their order.
  if (next_ > 0) show_done(next_ - 1);
  show(next_, CaseState::Running);
  if (!platform::write_results_pending(current_->data())) {
    // The state is settled before the message, whose event loop may run
    // further idle passes.
    show(next_, CaseState::Interrupted);
    stop_batch();
    current_->lock().release();
    prompt_.tell(batch_text::kStatusFailed, batch_text::kStatusCaption);
    return nullptr;
  }
  // The case counts as run from the moment it is handed out; case_ended() takes this back if the
  // call fails.
  entry.record.m_nState = 1;
  entry.outcome = CaseOutcome::None;
  ++next_;
  in_call_ = true;
  return current_.get();
}

void BatchRunner::case_ended(int result, const std::string& load_error) {
  if (!in_call_ || !current_) return;
  in_call_ = false;
  // Freed before any message below can hold up this thread.
  current_->lock().release();
  const int row = current_->index();
  CaseEntry& entry = table_.at(row);
  // A nonzero result puts the row back to state 0 and next_ back on it, so the next start runs it
  // again. Zero says only that the call returned; computation_failed() then decides the outcome,
  // and a failed case keeps state 1 and is not repeated.
  if (result != 0) {
    show(row, CaseState::Interrupted);
    entry.record.m_nState = 0;
    next_ = row;
    stop_batch();
    if (result == SolverPort::kNotLoaded) prompt_.tell(load_error, batch_text::kSolverCaption);
    return;
  }
  if (computation_failed(current_->data())) {
    entry.outcome = CaseOutcome::Failed;
    show(row, CaseState::Failed);
  } else {
    entry.outcome = CaseOutcome::Normal;
  }
  if (listener_) listener_->case_returned(row);
}

void BatchRunner::show(int row, CaseState state) {
  CaseEntry& entry = table_.at(row);
  // step() can settle the same row more than once, so listeners hear only of real changes.
  if (entry.shown == state) return;
  entry.shown = state;
  if (listener_) listener_->row_state_changed(row);
}

void BatchRunner::show_done(int row) {
  // A failed row keeps its mark instead of turning to done.
  if (table_.at(row).outcome != CaseOutcome::Failed) show(row, CaseState::Done);
}

void run_batch(BatchRunner& runner, SolverPort& solvers) {
  while (runner.batch_active()) {
    CaseRun* run = runner.step();
    // A skipped row or a stopped batch gives no run; the loop condition tells them apart.
    if (!run) continue;
    const int result = solvers.run(run->irregular(), run->block());
    runner.case_ended(result, result == SolverPort::kNotLoaded ? solvers.load_error() : std::string());
  }
}
