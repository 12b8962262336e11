/*
 * Drives the main frame as a user would and checks its menus, titles, status panes, drawing
 * buffer, printing, saving and closing. Commands go in through the frame's actions or its router,
 * mouse events through the viewport of a document window, and the results are read from the
 * widgets, the view and the document. Message boxes are answered by a scripted prompt, so an
 * expected question has to be scripted before the action that raises it. No event loop runs
 * between the steps: the tests themselves call the idle update, process events and deliver
 * deferred deletions before they look at the outcome. The printer comes from a static function and
 * gSysPath is a global, so neither belongs to a single test's fixture.
 */
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPrintDialog>
#include <QPrinter>
#include <QTimer>
#include <gtest/gtest.h>

#include <filesystem>

#include "app/core/app_globals.h"
#include "app/core/menus.h"
#include "app/core/view.h"
#include "editing/modes/command_ids.h"
#include "app/qt/child_frame.h"
#include "app/qt/main_frame.h"
#include "app/qt/qt_shell.h"
#include "model/change/document_door.h"
#include "model/change/vorn_windoc.h"
#include "platform/headless/memory_profile.h"
#include "platform/headless/scripted_prompt.h"
#include "platform/qt/painter_context.h"
#include "tests/app/core/start_folder.h"
#include "tests/fake_running_computation.h"
#include "tests/platform/qt/qt_test_app.h"

namespace {

// Gives each test a new frame that is not shown yet; tests that depend on layout or painting show
// it themselves. The fixture does not check the prompt at the end, so a test that scripts a
// question has to call expect_all_used() itself.
class MainWindow : public ::testing::Test {
 protected:
  MainWindow() : folder_(::testing::UnitTest::GetInstance()->current_test_info()->name()) {
    // Must come before SetUp() creates the frame, as Qt cannot build a widget without an
    // application object.
    qt_test_app();
  }
  void SetUp() override {
    ASSERT_TRUE(shell_.create_main_frame());
    frame_ = shell_.frame();
  }

