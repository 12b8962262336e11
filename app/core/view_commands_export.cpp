/*
 * Exports the drawing by making a plot file, asking for a target name and handing both to the
 * converter of the chosen format. An ExportFormat carries what differs between the two commands,
 * so they share run_export. The plot has to exist before the handoff and its display list is freed
 * only after it.
 */
#include "app/core/view_commands_export.h"

#include <memory>
#include <optional>
#include <tuple>
#include <utility>

#include "app/core/converter_handoff.h"
#include "app/core/view.h"
#include "display/plot_writer.h"
#include "editing/modes/command_ids.h"
#include "model/change/vorn_windoc.h"
#include "platform/text.h"
#include "platform/wait_cursor.h"

namespace {

// An empty folder stays empty; adding the separator would turn it into the root "/".
std::string with_trailing_separator(std::string folder) {
  if (!folder.empty() && folder.back() != '/') folder += '/';
  return folder;
}

// The document's folder: its path up to and including the last separator.
std::string document_folder(const CVORN_WINDoc& doc) {
  const std::string& path = doc.GetPathName();
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// A name that cannot be converted is used with its bytes unchanged, so a bad character does not
// end the export with an exception.
std::string shown_name(const std::string& cp932) {
  try {
    return platform::cp932_to_utf8(cp932);
  } catch (const platform::TextConversionError&) {
    return cp932;
  }
}

// Frees the plot's display list when the command ends, however it ends.
struct PlotRelease {
  CVORN_WINView& view;
  ~PlotRelease() {
    if (view.printing.free_plot) view.printing.free_plot();
  }
};

void run_export(CVORN_WINView& view, platform::Prompt& prompt, const ExportHost& host, const ExportFormat& format) {
  // Without a plot maker, a file dialog or a process launcher the export cannot finish, so it
  // stops before anything is written.
  if (!view.printing.make_plot || !host.files || !host.processes) {
    view.not_available(format.command);
    return;
  }
  {
    // The inner block ends the wait cursor before the file dialog opens.
    const platform::WaitCursorScope busy(host.waitCursor);
    // The export writes the plot a print writes but keeps none of its
    // figures in the settings: it changes nothing the document saves.
    view.printing.plot_keeps_figures = false;
    const int made = view.printing.make_plot();
    // Set back before the result is tested, so a failed plot does not leave the flag off for the
    // next print.
    view.printing.plot_keeps_figures = true;
    if (made < 0) return;
  }
  // Declared only after a successful plot: a negative result returns above without calling
  // free_plot, while a cancelled dialog and a finished handoff both pass through it.
  const PlotRelease release{view};
  const std::filesystem::path start = host.startFolder ? host.startFolder() : std::filesystem::path();
  const std::optional<std::string> chosen =
      host.files->choose(export_file_request(format, *view.GetDocument(), start));
  if (!chosen) return;
  // The offsets stay 0.0 when the view supplies no plot_offsets.
  HandoffRequest request{start / kPlotFileName, *chosen, 0.0, 0.0};
  if (view.printing.plot_offsets) std::tie(request.offset_x, request.offset_y) = view.printing.plot_offsets();
  put_converter_handoff(format.converter(), start, request, *host.processes, prompt);
}

}  // namespace

// The function-local static gives the format one lasting address, which the bound command keeps as
// a pointer.
const ExportFormat& dxf_export() {
  static const ExportFormat format{ID_FILE_DXFOUT, "DXFﾌｧｲﾙ出力", "Dxf Files (*.dxf)", "*.dxf", "dxf", &dxf_converter};
  return format;
}

const ExportFormat& zarn_export() {
  static const ExportFormat format{ID_FILE_ZARNOUT, "Zarnﾌｧｲﾙ出力", "Zarn Files (*.zarn)", "*.zarn", "zarn",
                                   &zarn_converter};
  return format;
}

platform::FileDialogRequest export_file_request(const ExportFormat& format, const CVORN_WINDoc& doc,
                                                const std::filesystem::path& start_folder) {
  platform::FileDialogRequest request;
  request.mode = platform::FileDialogRequest::Mode::Save;
  request.title = format.title;
  request.filters = {{format.filter_description, format.filter_pattern}};
  request.default_extension = format.extension;
  // The extension is held without its dot, as in "dxf", so the dot is added here.
  request.suggested_name = shown_name(plot_file_name(doc)) + "." + format.extension;
  // A document without a path has no folder of its own, so the dialog starts in the start folder
  // instead.
  request.initial_folder =
      doc.HasPath() ? document_folder(doc) : with_trailing_separator(start_folder.string());
  request.hide_read_only = true;
  request.confirm_overwrite = true;
  return request;
}

void bind_view_export_commands(CVORN_WINView& view, platform::Prompt& prompt, ExportHost host) {
  // Both commands share one constant host, which lives as long as either lambda holds it.
  const auto shared = std::make_shared<const ExportHost>(std::move(host));
  for (const ExportFormat* format : {&dxf_export(), &zarn_export()})
    view.commands().bind(format->command, [&view, &prompt, shared, format] { run_export(view, prompt, *shared, *format); });
}
