#pragma once

// The program's main window as the computation tests drive it: a plan
// opened with the GUI progress host registered while its view is made,
// and "計算" run to its end with the events pumped.

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QTimer>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

#include "app/core/view.h"
#include "app/qt/main_frame.h"
#include "app/qt/qt_shell.h"
#include "app/qt/solver_progress_host.h"
#include "computation/pipeline_texts.h"
#include "editing/modes/command_ids.h"
#include "platform/headless/memory_profile.h"
#include "platform/headless/scripted_prompt.h"

class ProgramWindow {
 public:
  explicit ProgramWindow(platform::ScriptedPrompt& prompt)
      : prompt_(prompt), host_(progress_host(prompt)), shell_(prompt, profile_) {}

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
  // Opens a copy of the bundled sample plan ("harbour.kvx" with its
  // companion file) made in `folder`.
  bool open_sample_copy(const std::filesystem::path& folder) {
    const std::filesystem::path samples = std::filesystem::path(TEST_DATA_DIR) / ".." / ".." / "samples";
    for (const char* name : {"harbour.kvx", "harbour.qvd"})
      std::filesystem::copy_file(samples / name, folder / name, std::filesystem::copy_options::overwrite_existing);
    return open((folder / "harbour.kvx").string());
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
  // "計算" to its normal end, then "コンター発生" on its results, each
  // question and notice answered with OK; `contour_dialog` (when set) sees
  // the contour dialog before it is accepted. False when the computation
  // still runs after `seconds`.
  bool compute_and_contour(CVORN_WINView& view, int seconds, std::function<void(QDialog&)> contour_dialog = {}) {
    using namespace pipeline_text;
    prompt_.expect(kStartCaption, kAskStart, platform::Answer::Ok, platform::Buttons::OkCancel);
    prompt_.expect("終了", "処理は正常終了しました.", platform::Answer::Ok);
    if (!compute(view, seconds)) return false;
    prompt_.expect(kImportCaption, kImportDone, platform::Answer::Ok);
    QTimer::singleShot(0, [contour_dialog = std::move(contour_dialog)] {
      auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (!dialog) return;
      if (contour_dialog) contour_dialog(*dialog);
      dialog->accept();
    });
    frame()->actions().action(ID_KONTA_HASSEI)->trigger();
    QApplication::processEvents();
    return true;
  }

 private:
  // The library keeps the host it was given for the life of the process:
  // one host per test binary, and no other test of the binary runs it.
  static GuiProgressHost& progress_host(platform::Prompt& prompt) {
    static GuiProgressHost* const host = new GuiProgressHost(prompt);
    return *host;
  }

  platform::ScriptedPrompt& prompt_;
  GuiProgressHost& host_;
  platform::MemoryProfile profile_;
  QtShell shell_;
};
