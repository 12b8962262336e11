#pragma once

#include <memory>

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
  std::unique_ptr<QSplashScreen> splash_;
};
