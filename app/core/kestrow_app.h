#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/commands.h"
#include "platform/instance_lock.h"
#include "platform/processes.h"
#include "platform/profile.h"
#include "platform/prompt.h"

// What start-up asks of the window side (the Qt frame, or a test's fake).
class AppShell {
 public:
  virtual ~AppShell() = default;
  // Creates the main frame (which loads the drawing defaults); false ends start-up.
  virtual bool create_main_frame() = 0;
  // Opens the document named on the command line, or a new one.
  virtual bool process_command_line(const std::vector<std::string>& arguments) = 0;
  virtual void show_main_window() = 0;
  virtual void show_splash() = 0;
  virtual void destroy_splash() = 0;
  // Destroys the main frame, which writes the drawing defaults; called
  // when start-up ends after the frame was made.
  virtual void destroy_main_frame() = 0;
  // The framework's save prompts for every modified document; false when
  // the user cancelled.
  virtual bool save_all_modified() = 0;
  // Clears the modified flag of every document.
  virtual void discard_all_modified() = 0;
  // Asks the main window to close (posted, no further prompt).
  virtual void post_close() = 0;
  // The version box.
  virtual void show_about() = 0;
};

// The services the application object works through.
struct AppServices {
  platform::Prompt& prompt;
  platform::Processes& processes;
  platform::Profile& profile;
  // The single-instance lock of the program ("Kestrow").
  platform::InstanceLock& instance_lock;
  // The address of the FAQ page.
  std::string faq_address;
};

// The application object: start-up in its order and the help commands.
class CVORN_WINApp {
 public:
  static constexpr char kProfileKey[] = "Local AppWizard-Generated Applications";
  static constexpr char kSettings[] = "Settings";
  static constexpr char kVerCheckFlag[] = "VerCheckFlag";
  static constexpr int kRecentFiles = 4;

  CVORN_WINApp(AppServices services, AppShell& shell);

  // Start-up; true runs the program, false ends it (the frame, when made,
  // has been destroyed by then).
  bool InitInstance(const std::vector<std::string>& arguments);

  // The application's commands (help menu).
  const platform::CommandTable& commands() const { return commands_; }
  void OnHelpFinder();
  void OnOutlineFinder();
  void OnAppFaq();
  void OnAppUpdate();
  void OnAppRevrec();
  void OnAppNewever();
  bool OnUpdateAppNewever() const;
  void OnAppAbout();

 private:
  void open_manual(const std::string& name);
  platform::ProcessOutcome run_selmwick(const std::vector<std::string>& arguments);
  void read_version_text();
  bool end_start_up(bool frame_made);

  AppServices services_;
  AppShell& shell_;
  platform::CommandTable commands_;
};

// The sibling programs in the start folder: the two plot converters
// (tested in this order at start-up) and the update check.
inline constexpr char kTovrane[] = "tovrane";
inline constexpr char kOstrel[] = "ostrel";
inline constexpr char kSelmwick[] = "selmwick";
