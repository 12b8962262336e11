// The document pair under faults: killed saves and a full disk.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "model/change/vorn_windoc.h"
#include "model/files/companion_file.h"
#include "model/files/companion_io.h"
#include "platform/files.h"
#include "platform/headless/scripted_prompt.h"
#include "tests/model/result_fixture.h"
#include "tests/full_file_system.h"

namespace {

namespace fs = std::filesystem;
using platform::Answer;

fs::path test_folder(const char* name) {
  const fs::path folder = fs::path(TEST_OUTPUT_DIR) / "model_results" / "faults" / name;
  fs::remove_all(folder);
  fs::create_directories(folder);
  return folder;
}

// A document of `points` points along a line, with the fixture's results.
void build_plan(CVORN_WINDoc& doc, int points, double step, bool with_results = true) {
  doc.OnNewDocument();
  for (int i = 0; i < points; ++i) doc.m_Sokuten.AddSokuten(i * step, -i * step, 0, 0, "");
  if (with_results) fill_results(doc.Results());
}

TEST(SaveUnderKills, FinalNamesAlwaysOpenWholeAndNoTemporaryRemains) {
  const fs::path folder = test_folder("kills");
  const std::string path = (folder / "plan.kvx").string();
  CVORN_WINDoc first(nullptr), second(nullptr);
  build_plan(first, 3000, 1.0);
  build_plan(second, 6000, 2.0);
  const std::vector<std::string> documents = {first.StoreKvxBytes(), second.StoreKvxBytes()};
  ASSERT_TRUE(first.OnSaveDocument(path));
  std::mt19937 random(25);
  for (int kill = 0; kill < 20; ++kill) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      for (int i = 0;; ++i) (i % 2 == 0 ? second : first).OnSaveDocument(path);
    }
    std::this_thread::sleep_for(std::chrono::microseconds(2000 + random() % 30000));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    const std::string bytes = platform::read_file_bytes(path);
    EXPECT_TRUE(bytes == documents[0] || bytes == documents[1]) << "kill " << kill;
    CVORN_WINDoc opened(nullptr);
    ASSERT_TRUE(opened.OnOpenDocument(path)) << "kill " << kill;
    EXPECT_GT(opened.m_DigitalMap.GetalCount(), 0) << "kill " << kill;
  }
  // The next save leaves no temporary of a killed one behind.
  ASSERT_TRUE(first.OnSaveDocument(path));
  EXPECT_EQ(folder_names(folder), (std::vector<std::string>{"plan.kvx", "plan.qvd"}));
}

// A save of `next` over the pair at `path`, killed when it reaches `step`.
void save_killed_at(CVORN_WINDoc& next, const std::string& path, platform::PairStep step) {
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    save_document_pair(path, next.StoreKvxBytes(), store_companion(next.Results()), [step](platform::PairStep at) {
      if (at == step) ::kill(::getpid(), SIGKILL);
    });
    ::_exit(0);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status));
}

TEST(SaveKilledBetweenItsSteps, OpensTheOldPairOrTheNewOneNeverAMix) {
  using platform::PairStep;
  struct Case {
    PairStep step;
    bool opens_new;
  };
  const Case cases[] = {{PairStep::Staged, false},
                        {PairStep::Marked, true},
                        {PairStep::FirstReplaced, true},
                        {PairStep::SecondReplaced, true}};
  for (const Case& c : cases) {
    const fs::path folder = test_folder("steps");
    const std::string path = (folder / "plan.kvx").string();
    CVORN_WINDoc old_doc(nullptr), new_doc(nullptr);
    build_plan(old_doc, 3, 1.0);
    build_plan(new_doc, 5, 2.0, false);
    ASSERT_TRUE(old_doc.OnSaveDocument(path));
    save_killed_at(new_doc, path, c.step);
    CVORN_WINDoc& expected = c.opens_new ? new_doc : old_doc;

    platform::ScriptedPrompt prompt;  // no message expected
    CVORN_WINDoc opened(&prompt);
    ASSERT_TRUE(opened.OnOpenDocument(path)) << static_cast<int>(c.step);
    EXPECT_EQ(opened.StoreKvxBytes(), expected.StoreKvxBytes()) << static_cast<int>(c.step);
    EXPECT_EQ(platform::read_file_bytes(companion_path(path)), store_companion(expected.Results()))
        << static_cast<int>(c.step);
    EXPECT_TRUE(prompt.expect_all_used()) << prompt.report();
    EXPECT_FALSE(fs::exists(path + ".pair")) << static_cast<int>(c.step);
  }
}

TEST(SaveKilledBetweenItsSteps, AMixThatCannotBeFinishedIsToldAndOpensWithoutResults) {
  const fs::path folder = test_folder("mixed");
  const std::string path = (folder / "plan.kvx").string();
  CVORN_WINDoc old_doc(nullptr), new_doc(nullptr);
  build_plan(old_doc, 3, 1.0, false);
  build_plan(new_doc, 5, 2.0);
  ASSERT_TRUE(old_doc.OnSaveDocument(path));
  save_killed_at(new_doc, path, platform::PairStep::FirstReplaced);
  // The new document's staged file is lost: the new companion stands beside
  // the old document.
  for (const std::string& name : folder_names(folder))
    if (platform::is_temporary_of(name, "plan.kvx")) fs::remove(folder / name);

  for (int open = 0; open < 2; ++open) {
    platform::ScriptedPrompt prompt;
    prompt.expect(kCompanionCaption, kCompanionMismatchText, Answer::Ok);
    CVORN_WINDoc opened(&prompt);
    ASSERT_TRUE(opened.OnOpenDocument(path));
    EXPECT_TRUE(prompt.expect_all_used()) << prompt.report();
    EXPECT_EQ(opened.StoreKvxBytes(), old_doc.StoreKvxBytes());
    EXPECT_EQ(opened.m_DigitalMap.GetalCount(), 0);
  }
  // The next save makes the pair whole again.
  ASSERT_TRUE(new_doc.OnSaveDocument(path));
  EXPECT_EQ(folder_names(folder), (std::vector<std::string>{"plan.kvx", "plan.qvd"}));
}

TEST(SaveOnAFullDisk, LeavesTheEarlierPairAsItWasAndSaysSo) {
  FullFileSystem disk(test_folder("full_disk") / "mount");
  if (!disk.mounted()) GTEST_SKIP() << "a small file system of its own needs root";
  const std::string path = (disk.path() / "plan.kvx").string();
  platform::ScriptedPrompt prompt;
  CVORN_WINDoc doc(&prompt);
  build_plan(doc, 10, 1.0);
  ASSERT_TRUE(doc.OnSaveDocument(path));
  const std::string kvx = platform::read_file_bytes(path);
  const std::string qvd = platform::read_file_bytes(companion_path(path));
  for (int i = 0; i < 5000; ++i) doc.m_Sokuten.AddSokuten(i, i, 0, 0, "");
  doc.SetModifiedFlag();
  disk.fill();
  prompt.expect(kCompanionCaption, kCompanionCreateFailedText, Answer::Ok);
  EXPECT_FALSE(doc.OnSaveDocument(path));
  EXPECT_TRUE(prompt.expect_all_used()) << prompt.report();
  EXPECT_TRUE(doc.IsModified());
  EXPECT_EQ(platform::read_file_bytes(path), kvx);
  EXPECT_EQ(platform::read_file_bytes(companion_path(path)), qvd);
  EXPECT_EQ(disk.names(), (std::vector<std::string>{"plan.kvx", "plan.qvd"}));
}

}  // namespace