  TemporaryStartFolder folder_;
  platform::ScriptedPrompt prompt_;
  platform::MemoryProfile profile_;
  // Declared after the prompt and the profile it is given, so it is built after them and destroyed
  // before them.
  QtShell shell_{prompt_, profile_};
  // Obtained from the shell and not deleted by the tests.
  CMainFrame* frame_ = nullptr;
};

// The texts come in the order of the bar, with the & of their access keys, so an index into the
// result is a place in the bar.
std::vector<QString> menu_titles(QMenuBar* bar) {
  std::vector<QString> titles;
  for (QAction* a : bar->actions()) titles.push_back(a->text());
  return titles;
}

TEST_F(MainWindow, SwitchesToTheDocumentMenuWhileADocumentWindowIsOpen) {
  EXPECT_EQ(menu_titles(frame_->menuBar()).size(), 3u);
  ASSERT_TRUE(frame_->OnFileNew());
  const auto titles = menu_titles(frame_->menuBar());
  // An ASSERT, because the lines below read the indexes 0 and 10: with a shorter list the test has
  // to stop here instead of reading past the end.
  ASSERT_EQ(titles.size(), 12u);
  EXPECT_EQ(titles[0], QString::fromUtf8("ﾌｧｲﾙ(&F)"));
  EXPECT_EQ(titles[10], QString::fromUtf8("ｳｨﾝﾄﾞｳ(&W)"));
  // The only window fills the area: its name in brackets.
  EXPECT_EQ(frame_->windowTitle(), QString::fromUtf8("Kestrow - [無題1]"));
}

TEST_F(MainWindow, UntitledDocumentsAreNumberedInTheOrderTheyWereMade) {
  ASSERT_TRUE(frame_->OnFileNew());
  CChildFrame* first = frame_->active_child();
  ASSERT_TRUE(frame_->OnFileNew());
  CChildFrame* second = frame_->active_child();
  ASSERT_NE(first, second);
  frame_->idle_update();
  EXPECT_EQ(first->windowTitle(), QString::fromUtf8("無題1"));
  EXPECT_EQ(second->windowTitle(), QString::fromUtf8("無題2"));
  // A closed one's number is not given again.
  second->close();
  // A closed window is deleted by a posted event that waits for an event loop. It is delivered by
  // hand, so the second window is really gone when the next document is made.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_TRUE(frame_->OnFileNew());
  frame_->idle_update();
  EXPECT_EQ(frame_->active_child()->windowTitle(), QString::fromUtf8("無題3"));
}

TEST_F(MainWindow, EveryMenuCommandIdExistsWithItsText) {
  ASSERT_TRUE(frame_->OnFileNew());
  for (const CommandText& t : command_texts()) {
    // Stops at a missing id, since the checks below use the action returned for it.
    ASSERT_TRUE(frame_->actions().has_action(t.id)) << t.id;
    EXPECT_EQ(frame_->actions().action(t.id)->text(), QString::fromUtf8(t.text)) << t.id;
    EXPECT_EQ(frame_->actions().action(t.id)->statusTip(), QString::fromUtf8(t.prompt)) << t.id;
    // The key a text names after its tab is the command's shortcut.
    const std::string text = t.text;
    const std::size_t tab = text.find('\t');
    // For "Save\tCtrl+S" the tab is at 4 and substr(5) gives "Ctrl+S". A text without a tab
    // expects an empty key, so a shortcut that the menu text does not mention fails as well.
    const QString key = tab == std::string::npos ? QString() : QString::fromStdString(text.substr(tab + 1));
    // The portable form spells keys the same on every platform and in every language, so it can be
    // compared with the text in the table.
    EXPECT_EQ(frame_->actions().action(t.id)->shortcut().toString(QKeySequence::PortableText), key) << t.id;
  }
}

TEST_F(MainWindow, CommandsAreRoutedToTheViewOrReportedAsNotAvailable) {
  ASSERT_TRUE(frame_->OnFileNew());
  // The view's DXF export answers: its plot refuses a frame without width.
  frame_->active_child()->document().document().m_Inf.m_nFrameWidth = 0;
  // Scripted before the trigger, as the message is raised while trigger() is still running.
  prompt_.expect("PDATA", "図枠の幅または高さが1mm未満のため、作図データを作成できません。", platform::Answer::Ok);
  frame_->actions().action(32854)->trigger();
  EXPECT_TRUE(prompt_.expect_all_used()) << prompt_.report();
  frame_->actions().action(59393)->trigger();
  // The mark is read after a refresh, so it shows the state the command reports and not just the
  // flip Qt makes when a checkable action is triggered.
  frame_->actions().refresh();
  EXPECT_FALSE(frame_->actions().action(59393)->isChecked());
}

TEST_F(MainWindow, StatusPanesShowTheToolPromptAndTheMouseCoordinates) {
  ASSERT_TRUE(frame_->OnFileNew());
  CChildFrame* child = frame_->active_child();
  ASSERT_NE(child, nullptr);
  // The mode is set directly, without the menu command, so the prompt text depends on this number
  // and the move that follows.
  child->view().tool_state.m_nToolMode = 201;
  child->view().OnViewEvent(platform::make_view_event(platform::ViewEvent::Kind::Move, {10, 20}, {14990, 14970}));
  // Called by hand before the panes are read, here and after each later change, since the test has
  // no idle time of its own.
  frame_->idle_update();
  EXPECT_EQ(frame_->status_pane(0)->text(), QString::fromUtf8("線追加－終了点を指定"));
  // No coordinates until the mouse is over the view.
  EXPECT_EQ(frame_->status_pane(1)->text(), QString());
  QWidget* viewport = child->view_widget().viewport();
  QMouseEvent move(QEvent::MouseMove, QPointF(10, 20), viewport->mapToGlobal(QPointF(10, 20)), Qt::NoButton,
                   Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(viewport, &move);
  // The mouse event sent through the viewport is what makes the pane show coordinates; the same
  // view event alone left it empty above. Repeating it now puts a known point in place of the one
  // the widget worked out, so the text can be compared exactly.
  child->view().OnViewEvent(platform::make_view_event(platform::ViewEvent::Kind::Move, {10, 20}, {14990, 14970}));
  frame_->idle_update();
  EXPECT_EQ(frame_->status_pane(1)->text(), QString("       0.000/10.000"));
  // The offscreen platform tells no lock keys: their panes are hidden.
  for (int pane = 2; pane < 6; ++pane) EXPECT_TRUE(frame_->status_pane(pane)->isHidden()) << pane;
  // The tool's prompt gives way to the ready text when the tool ends.
  child->view().tool_state.m_nToolMode = 0;
  frame_->idle_update();
  EXPECT_EQ(frame_->status_pane(0)->text(), QString::fromUtf8("準備できてます・・・・"));
}

TEST_F(MainWindow, RubberLineDrawnTwiceLeavesTheBufferBitIdentical) {
  ASSERT_TRUE(frame_->OnFileNew());
  frame_->show();
  // Lets the layout give the view its size before the buffer is drawn and measured.
  QApplication::processEvents();
  ViewWidget& widget = frame_->active_child()->view_widget();
  widget.redraw();
  // A deep copy, so drawing on the widget's buffer cannot change the image it is compared with.
  const QImage before = widget.back_buffer().copy();
  // The line starts 3 right of the left edge and ends 5 left of the right one, so the buffer must
  // be wide enough to hold it: at a width of 11 it runs from 3 to 6.
  ASSERT_GT(before.width(), 10);
  auto rubber = [](platform::DrawContext& dc) {
    // Combining a value twice with the same pen restores it: 255 xor 150 is 105, and 105 xor 150
    // is 255 again. This holds only if both passes touch the same pixels, so the end points come
    // from the clip box, which is the same in both.
    dc.set_mix(platform::Mix::Xor);
    dc.select_pen({platform::PenStyle::Solid, 1, {150, 150, 150}});
    const platform::Rect box = dc.clip_box();
    dc.line(box.left + 3, box.top + 4, box.right - 5, box.bottom - 7);
  };
  widget.draw_on_client(rubber);
  // Shows that the first pass did draw; otherwise the equality below would hold for a function
  // that does nothing.
  EXPECT_NE(widget.back_buffer(), before);
  widget.draw_on_client(rubber);
  EXPECT_EQ(widget.back_buffer(), before);
}

TEST_F(MainWindow, DestroyingTheFrameWritesTheDrawingDefaults) {
  // The frame is gone after this call, so frame_ must not be used and only the start folder is
  // looked at.
  shell_.destroy_main_frame();
  EXPECT_TRUE(folder_.has("ZUMENINI.DAT"));
}

}  // namespace

namespace {

TEST_F(MainWindow, OpensTheSampleAndRendersThePlanIntoItsBuffer) {
  // The path is compared as a string with the entry in the recent files, so its dots are taken out
  // first: "/a/b/c/../../samples" becomes "/a/samples".
  const std::string sample = std::filesystem::path(TEST_DATA_DIR "/../../samples/harbour.kvx")
                                 .lexically_normal()
                                 .string();
  frame_->resize(1000, 720);
  frame_->show();
  ASSERT_TRUE(frame_->OpenDocumentFile(sample)) << prompt_.report();
  QApplication::processEvents();
  CChildFrame* child = frame_->active_child();
  ASSERT_NE(child, nullptr);
  EXPECT_EQ(child->document().title(), "harbour.kvx");
  EXPECT_EQ(profile_.recent_files(4), (std::vector<std::string>{sample}));
  ViewWidget& widget = child->view_widget();
  widget.redraw();
  const QImage& buffer = widget.back_buffer();
  ASSERT_TRUE(buffer.save(QString(TEST_OUTPUT_DIR) + "/kestrow_sample_plan.png"));
  frame_->idle_update();
  ASSERT_TRUE(frame_->grab().save(QString(TEST_OUTPUT_DIR) + "/kestrow_main_window.png"));

  // The plan fills the window: red points, grey-free coast in its line
  // type colours, the cyan depth line, white computation area.
  int red = 0, white = 0, green = 0;
  for (int y = 0; y < buffer.height(); ++y)
    for (int x = 0; x < buffer.width(); ++x) {
      // The mask drops the alpha byte, so an opaque red 0xFFFF0000 is compared as 0xFF0000. Only
      // exact colours count; a blended pixel adds to none of the sums.
      const QRgb p = buffer.pixel(x, y) & 0xFFFFFFu;
      red += p == 0xFF0000u;
      white += p == 0xFFFFFFu;
      green += p == 0x00FF00u;
    }
  // Low floors instead of exact counts, so a small shift in the layout does not fail the test
  // while a missing part of the plan does.
  EXPECT_GT(red, 50);
  EXPECT_GT(white, 50);
  EXPECT_GT(green, 10);
  EXPECT_TRUE(prompt_.ok()) << prompt_.report();
}

}  // namespace

namespace {

TEST_F(MainWindow, ClosingAModifiedDocumentAsksToSaveAndCancelKeepsItsWindow) {
  ASSERT_TRUE(frame_->OnFileNew());
  frame_->show();
  CChildFrame* child = frame_->active_child();
  child->document().SetModifiedFlag(true);
  const std::string question = "無題1 への変更を保存しますか?";
  prompt_.expect("Kestrow", question, platform::Answer::Cancel, platform::Buttons::YesNoCancel);
  child->close();
  // Sent after the cancelled close too: a window marked for deletion in spite of the cancel would
  // otherwise still be counted below.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(frame_->children().size(), 1u);
  // Each close() asks anew, so the same question is scripted a second time with another answer.
  prompt_.expect("Kestrow", question, platform::Answer::No, platform::Buttons::YesNoCancel);
  child->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(frame_->children().empty());
  EXPECT_TRUE(prompt_.expect_all_used()) << prompt_.report();
}

// ﾌｧｲﾙ → 閉じる on a document with two windows: the question comes before
// any window closes; キャンセル keeps both, the other one in its tool.
TEST_F(MainWindow, CloseCancelledInTheSaveQuestionKeepsEveryWindowOfTheDocument) {
  ASSERT_TRUE(frame_->OnFileNew());
  frame_->show();
  CChildFrame* first = frame_->active_child();
  frame_->router().dispatch(ID_WINDOW_NEW);
  ASSERT_EQ(frame_->children().size(), 2u);
  ASSERT_NE(frame_->active_child(), first);
  // Sent straight to the first view, as the second window is the active one. The mode is then
  // remembered, so the test need not know its number.
  ASSERT_TRUE(first->view().commands().dispatch(ID_TEN_TUIKA));
  const int tool_mode = first->view().tool_state.m_nToolMode;
  first->document().SetModifiedFlag(true);
  const std::string question = "無題1 への変更を保存しますか?";
  prompt_.expect("Kestrow", question, platform::Answer::Cancel, platform::Buttons::YesNoCancel);
  frame_->router().dispatch(ID_FILE_CLOSE);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_EQ(frame_->children().size(), 2u) << "no window of the document closed";
  EXPECT_EQ(first->view().tool_state.m_nToolMode, tool_mode) << "the other window is still in its tool";
  // Scripted once although two windows will close: a second question would find no answer in the
  // script.
  prompt_.expect("Kestrow", question, platform::Answer::No, platform::Buttons::YesNoCancel);
  frame_->router().dispatch(ID_FILE_CLOSE);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(frame_->children().empty()) << "いいえ closes every window, asking once";
  EXPECT_TRUE(prompt_.expect_all_used()) << prompt_.report();
}

TEST_F(MainWindow, ClosingWhileAComputationRunsAsksFirstAndSetsTheStatusBack) {
  ASSERT_TRUE(frame_->OnFileNew());
  frame_->show();
  auto computation = std::make_shared<FakeRunningComputation>();
  DocumentDoor(frame_->active_child()->document().document()).hold_computation(computation);
  // Refers into the computation, which the local shared pointer keeps alive after the document
  // lets go of it, so the count can still be read when the frame has closed.
  const int& abandoned = computation->interrupts;
  const std::string question = "計算を実行中です。\n計算を中断して終了しますか？";

  prompt_.expect("Kestrow", question, platform::Answer::No, platform::Buttons::YesNo);
  // close() returns false when the window refuses the close event, which is how the answer No
  // shows here.
  EXPECT_FALSE(frame_->close());
  EXPECT_EQ(abandoned, 0);
  EXPECT_TRUE(frame_->isVisible());

  // Set only for the second close, which is expected to turn the "1" in CALC.DAT under this folder
  // into "0".
  gSysPath = folder_.path().string();
  folder_.put("CALC.DAT", "1\r\n");
  prompt_.expect("Kestrow", question, platform::Answer::Yes, platform::Buttons::YesNo);
  EXPECT_TRUE(frame_->close());
  EXPECT_EQ(abandoned, 1);
  EXPECT_EQ(folder_.read("CALC.DAT"), "0\r\n");
  // The path is global, so it is cleared to keep a later test in the same process from getting
  // this test's folder.
  gSysPath.clear();
  EXPECT_TRUE(prompt_.expect_all_used()) << prompt_.report();
}

TEST_F(MainWindow, MouseEventsReachTheViewsTools) {
  ASSERT_TRUE(frame_->OnFileNew());
  frame_->show();
  QApplication::processEvents();
  CChildFrame* child = frame_->active_child();
  CVORN_WINView& view = child->view();
  // The view keeps the mouse in scrolled coordinates, so the offset is added to the client point:
  // with a scroll of 100, a press at 12 is expected as 112.
  const platform::Point scroll = child->view_widget().scroll_position();
  QWidget* viewport = child->view_widget().viewport();
  QMouseEvent left(QEvent::MouseButtonPress, QPointF(12, 34), viewport->mapToGlobal(QPointF(12, 34)),
                   Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(viewport, &left);
  // The left press reached the view at its client point.
  EXPECT_DOUBLE_EQ(view.tool_state.m_dMouseX, 12.0 + scroll.x);
  EXPECT_DOUBLE_EQ(view.tool_state.m_dMouseY, 34.0 + scroll.y);
  // Set to a value other than -1 first, so the check at the end proves that the right press
  // dropped it.
  view.tool_state.m_nPickTen = 3;
  QMouseEvent right(QEvent::MouseButtonPress, QPointF(1, 1), viewport->mapToGlobal(QPointF(1, 1)),
                    Qt::RightButton, Qt::RightButton, Qt::NoModifier);
  QApplication::sendEvent(viewport, &right);
  // The right press reached the view's tools: its default dropped the pick.
  EXPECT_DOUBLE_EQ(view.tool_state.m_dMouseX, 1.0 + scroll.x);
  EXPECT_EQ(view.tool_state.m_nPickTen, -1);
}

}  // namespace

namespace {

TEST_F(MainWindow, SavesTheOpenedPlanAndOpensASecondWindowOnIt) {
  // The test saves the plan, so it works on a copy and leaves the sample as it is.
  const std::filesystem::path copy = folder_.path() / "copy.kvx";
  const std::filesystem::path samples(TEST_DATA_DIR "/../../samples");
  std::filesystem::copy_file(samples / "harbour.kvx", copy);
  std::filesystem::copy_file(samples / "harbour.qvd", folder_.path() / "copy.qvd");
  frame_->show();
  ASSERT_TRUE(frame_->OpenDocumentFile(copy.string())) << prompt_.report();
  CChildFrame* first = frame_->active_child();
  first->document().SetModifiedFlag(true);
  frame_->router().dispatch(57603);
  EXPECT_FALSE(first->document().IsModified());

  frame_->router().dispatch(57648);
  ASSERT_EQ(frame_->children().size(), 2u);
  CChildFrame* second = frame_->active_child();
  EXPECT_NE(second, first);
  // The two windows share one document but have a view each, so the addresses of the documents
  // must match and those of the views must differ.
  EXPECT_EQ(&second->document(), &first->document());
  EXPECT_NE(&second->view(), &first->view());
  // Opening the same file again shows its window instead of a copy.
  ASSERT_TRUE(frame_->OpenDocumentFile(copy.string()));
  EXPECT_EQ(frame_->children().size(), 2u);

  // Counted on the document and not only on the frame: a window could vanish from the frame while
  // its view stayed registered.
  ASSERT_EQ(first->document().document().ViewCount(), 2u);
  second->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(first->document().document().ViewCount(), 1u) << "the closed window's view is destroyed";
  EXPECT_EQ(frame_->children().size(), 1u);
  EXPECT_TRUE(prompt_.ok()) << prompt_.report();
}

}  // namespace

namespace {

TEST_F(MainWindow, DirectPrintingPaintsThePlotReplayOnThePrinter) {
  ASSERT_TRUE(frame_->OnFileNew());
  CVORN_WINView& view = frame_->active_child()->view();
  int freed = 0;
  std::vector<std::string> painted;
  // Returning 0 lets the print go on; a negative result would end it before anything is painted.
  view.printing.make_plot = [] { return 0; };
  // Counts the calls, as a plot that was made has to be freed exactly once.
  view.printing.free_plot = [&] { ++freed; };
  view.set_layer(CVORN_WINView::Layer::PlotReplay, [&](platform::DrawContext& dc, int) {
    painted.push_back("plot");
    dc.line(0, 0, 100, 100);
  });
  const QString pdf = QString(TEST_OUTPUT_DIR) + "/kestrow_print.pdf";
  // The output folder is not a temporary one of this test, so a file left from an earlier run
  // would satisfy the last check without any printing.
  QFile::remove(pdf);
  CMainFrame::printer().setOutputFormat(QPrinter::PdfFormat);
  CMainFrame::printer().setOutputFileName(pdf);
  frame_->print(CMainFrame::PrintKind::Direct);
  EXPECT_EQ(painted, (std::vector<std::string>{"plot"}));
  EXPECT_EQ(freed, 1);
  // 10 pixels per millimetre are 254 dpi, while a screen of 96 dpi has about 3.8, so the value has
  // to come from the printer.
  EXPECT_GT(view.m_dPxPerMmX, 10.0);
  EXPECT_TRUE(QFile::exists(pdf));
}

// The colour mode of the print dialog decides: greyscale prints the plot
// alone, as a monochrome device; colour puts the paper colour map under it.
TEST_F(MainWindow, AGreyscalePrintLeavesOutThePaperColourMap) {
  ASSERT_TRUE(frame_->OnFileNew());
  CVORN_WINView& view = frame_->active_child()->view();
  // Turned on for both prints, so the map can be missing from the first only because of the colour
  // mode.
  frame_->active_child()->document().document().m_Inf.m_nColorMap = 1;
  std::vector<std::string> painted;
  view.printing.make_plot = [] { return 0; };
  view.printing.free_plot = [] {};
  view.set_layer(CVORN_WINView::Layer::PaperColourMap, [&](platform::DrawContext&, int) { painted.push_back("map"); });
  view.set_layer(CVORN_WINView::Layer::PlotReplay, [&](platform::DrawContext&, int) { painted.push_back("plot"); });
  QPrinter& printer = CMainFrame::printer();
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QString(TEST_OUTPUT_DIR) + "/kestrow_print_modes.pdf");
  printer.setColorMode(QPrinter::GrayScale);
  frame_->print(CMainFrame::PrintKind::Direct);
  EXPECT_EQ(painted, (std::vector<std::string>{"plot"}));
  EXPECT_EQ(view.m_nPrnColors, 2);
  painted.clear();
  printer.setColorMode(QPrinter::Color);
  frame_->print(CMainFrame::PrintKind::Direct);
  // The order matters as well: the map is painted first and the plot over it.
  EXPECT_EQ(painted, (std::vector<std::string>{"map", "plot"}));
}

// The plot is one page: the print dialog offers no range of pages.
TEST_F(MainWindow, ThePrintDialogOffersNoPageRange) {
  ASSERT_TRUE(frame_->OnFileNew());
  CVORN_WINView& view = frame_->active_child()->view();
  view.printing.make_plot = [] { return 0; };
  view.printing.free_plot = [] {};
  // The starting values are all wrong ones, so the checks below cannot pass unless the dialog was
  // really read.
  bool shown = false, range = true;
  int first = 0, last = 0;
  QStringList offered;
  // Runs inside the dialog's own event loop, so it has to be queued before print(), which blocks
  // until the dialog closes.
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
    if (!dialog) return;
    shown = true;
    range = dialog->testOption(QAbstractPrintDialog::PrintPageRange);
    first = dialog->minPage();
    last = dialog->maxPage();
    // No widget of a page choice can be reached (Qt's names of them).
    for (const char* name : {"printRange", "pagesRadioButton", "pagesLineEdit", "from", "to", "printCurrentPage",
                             "printSelection", "pageSetCombo"})
      for (QWidget* w : dialog->findChildren<QWidget*>(name))
        if (w->isVisible() && w->isEnabled()) offered << name;
    // Ends the modal dialog without printing; print() would not return while it stays open.
    dialog->reject();
  });
  frame_->print(CMainFrame::PrintKind::Dialog);
  ASSERT_TRUE(shown);
  EXPECT_FALSE(range);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(last, 1);
  EXPECT_TRUE(offered.isEmpty()) << offered.join(", ").toStdString();
}

}  // namespace

