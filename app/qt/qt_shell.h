#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "app/core/kestrow_app.h"

class CMainFrame;
class QSplashScreen;

// The window side of start-up on Qt: the main frame, the command line,
// the splash and the framework's save prompts.
class QtShell final : public AppShell {
 public:
  QtShell(platform::Prompt& prompt, platform::Profile& profile);
  ~QtShell() override;

  void set_app_commands(const platform::CommandTable* commands) { app_commands_ = commands; }
  // What ends with the program at its quit (CMainFrame::on_quit), for the
  // frames made from now on.
  void set_on_quit(std::function<void()> on_quit) { on_quit_ = std::move(on_quit); }
  CMainFrame* frame() const { return frame_; }

  bool create_main_frame() override;
  bool process_command_line(const std::vector<std::string>& arguments) override;
  void show_main_window() override;
  void show_splash() override;
  void destroy_splash() override;
  void destroy_main_frame() override;
  bool save_all_modified() override;
  void discard_all_modified() override;
  void post_close() override;
  void show_about() override;

 private:
  platform::Prompt& prompt_;
  platform::Profile& profile_;
  const platform::CommandTable* app_commands_ = nullptr;
  platform::CommandTable no_commands_;
  CMainFrame* frame_ = nullptr;
  std::function<void()> on_quit_;
  std::unique_ptr<QSplashScreen> splash_;
};
