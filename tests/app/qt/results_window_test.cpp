// Under the offscreen platform, the results where they belong: the bundled
// sample opened in the main window, computed with the program's Pellorn,
// its contours generated, the colour map switched on; the view's back
// buffer and the first page of the printed PDF are kept in the test output
// folder ("kestrow_results_screen.png", "kestrow_results_page.png").
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QPageSize>
#include <QPrinter>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "app/core/app_globals.h"
#include "app/core/view.h"
#include "app/qt/child_frame.h"
#include "app/qt/main_frame.h"
#include "app/qt/qt_shell.h"
#include "app/qt/solver_progress_host.h"
#include "editing/modes/command_ids.h"
#include "platform/headless/memory_profile.h"
#include "tests/app/core/start_folder.h"
#include "tests/app/qt/program_window.h"
#include "tests/computation/plan_fixture.h"
#include "tests/platform/qt/qt_test_app.h"
#include "tests/fixture_writes.h"

namespace {

namespace fs = std::filesystem;

const fs::path kOutput = fs::path(TEST_OUTPUT_DIR);

struct PixelCounts {
  int coloured = 0, black = 0, white = 0;
};

PixelCounts count_pixels(const QImage& image, QRect area = {}) {
  if (area.isNull()) area = image.rect();
  PixelCounts n;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) {
      const QRgb p = image.pixel(x, y);
      const int r = qRed(p), g = qGreen(p), b = qBlue(p);
      if (r == 0 && g == 0 && b == 0) ++n.black;
      else if (r == 255 && g == 255 && b == 255) ++n.white;
      else if (std::max({r, g, b}) - std::min({r, g, b}) > 60) ++n.coloured;
    }
  return n;
}

std::string read_all_text(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

TEST(ResultsWindow, TheComputedSampleShowsItsColourMapAndContoursOnScreenAndOnPaper) {
  qt_test_app();
  TemporaryStartFolder current("ResultsWindow");
  PlanFixture plan(current_test_name());
  platform::ScriptedPrompt& prompt = plan.prompt;
  ProgramWindow program(prompt);
  CMainFrame* frame = program.frame();
  ASSERT_TRUE(frame);
  frame->resize(1400, 1000);
  frame->show();
  ASSERT_TRUE(program.open_sample_copy(plan.folder)) << prompt.report();
  gSysPath = plan.startFolder.string();
  CChildFrame* child = frame->active_child();
  child->showMaximized();
  QApplication::processEvents();
  CVORN_WINView& view = child->view();
  CVORN_WINDoc& doc = child->document().document();

  // Computed, then contour generation: the results come in, the contour
  // dialog is taken as it opens.
  ASSERT_TRUE(program.compute_and_contour(view, 120, [](QDialog& dialog) {
    dialog.grab().save(QString::fromStdString((kOutput / "kestrow_contour_dialog.png").string()));
  }));
  ASSERT_GT(doc.m_ContGroup[0].GetmyCount(), 0) << prompt.report();

  // On screen: the colour map under the plan and the contours.
  fixture_write(doc, [](CVORN_WINDoc& d) {
    d.m_Inf.m_nColorMap = 1;
    d.m_Inf.m_nDispFlag = 0;
  });
  view.OnHjSaihyouji();
  const PixelCounts mapOnly = count_pixels(child->view_widget().back_buffer());
  fixture_write(doc, [](CVORN_WINDoc& d) { d.m_Inf.m_nDispFlag = 2; });
  view.OnHjSaihyouji();
  const QImage screen = child->view_widget().back_buffer();
  ASSERT_TRUE(screen.save(QString::fromStdString((kOutput / "kestrow_results_screen.png").string())));
  const PixelCounts shown = count_pixels(screen);
  const int pixels = screen.width() * screen.height();
  EXPECT_GT(shown.coloured, pixels / 20) << "the water area is coloured";
  EXPECT_GT(shown.black, pixels / 20) << "land and the outside are black";
  EXPECT_GT(shown.white, mapOnly.white + 100) << "the contour lines are drawn";

  // On paper: the direct print into a PDF, its first page as an image,
  // on a page of the drawing's paper with the frame on the area.
  const CCalArea& area = doc.m_CalArea;
  const double half = area.GetMeshPitch() * (area.GetMeshCountX() - 1) / 2.0;
  fixture_write(doc, [&area, half](CVORN_WINDoc& d) {
    d.m_Inf.m_dFrameCenterX = area.GetPoint().x + half;
    d.m_Inf.m_dFrameCenterY = area.GetPoint().y + area.GetMeshPitch() * (area.GetMeshCountY() - 1) / 2.0;
  });
  const fs::path pdf = kOutput / "kestrow_results_page.pdf";
  const fs::path page = kOutput / "kestrow_results_page.png";
  fs::remove(pdf);
  fs::remove(page);
  QPrinter& printer = CMainFrame::printer();
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setPageSize(QPageSize(QPageSize::A3));  // the drawing's paper, landscape
  printer.setPageOrientation(QPageLayout::Landscape);
  printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
  printer.setOutputFileName(QString::fromStdString(pdf.string()));
  frame->actions().action(ID_FILE_PRINT_DIRECT)->trigger();
  printer.setOutputFileName({});
  ASSERT_TRUE(fs::exists(pdf));
  const std::string render = "gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=png16m -r100 -dFirstPage=1 -dLastPage=1 -sOutputFile=" +
                             page.string() + " " + pdf.string();
  ASSERT_EQ(std::system(render.c_str()), 0);
  const fs::path text = kOutput / "kestrow_results_page.txt";
  const std::string extract = "gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=txtwrite -sOutputFile=" + text.string() + " " + pdf.string();
  ASSERT_EQ(std::system(extract.c_str()), 0);
  QImage paper(QString::fromStdString(page.string()));
  ASSERT_FALSE(paper.isNull());
  const PixelCounts printed = count_pixels(paper);
  EXPECT_GT(printed.coloured, paper.width() * paper.height() / 50) << "the colour map";
  EXPECT_GT(printed.black, 1000) << "the contours, the plan and the frame";
  char legend[64];
  std::snprintf(legend, sizeof legend, "%3.2f", doc.m_DigitalMap.GetMaxKDH(0));
  const std::string words = read_all_text(text);
  EXPECT_NE(words.find(legend), std::string::npos) << "the legend's upper label " << legend << " in\n" << words;
  gSysPath.clear();
}

}  // namespace
