// A print into a PDF file on a disk that fills up: the file-size limit of
// the process (its signal ignored) makes every write past 20,480 bytes
// fail, as a full disk does. The page says so, and no part-written PDF is
// left behind; an earlier file of the name stays as it was.
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/core/view.h"
#include "app/qt/child_frame.h"
#include "app/qt/main_frame.h"
#include "app/qt/page_print.h"
#include "app/qt/qt_shell.h"
#include "platform/draw_context.h"
#include "platform/headless/memory_profile.h"
#include "platform/headless/scripted_prompt.h"
#include "platform/pdf_file.h"
#include "tests/app/core/start_folder.h"
#include "tests/platform/qt/qt_test_app.h"

namespace {

namespace fs = std::filesystem;

// Serves two ways: the cap that FileSizeLimit sets, and the size that the PDF made with room must
// exceed, which shows that the same drawing cannot fit under the cap.
constexpr rlim_t kRoomLeft = 20480;

// Writes past `bytes` fail (EFBIG, the signal ignored) while it lives.
class FileSizeLimit {
 public:
  // SIGXFSZ ends the process by default, so it is ignored here, in the initializer, before the
  // body brings the limit into force. Both settings belong to the whole process, so any file
  // written in this scope is capped as well.
  explicit FileSizeLimit(rlim_t bytes) : previous_signal_(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &previous_);
    // Starts from the old limits so that the hard limit keeps its value. A lowered hard limit
    // could not be raised again by an unprivileged process, and the destructor could then not
    // restore the old state.
    rlimit limit = previous_;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    // The limit goes back before the signal does: the other way round there would be a moment in
    // which a long write could end the process.
    setrlimit(RLIMIT_FSIZE, &previous_);
    std::signal(SIGXFSZ, previous_signal_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit previous_{};
  void (*previous_signal_)(int);
};

// A page of many lines: its PDF is far larger than the room left.
void many_lines(platform::DrawContext& dc) {
  // A fixed seed gives the same sequence of numbers in each run. The unsigned product wraps modulo
  // 2^32; the first step leaves 3554416254, whose upper 16 bits are 54236, and 54236 % 4000 gives
  // 2236. The results lie between 0 and 3999.
  unsigned state = 12345;
  auto next = [&state] { return static_cast<int>((state = state * 1103515245u + 12345u) >> 16) % 4000; };
  // C++ leaves the order of evaluating the four arguments open, so builds may assign the numbers
  // to the coordinates differently. That is harmless here, as no test compares the drawn lines
  // themselves.
  for (int k = 0; k < 20000; ++k) dc.line(next(), next(), next(), next());
}

std::vector<std::string> names_in(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
  // A directory iterator gives the entries in no set order; sorting lets the tests compare whole
  // lists.
  std::sort(names.begin(), names.end());
  return names;
}

fs::path fresh_folder(const char* name) {
  // Anything left by an earlier run must go first, since the tests compare the complete contents
  // of the folder. Removing a folder that does not exist is no error.
  const fs::path folder = fs::path(TEST_OUTPUT_DIR) / "page_print" / name;
  fs::remove_all(folder);
  fs::create_directories(folder);
  return folder;
}

void write_file(const fs::path& path, const std::string& bytes) {
  // The temporary stream is destroyed at the end of this statement, so the bytes are flushed and
  // the file is closed when the function returns.
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

std::string read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  // A file that cannot be opened reads as an empty string, so a comparison with known contents
  // fails for a lost file too.
  return {std::istreambuf_iterator<char>(in), {}};
}

class PagePrint : public ::testing::Test {
 protected:
  void to_pdf(const fs::path& path) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(path.string()));
  }
  // Declared ahead of the printer because members are built in this order and the application
  // object has to exist before Qt's printing classes are used.
  QApplication& app_ = qt_test_app();
  QPrinter printer{QPrinter::HighResolution};
  platform::ScriptedPrompt prompt;
};

TEST_F(PagePrint, APdfWithRoomIsWrittenWholeUnderItsName) {
  const fs::path folder = fresh_folder("room");
  to_pdf(folder / "plan.pdf");
  EXPECT_TRUE(print_page(printer, many_lines, prompt));
  EXPECT_TRUE(platform::pdf_written_whole(folder / "plan.pdf"));
  EXPECT_GT(fs::file_size(folder / "plan.pdf"), kRoomLeft);
  EXPECT_EQ(names_in(folder), (std::vector<std::string>{"plan.pdf"}));
  // The printer must come back with the caller's output name, whatever happened while the page was
  // written.
  EXPECT_EQ(printer.outputFileName().toStdString(), (folder / "plan.pdf").string());
  EXPECT_TRUE(prompt.expect_all_used()) << prompt.report();
}

