/*
 * Checks the bytes of the two output files, the result table and the listing, and the moment they
 * appear under their final names. A ResultFile is in place after commit() and a ListingFile after
 * close(); until then an earlier listing stays readable. The formatting tests compare columns
 * character by character, and the last two tests cover a full disk and a listing that is abandoned
 * before close().
 */
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/files.h"
#include "platform/text.h"
#include "solvers/common/files/listing.h"
#include "solvers/common/files/result_file.h"
#include "tests/full_file_system.h"
#include "tests/solvers/common/frame_fixture.h"

namespace solver {
namespace {

using testing::RunFolder;

TEST(ResultFile, LinesHaveTheirColumnsAndOverflowShowsAsterisks) {
  RunFolder folder;
  ResultFile result(folder.file(".YTM"));
  result.count_line(5);
  result.point_line(1, 12.5f, -3.26f, 0.5f, 1.0f, -179.99f);
  // 123456.7 fills its 8 columns exactly. 12345678.9 with 8 decimals needs 17 characters where 16
  // are there, and 1000000.00 needs 10 where 8 are there, so both turn into asterisks.
  result.point_line(2, 123456.7f, 0.0f, 12345678.9f, 2.0f, 1000000.0f);
  EXPECT_FALSE(folder.has("plan.YTM"));  // nothing in place before the commit
  result.commit();
  EXPECT_EQ(RunFolder::read(folder.file(".YTM")),
            "         5\r\n"
            "    1     12.5     -3.3       0.50000000       1.00000000  -179.99\r\n"
            "    2 123456.7      0.0 ****************       2.00000000 ********\r\n");
}

TEST(ResultFile, OpeningRemovesAnEarlierResultWhateverItsCase) {
  RunFolder folder;
  folder.write(folder.dir() / "plan.ytm", "old");
  // Opening alone removes the old result, with no commit needed. A listing behaves differently:
  // the earlier one stays until close().
  ResultFile result(folder.file(".YTM"));
  EXPECT_FALSE(folder.has("plan.ytm"));
}

TEST(Listing, ElementAndNodeLinesFillThreeAndFivePerLine) {
  Zone zone;
  for (int j = 0; j < 4; ++j) {
    Element e;
    e.xm = 10.0f * j;
    e.ym = -2.5f;
    e.reflection = j == 3 ? 1.0f : 0.25f;
    zone.elements.push_back(e);
  }
  // The range counts from 1 and includes both ends: elements 2 to 4 are three elements and fill
  // one line.
  const auto elements = element_lines(zone, 2, 4);
  ASSERT_EQ(elements.size(), 1u);
  EXPECT_EQ(elements[0],
            "     2  X=   10.0 Y=   -2.5  CR= 0.25      3  X=   20.0 Y=   -2.5  CR= 0.25 "
            "     4  X=   30.0 Y=   -2.5  CR= 1.00 ");
  // Four elements take a full line of three and a second line with one; the range 0 to 0 stands
  // for no elements.
  EXPECT_EQ(element_lines(zone, 1, 4).size(), 2u);
  EXPECT_TRUE(element_lines(zone, 0, 0).empty());

  NodeList nodes;
  for (int k = 0; k < 6; ++k) {
    nodes.x.push_back(1.0f * k);
    nodes.y.push_back(-100.0f);
  }
  const auto lines = node_lines(nodes);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[1], "    6      5.0    -100.0");
  // Each node takes 24 characters: 5 for the number, 9 for x and 10 for y. The sixth node starts
  // the second line.
  EXPECT_EQ(lines[0].size(), 5u * 24u);
}

TEST(Listing, WritesShiftJisWithCrLf) {
  RunFolder folder;
  {
    ListingFile listing(folder.file(".LST"));
    listing.line("水深");
    listing.line();
    listing.close();
  }
  // Compared as raw bytes, so a listing left in UTF-8 or with bare LF line ends would fail. The
  // empty line() call leaves just a line end.
  EXPECT_EQ(RunFolder::read(folder.file(".LST")), platform::utf8_to_cp932("水深") + "\r\n\r\n");
}

}  // namespace
}  // namespace solver

namespace solver {
namespace {

TEST(SolverFilesOnAFullDisk, LeaveTheEarlierListingAndNothingHalfWrittenUnderAFinalName) {
  FullFileSystem disk(std::filesystem::path(TEST_OUTPUT_DIR) / "solver_files_full");
  if (!disk.mounted()) GTEST_SKIP() << "a small file system of its own needs root";
  const std::filesystem::path lst = disk.path() / "plan.LST";
  // Written while there is still room; this is the listing that must survive the failed one.
  platform::write_file_atomically(lst, "earlier listing\r\n");
  disk.fill();
  ListingFile listing(lst);
  // Some 700 kB of text. A full disk must not surface in line(), where a throw would end the test,
  // but in close().
  for (int i = 0; i < 20000; ++i) listing.line("     ****** 領域番号 =    1  ******");
  EXPECT_THROW(listing.close(), platform::FileError);
  ResultFile result(disk.path() / "plan.YTM");
  result.count_line(20000);
  for (int i = 0; i < 20000; ++i) result.point_line(i + 1, 1.0f, 2.0f, 0.5f, 1.0f, 1.0f);
  EXPECT_THROW(result.commit(), platform::FileError);
  EXPECT_EQ(platform::read_file_bytes(lst), "earlier listing\r\n");
  // The folder holds the earlier listing and nothing else: no plan.YTM and no leftover working
  // file.
  EXPECT_EQ(disk.names(), std::vector<std::string>{"plan.LST"});
}

TEST(Listing, IsInPlaceOnlyWhenClosed) {
  RunFolder folder;
  folder.write(folder.dir() / "plan.LST", "earlier");
  {
    ListingFile listing(folder.file(".LST"));
    listing.line("new");
    // The new line is not visible under the final name while the listing is still open.
    EXPECT_EQ(RunFolder::read(folder.file(".LST")), "earlier");
  }  // a run that ends without closing (a kill) leaves the earlier listing
  EXPECT_EQ(RunFolder::read(folder.file(".LST")), "earlier");
  ListingFile listing(folder.file(".LST"));
  listing.line("new");
  listing.close();
  EXPECT_EQ(RunFolder::read(folder.file(".LST")), "new\r\n");
}

}  // namespace
}  // namespace solver
