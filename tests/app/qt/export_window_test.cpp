// Under the offscreen platform: the DXF and Zarn exports from the main
// window's menu, with the Qt save-as dialog answered as a user would and
// the converter a recording stand-in started from the start folder.
#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QTimer>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/core/app_globals.h"
#include "app/core/document_session.h"
#include "app/qt/child_frame.h"
#include "app/qt/main_frame.h"
#include "app/qt/qt_shell.h"
#include "editing/modes/command_ids.h"
#include "platform/headless/memory_profile.h"
#include "platform/headless/scripted_prompt.h"
#include "platform/text.h"
#include "tests/app/core/export_formats.h"
#include "tests/app/core/start_folder.h"
#include "tests/platform/qt/file_dialog_answer.h"
#include "tests/platform/qt/qt_test_app.h"

namespace {

namespace fs = std::filesystem;

using Format = ExpectedExport;

// Every test opens a copy of the sample whose file name holds a blank, and the final folder, plan
// and frame are ready before the test body runs. A test queues its answer to the save-as dialog
// first, then triggers the command under test.
class ExportWindow : public ::testing::TestWithParam<Format> {
 protected:
  // Each test its own start folder: ctest runs them side by side.
  ExportWindow() : folder_(std::string("export_") + GetParam().extension + "_" + test_name()) { qt_test_app(); }
  // The name of a parameterised test ends in a slash and the parameter's suffix. A slash would
  // split the folder name in two, so "Name/x" is cut to "Name"; a name without a slash stays
  // whole, as find then gives npos.
  static std::string test_name() {
    const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    return name.substr(0, name.find('/'));
  }
  void SetUp() override {
    gSysPath = folder_.path().string();
    const fs::path samples(TEST_DATA_DIR "/../../samples");
    // The plan lies in a subfolder, so the path the dialog proposes beside the plan cannot be
    // mixed up with the start folder, where the hand-off file is expected.
    fs::create_directories(plans_);
    fs::copy_file(samples / "harbour.kvx", plans_ / "bay plan.kvx");
    fs::copy_file(samples / "harbour.qvd", plans_ / "bay plan.qvd");
    ASSERT_TRUE(shell_.create_main_frame());
    frame_ = shell_.frame();
    frame_->show();
    ASSERT_TRUE(frame_->OpenDocumentFile((plans_ / "bay plan.kvx").string()));
  }
  void TearDown() override { EXPECT_TRUE(prompt_.expect_all_used()) << prompt_.report(); }

  void install_converter() const {
    const fs::path program = folder_.path() / GetParam().program;
    fs::copy_file(RECORDING_CONVERTER, program);
    // The owner gets read, write and execute rights whatever mode the copy had, as the program has
    // to be started.
    fs::permissions(program, fs::perms::owner_all);
  }
  // Answers the save-as dialog of the export with `name` (typed into the
  // dialog's folder), keeping what the dialog showed.
  void answer_save_as(const QString& name) {
    // The zero timer fires once an event loop runs, here that of the modal dialog. So the answer
    // must be queued before run(), which returns after the dialog has closed.
    QTimer::singleShot(0, [this, name] {
      auto* box = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(box, nullptr);
      title_ = box->windowTitle();
      shown_ = box->selectedFiles();
      box->grab().save(QString::fromStdString((folder_.path() / "save_as.png").string()));
      choose_in_shown_dialog(*box, name);
      // accept() is protected in QFileDialog but public in QDialog; being virtual, the call
      // through the base still runs the file dialog's own.
      static_cast<QDialog*>(box)->accept();
    });
  }
  void run() { frame_->actions().action(GetParam().command)->trigger(); }

  TemporaryStartFolder folder_;
  // Built from folder_, so it has to be declared after it.
  fs::path plans_ = folder_.path() / "plans";
  platform::ScriptedPrompt prompt_;
  platform::MemoryProfile profile_;
  QtShell shell_{prompt_, profile_};
  CMainFrame* frame_ = nullptr;
  QString title_;
  QStringList shown_;
};

TEST_P(ExportWindow, TheConverterReadsTheHandOffFileInTheStartFolder) {
  const Format f = GetParam();
  install_converter();
  fs::create_directories(folder_.path() / "out put");
  // The typed name has a blank, a non-ASCII character and quotes, but no extension; the path
  // expected in the record has the extension added.
  answer_save_as(QString::fromStdString((folder_.path() / "out put" / "湾 'a'").string()));
  run();
  EXPECT_EQ(title_, QString::fromUtf8(f.title));
  ASSERT_EQ(shown_.size(), 1);
  EXPECT_EQ(shown_.front(), QString::fromStdString((plans_ / (std::string("bay plan.") + f.extension)).string()));
  const std::string chosen = (folder_.path() / "out put" / (std::string("湾 'a'.") + f.extension)).string();
  // The first line expected is the start folder as a canonical path, because a working directory
  // is told with its symbolic links resolved. The rest is compared as CP932 bytes with CRLF line
  // ends.
  EXPECT_EQ(folder_.read(std::string(f.program) + ".record"),
            fs::canonical(folder_.path()).string() + "\n" +
                platform::utf8_to_cp932((folder_.path() / "pdata.plt").string() + "\r\n" + chosen +
                                        "\r\n10.000000\r\n10.000000\r\n"));
  EXPECT_FALSE(frame_->active_child()->document().IsModified());
}

TEST_P(ExportWindow, AMissingConverterIsToldWhenTheCommandRuns) {
  const Format f = GetParam();
  // No converter is installed in this test, yet the dialog still comes first and needs its answer.
  answer_save_as(QString::fromStdString((folder_.path() / "bay").string()));
  prompt_.expect(f.caption, f.not_started, platform::Answer::Ok);
  run();
  EXPECT_FALSE(folder_.has(std::string(f.program) + ".record"));
  EXPECT_FALSE(frame_->active_child()->document().IsModified());
}

// The extension serves as the test name's suffix, so it must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(
    BothFormats, ExportWindow,
    ::testing::Values(kExpectedDxf, kExpectedZarn),
    [](const auto& info) { return std::string(info.param.extension); });

}  // namespace
