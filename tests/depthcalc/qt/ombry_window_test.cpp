/*
 * Runs the main window under Qt with scripted message boxes and checks what a user would see:
 * field texts, result rows, menus, chart pixels and printed output. Several tests drive a field
 * through EnterAndLeave, which sends a focus-out event by hand; one moves the real focus instead.
 * Leaving a field makes the view recompute the table and redraw its chart buffer, which is then
 * read as an image. Pictures of the chart and window and a PDF go to the test output directory.
 */
#include <QAction>
#include <QApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QMenuBar>
#include <QPrinter>
#include <QStatusBar>
#include <QTreeWidget>
#include <filesystem>
#include <gtest/gtest.h>

#include "depthcalc/ombry_commands.h"
#include "depthcalc/ombry_form.h"
#include "depthcalc/qt/about_dialog.h"
#include "depthcalc/qt/main_frame.h"
#include "depthcalc/qt/ombry_view.h"
#include "platform/headless/scripted_prompt.h"
#include "tests/platform/qt/qt_test_app.h"

// Qt's font database keeps fontconfig's pattern caches for the life of the
// application object, which the tests never destroy; the leak checker is
// told to pass over them.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

namespace {

std::string output_file(const char* name) { return std::string(TEST_OUTPUT_DIR) + "/" + name; }

class OmbryWindowTest : public testing::Test {
 protected:
  OmbryWindowTest() {
    // Qt widgets can't be constructed before the application object exists, so this call comes
    // first.
    qt_test_app();
    frame = std::make_unique<CMainFrame>(prompt);
    frame->show();
    QApplication::processEvents();
  }

  COmbryView& view() { return frame->View(); }
  QLineEdit* field(OmbryField id) { return view().Field(id); }
  QString text(OmbryField id) { return field(id)->text(); }

