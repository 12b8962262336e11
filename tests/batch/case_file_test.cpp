/*
 * Checks which case files read_case_file accepts and what it takes from them. Each row of the
 * table holds the raw bytes of a file and the expected result, and one parameterized test writes,
 * reads and compares them.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "batch/case_file.h"
#include "batch_fixture.h"

namespace {

// The label becomes the last part of the test name, so it must be unique and made of letters,
// digits or underscores.
struct CaseFileCase {
  const char* label;
  std::string bytes;
  CaseFileStatus status;
  std::string title;
  std::array<int, 5> sizes;
  int wave_type;
};

class CaseFileTest : public ::testing::TestWithParam<CaseFileCase> {};

TEST_P(CaseFileTest, ReadsTitleMarkSizesAndWaveType) {
  const BatchFolder folder;
  // The bytes are written in binary mode, so the reader sees the line ends exactly as the table
  // gives them.
  folder.write_data("c.ctd", GetParam().bytes);
  const CaseFileContent content = read_case_file(folder.data + "c.ctd");
  EXPECT_EQ(content.status, GetParam().status);
  // For a refused file only the status counts; the title and sizes in such rows are placeholders
  // that are not compared.
  if (content.status != CaseFileStatus::Ok) return;
  EXPECT_EQ(content.title, GetParam().title);
  EXPECT_EQ(content.sizes, GetParam().sizes);
  EXPECT_EQ(content.wave_type, GetParam().wave_type);
}

const std::string kLongTitle(300, 'A');
// "波浪" in CP932: a title whose bytes include a trail byte equal to a quote
// would break a byte cut; this one checks that the whole title is kept.
const std::string kSjisTitle = "\x94\x67\x98\x51";

// The second line decides: "#1" is another model, "#3" is accepted like "#2", and a line without a
// mark, or no second line, means an old version. Numbers that are absent stay 0, so "4,5" gives
// 4,5,0,0,0, but a negative one such as -5 rejects the file.
INSTANTIATE_TEST_SUITE_P(
    Cases, CaseFileTest,
    ::testing::Values(
        CaseFileCase{"CrLf", "\"Harbour A\"\r\n#2\r\n3,120,60,400,12\r\n1\r\n3\r\n",
                     CaseFileStatus::Ok, "Harbour A", {3, 120, 60, 400, 12}, 1},
        CaseFileCase{"Lf", "\"B\"\n#2\n1,2,3,4,5\n0\n", CaseFileStatus::Ok, "B", {1, 2, 3, 4, 5}, 0},
        CaseFileCase{"EmptyTitle", "\n#2\n1,2,3,4,5\n0\n", CaseFileStatus::Ok, "", {1, 2, 3, 4, 5}, 0},
        CaseFileCase{"QuotesOnly", "\"\"\r\n#2\r\n1\r\n", CaseFileStatus::Ok, "", {1, 0, 0, 0, 0}, 0},
        CaseFileCase{"LongTitleKeptWhole", "\"" + kLongTitle + "\"\r\n#2\r\n1,1,1,1,1\r\n0\r\n",
                     CaseFileStatus::Ok, kLongTitle, {1, 1, 1, 1, 1}, 0},
        CaseFileCase{"ShiftJisTitle", "\"" + kSjisTitle + "\"\r\n#2\r\n1,1,1,1,1\r\n0\r\n",
                     CaseFileStatus::Ok, kSjisTitle, {1, 1, 1, 1, 1}, 0},
        CaseFileCase{"MissingNumbersStayZero", "\"T\"\r\n#2\r\n4,5\r\n", CaseFileStatus::Ok, "T",
                     {4, 5, 0, 0, 0}, 0},
        CaseFileCase{"OtherMarkAccepted", "\"T\"\r\n#3\r\n1,2,3,4,5\r\n7\r\n", CaseFileStatus::Ok,
                     "T", {1, 2, 3, 4, 5}, 7},
        CaseFileCase{"OtherModel", "\"T\"\r\n#1\r\n1,2,3,4,5\r\n0\r\n", CaseFileStatus::OtherModel,
                     "", {}, 0},
        CaseFileCase{"NoMark", "\"T\"\r\n3,120,60,400,12\r\n1\r\n", CaseFileStatus::OldVersion, "",
                     {}, 0},
        CaseFileCase{"EndsAfterTitle", "\"T\"\r\n", CaseFileStatus::OldVersion, "", {}, 0},
        CaseFileCase{"EmptyFile", "", CaseFileStatus::OldVersion, "", {}, 0},
        CaseFileCase{"NegativeSize", "\"T\"\r\n#2\r\n1,-5,3,4,5\r\n0\r\n", CaseFileStatus::BadSizes,
                     "", {}, 0}),
    [](const auto& info) { return std::string(info.param.label); });

// A missing file has a status of its own, whereas an empty one counts as an old version.
TEST(CaseFile, MissingFileCannotBeOpened) {
  const BatchFolder folder;
  EXPECT_EQ(read_case_file(folder.data + "none.ctd").status, CaseFileStatus::CannotOpen);
}

}  // namespace
