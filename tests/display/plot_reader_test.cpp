/*
 * Checks that the plot reader turns record lines back into the values they were written from. One
 * test writes the fixture plan and compares the display list with the lines record by record; the
 * others feed short handmade lines to reach the edge cases. In the list, Jun keeps the order of
 * the records, and each entry gives a type and an index into the list for that type. The tests
 * follow that path too, from entry to record.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "display/plot_display_list.h"
#include "display/plot_writer.h"
#include "model/change/vorn_windoc.h"
#include "platform/text.h"
#include "plot_fixture.h"

namespace {

// The numeric fields of a written record, each divided by 100000 where the
// format says it is a length or angle.
std::vector<double> numeric_fields(const std::string& line, int count) {
  // Values are returned as they stand in the line, and callers divide the lengths and angles
  // themselves. An empty field becomes 0, as atof finds no number in it.
  const std::vector<std::string> f = PlotDisplayList::Pl_Num(line, count);
  std::vector<double> out;
  for (const std::string& s : f) out.push_back(std::atof(s.c_str()));
  return out;
}

TEST(PlotReader, EveryWrittenRecordReadsBackEqual) {
  CVORN_WINDoc doc;
  build_fixture_plan(doc);
  PlotFile fp;
  std::string why;
  ASSERT_EQ(plt_build_file(doc, kFixtureVersion, fp, why), 0);
  PlotDisplayList list;
  list.ReadLines(fp.Lines());
  // Every line but SZ (which is not read) has its order entry.
  ASSERT_EQ(list.Jun.size(), fp.Lines().size() - 1);
  constexpr double k = 100000.0;
  // Runs apart from n, because a skipped SZ line has no entry; advancing both together would pair
  // later lines with the wrong records.
  std::size_t entry = 0;
  for (std::size_t n = 0; n < fp.Lines().size(); ++n) {
    const std::string& line = fp.Lines()[n];
    const std::string key = line.substr(0, 2);
    if (key == "SZ") continue;
    const CJun& j = list.Jun[entry++];
    const auto i = static_cast<std::size_t>(j.index);
    SCOPED_TRACE(line);
    // The first line is a header by its position, so its key is not looked at.
    if (n == 0) {
      EXPECT_EQ(j.type, kPlotHeader);
    } else if (key == "DL") {
      // The type must be right before j.index is used, since the index only has meaning in the
      // list of that type.
      ASSERT_EQ(j.type, kPlotDL);
      const std::vector<double> f = numeric_fields(line, 8);
      const CDline& r = list.Dline[i];
      // Exact comparison of doubles: the reader has to arrive at the very value that dividing the
      // written integer by 100000 gives.
      EXPECT_EQ((std::vector<double>{r.x1, r.y1, r.x2, r.y2, r.dash, r.gap}),
                (std::vector<double>{f[0] / k, f[1] / k, f[2] / k, f[3] / k, f[4] / k, f[5] / k}));
      // Pattern and width are plain integers and are not scaled.
      EXPECT_EQ(r.pattern, f[6]);
      EXPECT_EQ(r.width, f[7]);
    } else if (key == "VJ") {
      ASSERT_EQ(j.type, kPlotVJ);
      const std::vector<double> f = numeric_fields(line, 6);
      const CVkanji& r = list.Vkanji[i];
      EXPECT_EQ((std::vector<double>{r.x, r.y, r.height, r.advance, r.angle}),
                (std::vector<double>{f[0] / k, f[1] / k, f[2] / k, f[3] / k, f[4] / k}));
      EXPECT_EQ(r.colourFlag, f[5]);
      EXPECT_EQ(r.unused1, 0);
      EXPECT_EQ(r.unused2, 0);
      // The text is compared with the tail of the line, because cutting at commas would break a
      // title that contains one.
      EXPECT_EQ(line.substr(line.size() - r.text.size()), r.text);
    } else if (key == "LL") {
      ASSERT_EQ(j.type, kPlotLL);
      const std::vector<double> f = numeric_fields(line, 3);
      EXPECT_EQ(list.PLline[i].x, f[0] / k);
      EXPECT_EQ(list.PLline[i].y, f[1] / k);
      EXPECT_EQ(list.PLline[i].pen, f[2]);
    } else if (key == "PL") {
      ASSERT_EQ(j.type, kPlotPL);
      EXPECT_EQ(list.Plot[i].pen, numeric_fields(line, 3)[2]);
    } else if (key == "AP") {
      ASSERT_EQ(j.type, kPlotAP);
      const std::vector<double> f = numeric_fields(line, 4);
      EXPECT_EQ(list.Aploff[i].size, f[2] / k);
      EXPECT_EQ(list.Aploff[i].code, f[3]);
    } else if (key == "GC") {
      ASSERT_EQ(j.type, kPlotGC);
      const std::vector<double> f = numeric_fields(line, 7);
      const CGcir& r = list.Gcir[i];
      EXPECT_EQ((std::vector<double>{r.xs, r.ys, r.xc, r.yc, r.xe, r.ye}),
                (std::vector<double>{f[0] / k, f[1] / k, f[2] / k, f[3] / k, f[4] / k, f[5] / k}));
      EXPECT_EQ(r.direction, f[6]);
    } else if (key == "AH") {
      ASSERT_EQ(j.type, kPlotAH);
      const std::vector<double> f = numeric_fields(line, 7);
      const CArohd& r = list.Arohd[i];
      EXPECT_EQ((std::vector<double>{r.x1, r.y1, r.x2, r.y2, r.length, r.width}),
                (std::vector<double>{f[0] / k, f[1] / k, f[2] / k, f[3] / k, f[4] / k, f[5] / k}));
      EXPECT_EQ(r.kind, f[6]);
    } else if (key == "CS") {
      ASSERT_EQ(j.type, kPlotCS);
      const CCslin& r = list.Cslin[i];
      // The larger corner comes first in the record, and negative lengths must keep their sign.
      EXPECT_EQ((std::vector<double>{r.xmax, r.ymax, r.xmin, r.ymin}),
                (std::vector<double>{600, 450, -600, -450}));
    }
  }
}

TEST(PlotReader, TextRunsToTheEndOfItsLineCommasIncluded) {
  PlotDisplayList list;
  const std::string title = platform::utf8_to_cp932("試験港,第1案");
  // Seven numeric fields come before the text, so the comma inside the title is the first one that
  // must not cut.
  list.ReadLines({"PS1,1,1,1", "VJ100000,200000,300000,300000,0,2,3," + title});
  ASSERT_EQ(list.Vkanji.size(), 1u);
  EXPECT_EQ(list.Vkanji[0].text, title);
  EXPECT_EQ(list.Vkanji[0].colourFlag, 2);
}

TEST(PlotReader, UnknownKeysAreSkippedAndTheFirstLineIsAlwaysTheHeader) {
  PlotDisplayList list;
  // Five of the eight lines give entries. The leading DL counts as the header, XX, lower-case dl
  // and SZ are skipped, and HL, PS, DL and CS follow in order.
  list.ReadLines({"DL0,0,100000,0,100000,0,1,1,3", "XX1,2,3", "dl0,0,1,1", "SZ220,190", "HL",
                  "PS1,1,1,1", "DL0,0,200000,0,100000,0,1,1,3", "CS1,2"});
  ASSERT_EQ(list.Jun.size(), 5u);
  EXPECT_EQ(list.Jun[0].type, kPlotHeader);
  EXPECT_EQ(list.Jun[1].type, kPlotHL);
  EXPECT_EQ(list.Jun[2].type, kPlotHeader);
  EXPECT_EQ(list.Jun[3].type, kPlotDL);
  ASSERT_EQ(list.Dline.size(), 1u);
  // 200000 reads as 2.0. A 1.0 here would mean that the leading DL line had been stored as a line.
  EXPECT_EQ(list.Dline[0].x2, 2.0);
  // Missing fields read as 0; the rectangle keeps its larger corner first.
  ASSERT_EQ(list.Cslin.size(), 1u);
  EXPECT_EQ(list.Cslin[0].xmax, 0.00001);
  EXPECT_EQ(list.Cslin[0].ymax, 0.00002);
  EXPECT_EQ(list.Cslin[0].xmin, 0.0);
  EXPECT_EQ(list.Cslin[0].ymin, 0.0);
}

TEST(PlotReader, FieldsAreCutAtCommasWithMissingOnesEmpty) {
  // The two key letters are dropped and the result has exactly as many fields as asked for: short
  // lines are padded with empty strings, and surplus fields are cut off.
  EXPECT_EQ(PlotDisplayList::Pl_Num("PL1,2", 3), (std::vector<std::string>{"1", "2", ""}));
  EXPECT_EQ(PlotDisplayList::Pl_Num("PL1,2,3,4", 2), (std::vector<std::string>{"1", "2"}));
  // With the last argument true, the final field takes the rest of the line, commas included.
  EXPECT_EQ(PlotDisplayList::Pl_Num("VJ1,a,b", 2, true), (std::vector<std::string>{"1", "a,b"}));
  EXPECT_EQ(PlotDisplayList::Pl_Num("HL", 2), (std::vector<std::string>{"", ""}));
}

TEST(PlotReader, MissingFileIsRefusedAndDeleteEmptiesTheList) {
  PlotDisplayList list;
  EXPECT_EQ(list.MySerialize("/nonexistent/pdata.plt"), -1);
  list.ReadLines({"PS1,1,1,1", "PL0,0,3,0"});
  EXPECT_EQ(list.Jun.size(), 2u);
  // Must empty both the order list and the record lists, or entries and records would no longer
  // match.
  list.DeleteMyDocument();
  EXPECT_TRUE(list.Jun.empty());
  EXPECT_TRUE(list.Plot.empty());
}

}  // namespace
