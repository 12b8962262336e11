// Kestrow: the harbour wave-height program.
#include <QApplication>
#include <chrono>
#include <clocale>
#include <cstdlib>

#include "app/core/kestrow_app.h"
#include "app/qt/program_end.h"
#include "app/qt/qt_shell.h"
#include "app/qt/solver_progress_host.h"
#include "display/screen_draw.h"
#include "platform/instance_lock.h"
#include "platform/qt/desktop_processes.h"
#include "platform/qt/message_prompt.h"
#include "platform/qt/qt_translations.h"
#include "platform/qt/settings_profile.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  platform::install_japanese_qt_texts(application);
  // Numbers in files always use the point.
  std::setlocale(LC_NUMERIC, "C");

  platform::SettingsProfile profile(CVORN_WINApp::kProfileKey, "Kestrow");
  set_fixed_face(profile.get_string(CVORN_WINApp::kSettings, "FixedFace", "IPAGothic"));
  platform::MessagePrompt prompt;
  platform::DesktopProcesses processes;
  platform::InstanceLock lock("Kestrow");

  GuiProgressHost progress_host(prompt);
  GuiProgressHost::set_instance(&progress_host);

  QtShell shell(prompt, profile);
  shell.set_on_quit(ProgramEnd(lock, &progress_host));
  CVORN_WINApp app(AppServices{prompt, processes, profile, lock,
                               profile.get_string(CVORN_WINApp::kSettings, "FaqAddress", "")},
                   shell);
  shell.set_app_commands(&app.commands());

  std::vector<std::string> arguments;
  for (int i = 1; i < argc; ++i) arguments.emplace_back(argv[i]);
  if (!app.InitInstance(arguments)) return 0;
  const int result = application.exec();
  shell.destroy_main_frame();
  // A computation the quit interrupted stops at its next step; the process
  // does not wait longer for it than that may take.
  constexpr std::chrono::milliseconds kComputationsEnd{1000};
  if (!ProgramEnd::computations_ended(kComputationsEnd)) std::_Exit(result);
  return result;
}
