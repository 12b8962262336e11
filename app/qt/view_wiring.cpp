#include "app/qt/view_wiring.h"

#include <vector>

#include "app/core/app_globals.h"
#include "app/core/view.h"
#include "app/core/view_commands_computation.h"
#include "app/core/view_commands_conditions.h"
#include "app/core/view_commands_export.h"
#include "app/core/view_commands_import.h"
#include "app/core/view_commands_results.h"
#include "app/core/view_printing.h"
#include "app/core/view_result_layers.h"
#include "app/core/kestrow_app.h"
#include "app/core/view_tool_families.h"
#include "app/qt/busy_notice_box.h"
#include "app/qt/contour_notice_box.h"
#include "platform/qt/desktop_processes.h"
#include "platform/qt/qt_dialog_runner.h"
#include "platform/qt/qt_file_dialogs.h"
#include "platform/qt/override_wait_cursor.h"
#include "platform/qt/qt_poster.h"
#include "platform/qt/settings_profile.h"
#include "platform/termios_serial_port.h"
#include "solvers/client/solver_libraries.h"

namespace {

// The solver libraries of the program, loaded from its own folder, with
// the view's progress host registered; one set for each host (the program
// has one). None is ever destroyed: a computation may still run on its
// worker thread while the program ends.
std::shared_ptr<SolverPort> program_solvers(const SolverProgressHost* host) {
  struct Solvers {
    const SolverProgressHost* host;
    std::shared_ptr<SolverPort> libraries;
  };
  static auto* const made = new std::vector<Solvers>;
  for (const Solvers& s : *made)
    if (s.host == host) return s.libraries;
  made->push_back({host, std::make_shared<SolverLibraries>(program_folder(), host)});
  return made->back().libraries;
}

// The file dialogs of the program, modal to its active window.
platform::FileDialogs& program_file_dialogs() {
  static platform::QtFileDialogs dialogs;
  return dialogs;
}

// The programs the view starts (the plot converters), waited for.
platform::Processes& program_processes() {
  static platform::DesktopProcesses processes;
  return processes;
}

platform::WaitCursor& program_wait_cursor() {
  static platform::OverrideWaitCursor cursor;
  return cursor;
}

// The dialogs of the program, modal to its active window.
platform::DialogRunner& program_dialogs() {
  static platform::QtDialogRunner dialogs;
  return dialogs;
}

// The program's profile (the port settings of the digitiser live there)
// and the poster of the user-interface thread.
platform::Profile& program_profile() {
  static platform::SettingsProfile profile(CVORN_WINApp::kProfileKey, "Kestrow");
  return profile;
}

platform::UiPoster& ui_poster() {
  static platform::QtPoster poster;
  return poster;
}

// What the program's views hand their tools.
ToolServices program_tool_services() {
  platform::Profile& profile = program_profile();
  return {.dialogs = program_dialogs(),
          .digitiser = {.make_port = [] { return std::make_unique<platform::TermiosSerialPort>(); },
                        .poster = &ui_poster(),
                        .port_settings = {}},
          .profile = &profile};
}

}  // namespace

void equip_view_commands(CVORN_WINView& view, platform::Prompt& prompt) {
  bind_view_import_commands(view, prompt,
                            ImportCommandHost{.files = &program_file_dialogs(),
                                              .dialogs = program_dialogs(),
                                              .fitWholePlan = {}});
  auto computation = bind_view_computation_commands(view, prompt,
                                                 ViewComputationHost{.busyNotice = busy_notice_box_factory(),
                                                                         .startFolder = [] { return gSysPath; },
                                                                         .solvers = program_solvers(view.progress_host)});
  bind_view_result_commands(view, prompt, std::move(computation),
                            ViewResultHost{.dialogs = program_dialogs(),
                                           .contourNotice = [] { return make_contour_notice_box(); },
                                           .waitCursor = &program_wait_cursor()});
  bind_view_condition_commands(view, prompt,
                               ConditionCommandHost{.dialogs = program_dialogs(), .defaults = nullptr});
  equip_tool_families(view, kWindowFamilies, program_tool_services());
  bind_view_result_layers(view, prompt);
  bind_view_printing(
      view, prompt, [] { return std::filesystem::path(gSysPath); }, [] { return AppVer; }, &program_wait_cursor());
  bind_view_export_commands(view, prompt,
                            ExportHost{.files = &program_file_dialogs(),
                                       .processes = &program_processes(),
                                       .startFolder = [] { return std::filesystem::path(gSysPath); },
                                       .waitCursor = &program_wait_cursor()});
}
