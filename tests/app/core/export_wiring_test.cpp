// The DXF and Zarn exports of the view: the plot file, the save-as dialog,
// the hand-off file and the converter, with the printing hooks bound as in
// the program.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "app/core/view.h"
#include "app/core/view_commands_export.h"
#include "app/core/view_printing.h"
#include "editing/modes/command_ids.h"
#include "model/change/vorn_windoc.h"
#include "platform/headless/counting_wait_cursor.h"
#include "platform/headless/fake_processes.h"
#include "platform/headless/recording_context.h"
#include "platform/headless/scripted_file_dialogs.h"
#include "platform/headless/scripted_prompt.h"
#include "platform/text.h"
#include "tests/app/core/export_formats.h"
#include "tests/app/core/sample_plan.h"
#include "tests/app/core/test_folder.h"
#include "tests/fixture_writes.h"

namespace {

namespace fs = std::filesystem;

std::string read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

using Format = ExpectedExport;

// An A3 printer page at 300 dpi: what the display list would print.
constexpr platform::DeviceCaps kPrinter{4960, 3508, 420, 297, 300, 300, 256, false};

// The file dialogs of the test, noting whether the wait cursor shows
// while a dialog is up.
struct CursorAtDialog final : platform::FileDialogs {
  CursorAtDialog(platform::FileDialogs& inner, const platform::CountingWaitCursor& cursor)
      : inner(inner), cursor(cursor) {}
  std::optional<std::string> choose(const platform::FileDialogRequest& request) override {
    // The flag latches: once a dialog has appeared under the wait cursor, a later one without it
    // cannot clear it.
    shown_with_wait_cursor = shown_with_wait_cursor || cursor.showing();
    return inner.choose(request);
  }
  platform::FileDialogs& inner;
  const platform::CountingWaitCursor& cursor;
  bool shown_with_wait_cursor = false;
};

// Runs the export commands on a sample harbour with scripted dialogs, prompts and processes.
// TearDown holds the rules common to all outcomes, whether the export succeeds, is cancelled, is
// refused or cannot start its converter, so a new test gets them without asking.
class ExportWiring : public ::testing::TestWithParam<Format> {
 protected:
  ExportWiring() {
    build_sample_harbour(doc_);
    fixture_write(doc_, [](CVORN_WINDoc& doc) {
      // The two margins differ so that a swap would show: they become the last two lines of the
      // hand-off file, 10.000000 and then 25.000000.
      doc.m_Inf.m_nMarginLeft = 10;
      doc.m_Inf.m_nMarginBottom = 25;
    });
    fs::create_directories(plans_);
    doc_.SetPathName((plans_ / "bay plan.kvx").string());
    // Building the sample and changing it must not count as edits, since TearDown checks that the
    // export itself leaves the document unmodified.
    doc_.SetModifiedFlag(false);
    bind_view_printing(view_, prompt_, [this] { return start_; }, [] { return std::string("1.0"); });
    // The hook is copied after bind_view_printing() has set it. The wrapper below then calls this
    // copy; calling view_.printing.make_plot instead would recurse into itself.
    const auto make_plot = view_.printing.make_plot;
    view_.printing.make_plot = [this, make_plot] {
      plot_under_wait_cursor_ = cursor_.showing();
      return make_plot();
    };
    bind_view_export_commands(view_, prompt_,
                              ExportHost{&dialogs_, &processes_, [this] { return start_; }, &cursor_});
  }
  void TearDown() override {
    EXPECT_TRUE(prompt_.expect_all_used()) << prompt_.report();
    EXPECT_TRUE(files_.all_used()) << files_.report();
    EXPECT_FALSE(doc_.IsModified());
    // Printing to a fresh recording page exposes a leftover display list: anything still held
    // would be drawn and recorded as calls.
    platform::RecordingContext page(kPrinter);
    view_.OnPrint(page);
    EXPECT_TRUE(page.calls().empty()) << "the display list is freed whatever came of the export";
    // This holds for a refused plot as well, so the cursor must be up before the plot is
    // attempted. It is shown once and must be gone by the time the file dialog opens.
    EXPECT_TRUE(plot_under_wait_cursor_);
    EXPECT_EQ(cursor_.times_shown(), 1);
    EXPECT_FALSE(cursor_.showing());
    EXPECT_FALSE(dialogs_.shown_with_wait_cursor);
  }
  void run() { ASSERT_TRUE(view_.commands().dispatch(GetParam().command)); }

