/*
 * Runs the file helpers of `platform` against real folders below TEST_OUTPUT_DIR and checks
 * results by reading files and folder listings back. The first tests cover finding, choosing and
 * removing names whatever their case, which needs a file system that tells cases apart. The rest
 * follow a save: bytes written to a StagedFile, a flush that gives them a temporary name, then a
 * commit that puts them under the target name, with discard or destruction as the ways out.
 * write_file_atomically is tested as the whole of that path in one call.
 */
#include "platform/files.h"
#include "tests/full_file_system.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "platform/data_path.h"

namespace {

namespace fs = std::filesystem;

// A fresh folder for one test under the test output folder.
class FilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The folder is named after the test alone, so two tests of this fixture must not share a
    // name. Nothing is removed afterwards: the files stay to be looked at until the next run
    // clears them here.
    folder_ = fs::path(TEST_OUTPUT_DIR) / "platform_services" / info->name();
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  // The stream is a temporary, closed at the end of the statement, so the bytes are in the file
  // before the next call looks at it.
  void touch(const std::string& name, const std::string& content = "x") {
    std::ofstream(folder_ / name, std::ios::binary) << content;
  }
  // Lists folders as well as files. Directory order is unspecified, so the names are sorted by
  // byte value, capitals before small letters, to be comparable with a fixed list.
  std::vector<std::string> names() const {
    std::vector<std::string> result;
    for (const auto& e : fs::directory_iterator(folder_)) result.push_back(e.path().filename());
    std::sort(result.begin(), result.end());
    return result;
  }
  fs::path folder_;
};

TEST_F(FilesTest, ResolvesNamesWithoutRegardToCase) {
  touch("CALC.DAT");
  touch("Plan.KVX");
  touch("zumenini.dat");
  struct Case {
    const char* asked;
    const char* found;  // nullptr: not found
  };
  // The misses matter as much as the hits: "calc.da" is only the beginning of a present name, and
  // an empty name or one with a folder part finds nothing.
  const Case cases[] = {
      {"calc.dat", "CALC.DAT"}, {"CALC.DAT", "CALC.DAT"}, {"plan.kvx", "Plan.KVX"},
      {"ZUMENINI.DAT", "zumenini.dat"}, {"calc.da", nullptr}, {"other.dat", nullptr},
      {"", nullptr}, {"sub/calc.dat", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.asked);
    const auto found = platform::resolve_in_folder(folder_, c.asked);
    if (c.found == nullptr) {
      EXPECT_FALSE(found.has_value());
    } else {
      ASSERT_TRUE(found.has_value());
      EXPECT_EQ(*found, folder_ / c.found);
    }
  }
  EXPECT_EQ(platform::resolve_ignoring_case(folder_ / "Calc.Dat"), folder_ / "CALC.DAT");
  // A folder that does not exist counts as "not found" and raises no exception.
  EXPECT_FALSE(platform::resolve_in_folder(folder_ / "missing", "calc.dat").has_value());
}

TEST_F(FilesTest, ExactMatchWinsOverOtherCases) {
  touch("a.dat");
  touch("A.DAT");
  touch("A.dat");
  EXPECT_EQ(platform::resolve_in_folder(folder_, "A.dat"), folder_ / "A.dat");
  // No file is spelled "a.DAT", and all three match it without regard to case. The one expected is
  // the first in byte order (A.DAT, A.dat, a.dat), so the choice does not hang on the order in
  // which the directory lists them.
  EXPECT_EQ(platform::resolve_in_folder(folder_, "a.DAT"), folder_ / "A.DAT");
}

TEST_F(FilesTest, PathsForReadingOrWritingTakeTheExistingNameElseTheGivenOne) {
  touch("PLAN.YTM");
  EXPECT_EQ(platform::path_in_folder(folder_, "plan.ytm"), folder_ / "PLAN.YTM");
  EXPECT_EQ(platform::path_in_folder(folder_, "plan.LST"), folder_ / "plan.LST");
  // With no folder to search, the given path comes back unchanged, and a later open reports the
  // error.
  EXPECT_EQ(platform::path_in_folder(folder_ / "missing", "a.dat"), folder_ / "missing" / "a.dat");
  EXPECT_EQ(platform::path_ignoring_case(folder_ / "Plan.Ytm"), folder_ / "PLAN.YTM");
  EXPECT_EQ(platform::path_ignoring_case(folder_ / "plan.cal"), folder_ / "plan.cal");
  EXPECT_EQ(platform::path_in_folder("", "a.dat"), fs::path("a.dat")) << "empty: the current folder";
}

