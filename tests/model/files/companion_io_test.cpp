/*
 * Saves a document file and its companion to real folders, reads the companion back, and checks
 * both the returned codes and what is left on disk. Save and read take the document's path and
 * find the companion from it. Each test works in a folder of its own that is emptied first, so
 * files of an earlier run cannot change the outcome.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "model/files/companion_file.h"
#include "model/files/companion_io.h"
#include "platform/files.h"
#include "tests/model/result_fixture.h"

namespace {

namespace fs = std::filesystem;

fs::path clean_folder(const char* name) {
  const fs::path folder = fs::path(TEST_OUTPUT_DIR) / "model_results" / name;
  fs::remove_all(folder);
  fs::create_directories(folder);
  return folder;
}

std::string file_content(const fs::path& p) { return platform::read_file_bytes(p); }

TEST(CompanionIo, SavesBothFilesAndReadsTheCompanionBack) {
  const fs::path folder = clean_folder("pair.v1");
  ResultSet set;
  fill_results(set);
  const std::string companion = store_companion(set.Parts());
  const std::string doc = (folder / "plan.kvx").string();
  ASSERT_EQ(save_document_pair(doc, "kvx bytes", companion), PairSave::Saved);
  EXPECT_EQ(file_content(folder / "plan.kvx"), "kvx bytes");
  EXPECT_EQ(file_content(folder / "plan.qvd"), companion);
  // Two entries and no more: nothing used while saving may stay beside the pair.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 2);
  ResultSet loaded;
  EXPECT_EQ(read_companion_file(doc, loaded), CompanionRead::Loaded);
  EXPECT_EQ(loaded.digitalMap.GetalCount(), 8);
}

TEST(CompanionIo, CompanionIsFoundWhateverTheCaseOfItsName) {
  const fs::path folder = clean_folder("case");
  ResultSet set;
  fill_results(set);
  // On a case-sensitive file system "plan.qvd" does not exist here, so the reader has to compare
  // names without regard to case.
  std::ofstream(folder / "PLAN.QVD", std::ios::binary) << store_companion(set.Parts());
  ResultSet loaded;
  EXPECT_EQ(read_companion_file((folder / "plan.kvx").string(), loaded), CompanionRead::Loaded);
}

TEST(CompanionIo, MissingAndDamagedCompanionFiles) {
  const fs::path folder = clean_folder("read");
  ResultSet none;
  EXPECT_EQ(read_companion_file((folder / "plan.kvx").string(), none), CompanionRead::Missing);
  // The given length keeps the zero bytes in the string. They hold version 4 and a single byte of
  // the four-byte area count, so the load runs out of data.
  std::ofstream(folder / "plan.qvd", std::ios::binary) << std::string("\x04\0\0\0\x05", 5);
  ResultSet damaged;
  EXPECT_EQ(read_companion_file((folder / "plan.kvx").string(), damaged), CompanionRead::Damaged);
}

TEST(CompanionIo, AFailedSaveLeavesTheOldFilesWhole) {
  const fs::path folder = clean_folder("keep");
  const std::string doc = (folder / "plan.kvx").string();
  ASSERT_EQ(save_document_pair(doc, "old kvx", "old qvd"), PairSave::Saved);
  // A folder in the companion's place: the companion cannot replace it.
  fs::remove(folder / "plan.qvd");
  fs::create_directory(folder / "plan.qvd");
  // With a file inside, the folder can be neither replaced by a rename nor removed as an empty
  // one.
  std::ofstream(folder / "plan.qvd" / "inside") << "x";
  EXPECT_EQ(save_document_pair(doc, "new kvx", "new qvd"), PairSave::CompanionFailed);
  // The document must stay old as well, or a new plan would stand beside results that do not
  // belong to it.
  EXPECT_EQ(file_content(folder / "plan.kvx"), "old kvx");
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 2);
  // A folder that does not exist: nothing can be created.
  EXPECT_EQ(save_document_pair((folder / "gone" / "plan.kvx").string(), "k", "q"), PairSave::CompanionFailed);
  EXPECT_FALSE(fs::exists(folder / "gone"));
}

}  // namespace
