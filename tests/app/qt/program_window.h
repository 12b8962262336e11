#pragma once

// The program's main window as the computation tests drive it: a plan
// opened with the GUI progress host registered while its view is made,
// and "計算" run to its end with the events pumped.

#include <QAction>
#include <QApplication>

#include <chrono>
#include <string>
#include <thread>

#include "app/core/view.h"
#include "app/qt/main_frame.h"
#include "app/qt/qt_shell.h"
#include "app/qt/solver_progress_host.h"
#include "model/command_ids.h"
#include "platform/headless/memory_profile.h"
#include "platform/headless/scripted_prompt.h"

class ProgramWindow {
 public:
  explicit ProgramWindow(platform::ScriptedPrompt& prompt) : host_(progress_host(prompt)), shell_(prompt, profile_) {}

  // The main frame, made on first use.
  CMainFrame* frame() {
    if (!shell_.frame()) shell_.create_main_frame();
    return shell_.frame();
  }
  // Opens the plan; its view takes the progress host.
  bool open(const std::string& path) {
    GuiProgressHost::set_instance(&host_);
    const bool opened = frame() && frame()->OpenDocumentFile(path);
    GuiProgressHost::set_instance(nullptr);
    return opened;
  }
  // Starts "計算" and pumps the events until it has ended (at most
  // `seconds`); false when it still runs.
  bool compute(CVORN_WINView& view, int seconds) {
    frame()->actions().action(ID_KEISAN_KEISAN)->trigger();
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (view.computation_running() && std::chrono::steady_clock::now() < end) {
      QApplication::processEvents();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    QApplication::processEvents();
    return !view.computation_running();
  }

 private:
  // The library keeps the host it was given for the life of the process:
  // one host per test binary, and no other test of the binary runs it.
  static GuiProgressHost& progress_host(platform::Prompt& prompt) {
    static GuiProgressHost* const host = new GuiProgressHost(prompt);
    return *host;
  }

  GuiProgressHost& host_;
  platform::MemoryProfile profile_;
  QtShell shell_;
};