  // The order of these members matters: plans_ is built from start_, dialogs_ refers to files_ and
  // cursor_, doc_ takes prompt_, and view_ takes doc_ and prompt_.
  fs::path start_ = fresh_test_folder();
  fs::path plans_ = start_ / "plans";
  platform::ScriptedPrompt prompt_;
  platform::ScriptedFileDialogs files_;
  platform::FakeProcesses processes_;
  platform::CountingWaitCursor cursor_;
  CursorAtDialog dialogs_{files_, cursor_};
  bool plot_under_wait_cursor_ = false;
  CVORN_WINDoc doc_{&prompt_};
  CVORN_WINView view_{doc_, prompt_};
};

TEST_P(ExportWiring, ASavedPlanIsHandedToTheConverterWithTheChosenFile) {
  const Format f = GetParam();
  // The chosen path has no extension, so the export must add it, and its quotes and spaces must
  // arrive in the hand-off file unchanged.
  const fs::path chosen = start_ / "out \"1\"" / "bay export";
  files_.choose_path(chosen.string());
  processes_.script({true, 1});
  run();
  ASSERT_EQ(files_.requests().size(), 1u);
  const platform::FileDialogRequest& asked = files_.requests()[0];
  EXPECT_EQ(asked.mode, platform::FileDialogRequest::Mode::Save);
  EXPECT_EQ(asked.title, f.title);
  ASSERT_EQ(asked.filters.size(), 1u);
  EXPECT_EQ(asked.filters[0].description, f.filter);
  EXPECT_EQ(asked.filters[0].pattern, f.pattern);
  EXPECT_EQ(asked.default_extension, f.extension);
  EXPECT_EQ(asked.suggested_name, std::string("bay plan.") + f.extension);
  // A saved plan offers its own folder, with a trailing slash, and not the start folder.
  EXPECT_EQ(asked.initial_folder, plans_.string() + "/");
  EXPECT_TRUE(asked.hide_read_only);
  EXPECT_TRUE(asked.confirm_overwrite);

  EXPECT_TRUE(fs::exists(start_ / "pdata.plt"));
  EXPECT_EQ(read(start_ / f.handoff),
            platform::utf8_to_cp932((start_ / "pdata.plt").string() + "\r\n" + chosen.string() + "." +
                                    f.extension + "\r\n10.000000\r\n25.000000\r\n"));
  ASSERT_EQ(processes_.runs().size(), 1u);
  EXPECT_EQ(processes_.runs()[0].program, (start_ / f.program).string());
  EXPECT_TRUE(processes_.runs()[0].arguments.empty());
  EXPECT_EQ(processes_.runs()[0].folder, start_.string());
}

TEST_P(ExportWiring, CancelWritesNoHandOffFileAndStartsNothing) {
  files_.cancel();
  run();
  // The plot file is made before the dialog is shown, so it is there even after a cancel; the
  // hand-off file is written only once a target is chosen.
  EXPECT_TRUE(fs::exists(start_ / "pdata.plt"));
  EXPECT_FALSE(fs::exists(start_ / GetParam().handoff));
  EXPECT_TRUE(processes_.runs().empty());
}

TEST_P(ExportWiring, AnUntitledPlanSuggestsItsUntitledNameInTheStartFolder) {
  // An untitled plan has no folder of its own, so the dialog falls back to the start folder.
  doc_.SetPathName(kUntitledPath);
  files_.cancel();
  run();
  ASSERT_EQ(files_.requests().size(), 1u);
  EXPECT_EQ(files_.requests()[0].suggested_name, std::string("無題.") + GetParam().extension);
  EXPECT_EQ(files_.requests()[0].initial_folder, start_.string() + "/");
}

TEST_P(ExportWiring, AConverterThatCannotBeStartedIsToldAndNothingElseChanges) {
  const Format f = GetParam();
  files_.choose_path((start_ / "bay export").string());
  processes_.script({false, -1});
  prompt_.expect(f.caption, f.not_started, platform::Answer::Ok);
  const int mode = view_.tool_state.m_nToolMode;
  run();
  EXPECT_EQ(processes_.runs().size(), 1u);
  EXPECT_EQ(view_.tool_state.m_nToolMode, mode);
  // The export only names the target in the hand-off file and does not create it.
  EXPECT_FALSE(fs::exists(start_ / (std::string("bay export.") + f.extension)));
}

TEST_P(ExportWiring, ARefusedPlotEndsTheCommandBeforeItsFileDialog) {
  // A frame width of 0 is below the 1 mm the plot needs. No dialog answer is scripted, because the
  // command has to end before asking for a file.
  fixture_write(doc_, [](CVORN_WINDoc& doc) { doc.m_Inf.m_nFrameWidth = 0; });
  prompt_.expect("PDATA", "図枠の幅または高さが1mm未満のため、作図データを作成できません。", platform::Answer::Ok);
  run();
  EXPECT_TRUE(files_.requests().empty());
  EXPECT_FALSE(fs::exists(start_ / GetParam().handoff));
  EXPECT_TRUE(processes_.runs().empty());
}

// The extension serves as the test name suffix, giving "dxf" and "zarn", so it has to stay unique
// among the formats.
INSTANTIATE_TEST_SUITE_P(BothFormats, ExportWiring, ::testing::Values(kExpectedDxf, kExpectedZarn),
                         [](const auto& info) { return std::string(info.param.extension); });

}  // namespace
