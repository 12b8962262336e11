/*
 * Builds plot records from a fixture plan and compares them, as UTF-8 text, with literal records
 * or a golden file. Most tests alter one thing in the fixture document, call plt_build_file
 * directly or through build_plot_lines, and search or compare the lines held by PlotFile. The
 * PltMakeFile tests go further: they write pdata.plt into a folder emptied beforehand, load it
 * back into a display list and replay, and check the prompts shown on refusal. Coordinates in the
 * records are hundred-thousandths of a millimetre, so 20000000 is 200 mm.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "display/plot_display_list.h"
#include "display/plot_replay.h"
#include "display/plot_writer.h"
#include "model/change/vorn_windoc.h"
#include "platform/files.h"
#include "platform/headless/scripted_prompt.h"
#include "platform/text.h"
#include "plot_fixture.h"

namespace {

// PlotFile holds its lines in CP932; they are converted here so that they can be compared with the
// UTF-8 literals and the golden file.
std::vector<std::string> utf8_lines(const PlotFile& fp) {
  std::vector<std::string> out;
  for (const std::string& line : fp.Lines()) out.push_back(platform::cp932_to_utf8(line));
  return out;
}

std::vector<std::string> expected_lines(const char* name) {
  // A file that cannot be opened raises no error here and just gives empty text, which is why the
  // golden test asserts that its expected lines are not empty.
  std::ifstream in(std::string(TEST_DATA_DIR) + "/plotfile/" + name, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return platform::split_lines(bytes.str());
}

std::vector<std::string> build_plot_lines(CVORN_WINDoc& doc) {
  PlotFile fp;
  std::string why;
  // EXPECT rather than ASSERT, because a GoogleTest ASSERT cannot be used in a function that
  // returns a value. After a failed build the caller still gets whatever lines there are.
  EXPECT_EQ(plt_build_file(doc, kFixtureVersion, fp, why), 0) << why;
  return utf8_lines(fp);
}

// Each call deletes the folder with all it holds before creating it again, so a repeated name
// wipes what an earlier call's user wrote there.
std::filesystem::path fresh_folder(const char* name) {
  const std::filesystem::path folder = std::filesystem::path(TEST_OUTPUT_DIR) / "plotfile" / name;
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder;
}

TEST(PlotWriter, FixturePlanMatchesTheGoldenFileRecordByRecord) {
  CVORN_WINDoc doc;
  build_fixture_plan(doc);
  const std::vector<std::string> got = build_plot_lines(doc);
  const std::vector<std::string> want = expected_lines("fixture_plan.expected.txt");
  ASSERT_FALSE(want.empty());
  for (std::size_t k = 0; k < std::max(got.size(), want.size()); ++k) {
    EXPECT_EQ(k < got.size() ? got[k] : "<none>", k < want.size() ? want[k] : "<none>")
        << "record " << k + 1;
  }
  EXPECT_EQ(doc.m_Inf.m_nLegendCount, 1);
  EXPECT_EQ(doc.m_Inf.m_strFileName, "plan");
}

TEST(PlotWriter, PlanWithoutResultsOrMarksKeepsTheFixedRecords) {
  CVORN_WINDoc doc;
  build_fixture_plan(doc);
  doc.PltDatClr();
  doc.m_AveArea.RemoveAll();
  doc.m_AveArea.SetmyCount(0);
  // This value in both coordinates marks the north arrow as not placed; the loop below then finds
  // no GC record.
  doc.m_Inf.m_ptNorth = CPointD(kNorthNotPlaced, kNorthNotPlaced);
  doc.m_Inf.m_nIncidentCount = 0;
  const std::vector<std::string> got = build_plot_lines(doc);
  ASSERT_GE(got.size(), 8u);
  EXPECT_EQ(got[0], "PS1,1,1,1");
  EXPECT_EQ(got[3], "DL0,0,20000000,0,100000,0,1,2,0");
  EXPECT_EQ(got[got.size() - 2], "PL0,0,3,0");
  EXPECT_EQ(got.back(), "PL0,0,999,0");
  for (const std::string& line : got) {
    EXPECT_NE(line.substr(0, 2), "LL");
    EXPECT_NE(line.substr(0, 2), "AP");
    EXPECT_NE(line.substr(0, 2), "AH");
    EXPECT_NE(line.substr(0, 2), "GC");
  }
}

// The legend needs room only while m_nDrawReflect is 1: 59 x 14 mm is refused with it by either
// measure, yet passes with 0, where even 1 x 1 mm is enough. A refusal leaves a reason in why and
// no lines in the file.
TEST(PlotWriter, FrameAndLegendFitAreChecked) {
  struct Case {
    int width, height, drawReflect;
    int expected;
  };
  // The fixture's legend has one line type: it needs 60 x 15 mm.
  const Case cases[] = {{200, 0, 1, -1}, {0, 150, 1, -1}, {59, 150, 1, -1}, {60, 15, 1, 0},
                        {60, 14, 1, -1}, {59, 14, 0, 0},  {1, 1, 0, 0}};
  for (const Case& c : cases) {
    CVORN_WINDoc doc;
    build_fixture_plan(doc);
    doc.m_Inf.m_nFrameWidth = c.width;
    doc.m_Inf.m_nFrameHeight = c.height;
    doc.m_Inf.m_nDrawReflect = c.drawReflect;
    PlotFile fp;
    std::string why;
    EXPECT_EQ(plt_build_file(doc, "", fp, why), c.expected) << c.width << " x " << c.height;
    EXPECT_EQ(why.empty(), c.expected == 0);
    if (c.expected != 0) {
      EXPECT_TRUE(fp.Lines().empty());
    }
  }
}

// One line type needs 15 mm and three need 25, so each further type adds 5 mm: 10 + 5 x 3 = 25,
// and a height of 24 just fails.
TEST(PlotWriter, LegendOfThreeLineTypesNeedsTwentyFiveMillimetres) {
  for (const auto& [height, expected] : {std::pair{24, -1}, std::pair{25, 0}}) {
    CVORN_WINDoc doc;
    build_fixture_plan(doc);
    // Each new type gets two points, a line between them and a block holding that line, which
    // brings the legend from one type to three.
    for (const int type : {3, 5}) {
      const int p = doc.m_Sokuten.AddSokuten(type, 0, 0, 0, "");
      const int q = doc.m_Sokuten.AddSokuten(type, 5, 0, 0, "");
      const int line = doc.m_Line.Add_Line(type, 0, type, 5, 0, 0, type, 0.5, 0, 2, p, q);
      const int points[2] = {p, q};
      doc.m_Block.Add_Block(0, 0, "", 2, 0, 1.0, points, &line, 2, 1, CPointD(), CPointD());
    }
    doc.m_Inf.m_nFrameHeight = height;
    PlotFile fp;
    std::string why;
    EXPECT_EQ(plt_build_file(doc, "", fp, why), expected) << height;
    // Checked for both heights: the count is 3 even when the frame is refused.
    EXPECT_EQ(doc.m_Inf.m_nLegendCount, 3);
  }
}

TEST(PlotWriter, TitleBandTextsFollowTheSettings) {
  CVORN_WINDoc doc;
  build_fixture_plan(doc);
  // With that block gone the depth range in the title reads 0.0 to 0.0.
  doc.m_Block.Del_Block(1);  // no water area left
  doc.m_Inf.m_nWaveType = 1;
  doc.m_Inf.m_dSmax = 25;
  doc.m_Inf.m_nKind = 0;
  doc.m_Inf.m_nDispFlag = 0;
  doc.m_Inf.m_nColorMap = 1;
  doc.SetPathName(kUntitledPath);
  PlotFile fp;
  std::string why;
  ASSERT_EQ(plt_build_file(doc, "", fp, why), 0);
  const std::vector<std::string> got = utf8_lines(fp);
  auto has = [&](const std::string& line) { return std::find(got.begin(), got.end(), line) != got.end(); };
  EXPECT_TRUE(has("VJ285714,17100000,300000,300000,0,1,3,[無題]"));
  EXPECT_TRUE(has("VJ285714,16200000,600000,600000,0,1,3,回折係数コンター図"));
  EXPECT_TRUE(has("VJ10900000,15300000,400000,400000,0,1,3,水深ｈ＝ 0.0ｍ～ 0.0ｍ"));
  EXPECT_TRUE(has("VJ15500000,15300000,400000,400000,0,1,3,Ｓmax ＝ 25.0"));
}

TEST(PlotWriter, DepthTextOnTheFrameEdgeIsDroppedAndNorthMarkOnTheWindowEdgeIsWritten) {
  CVORN_WINDoc doc;
  build_fixture_plan(doc);
  // The attributes are edited in a local copy, so they must be stored back with SetZokusei to take
  // effect.
  CBlockZokusei water = doc.m_Block.GetZokusei(1);
  water.SetPoint(-50, 0);  // the frame's left edge
  doc.m_Block.SetZokusei(1, water);
  doc.m_Inf.m_ptNorth = CPointD(-50, 0);
  const std::vector<std::string> got = build_plot_lines(doc);
  EXPECT_EQ(std::count_if(got.begin(), got.end(), [](const std::string& l) { return l.find(",8.0m") != std::string::npos; }), 0);
  // The point (-50, 0) falls at 0 mm across and 75 mm up. The circle of radius 6 mm starts and
  // ends at x = -6 mm, outside the frame, and is still written whole.
  EXPECT_NE(std::find(got.begin(), got.end(), "GC-600000,7500000,0,7500000,-600000,7500000,1,3"), got.end());
}

TEST(PlotWriter, ClosedContourInsideIsOneChainAndLeavingContourTwo) {
  CVORN_WINDoc doc;
  build_fixture_plan(doc);
  CContGroup& group = doc.m_ContGroup[1];
  group.SetmyCount(2);
  // A ring inside; a line that leaves the frame at the top and comes back.
  const CPointD ring[] = {{0, 0}, {5, 0}, {5, 5}, {0, 5}, {0, 0}};
  const CPointD out[] = {{0, 40}, {0, 80}, {5, 40}};
  auto put = [&](int i, const CPointD* pts, int n) {
    // PNewMemPoint is given no size, so the count is set before it, and the points are stored only
    // afterwards.
    group.PSetCount(i, n);
    group.PNewMemPoint(i);
    for (int j = 0; j < n; ++j) {
      CContPoint v;
      v.m_pt = pts[j];
      group.PSetContPoint(i, j, v);
    }
  };
  put(0, ring, 5);
  put(1, out, 3);
  const std::vector<std::string> got = build_plot_lines(doc);
  std::vector<std::string> ll;
  for (const std::string& l : got) {
    if (l.rfind("LL", 0) == 0) ll.push_back(l);
  }
  // The third field is 0 at the start of a chain, 1 inside it and 2 at its end. Two mm on paper go
  // to one frame unit, from (60, 35) mm. The way back runs from (60, 195) to (70, 115) mm and
  // meets the top at 150 after 45/80 of its length, so x = 60 + 10 x 0.5625 = 65.625 mm.
  const std::vector<std::string> want = {
      "LL6000000,3500000,0,3", "LL7000000,3500000,1,3", "LL7000000,4500000,1,3",
      "LL6000000,4500000,1,3", "LL6000000,3500000,2,3",
      // frame v 40 -> world y 20 -> paper 115; clipped at the top, 150.
      "LL6000000,11500000,0,3", "LL6000000,15000000,2,3",
      "LL6562500,15000000,0,3", "LL7000000,11500000,2,3"};
  EXPECT_EQ(ll, want);
}

TEST(PlotWriter, ContourChainKeepsAPointThatSharesOnlyOneCoordinate) {
  CVORN_WINDoc doc;
  build_fixture_plan(doc);
  CContGroup& group = doc.m_ContGroup[1];
  group.SetmyCount(1);
  // The repeated first point is dropped. The third differs from it by only 0.0001 in x, or 20
  // record units, but by 3 in y, and then shares its y with the last; it must stay, or the corner
  // would be cut.
  const CPointD pts[] = {{0, 0}, {0, 0}, {0.0001, 3}, {2, 3}};
  group.PSetCount(0, 4);
  group.PNewMemPoint(0);
  for (int j = 0; j < 4; ++j) {
    CContPoint v;
    v.m_pt = pts[j];
    group.PSetContPoint(0, j, v);
  }
  std::vector<std::string> ll;
  for (const std::string& l : build_plot_lines(doc)) {
    if (l.rfind("LL", 0) == 0) ll.push_back(l);
  }
  const std::vector<std::string> want = {"LL6000000,3500000,0,3", "LL6000020,4100000,1,3",
                                         "LL6400000,4100000,2,3"};
  EXPECT_EQ(ll, want);
}

TEST(PlotWriter, MakeFileWritesCp932WithCrLfIntoTheStartFolderAndReadsItBack) {
  const std::filesystem::path folder = fresh_folder("make_file");
  platform::write_file_atomically(folder / "pdata.plt", "old plot\r\n");  // overwritten
  CVORN_WINDoc doc;
  build_fixture_plan(doc);
  PlotDisplayList list;
  PlotReplay replay;
  platform::ScriptedPrompt prompt;
  // One call writes the file, reads it back into the list and sets up the replay, whose offsets
  // and colour map are checked below.
  ASSERT_EQ(PltMakeFile(doc, {folder, kFixtureVersion, &prompt}, list, replay), 0);
  EXPECT_TRUE(prompt.expect_all_used()) << prompt.report();
  const std::string bytes = platform::read_file_bytes(folder / "pdata.plt");
  EXPECT_EQ(bytes.substr(0, 11), "PS1,1,1,1\r\n");
  EXPECT_NE(bytes.find(platform::utf8_to_cp932("実波高分布図・コンター図") + "\r\n"), std::string::npos);
  EXPECT_EQ(bytes.find("\n\n"), std::string::npos);
  EXPECT_EQ(list.Jun.size(), expected_lines("fixture_plan.expected.txt").size() - 1);  // SZ is not read
  EXPECT_EQ(replay.m_dOffsetX, 10.0);
  EXPECT_EQ(replay.m_dOffsetY, 10.0);
  EXPECT_EQ(replay.m_nColorMap, doc.m_Inf.m_nColorMap);
  // Only pdata.plt stays in the folder.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1);
}

TEST(PlotWriter, RefusalsTellWhyAndReturnMinusOne) {
  CVORN_WINDoc doc;
  build_fixture_plan(doc);
  PlotDisplayList list;
  PlotReplay replay;
  platform::ScriptedPrompt prompt;
  // The plan itself is valid here, so the refusal comes from the folder and carries the general
  // message; the zero frame width below has a message of its own.
  prompt.expect("PDATA", "pdata.plt作成に失敗しました。", platform::Answer::Ok);
  EXPECT_EQ(PltMakeFile(doc, {"/nonexistent/start/folder", "", &prompt}, list, replay), -1);
  EXPECT_TRUE(prompt.expect_all_used()) << prompt.report();

  doc.m_Inf.m_nFrameWidth = 0;
  platform::ScriptedPrompt frame;
  frame.expect("PDATA", "図枠の幅または高さが1mm未満のため、作図データを作成できません。",
               platform::Answer::Ok);
  EXPECT_EQ(PltMakeFile(doc, {fresh_folder("refusal"), "", &frame}, list, replay), -1);
  EXPECT_TRUE(frame.expect_all_used()) << frame.report();
  EXPECT_FALSE(std::filesystem::exists(fresh_folder("refusal") / "pdata.plt"));
}

}  // namespace

namespace {

TEST(PlotWriter, PaperSizeOfHugeMarginsIsTheirWholeSum) {
  CVORN_WINDoc doc;
  build_fixture_plan(doc);
  // Two such margins overflow an int. The expected sums use 2LL to stay in 64 bits: a 200 mm frame
  // gives 200 + 4294967294 = 4294967494. The height has a further 20 mm beyond frame and margins.
  doc.m_Inf.m_nMarginLeft = INT_MAX;
  doc.m_Inf.m_nMarginRight = INT_MAX;
  doc.m_Inf.m_nMarginTop = INT_MAX;
  doc.m_Inf.m_nMarginBottom = INT_MAX;
  PlotFile fp;
  std::string why;
  ASSERT_EQ(plt_build_file(doc, "", fp, why), 0) << why;
  const std::vector<std::string> got = utf8_lines(fp);
  const std::string width = std::to_string(doc.m_Inf.m_nFrameWidth + 2LL * INT_MAX);
  const std::string height = std::to_string(doc.m_Inf.m_nFrameHeight + 2LL * INT_MAX + 20);
  EXPECT_NE(std::find(got.begin(), got.end(), "SZ" + width + "," + height), got.end());
}

}  // namespace
