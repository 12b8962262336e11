/*
 * Checks put_converter_handoff() for both converter kinds: the bytes of the hand-off file, the
 * process it starts, the message shown when a step fails and the return value. The tests are
 * parameterised by Kind, which pairs a converter with its expected file, program and texts.
 * Processes and prompts are scripted, so no real converter runs.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "app/core/converter_handoff.h"
#include "platform/headless/fake_processes.h"
#include "platform/headless/scripted_prompt.h"
#include "platform/text.h"
#include "tests/app/core/test_folder.h"

namespace {

namespace fs = std::filesystem;

// Binary mode keeps the "\r\n" line ends as they are on disk, so they can be compared exactly.
std::string read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Kind {
  const ConverterKind& (*kind)();
  const char* handoff;
  const char* program;
  const char* caption;
  const char* not_started;
};

class ConverterHandoff : public ::testing::TestWithParam<Kind> {
 protected:
  void TearDown() override { EXPECT_TRUE(prompt_.expect_all_used()) << prompt_.report(); }
  HandoffRequest request() const {
    // The target path has a space, quotes and Japanese characters, to show that it reaches the
    // file without escaping and in CP932.
    return {start_ / "pdata.plt", (start_ / "出力 \"先\"/harbour plan.dxf").string(), 10.0, 12.5};
  }
  fs::path start_ = fresh_test_folder();
  platform::FakeProcesses processes_;
  platform::ScriptedPrompt prompt_;
};

TEST_P(ConverterHandoff, WritesTheFourLinesAndStartsTheConverterFromTheStartFolder) {
  const Kind k = GetParam();
  processes_.script({true, 3});
  EXPECT_EQ(put_converter_handoff(k.kind(), start_, request(), processes_, prompt_), 0);
  EXPECT_EQ(read(start_ / k.handoff),
            platform::utf8_to_cp932((start_ / "pdata.plt").string() + "\r\n" +
                                    (start_ / "出力 \"先\"/harbour plan.dxf").string() + "\r\n" +
                                    "10.000000\r\n12.500000\r\n"));
  ASSERT_EQ(processes_.runs().size(), 1u);
  EXPECT_EQ(processes_.runs()[0].program, (start_ / k.program).string());
  EXPECT_TRUE(processes_.runs()[0].arguments.empty()) << "no shell, no arguments";
  EXPECT_EQ(processes_.runs()[0].folder, start_.string());
}

TEST_P(ConverterHandoff, AConverterThatCannotBeStartedIsTold) {
  const Kind k = GetParam();
  processes_.script({false, -1});
  prompt_.expect(k.caption, k.not_started, platform::Answer::Ok);
  // A converter that fails to start still returns 0; only a hand-off file that cannot be made
  // returns -1.
  EXPECT_EQ(put_converter_handoff(k.kind(), start_, request(), processes_, prompt_), 0);
}

TEST_P(ConverterHandoff, AHandoffFileThatCannotBeMadeIsToldAndNothingStarts) {
  const Kind k = GetParam();
  prompt_.expect(k.caption, std::string(k.handoff) + "作成に失敗しました。", platform::Answer::Ok);
  // The folder does not exist, so the file cannot be created inside it.
  EXPECT_EQ(put_converter_handoff(k.kind(), start_ / "no such folder", request(), processes_, prompt_), -1);
  EXPECT_TRUE(processes_.runs().empty());
}

// Test names come from the first letter of the hand-off file. Another kind not starting with 'd'
// would also be called "Zarn", and gtest requires unique names.
INSTANTIATE_TEST_SUITE_P(
    BothConverters, ConverterHandoff,
    ::testing::Values(Kind{&dxf_converter, "dxf_conv.tmp", "ostrel", "DXF_CONV", "DXFﾌｧｲﾙ変換ﾌﾟﾛｸﾞﾗﾑを起動できません。"},
                      Kind{&zarn_converter, "zarn_conv.tmp", "tovrane", "ZARN_CONV",
                           "Zarnﾌｧｲﾙ変換ﾌﾟﾛｸﾞﾗﾑを起動できません。"}),
    [](const auto& info) { return std::string(info.param.handoff[0] == 'd' ? "Dxf" : "Zarn"); });

}  // namespace
