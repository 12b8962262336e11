#pragma once

// The view's two exports of the File menu's "作図ﾃﾞｰﾀﾌｧｲﾙ出力": the plot
// file, a save-as dialog for the output file, then the hand-off to the
// converter program (DXF or Zarn) of the start folder.

#include <filesystem>
#include <functional>
#include <string>

#include "platform/file_dialogs.h"

class CVORN_WINDoc;
class CVORN_WINView;
struct ConverterKind;
namespace platform {
class Processes;
class Prompt;
class WaitCursor;
}  // namespace platform

// What tells the two exports apart.
struct ExportFormat {
  int command;
  const char* title;               // of the file dialog
  const char* filter_description;  // of its one filter
  const char* filter_pattern;
  const char* extension;           // default extension, without the dot
  const ConverterKind& (*converter)();
};

const ExportFormat& dxf_export();
const ExportFormat& zarn_export();

// The save-as dialog of an export: the suggested name is the data file
// name the plot writer stored in the settings (CP932) with the extension;
// the initial folder is the document's folder, or the start folder for a
// document without a file yet, each with a trailing separator.
platform::FileDialogRequest export_file_request(const ExportFormat& format, const CVORN_WINDoc& doc,
                                                const std::filesystem::path& start_folder);

// What the exports need of the program.
struct ExportHost {
  platform::FileDialogs* files = nullptr;
  platform::Processes* processes = nullptr;
  // Asked at each export: start-up learns it after the first windows open.
  std::function<std::filesystem::path()> startFolder;
  // Shown while the plot file is written and read back; may be null.
  platform::WaitCursor* waitCursor = nullptr;
};

// Binds the two export commands over their placeholders (always enabled).
// Each writes the plot through the view's printing hooks under the wait
// cursor (a refusal has
// told why and ends the command), asks for the output file, hands it to
// the converter and, whatever came of it, frees the plot's display list.
void bind_view_export_commands(CVORN_WINView& view, platform::Prompt& prompt, ExportHost host);
