/*
 * Exercises reading and writing of the drawing defaults in ZUMENINI.DAT, including older layouts,
 * short files, out-of-range values and file names in another letter case. Some tests call the read
 * and write functions directly; others go through MainFrameDefaults, which reads the file when
 * built, creates it if missing and writes it again when destroyed. Two tests carry the values on
 * into a document, to see that it can be saved, reopened and plotted. Tests that change the
 * globals gSysPath or Vorn_Initial put them back themselves.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "app/core/app_globals.h"
#include "app/core/drawing_defaults_file.h"
#include "app/core/main_frame_defaults.h"
#include "display/plot_writer.h"
#include "display/plot_writer_records.h"
#include "model/change/vorn_windoc.h"
#include "tests/app/core/start_folder.h"

namespace {

// In order: version, paper size and direction, four margins from top to left, frame height and
// width, four text sizes, mouse and digitiser tolerance, three legend switches, averaging method.
const char kAllDefaults[] =
    "4\r\n3,0\r\n10,10,10,10\r\n257,400\r\n2.500000,2.500000,2.500000,2.500000\r\n5,1\r\n1,1,1\r\n1\r\n";

TEST(DrawingDefaultsFile, NoFileAtStartWritesTheDefaultsAtExit) {
  TemporaryStartFolder folder("defaults_none");
  CVorn_Inf defaults;
  { MainFrameDefaults frame(defaults); }
  EXPECT_EQ(folder.read("ZUMENINI.DAT"), kAllDefaults);
}

TEST(DrawingDefaultsFile, NoFileAtStartIsWrittenAtOnceAndReadAgainAtTheNextStart) {
  TemporaryStartFolder folder("defaults_first_start");
  CVorn_Inf defaults;
  MainFrameDefaults frame(defaults);
  // The first frame is still alive here, so the file must come from its constructor and not from
  // the write at exit.
  EXPECT_EQ(folder.read("ZUMENINI.DAT"), kAllDefaults);
  folder.put("ZUMENINI.DAT", "4\r\n4,1\r\n10,10,10,10\r\n257,190\r\n2.5,2.5,2.5,2.5\r\n5,1\r\n1,1,1\r\n1\r\n");
  CVorn_Inf next;
  MainFrameDefaults again(next);
  EXPECT_EQ(next.m_nPaperSize, 4);
  EXPECT_EQ(next.m_nPaperDir, 1);
}

TEST(DrawingDefaultsFile, DigitiserToleranceIsWrittenTruncated) {
  TemporaryStartFolder folder("defaults_tablet");
  CVorn_Inf defaults;
  defaults.m_dTabletTol = 1.9;
  ASSERT_TRUE(write_drawing_defaults(folder.path() / "ZUMENINI.DAT", defaults, 4));
  CVorn_Inf back;
  // Starting from 7.0 proves that the 1.0 below was read from the file: 1.9 was written as 1.
  back.m_dTabletTol = 7.0;
  ASSERT_TRUE(read_drawing_defaults(folder.path() / "ZUMENINI.DAT", back));
  EXPECT_DOUBLE_EQ(back.m_dTabletTol, 1.0);
}

TEST(DrawingDefaultsFile, OlderLayoutWithoutVersionLine) {
  TemporaryStartFolder folder("defaults_old");
  // The first line is already the paper pair. The third legend switch is 0 here, yet the
  // reflection switch keeps its default of 1, since this layout is not trusted for that field.
  folder.put("ZUMENINI.DAT", "3,1\n5,6,7,8\n100,200\n1.5,2.5,3.5,4.5\n9,2\n0,1,0\n2\n");
  CVorn_Inf d;
  ASSERT_TRUE(read_drawing_defaults(folder.path() / "ZUMENINI.DAT", d));
  EXPECT_EQ(d.m_nPaperSize, 3);
  EXPECT_EQ(d.m_nPaperDir, 1);
  EXPECT_EQ(d.m_nMarginTop, 5);
  EXPECT_EQ(d.m_nMarginLeft, 8);
  EXPECT_EQ(d.m_nFrameHeight, 100);
  EXPECT_EQ(d.m_nFrameWidth, 200);
  EXPECT_DOUBLE_EQ(d.m_dDepthTextSize, 4.5);
  EXPECT_EQ(d.m_nMouseTol, 9);
  EXPECT_DOUBLE_EQ(d.m_dTabletTol, 2.0);
  EXPECT_EQ(d.m_nDrawTitle, 0);
  EXPECT_EQ(d.m_nDrawFileName, 1);
  EXPECT_EQ(d.m_nDrawReflect, 1);  // kept: no version line
  EXPECT_EQ(d.m_nAveMethod, 2);
}

TEST(DrawingDefaultsFile, VersionThreeKeepsTheReflectionLegendSwitch) {
  TemporaryStartFolder folder("defaults_v3");
  // Version 3 also has a 0 in the third switch that must not reach m_nDrawReflect. The lower-case
  // file name is found through the upper-case path.
  folder.put("zumenini.dat", "3\r\n0,0\r\n10,10,10,10\r\n257,400\r\n2.5,2.5,2.5,2.5\r\n5,1\r\n1,0,0\r\n0\r\n");
  CVorn_Inf d;
  ASSERT_TRUE(read_drawing_defaults(folder.path() / "ZUMENINI.DAT", d));
  EXPECT_EQ(d.m_nDrawTitle, 1);
  EXPECT_EQ(d.m_nDrawFileName, 0);
  EXPECT_EQ(d.m_nDrawReflect, 1);
  EXPECT_EQ(d.m_nAveMethod, 0);
}

TEST(DrawingDefaultsFile, MissingFileKeepsTheDefaultsSilently) {
  TemporaryStartFolder folder("defaults_missing");
  CVorn_Inf d;
  d.m_nPaperSize = 7;
  EXPECT_FALSE(read_drawing_defaults(folder.path() / "ZUMENINI.DAT", d));
  EXPECT_EQ(d.m_nPaperSize, 7);
}

TEST(DrawingDefaultsFile, FileEndingEarlyKeepsTheRemainingFields) {
  TemporaryStartFolder folder("defaults_short");
  folder.put("ZUMENINI.DAT", "4\r\n5,1\r\n");
  CVorn_Inf d;
  // A file that stops early still counts as read: the paper size comes from it, and the margins
  // and averaging method keep their defaults.
  ASSERT_TRUE(read_drawing_defaults(folder.path() / "ZUMENINI.DAT", d));
  EXPECT_EQ(d.m_nPaperSize, 5);
  EXPECT_EQ(d.m_nMarginTop, 10);
  EXPECT_EQ(d.m_nAveMethod, 1);
}

TEST(DrawingDefaultsFile, WrittenIntoTheStartFolderAfterTheFolderChanged) {
  TemporaryStartFolder folder("defaults_moved");
  CVorn_Inf defaults;
  {
    MainFrameDefaults frame(defaults);
    // Set after the frame is built, so the write in its destructor must look up the start folder
    // then, and must not use the current folder, which is changed below.
    gSysPath = folder.path().string();
    const auto elsewhere = folder.path() / "elsewhere";
    std::filesystem::create_directories(elsewhere);
    std::filesystem::current_path(elsewhere);
  }
  EXPECT_EQ(folder.read("ZUMENINI.DAT"), kAllDefaults);
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "elsewhere" / "ZUMENINI.DAT"));
  // This global outlives the test, and the folder it names is temporary.
  gSysPath.clear();
}

}  // namespace

namespace {

TEST(DrawingDefaultsFile, ValuesTheDocumentWouldRefuseKeepTheirDefaults) {
  TemporaryStartFolder folder("defaults_refused");
  // The paper size of -1 is refused, and the direction beside it stays at its default too. Later
  // lines are still read, and the twenty-digit number is held at INT_MAX.
  folder.put("ZUMENINI.DAT", "4\r\n-1,1\r\n10,10,10,10\r\n257,400\r\n1.0,2.0,3.0,4.0\r\n5,1\r\n1,1,1\r\n"
                             "99999999999999999999\r\n");
  CVorn_Inf d;
  ASSERT_TRUE(read_drawing_defaults(folder.path() / "ZUMENINI.DAT", d));
  EXPECT_EQ(d.m_nPaperSize, 3);
  EXPECT_EQ(d.m_nPaperDir, 0);
  EXPECT_DOUBLE_EQ(d.m_dContTextSize, 2.0);
  EXPECT_EQ(d.m_nAveMethod, INT_MAX);
  // A new document of these defaults saves a file that opens again.
  CVORN_WINDoc doc(nullptr);
  // OnNewDocument() takes its defaults from this global, so it is swapped only around that call
  // and then restored for other tests.
  CVorn_Inf saved = Vorn_Initial;
  Vorn_Initial = d;
  doc.OnNewDocument();
  Vorn_Initial = saved;
  CVORN_WINDoc reopened(nullptr);
  EXPECT_EQ(reopened.LoadKvxBytes(doc.StoreKvxBytes()), KvxRead::Loaded);
}

TEST(DrawingDefaultsFile, AnOrientationOutsideItsTwoValuesKeepsTheDefault) {
  TemporaryStartFolder folder("defaults_orientation");
  // Only 0 and 1 are valid. The paper size on the same line is still taken, so a bad direction
  // does not refuse the pair.
  for (const char* orientation : {"2", "-1", "99999999999"}) {
    folder.put("ZUMENINI.DAT", std::string("4\r\n4,") + orientation + "\r\n");
    CVorn_Inf d;
    ASSERT_TRUE(read_drawing_defaults(folder.path() / "ZUMENINI.DAT", d));
    EXPECT_EQ(d.m_nPaperSize, 4) << orientation;
    EXPECT_EQ(d.m_nPaperDir, 0) << orientation;
  }
}

TEST(DrawingDefaultsFile, AFileNamedInAnotherLetterCaseIsReadAndWrittenBack) {
  TemporaryStartFolder folder("defaults_case");
  folder.put("zumenini.dat", "4\r\n4,1\r\n");
  CVorn_Inf d;
  { MainFrameDefaults frame(d); }
  EXPECT_EQ(d.m_nPaperSize, 4);
  EXPECT_EQ(d.m_nPaperDir, 1);
  // Writing back must reuse the existing spelling; on a case-sensitive file system a second file
  // would otherwise appear.
  EXPECT_FALSE(folder.has("ZUMENINI.DAT"));
  EXPECT_EQ(folder.read("zumenini.dat").substr(0, 8), "4\r\n4,1\r\n");
}

TEST(DrawingDefaultsFile, HugeMarginsPrintANewDocument) {
  TemporaryStartFolder folder("defaults_margins");
  folder.put("ZUMENINI.DAT", "4\r\n3,0\r\n99999999999,99999999999,99999999999,99999999999\r\n257,400\r\n");
  CVorn_Inf d;
  ASSERT_TRUE(read_drawing_defaults(folder.path() / "ZUMENINI.DAT", d));
  EXPECT_EQ(d.m_nMarginTop, INT_MAX);
  CVORN_WINDoc doc(nullptr);
  copy_drawing_defaults(d, doc.m_Inf);
  PlotFile fp;
  std::string why;
  ASSERT_EQ(plt_build_file(doc, "", fp, why), 0) << why;
  // The sums exceed 32 bits, hence 2LL: 400 + 2 * 2147483647 = 4294967694 and 257 + 2 * 2147483647
  // + 20 = 4294967571. An int overflow in the plot writer would give other numbers.
  EXPECT_NE(fp.Bytes().find("SZ" + std::to_string(400 + 2LL * INT_MAX) + "," + std::to_string(257 + 2LL * INT_MAX + 20)),
            std::string::npos);
}

}  // namespace
