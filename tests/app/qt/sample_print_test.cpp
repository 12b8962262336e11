// Under the offscreen platform, the top of the printed page: the data file
// name above the frame ("V0.1－[harbour]", 3 mm high) prints whole and
// inside the page's printable area, with the drawing's margins measured
// from the paper's edges, for the computed sample with its colour map and
// for a new plan with the default drawing settings. The printer keeps its
// own page margins (Qt's default), as a user's printer does. The pages are
// kept in the test output folder ("kestrow_print_top_<case>.png").
#include <QAction>
#include <QApplication>
#include <QImage>
#include <QPageLayout>
#include <QPrinter>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "app/core/app_globals.h"
#include "app/core/view.h"
#include "app/qt/child_frame.h"
#include "app/qt/main_frame.h"
#include "editing/modes/command_ids.h"
#include "tests/app/core/start_folder.h"
#include "tests/app/qt/program_window.h"
#include "tests/computation/plan_fixture.h"
#include "tests/platform/qt/qt_test_app.h"
#include "tests/fixture_writes.h"

namespace {

namespace fs = std::filesystem;

const fs::path kOutput = fs::path(TEST_OUTPUT_DIR);
constexpr int kDpi = 200;
constexpr double kMmPerPixel = 25.4 / kDpi;
// The strip of the page's top that is looked at.
constexpr double kStripMm = 60.0;

std::string read_all(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// What the top left of a printed page shows, in mm from the paper's edges.
struct PageTop {
  double frameLeft = 0.0, frameTop = 0.0;  // the frame's outer border
  std::optional<double> inkTop, inkBottom;  // the ink above the frame
};

bool dark(QRgb p) { return qGray(p) < 128; }

// The frame's border is the first row (from the top) and the first column
// (from the left) that are dark over a third of the strip; the ink above it
// is the data file name.
PageTop page_top(const QImage& page) {
  PageTop top;
  auto dark_in_row = [&](int y) {
    int n = 0;
    for (int x = 0; x < page.width(); ++x) n += dark(page.pixel(x, y));
    return n;
  };
  auto dark_in_column = [&](int x) {
    int n = 0;
    for (int y = 0; y < page.height(); ++y) n += dark(page.pixel(x, y));
    return n;
  };
  int frameRow = 0;
  while (frameRow < page.height() && dark_in_row(frameRow) < page.width() / 3) ++frameRow;
  int frameColumn = 0;
  while (frameColumn < page.width() && dark_in_column(frameColumn) < page.height() / 3) ++frameColumn;
  top.frameTop = frameRow * kMmPerPixel;
  top.frameLeft = frameColumn * kMmPerPixel;
  for (int y = 0; y < frameRow; ++y) {
    if (dark_in_row(y) == 0) continue;
    if (!top.inkTop) top.inkTop = y * kMmPerPixel;
    top.inkBottom = (y + 1) * kMmPerPixel;
  }
  return top;
}

// Prints the active document straight into a PDF with the printer's own
// page margins and returns the top strip of its first page as an image.
QImage print_first_page(CMainFrame& frame, const std::string& name) {
  const fs::path pdf = kOutput / ("kestrow_print_top_" + name + ".pdf");
  const fs::path png = kOutput / ("kestrow_print_top_" + name + ".png");
  fs::remove(pdf);
  fs::remove(png);
  QPrinter& printer = CMainFrame::printer();
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QString::fromStdString(pdf.string()));
  frame.actions().action(ID_FILE_PRINT_DIRECT)->trigger();
  printer.setOutputFileName({});
  const fs::path stem = png.parent_path() / png.stem();
  const std::string strip = std::to_string(static_cast<int>(kStripMm / kMmPerPixel));
  const std::string render = std::string(PDFTOPPM) + " -r " + std::to_string(kDpi) +
                             " -gray -singlefile -f 1 -l 1 -x 0 -y 0 -W 100000 -H " + strip + " -png " + pdf.string() +
                             " " + stem.string();
  if (!fs::exists(pdf) || std::system(render.c_str()) != 0) return {};
  return QImage(QString::fromStdString(png.string()));
}

// The page's printable area: the paper inside the printer's page margins
// (the drawing is placed on the whole sheet, so the margins only say how
// near the edge a printer prints).
double printable_top_mm() { return CMainFrame::printer().pageLayout().margins(QPageLayout::Millimeter).top(); }

// The file name line whole, inside the printable area and above the frame
// whose border lies at the drawing's top and left margins from the paper's
// edges.
void expect_whole_file_name_line(const QImage& page, const CVorn_Inf& drawing) {
  ASSERT_FALSE(page.isNull());
  const PageTop top = page_top(page);
  EXPECT_NEAR(top.frameLeft, drawing.m_nMarginLeft, 0.3) << "the frame's left edge from the paper's";
  EXPECT_NEAR(top.frameTop, drawing.m_nMarginTop, 0.3) << "the frame's upper edge from the paper's";
  ASSERT_TRUE(top.inkTop) << "the data file name above the frame";
  EXPECT_GT(*top.inkTop, printable_top_mm() + 0.5) << "the top of its glyphs inside the printable area";
  // 3 mm characters: a bracket's ink spans most of the character's height.
  EXPECT_GT(*top.inkBottom - *top.inkTop, 2.2) << "its glyphs whole";
  EXPECT_LT(*top.inkBottom, top.frameTop) << "above the frame";
}

TEST(SamplePrint, TheComputedSampleWithItsColourMapPrintsTheFileNameLineWhole) {
  qt_test_app();
  TemporaryStartFolder current("SamplePrint");
  PlanFixture plan(current_test_name());
  platform::ScriptedPrompt& prompt = plan.prompt;
  ProgramWindow program(prompt);
  CMainFrame* frame = program.frame();
  ASSERT_TRUE(frame);
  frame->show();
  ASSERT_TRUE(program.open_sample_copy(plan.folder)) << prompt.report();
  gSysPath = plan.startFolder.string();
  AppVer = "0.1";
  CChildFrame* child = frame->active_child();
  CVORN_WINDoc& doc = child->document().document();

  ASSERT_TRUE(program.compute_and_contour(child->view(), 120));
  ASSERT_GT(doc.m_DigitalMap.GetalCount(), 0) << prompt.report();
  const std::string cal = read_all(plan.Path("harbour.cal")), ctd = read_all(plan.Path("harbour.ctd"));
  ASSERT_FALSE(cal.empty());
  ASSERT_FALSE(ctd.empty());

  fixture_write(doc, [](CVORN_WINDoc& d) { d.m_Inf.m_nColorMap = 1; });
  expect_whole_file_name_line(print_first_page(*frame, "sample"), doc.m_Inf);
  EXPECT_EQ(read_all(plan.Path("harbour.cal")), cal) << "printing leaves the computation data";
  EXPECT_EQ(read_all(plan.Path("harbour.ctd")), ctd) << "printing leaves the case file";
  EXPECT_TRUE(prompt.expect_all_used()) << prompt.report();
  gSysPath.clear();
  AppVer.clear();
}

TEST(SamplePrint, ANewPlanWithTheDefaultSettingsPrintsTheFileNameLineWhole) {
  qt_test_app();
  TemporaryStartFolder current("NewPlanPrint");
  PlanFixture plan(current_test_name());
  ProgramWindow program(plan.prompt);
  CMainFrame* frame = program.frame();
  ASSERT_TRUE(frame);
  frame->show();
  ASSERT_TRUE(frame->OnFileNew());
  gSysPath = plan.startFolder.string();
  AppVer = "0.1";
  const CVorn_Inf& defaults = frame->active_child()->document().document().m_Inf;
  expect_whole_file_name_line(print_first_page(*frame, "new_plan"), defaults);
  EXPECT_TRUE(plan.prompt.expect_all_used()) << plan.prompt.report();
  gSysPath.clear();
  AppVer.clear();
}

}  // namespace