namespace {

// `at` is in the target's own coordinates, and the screen point is worked out from it. A move is
// sent with no button held. sendEvent() delivers at once, so the effect can be checked on the next
// line.
void send_mouse(QWidget* target, QEvent::Type type, QPointF at, Qt::MouseButton button) {
  QMouseEvent event(type, at, target->mapToGlobal(at), button, type == QEvent::MouseMove ? Qt::NoButton : button,
                    Qt::NoModifier);
  QApplication::sendEvent(target, &event);
}

TEST_F(MainWindow, ZoomInFromTheMenuThenAClickOnThePlanEnlargesItAboutTheClick) {
  const std::filesystem::path samples(TEST_DATA_DIR "/../../samples");
  frame_->resize(1000, 720);
  frame_->show();
  ASSERT_TRUE(frame_->OpenDocumentFile((samples / "harbour.kvx").lexically_normal().string())) << prompt_.report();
  QApplication::processEvents();
  CChildFrame* child = frame_->active_child();
  ASSERT_NE(child, nullptr);
  CVORN_WINView& view = child->view();
  QWidget* viewport = child->view_widget().viewport();
  // Read after the events are processed, when the plan has its place in the window, so that a
  // later fitting is not mistaken for the zoom.
  const double scale = view.m_Gamen.GetScale();

  frame_->actions().action(32778)->trigger();
  EXPECT_EQ(view.tool_state.m_nToolMode, 10);
  send_mouse(viewport, QEvent::MouseMove, QPointF(40, 50), Qt::NoButton);
  EXPECT_NE(viewport->cursor().shape(), Qt::ArrowCursor);

  send_mouse(viewport, QEvent::MouseButtonPress, QPointF(40, 50), Qt::LeftButton);
  send_mouse(viewport, QEvent::MouseButtonRelease, QPointF(40, 50), Qt::LeftButton);
  // One click multiplies the scale by 1.2, so 0.5 would become 0.6; the tolerance allows for
  // rounding.
  EXPECT_NEAR(view.m_Gamen.GetScale(), scale * 1.2, 1e-12);
  // The tool stays on after a click, so the plan can be enlarged again without going back to the
  // menu.
  EXPECT_EQ(view.tool_state.m_nToolMode, 10);

  send_mouse(viewport, QEvent::MouseButtonPress, QPointF(5, 5), Qt::RightButton);
  // The cursor is looked at after a move, as in the check after the tool was chosen.
  send_mouse(viewport, QEvent::MouseMove, QPointF(6, 6), Qt::NoButton);
  EXPECT_EQ(view.tool_state.m_nToolMode, 0);
  EXPECT_EQ(viewport->cursor().shape(), Qt::ArrowCursor);
}

}  // namespace
