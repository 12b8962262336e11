/*
 * Starts the program's window in a fixed order: lock, application, Qt texts, window, version,
 * event loop. The lock is a local of the function, so it lives until the event loop has ended.
 */
#include "batch/qt/window_main.h"

#include <QApplication>
#include <filesystem>
#include <system_error>

#include "batch/app_version.h"
#include "batch/messages.h"
#include "batch/qt/cadrune_window.h"
#include "platform/instance_lock.h"
#include "platform/qt/message_prompt.h"
#include "platform/qt/qt_translations.h"

int run_cadrune_window(int argc, char** argv) {
  platform::InstanceLock lock("Cadrune");
  // Only another running instance ends this one.
  if (lock.try_acquire() == platform::InstanceLock::Outcome::Held) return 0;
  QApplication app(argc, argv);
  platform::install_japanese_qt_texts(app);
  std::error_code ec;
  // With the error code, a current folder that cannot be read gives an empty path and not an
  // exception.
  const std::string start_folder = std::filesystem::current_path(ec).string();
  CadruneWindow window(start_folder, program_folder());
  window.show();
  std::string version;
  if (auto read = read_app_version(start_folder)) {
    version = *read;
  } else {
    // A missing version is only reported; the program goes on with an empty version text.
    platform::MessagePrompt(nullptr).tell(batch_text::kVersionMissing, batch_text::kVersionCaption,
                                          platform::Icon::Exclamation);
  }
  window.set_version(version);
  return app.exec();
}
