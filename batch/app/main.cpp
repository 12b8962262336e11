// cadrune: without arguments the batch runner's window; with case files
// (`cadrune CASE.ctd ...`) the same batch from the command line.
#include <string>
#include <vector>

#include "batch/cli_main.h"
#include "batch/qt/window_main.h"

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  if (!arguments.empty()) return run_cadrune_command_line(arguments);
  return run_cadrune_window(argc, argv);
}
