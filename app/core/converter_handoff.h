#pragma once

// The hand-off of a plot file to one of the two converter programs of the
// start folder: the four-line hand-off file beside the plot file, then the
// converter started there and waited for.

#include <filesystem>
#include <string>

namespace platform {
class Processes;
class Prompt;
}  // namespace platform

// What tells the two converters apart.
struct ConverterKind {
  const char* handoff_file;   // in the start folder
  const char* program;        // in the start folder
  const char* caption;        // of its messages
  const char* not_written;    // the hand-off file could not be made
  const char* not_started;    // the converter could not be started
};

const ConverterKind& dxf_converter();
const ConverterKind& zarn_converter();

// What the converter is to convert: the plot file, the file chosen by the
// user (UTF-8 paths) and the margins in mm the page adds to the plot.
struct HandoffRequest {
  std::filesystem::path plot_file;
  std::string output_path;
  double offset_x = 0.0, offset_y = 0.0;
};

// The hand-off file's text: four lines ended by CR LF, the paths in CP932,
// the offsets with six decimals.
std::string handoff_text(const HandoffRequest& request);

// Writes the hand-off file under its name at once (never half written) and
// starts the converter from the start folder with no arguments, waiting
// for it to end; its exit code is not looked at. 0, or -1 when the hand-off
// file could not be made (its message shown). A converter that cannot be
// started is told and gives 0 all the same.
int put_converter_handoff(const ConverterKind& kind, const std::filesystem::path& start_folder,
                          const HandoffRequest& request, platform::Processes& processes, platform::Prompt& prompt);
