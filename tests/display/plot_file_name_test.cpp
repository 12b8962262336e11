// A plan whose file has a name that CP932 cannot hold whole: the title band
// prints the name as far as CP932 holds it, and the plan saved afterwards
// holds CP932 only, so that it reads back strictly; the file keeps its own
// name.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "display/plot_writer.h"
#include "model/change/vorn_windoc.h"
#include "platform/text.h"
#include "plot_fixture.h"

namespace {

constexpr char kForeignName[] = "/data/plans/plan_한국😀.kvx";

TEST(PlotFileName, ANameOutsideCp932IsPrintedAndSavedAsFarAsCp932HoldsIt) {
  CVORN_WINDoc doc;
  build_fixture_plan(doc);
  doc.SetPathName(kForeignName);
  PlotFile fp;
  std::string why;
  ASSERT_EQ(plt_build_file(doc, kFixtureVersion, fp, why), 0) << why;
  const std::vector<std::string>& lines = fp.Lines();
  const std::string band = platform::utf8_to_cp932("－[plan_???]");
  const bool printed = std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
    return line.rfind("VJ", 0) == 0 && line.size() >= band.size() && line.ends_with(band);
  });
  EXPECT_TRUE(printed) << "no title band text ends with the replaced name";
  for (const std::string& line : lines) EXPECT_NO_THROW(platform::cp932_to_utf8(line)) << line;
  EXPECT_EQ(doc.GetPathName(), kForeignName);

  CVORN_WINDoc reopened;
  ASSERT_EQ(reopened.LoadKvxBytes(doc.StoreKvxBytes()), KvxRead::Loaded);
  for (const std::string* text : {&reopened.m_Inf.m_strFileName, &reopened.m_Inf.m_strTitle,
                                  &reopened.m_Inf.m_strFontName, &reopened.m_Inf.m_strDirection16}) {
    EXPECT_NO_THROW(platform::cp932_to_utf8(*text));
  }
  EXPECT_EQ(reopened.m_Inf.m_strFileName, "plan_???");
}

// A plan saved before with the name's UTF-8 bytes in it opens, the name
// mended, and saves CP932 from then on.
TEST(PlotFileName, APlanHoldingTheNamesUtf8BytesOpensWithTheNameMended) {
  CVORN_WINDoc doc;
  build_fixture_plan(doc);
  doc.m_Inf.m_strFileName = "plan_한국😀";
  CVORN_WINDoc reopened;
  ASSERT_EQ(reopened.LoadKvxBytes(doc.StoreKvxBytes()), KvxRead::Loaded);
  EXPECT_EQ(reopened.m_Inf.m_strFileName, "plan_???");
}

}  // namespace