TEST_F(PagePrint, APdfOnAFullDiskSaysSoAndLeavesNoPartOfIt) {
  const fs::path folder = fresh_folder("full");
  to_pdf(folder / "plan.pdf");
  prompt.expect("印刷", "plan.pdf作成に失敗しました。", platform::Answer::Ok);
  // Starts as true so that the check below can pass only through the result of print_page. It is
  // declared outside the block because the checks run after the limit has been lifted.
  bool printed = true;
  {
    FileSizeLimit full(kRoomLeft);
    printed = print_page(printer, many_lines, prompt);
  }
  EXPECT_FALSE(printed);
  EXPECT_TRUE(names_in(folder).empty());
  EXPECT_EQ(printer.outputFileName().toStdString(), (folder / "plan.pdf").string());
  EXPECT_TRUE(prompt.expect_all_used()) << prompt.report();
}

TEST_F(PagePrint, AnEarlierPdfOfTheNameStaysAsItWas) {
  const fs::path folder = fresh_folder("earlier");
  const std::string earlier = "%PDF-1.4 the earlier print";
  write_file(folder / "plan.pdf", earlier);
  to_pdf(folder / "plan.pdf");
  prompt.expect("印刷", "plan.pdf作成に失敗しました。", platform::Answer::Ok);
  {
    // The earlier file is written before this point, so the cap bears on the print alone.
    FileSizeLimit full(kRoomLeft);
    EXPECT_FALSE(print_page(printer, many_lines, prompt));
  }
  EXPECT_EQ(read_file(folder / "plan.pdf"), earlier);
  EXPECT_EQ(names_in(folder), (std::vector<std::string>{"plan.pdf"}));
  EXPECT_TRUE(prompt.expect_all_used()) << prompt.report();
}

TEST_F(PagePrint, APdfInAFolderThatIsNotThereSaysSo) {
  const fs::path folder = fresh_folder("missing");
  // The folder "gone" is never made, so the print fails without a size limit. The empty listing
  // afterwards also shows that print_page did not create it.
  to_pdf(folder / "gone" / "plan.pdf");
  prompt.expect("印刷", "plan.pdf作成に失敗しました。", platform::Answer::Ok);
  EXPECT_FALSE(print_page(printer, many_lines, prompt));
  EXPECT_TRUE(names_in(folder).empty());
  EXPECT_TRUE(prompt.expect_all_used()) << prompt.report();
}

// The preview keeps its pages as pictures: nothing is written, nothing said.
TEST_F(PagePrint, APreviewOfAPdfPrintWritesNoFile) {
  const fs::path folder = fresh_folder("preview");
  to_pdf(folder / "plan.pdf");
  QPrintPreviewWidget preview(&printer);
  int pages = 0;
  QObject::connect(&preview, &QPrintPreviewWidget::paintRequested, [&](QPrinter* target) {
    EXPECT_TRUE(print_page(*target, many_lines, prompt));
    ++pages;
  });
  // The handler runs within this call, so the page count can be checked next without pumping
  // events.
  preview.updatePreview();
  EXPECT_EQ(pages, 1);
  EXPECT_EQ(preview.pageCount(), 1);
  EXPECT_TRUE(names_in(folder).empty());
  EXPECT_TRUE(prompt.expect_all_used()) << prompt.report();
}

// The print command of the program: a direct print to a PDF on a full disk.
TEST(PrintCommand, ADirectPrintOnAFullDiskSaysSoAndLeavesNoPdf) {
  qt_test_app();
  TemporaryStartFolder start("print_on_a_full_disk");
  platform::ScriptedPrompt prompt;
  platform::MemoryProfile profile;
  QtShell shell{prompt, profile};
  ASSERT_TRUE(shell.create_main_frame());
  CMainFrame* frame = shell.frame();
  ASSERT_TRUE(frame->OnFileNew());
  CVORN_WINView& view = frame->active_child()->view();
  // The plot hooks do nothing and the PlotReplay layer draws the many lines itself, so the command
  // has enough to print without a computed plan.
  view.printing.make_plot = [] { return 0; };
  view.printing.free_plot = [] {};
  view.set_layer(CVORN_WINView::Layer::PlotReplay, [](platform::DrawContext& dc, int) { many_lines(dc); });
  const fs::path folder = fresh_folder("command");
  // The printer is reached through a static function of the frame class, so it is set up here and
  // the command run below picks up the PDF format and name.
  CMainFrame::printer().setOutputFormat(QPrinter::PdfFormat);
  CMainFrame::printer().setOutputFileName(QString::fromStdString((folder / "kestrow_full.pdf").string()));
  prompt.expect("印刷", "kestrow_full.pdf作成に失敗しました。", platform::Answer::Ok);
  {
    FileSizeLimit full(kRoomLeft);
    frame->print(CMainFrame::PrintKind::Direct);
  }
  EXPECT_TRUE(names_in(folder).empty());
  EXPECT_FALSE(frame->active_child()->document().IsModified());
  EXPECT_TRUE(prompt.expect_all_used()) << prompt.report();
}

}  // namespace
