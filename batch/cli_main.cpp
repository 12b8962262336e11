/*
 * Sets up a batch run from the terminal: it answers a lone help option, takes the instance lock,
 * then gives the cases, solvers and prompt to run_command_line().
 */
#include "batch/cli_main.h"

#include <filesystem>
#include <iostream>
#include <system_error>

#include "batch/command_line.h"
#include "batch/terminal_host.h"
#include "batch/terminal_prompt.h"
#include "platform/instance_lock.h"
#include "solvers/client/solver_libraries.h"

namespace {

constexpr const char* kUsage =
    "使い方: cadrune CASE.ctd ...\n"
    "  引数なしで起動するとウィンドウを開きます。\n"
    "  終了コード: 0 全件正常終了, 1 中断または異常終了あり,\n"
    "              2 CALC.DAT が計算中を示すか読めない, 3 使えるケースファイルなし\n";

}  // namespace

int run_cadrune_command_line(const std::vector<std::string>& arguments) {
  // Help is recognised only as the sole argument; beside others it is passed on like them.
  if (arguments.size() == 1 && (arguments[0] == "-h" || arguments[0] == "--help")) {
    std::cout << kUsage;
    return kExitAllDone;
  }
  // A local of this function, so it lasts until the batch has returned.
  platform::InstanceLock lock("Cadrune");
  // Only another running instance ends this one; without any lock file
  // the batch runs as it would alone.
  if (lock.try_acquire() == platform::InstanceLock::Outcome::Held) {
    std::cerr << "Cadrune は既に起動しています。\n";
    return kExitCalcRefused;
  }
  std::error_code ec;
  // If the current folder cannot be read, this is an empty text and not an exception.
  const std::string start_folder = std::filesystem::current_path(ec).string();
  terminal_host::install_interrupt_handler();
  TerminalPrompt prompt;
  SolverLibraries solvers(program_folder(), terminal_host::host());
  return run_command_line(arguments, solvers, prompt, std::cout, start_folder);
}
