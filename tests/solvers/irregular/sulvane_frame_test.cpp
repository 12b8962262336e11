// Sulvane's frame: it reads and lists the data, computes the components of
// the spectrum and ends normally.

#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/text.h"
#include "tests/solvers/common/cal_text.h"
#include "tests/solvers/common/frame_fixture.h"
#include "tests/solvers/common/loaded_library.h"
#include "tests/solvers/common/recording_host.h"

namespace solver::testing {
namespace {

using ::testing::HasSubstr;

TEST(SulvaneFrame, ListsTheDataAndEndsNormally) {
  LoadedLibrary library("libsulvane.so");
  ASSERT_TRUE(library.loaded());
  RecordingHost host;
  const SolverProgressHost table = host.table();
  // The host is registered before the entry is called, so that the title and errors of the run
  // reach it, and is taken out again at the end because the table is a local of this test.
  library.symbol<LoadedLibrary::SetHost>("SulvaneSetProgressHost")(&table);

  RunFolder folder;
  CalText cal;
  // A closed triangle of three elements, all with reflection 0.5. This gives the matrix order 3
  // expected in the listing.
  cal.header(9.8, 1).zone(10, 1, 0, 0).nodes({{0, 0}, {10, 0}, {10, 10}}).reflection({{1, 3, 0.5}});
  cal.evaluation({{20, 20}});
  // The spectrum in fixed columns: height, period and number of frequencies, then smax, principal
  // direction, right and left spread and number of directions.
  cal.line("      2.00     10.00   10").line("     25.00     90.00     45.00     60.00   16");
  folder.write_cal(cal.text());
  folder.block().nBatch = 1;
  EXPECT_EQ(library.symbol<LoadedLibrary::Entry>("Sulvane")(&folder.block()), 0);

  EXPECT_EQ(host.title, "不規則波計算中 - plan");
  EXPECT_TRUE(host.errors.empty());
  EXPECT_THAT(RunFolder::read(folder.file(".YTM")), ::testing::StartsWith("         1\r\n"));
  EXPECT_TRUE(folder.has("TIME.TMP"));
  EXPECT_EQ(folder.calc_dat(), "0\r\n");
  // The listing is written in CP932 and converted here, so that it can be compared with the UTF-8
  // literals.
  const std::string lst = platform::cp932_to_utf8(RunFolder::read(folder.file(".LST")));
  EXPECT_THAT(lst, HasSubstr("     ****** 領域番号 =    1  ******     水深 =   10.0M\r\n"
                             "     領域内に含まれる島堤の数　    1\r\n"));
  EXPECT_THAT(lst, HasSubstr("          島堤の端点座標(XN,YN)　島堤番号=    1\r\n"
                             "    1      0.0       0.0    2     10.0       0.0    3     10.0      10.0\r\n"));
  // The centre of element 1 is the midpoint of (0, 0) and (10, 0), hence X = 5.0.
  EXPECT_THAT(lst, HasSubstr("\r\n          島堤境界上の中央点座標(XM,YM)島堤番号 NO.    1   "
                             "および反射率の特性\r\n\r\n"
                             "     1  X=    5.0 Y=    0.0  CR= 0.50 "));
  EXPECT_THAT(lst, HasSubstr("\r\n     全体マトリックス方程式のオ－ダ=       3\r\n"));
  library.symbol<LoadedLibrary::SetHost>("SulvaneSetProgressHost")(nullptr);
}

}  // namespace
}  // namespace solver::testing
