#pragma once

// The status files that the programs and the solver libraries share:
// - "CALC.DAT" in the start folder says whether a computation runs, and
//   which: "1" and the data name while one runs, "0" when none does;
// - the result status file beside a case's data, name.YNO, says whether
//   the results of a started computation are pending ("YT") or have been
//   read into the document ("RT"); no file: no results are pending.
// Names are found without regard to the letter case of ASCII letters.
// Writers replace the file whole (staged beside it, then renamed) with
// CR LF line ends.

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/data_path.h"
#include "platform/files.h"

namespace platform {

// What "CALC.DAT" says about a running computation.
struct CalcStatus {
  enum Kind { Missing, Unreadable, Idle, Busy } kind = Missing;
  std::string running_name;  // Busy: data name of the running computation (CP932)
};

// Reads "CALC.DAT" in `start_folder` (empty: the current folder). Its first
// word must be an integer: 0 means idle; any other value means a
// computation runs, and the next word (at most 255 bytes) names it.
CalcStatus read_calc_status(const std::filesystem::path& start_folder);

// "1" and the data name (its bytes as given). Throws FileError.
void write_calc_running(const std::filesystem::path& start_folder, std::string_view name_cp932);
// "0". Throws FileError.
void write_calc_idle(const std::filesystem::path& start_folder);

// What the result status file of a case says.
enum class ResultStatus {
  None,      // no file: no results are pending
  Pending,   // any first character but "R" or "r" (normally "YT"), or an empty file
  Imported,  // first character "R" or "r"
};

ResultStatus read_result_status(const DataPath& data);

// Write "YT" (pending) or "RT" (imported); false when the file cannot be
// written.
bool write_results_pending(const DataPath& data);
bool write_results_imported(const DataPath& data);

// Removes the result status file (every regular file of that name in any
// letter case); a missing one is no error.
void remove_result_status(const DataPath& data);

}  // namespace platform
