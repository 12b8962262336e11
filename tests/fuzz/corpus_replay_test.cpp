// Every file of the regression corpus through its target's entry, as the
// fuzzers ran it: a finding aborts the test.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/files.h"
#include "tests/fuzz/fuzz_targets.h"

namespace {

namespace fs = std::filesystem;

// The target points into the static table of fuzz_target_table(), so the pointer stays valid for
// as long as gtest keeps the parameter.
struct CorpusFile {
  const fuzz::Target* target;
  fs::path path;
};

std::vector<CorpusFile> corpus_files() {
  std::vector<CorpusFile> files;
  for (const fuzz::Target& target : fuzz::fuzz_target_table()) {
    const fs::path folder = fs::path(FUZZ_CORPUS_DIR) / target.name;
    // A target without a folder yields no replay cases here; EveryTargetHasACorpus below is what
    // fails for it.
    if (!fs::is_directory(folder)) continue;
    std::vector<fs::path> paths;
    for (const auto& e : fs::directory_iterator(folder)) paths.push_back(e.path());
    // directory_iterator gives no fixed order, so sorting keeps the order of the cases the same
    // from run to run.
    std::sort(paths.begin(), paths.end());
    for (const fs::path& p : paths) files.push_back({&target, p});
  }
  return files;
}

class CorpusReplay : public ::testing::TestWithParam<CorpusFile> {};

TEST_P(CorpusReplay, RunsWithoutAFinding) {
  const std::string bytes = platform::read_file_bytes(GetParam().path);
  EXPECT_EQ(GetParam().target->entry(bytes), 0);
}

INSTANTIATE_TEST_SUITE_P(Corpus, CorpusReplay, ::testing::ValuesIn(corpus_files()),
                         [](const ::testing::TestParamInfo<CorpusFile>& info) {
                           std::string name = std::string(info.param.target->name) + "_" +
                                              info.param.path.filename().string();
                           // gtest takes only letters, digits and underscores in a parameter name:
                           // a file a-1.bin of target kvx becomes kvx_a_1_bin. Names within one
                           // suite must also be unique, so a-1.bin and a_1.bin cannot both lie in
                           // one folder.
                           for (char& c : name) {
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           }
                           return name;
                         });

TEST(CorpusReplay, EveryTargetHasACorpus) {
  for (const fuzz::Target& target : fuzz::fuzz_target_table()) {
    EXPECT_TRUE(fs::is_directory(fs::path(FUZZ_CORPUS_DIR) / target.name)) << target.name;
  }
}

}  // namespace
