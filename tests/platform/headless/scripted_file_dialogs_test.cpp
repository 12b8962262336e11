/*
 * Feeds ScriptedFileDialogs a queue of chosen paths and cancels, which choose() uses up one for
 * each request while it stores the requests for later checks. A script counts as fulfilled only if
 * no dialog came unasked and no answer was left over. The naming helpers are tested directly as
 * well.
 */
#include "platform/headless/scripted_file_dialogs.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

// Only the extension varies between tests; the other values are fixed so that the stored requests
// can be checked against them.
FileDialogRequest save_request(std::string extension) {
  FileDialogRequest request;
  request.mode = FileDialogRequest::Mode::Save;
  request.title = "DXFﾌｧｲﾙ出力";
  request.filters = {{"Dxf Files (*.dxf)", "*.dxf"}};
  request.default_extension = std::move(extension);
  request.suggested_name = "harbour.dxf";
  request.initial_folder = "/plans/";
  return request;
}

TEST(ScriptedFileDialogs, AnswersInOrderAndKeepsEveryRequest) {
  ScriptedFileDialogs files;
  files.choose_path("/out/plan");
  files.cancel();
  files.choose_path("/out/plan.v2.dxf");
  EXPECT_EQ(files.choose(save_request("dxf")), "/out/plan.dxf") << "the default extension is added";
  EXPECT_EQ(files.choose(save_request("dxf")), std::nullopt);
  // This path already ends in an extension, so nothing is added to it, unlike "/out/plan" above.
  EXPECT_EQ(files.choose(save_request("dxf")), "/out/plan.v2.dxf");
  ASSERT_EQ(files.requests().size(), 3u);
  EXPECT_EQ(files.requests()[0].title, "DXFﾌｧｲﾙ出力");
  EXPECT_EQ(files.requests()[0].suggested_name, "harbour.dxf");
  EXPECT_TRUE(files.all_used()) << files.report();
}

TEST(ScriptedFileDialogs, ADialogNotScriptedIsCancelledAndReported) {
  ScriptedFileDialogs files;
  EXPECT_EQ(files.choose(save_request("dxf")), std::nullopt);
  EXPECT_FALSE(files.all_used());
  EXPECT_NE(files.report(), "");
  // The opposite mistake: an answer was queued, but no dialog ever asked for it.
  ScriptedFileDialogs unused;
  unused.cancel();
  EXPECT_FALSE(unused.all_used());
}

TEST(FileDialogNames, DefaultExtensionAndFirstSelection) {
  struct Case {
    const char* path;
    const char* extension;
    const char* expected;
  };
  // A different extension that the user typed is kept. The point in "/a.b/plan" belongs to the
  // folder, so "zarn" is still added, and an empty path stays empty and does not turn into ".dxf".
  for (const Case& c : {Case{"/a/plan", "dxf", "/a/plan.dxf"}, Case{"/a/plan.zarn", "dxf", "/a/plan.zarn"},
                        Case{"/a.b/plan", "zarn", "/a.b/plan.zarn"}, Case{"/a/plan", "", "/a/plan"},
                        Case{"", "dxf", ""}})
    EXPECT_EQ(with_default_extension(c.path, c.extension), c.expected) << c.path;
  FileDialogRequest request = save_request("dxf");
  // Folder and name are joined, and either may be empty: the result is then just the other one.
  EXPECT_EQ(first_selection(request), "/plans/harbour.dxf");
  request.suggested_name.clear();
  EXPECT_EQ(first_selection(request), "/plans/");
  request.suggested_name = "無題.dxf";
  request.initial_folder.clear();
  EXPECT_EQ(first_selection(request), "無題.dxf");
}

}  // namespace
}  // namespace platform