TEST_F(FilesTest, RemovesEveryFileOfTheNameInAnyCaseButNoFolder) {
  touch("plan.YTM");
  touch("PLAN.ytm");
  touch("plan.YTB");
  touch("plan.YTM.bak");
  fs::create_directory(folder_ / "Plan.Ytm");
  platform::remove_ignoring_case(folder_, "plan.ytm");
  // Both spellings of the file are gone. The folder "Plan.Ytm" stays although its name matches,
  // and "plan.YTM.bak" stays because the whole name has to match, not just its start.
  EXPECT_EQ(names(), (std::vector<std::string>{"Plan.Ytm", "plan.YTB", "plan.YTM.bak"}));
  platform::remove_ignoring_case(folder_, "plan.ytm");  // none left: no error
  platform::remove_ignoring_case(folder_ / "missing", "plan.ytm");
}

TEST(ReplaceExtension, ChangesTheLastComponentOnly) {
  struct Case {
    const char* path;
    const char* extension;
    const char* result;
  };
  // Only a point inside the last component starts an extension: in "/data/v1.2/plan" the point of
  // "v1.2" is left alone and ".qvd" is appended. A leading point belongs to the name, so ".hidden"
  // becomes ".hidden.qvd", while a closing point counts as an empty extension and is replaced.
  const Case cases[] = {
      {"/data/v1.2/plan.kvx", ".qvd", "/data/v1.2/plan.qvd"},
      {"/data/v1.2/plan", ".qvd", "/data/v1.2/plan.qvd"},
      {"plan.kvx", ".YTM", "plan.YTM"},
      {"plan", ".YTM", "plan.YTM"},
      {"a.b.c", ".d", "a.b.d"},
      {"/data/v1.2/.hidden", ".qvd", "/data/v1.2/.hidden.qvd"},
      {"/data/plan.", ".qvd", "/data/plan.qvd"},
      {"/data/plan.kvx", "", "/data/plan"},
      {"./plan", ".kvx", "./plan.kvx"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(platform::replace_extension(c.path, c.extension), c.result) << c.path;
  }
}

TEST_F(FilesTest, AtomicWriteReplacesTheFile) {
  const fs::path target = folder_ / "plan.kvx";
  platform::write_file_atomically(target, "first");
  EXPECT_EQ(platform::read_file_bytes(target), "first");
  // The length is given because a string built from the bare literal would end at the nul, after 6
  // bytes. With it all 15 count: 6 for "second", the nul, and 8 for "with nul".
  platform::write_file_atomically(target, std::string("second\0with nul", 15));
  EXPECT_EQ(platform::read_file_bytes(target), std::string("second\0with nul", 15));
  // The listing also proves that neither write left a temporary behind.
  EXPECT_EQ(names(), std::vector<std::string>{"plan.kvx"});
}

TEST_F(FilesTest, WriteInterruptedBeforeRenameLeavesOldFileWhole) {
  const fs::path target = folder_ / "plan.kvx";
  platform::write_file_atomically(target, "old content");
  // The exception destroys `file` after the flush but before a commit, so its destructor has to
  // remove the temporary and leave the target as it was.
  try {
    platform::StagedFile file(target);
    file.write("new content that never lands");
    file.flush();
    EXPECT_TRUE(fs::exists(file.temporary()));
    // A rename replaces a file in one step only within one file system, hence a temporary beside
    // its target.
    EXPECT_EQ(file.temporary().parent_path(), folder_);
    throw std::runtime_error("interrupted");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(platform::read_file_bytes(target), "old content");
  EXPECT_EQ(names(), std::vector<std::string>{"plan.kvx"});
}

TEST_F(FilesTest, TwoFilesReplacedTogether) {
  const fs::path a = folder_ / "plan.kvx";
  const fs::path b = folder_ / "plan.qvd";
  platform::StagedFile fa(a);
  platform::StagedFile fb(b);
  fa.write("A");
  fb.write("B");
  fa.flush();
  fb.flush();
  // Both contents are flushed before either commit, so a failed write or flush would show up while
  // neither target has been touched.
  EXPECT_FALSE(fs::exists(a));
  fa.commit();
  fb.commit();
  EXPECT_EQ(platform::read_file_bytes(a), "A");
  EXPECT_EQ(platform::read_file_bytes(b), "B");
  // After its commit a StagedFile is finished and takes no more bytes.
  EXPECT_THROW(fa.write("more"), platform::FileError);
}

TEST_F(FilesTest, ErrorsNameThePath) {
  const fs::path missing = folder_ / "no-such-folder" / "plan.kvx";
  try {
    platform::write_file_atomically(missing, "x");
    // FAIL returns from the test and throws nothing, so the handler below sees only what the write
    // threw.
    FAIL() << "no error";
  } catch (const platform::FileError& e) {
    EXPECT_NE(std::string(e.what()).find("no-such-folder"), std::string::npos) << e.what();
  }
  EXPECT_THROW(platform::read_file_bytes(folder_ / "absent"), platform::FileError);
}

TEST_F(FilesTest, DiscardedFileLeavesNothing) {
  const fs::path target = folder_ / "new.kvx";
  {
    platform::StagedFile file(target);
    file.write("x");
    file.discard();
    // A discard is final: a commit after it throws and creates no file, and the destructor at the
    // end of the block adds none either.
    EXPECT_THROW(file.commit(), platform::FileError);
  }
  EXPECT_TRUE(names().empty());
}

TEST(DataPath, SplitsFolderAndNameAtTheLastSeparatorAndPoint) {
  struct Row {
    const char* path;
    const char* folder;
    const char* name;
  };
  // The folder keeps its closing separator, so folder and name can be joined as plain strings.
  // Without a separator it is empty.
  for (const Row& row : {Row{"/d/v1.2/case.ctd", "/d/v1.2/", "case"},
                         Row{"/d/a.b.CTD", "/d/", "a.b"},
                         Row{"/d.x/noext", "/d.x/", "noext"},
                         Row{"plain.ctd", "", "plain"}}) {
    const platform::DataPath parts = platform::split_data_path(row.path);
    EXPECT_EQ(parts.folder, row.folder) << row.path;
    EXPECT_EQ(parts.name, row.name) << row.path;
  }
}

}  // namespace

namespace {

// Does for the plain tests below what SetUp does for the fixture, under a separate parent folder
// so that the two sets cannot clear each other's files.
fs::path fault_folder(const char* name) {
  const fs::path folder = fs::path(TEST_OUTPUT_DIR) / "platform_files" / name;
  fs::remove_all(folder);
  fs::create_directories(folder);
  return folder;
}

TEST(StagedFileFaults, AFileTheUserCannotWriteIsNotReplaced) {
  const fs::path folder = fault_folder("read_only");
  const fs::path target = folder / "plan.kvx";
  platform::write_file_atomically(target, "kept");
  fs::permissions(target, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  // A rename asks for write permission on the folder, not on the file it replaces, so the system
  // alone would let this save through. The refusal has to come from a check of the target itself.
  EXPECT_THROW(platform::write_file_atomically(target, "new"), platform::FileError);
  EXPECT_EQ(platform::read_file_bytes(target), "kept");
  EXPECT_EQ(fs::status(target).permissions(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  EXPECT_EQ(folder_names(folder), std::vector<std::string>{"plan.kvx"});
}

TEST(StagedFileFaults, AReplacedFileKeepsItsPermissionBits) {
  const fs::path folder = fault_folder("permissions");
  const fs::path target = folder / "plan.kvx";
  platform::write_file_atomically(target, "first");
  // These bits are 0640, unlike the 0644 a new file gets under the common umask of 022, so they
  // survive only if the save carries them over.
  const fs::perms bits = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
  fs::permissions(target, bits);
  platform::write_file_atomically(target, "second");
  EXPECT_EQ(platform::read_file_bytes(target), "second");
  EXPECT_EQ(fs::status(target).permissions(), bits);
}

TEST(StagedFileFaults, NothingIsNamedBeforeTheFlush) {
  const fs::path folder = fault_folder("unnamed");
  const fs::path target = folder / "plan.kvx";
  platform::StagedFile file(target);
  file.write("bytes");
  EXPECT_TRUE(folder_names(folder).empty());
  // There is no flush call here: the commit alone must bring the written bytes under the target
  // name.
  file.commit();
  EXPECT_EQ(folder_names(folder), std::vector<std::string>{"plan.kvx"});
}

TEST(StagedFileFaults, TemporariesOfEndedProcessesAreRemovedAtTheNextSave) {
  const fs::path folder = fault_folder("stale");
  const fs::path target = folder / "plan.kvx";
  // A process that has ended: a child that exits at once.
  const pid_t ended = ::fork();
  // _exit keeps the child from running the test program's own exit handlers. The wait that follows
  // reaps it, since an unreaped child still holds its process id and would look alive.
  if (ended == 0) ::_exit(0);
  ::waitpid(ended, nullptr, 0);
  const std::string stale = "plan.kvx.~" + std::to_string(ended) + "-1-0.tmp";
  const std::string running = "plan.kvx.~" + std::to_string(::getpid()) + "-1-0.tmp";
  for (const std::string& name : {stale, running, std::string("other.kvx.~1-1-0.tmp")}) {
    platform::write_file_atomically(folder / name, "left");
  }
  platform::write_file_atomically(target, "new");
  // Only the stale temporary is gone. The one with this process's id may still be in use, and the
  // third belongs to another target, "other.kvx".
  EXPECT_EQ(folder_names(folder), (std::vector<std::string>{"other.kvx.~1-1-0.tmp", "plan.kvx", running}));
}

}  // namespace
