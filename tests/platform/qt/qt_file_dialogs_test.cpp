/*
 * Runs file dialogs through QtFileDialogs and answers them from inside their own event loop. A
 * test arms answer_next_dialog() before choose(), which blocks until the dialog closes; the timer
 * then notes what the dialog shows in a Shown and accepts a typed name or cancels. Afterwards the
 * test compares the notes with the request and checks the returned path.
 */
#include "platform/qt/qt_file_dialogs.h"

#include <QFileDialog>
#include <QTimer>
#include <filesystem>
#include <gtest/gtest.h>

#include "tests/platform/qt/file_dialog_answer.h"
#include "tests/platform/qt/qt_test_app.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// What the dialog showed when it came up.
struct Shown {
  QString title, folder;
  QStringList filters, selected;
  QString suffix;
  bool save = false, confirms = false;
};

// Answers the next file dialog: keeps what it shows, then types `name`
// and accepts, or cancels when `name` is empty.
void answer_next_dialog(Shown& shown, QString name) {
  // shown is held by reference and must live until the dialog has closed; name is copied into the
  // lambda.
  QTimer::singleShot(0, [&shown, name] {
    auto* box = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    // Read before a name is typed, because choosing one changes the selected files.
    shown = {box->windowTitle(), box->directory().absolutePath(), box->nameFilters(), box->selectedFiles(),
             box->defaultSuffix(), box->acceptMode() == QFileDialog::AcceptSave,
             !box->testOption(QFileDialog::DontConfirmOverwrite)};
    if (name.isEmpty()) {
      static_cast<QDialog*>(box)->reject();
      return;
    }
    choose_in_shown_dialog(*box, name);
    // QFileDialog makes accept() protected while QDialog has it public. The call is virtual, so
    // the file dialog's own version still runs.
    static_cast<QDialog*>(box)->accept();
  });
}

FileDialogRequest save_request(const fs::path& folder) {
  FileDialogRequest request;
  request.mode = FileDialogRequest::Mode::Save;
  request.title = "Zarnﾌｧｲﾙ出力";
  request.filters = {{"Zarn Files (*.zarn)", "*.zarn"}};
  request.default_extension = "zarn";
  request.suggested_name = "無題.zarn";
  request.initial_folder = folder.string() + "/";
  return request;
}

TEST(QtFileDialogs, ASaveDialogShowsTheRequestAndGivesTheChosenPath) {
  qt_test_app();
  const fs::path folder = fs::path(TEST_OUTPUT_DIR) / "file_dialogs";
  fs::create_directories(folder);
  QtFileDialogs files;
  Shown shown;
  // Typed without an extension: the result below must be "bay plan.zarn", completed from the
  // default suffix.
  answer_next_dialog(shown, QString::fromStdString((folder / "bay plan").string()));
  const std::optional<std::string> chosen = files.choose(save_request(folder));
  EXPECT_EQ(shown.title, QString::fromUtf8("Zarnﾌｧｲﾙ出力"));
  EXPECT_EQ(shown.folder, QString::fromStdString(fs::absolute(folder).string()));
  EXPECT_EQ(shown.filters, QStringList{QString::fromUtf8("Zarn Files (*.zarn)")});
  ASSERT_EQ(shown.selected.size(), 1);
  EXPECT_EQ(shown.selected.front(), QString::fromStdString((folder / "無題.zarn").string()));
  EXPECT_EQ(shown.suffix, "zarn");
  EXPECT_TRUE(shown.save);
  EXPECT_TRUE(shown.confirms);
  EXPECT_EQ(chosen, (folder / "bay plan.zarn").string());
}

TEST(QtFileDialogs, CancelGivesNothingAndFiltersGetTheirPattern) {
  qt_test_app();
  FileDialogRequest request = save_request(fs::path(TEST_OUTPUT_DIR));
  request.mode = FileDialogRequest::Mode::Open;
  request.filters = {{"旧ﾃﾞｰﾀﾌｧｲﾙ", "*.jkn"}};
  Shown shown;
  answer_next_dialog(shown, {});
  QtFileDialogs files;
  EXPECT_EQ(files.choose(request), std::nullopt);
  EXPECT_FALSE(shown.save);
  // This filter's label has no pattern, so it is added in brackets. The label in save_request()
  // already ends in one and is shown unchanged above.
  EXPECT_EQ(shown.filters, QStringList{QString::fromUtf8("旧ﾃﾞｰﾀﾌｧｲﾙ (*.jkn)")});
}

}  // namespace
}  // namespace platform