  // Types into a field and moves the focus on, as the user leaves it.
  void EnterAndLeave(OmbryField id, const char* typed) {
    field(id)->setText(QString::fromUtf8(typed));
    // The event goes straight to the field, so the window needn't be active and no other field has
    // to gain the focus. processEvents then runs whatever the handler queued.
    QFocusEvent leave(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(field(id), &leave);
    QApplication::processEvents();
  }

  // topLevelItem returns null for a row that doesn't exist, so check the row count before reading
  // a cell.
  QString cell(int row, int column) { return view().List()->topLevelItem(row)->text(column); }

  // Declared before the frame, which is built on this prompt, so that the prompt is destroyed
  // after it.
  platform::ScriptedPrompt prompt;
  std::unique_ptr<CMainFrame> frame;
};

TEST_F(OmbryWindowTest, OpensWithTheDefaultsAndAnEmptyList) {
  EXPECT_EQ(frame->windowTitle(), QString::fromUtf8(kOmbryTitle));
  EXPECT_EQ(frame->size(), QSize(800, 600));
  EXPECT_EQ(text(kFieldPeriod), "1.00");
  EXPECT_EQ(text(kFieldTide), "1.0");
  EXPECT_EQ(text(kFieldDeepest), "-10.0");
  EXPECT_EQ(text(kFieldShallowest), "-1.0");
  EXPECT_EQ(text(kFieldStep), "0.10");
  EXPECT_EQ(view().List()->topLevelItemCount(), 0);
  QTreeWidgetItem* header = view().List()->headerItem();
  for (int i = 0; i < kResultColumnCount; ++i) {
    EXPECT_EQ(header->text(i), QString::fromUtf8(kResultColumns[i].heading));
    EXPECT_EQ(view().List()->columnWidth(i), kResultColumns[i].width);
  }
}

TEST_F(OmbryWindowTest, MenusCarryTheirCommands) {
  const QList<QAction*> menus = frame->menuBar()->actions();
  ASSERT_EQ(menus.size(), 2);
  EXPECT_EQ(menus[0]->text(), QString::fromUtf8("ﾌｧｲﾙ(&F)"));
  EXPECT_EQ(menus[1]->text(), QString::fromUtf8("ﾍﾙﾌﾟ(&H)"));
  const QAction* exit = menus[0]->menu()->actions().at(0);
  EXPECT_EQ(exit->text(), QString::fromUtf8("ｱﾌﾟﾘｹｰｼｮﾝの終了(&X)"));
  EXPECT_EQ(exit->data().toInt(), kCmdAppExit);
  const QAction* about = menus[1]->menu()->actions().at(0);
  EXPECT_EQ(about->text(), QString::fromUtf8("ﾊﾞｰｼﾞｮﾝ情報(&A)..."));
  EXPECT_EQ(about->data().toInt(), kCmdAppAbout);
  // The print action is looked for among the frame's own actions, and command id and shortcut must
  // match on the same one.
  bool print_key = false;
  for (const QAction* action : frame->actions()) {
    print_key |= action->data().toInt() == kCmdFilePrint && action->shortcut() == QKeySequence::Print;
  }
  EXPECT_TRUE(print_key);
  EXPECT_EQ(frame->statusBar()->currentMessage(), QString::fromUtf8(kIdleMessage));
}

TEST_F(OmbryWindowTest, LeavingAFieldComputesAndDrawsTheChart) {
  EnterAndLeave(kFieldPeriod, "10");
  EnterAndLeave(kFieldDeepest, "-30");
  EXPECT_EQ(text(kFieldPeriod), "10.00");
  EXPECT_EQ(text(kFieldDeepest), "-30.0");
  ASSERT_EQ(view().List()->topLevelItemCount(), 9);
  EXPECT_EQ(cell(0, 0), "1");
  EXPECT_EQ(cell(1, 1), "20.780");
  // The last zone has dashes in place of its first depth; its other limit is the shallowest input,
  // -1.000.
  EXPECT_EQ(cell(8, 1), "--------");
  EXPECT_EQ(cell(8, 4), "-1.000");
  EXPECT_EQ(view().List()->topLevelItem(3)->textAlignment(2) & Qt::AlignRight, Qt::AlignRight);

  const QImage& chart = view().Buffer();
  // A zone line in red: the depth line at 31 m stands at the plot's right
  // edge (x 765), from the bottom (y 470) up to C/C0 0.887 (y 204); the
  // depth line at 20.78 m has its line across at C/C0 0.787 (y 234).
  EXPECT_EQ(chart.pixelColor(765, 300), QColor(255, 0, 0));
  // y 200 is 4 pixels above the line's top end, so white shows that the line stops at its C/C0.
  EXPECT_EQ(chart.pixelColor(765, 200), QColor(255, 255, 255));
  EXPECT_EQ(chart.pixelColor(400, 234), QColor(255, 0, 0));
  // The 20.78 m line stands at x 65 + 453 = 518, so x 400 lies on its horizontal part and x 600
  // beyond it.
  EXPECT_EQ(chart.pixelColor(600, 234), QColor(255, 255, 255));
  ASSERT_TRUE(chart.save(QString::fromStdString(output_file("ombry_chart.png"))));
  ASSERT_TRUE(frame->grab().save(QString::fromStdString(output_file("ombry_window.png"))));
  EXPECT_TRUE(prompt.expect_all_used()) << prompt.report();
}

TEST_F(OmbryWindowTest, MovingTheFocusOnLeavesTheField) {
  // Qt gives a widget the keyboard focus only inside the active window, and the setFocus calls
  // below depend on that.
  QApplication::setActiveWindow(frame.get());
  field(kFieldTide)->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
  ASSERT_EQ(QApplication::focusWidget(), field(kFieldTide));
  field(kFieldTide)->setText("2");
  field(kFieldStep)->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
  EXPECT_EQ(text(kFieldTide), "2.0");
  EXPECT_EQ(frame->Doc().m_dTide, 2.0);
  EXPECT_EQ(view().List()->topLevelItemCount(), 3);
}

TEST_F(OmbryWindowTest, ARefusedFieldTakesTheFocusBackAndKeepsTheTable) {
  EnterAndLeave(kFieldPeriod, "10");
  const int rows = view().List()->topLevelItemCount();
  // A period of 1 s yields 3 rows in the test above, so more than 3 shows that the table belongs
  // to 10 s.
  ASSERT_GT(rows, 3);
  prompt.expect(kOmbryTitle, "0.01 から 999.9 までの数値を入力してください。", platform::Answer::Ok);
  EnterAndLeave(kFieldStep, "0.005");
  EXPECT_TRUE(prompt.expect_all_used()) << prompt.report();
  EXPECT_EQ(text(kFieldStep), "0.005");
  EXPECT_EQ(QApplication::focusWidget(), field(kFieldStep));
  EXPECT_EQ(view().List()->topLevelItemCount(), rows);
}

TEST_F(OmbryWindowTest, VersionBoxShowsTitleAndVersion) {
  // The dialog is built but not run, so no modal loop waits for a click and its widgets can be
  // inspected at once.
  CAboutDlg about(frame.get());
  EXPECT_EQ(about.windowTitle(), QString::fromUtf8(kAboutCaption));
  QStringList texts;
  for (const QLabel* label : about.findChildren<QLabel*>()) texts << label->text();
  EXPECT_TRUE(texts.contains(QString::fromUtf8(kOmbryTitle)));
  EXPECT_TRUE(texts.contains(QString::fromUtf8("ﾊﾞｰｼﾞｮﾝ 0.1")));
  EXPECT_NE(about.findChild<QPushButton*>(), nullptr);
}

TEST_F(OmbryWindowTest, PrintsTheChart) {
  EnterAndLeave(kFieldPeriod, "10");
  QPrinter printer;
  // Output goes to a PDF file, so the test needs no printer on the machine.
  printer.setOutputFormat(QPrinter::PdfFormat);
  const std::string pdf = output_file("ombry_print.pdf");
  printer.setOutputFileName(QString::fromStdString(pdf));
  view().Print(printer);
  // file_size throws if the PDF is missing; the 1000 bytes are only a rough sign that something
  // was drawn.
  EXPECT_GT(std::filesystem::file_size(pdf), 1000u);
}

}  // namespace
