// Under the offscreen platform: the document windows as a new user meets
// them: their place in the frame, the titles, the shortcuts of the file
// menu, the commands that need a document, and the printed page.
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QPageLayout>
#include <QPrinter>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "editing/modes/command_ids.h"
#include "app/core/view.h"
#include "app/qt/child_frame.h"
#include "app/qt/main_frame.h"
#include "app/qt/qt_shell.h"
#include "model/change/vorn_windoc.h"
#include "platform/headless/memory_profile.h"
#include "platform/headless/scripted_prompt.h"
#include "tests/app/core/start_folder.h"
#include "tests/platform/qt/file_dialog_answer.h"
#include "tests/platform/qt/qt_test_app.h"

namespace {

namespace fs = std::filesystem;

class DocumentWindow : public ::testing::Test {
 protected:
  DocumentWindow() : folder_(::testing::UnitTest::GetInstance()->current_test_info()->name()) { qt_test_app(); }
  void SetUp() override {
    ASSERT_TRUE(shell_.create_main_frame());
    frame_ = shell_.frame();
  }
  void TearDown() override { EXPECT_TRUE(prompt_.expect_all_used()) << prompt_.report(); }

  // A copy of the sample plan in the start folder.
  std::string sample_copy(const std::string& name = "harbour") const {
    const fs::path samples(TEST_DATA_DIR "/../../samples");
    for (const char* extension : {".kvx", ".qvd"})
      fs::copy_file(samples / (std::string("harbour") + extension), folder_.path() / (name + extension));
    return (folder_.path() / (name + ".kvx")).string();
  }
  QString title() const { return frame_->windowTitle(); }
  // The active window fills the area, its view fitted to its size.
  void expect_filling_and_fitted();
  // Ctrl and a key pressed in the frame, made the active window first (a
  // dialog closed before may have taken that away); `answer` is given the
  // modal dialog the key opens, if it opens one.
  void press(Qt::Key key, std::function<void(QDialog&)> answer = {}) {
    QApplication::setActiveWindow(frame_);
    frame_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame_));
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
      if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
        watch.stop();
        if (answer) answer(*dialog);
        if (dialog->isVisible()) dialog->reject();
      }
    });
    watch.start(10);
    QTest::keyClick(frame_, key, Qt::ControlModifier);
  }

  TemporaryStartFolder folder_;
  platform::ScriptedPrompt prompt_;
  platform::MemoryProfile profile_;
  QtShell shell_{prompt_, profile_};
  CMainFrame* frame_ = nullptr;
};

// As the program starts with a plan on its command line: the plan opens
// before the frame is shown, and its window still fills the area, fitted,
// as one opened into the frame on the screen.
TEST_F(DocumentWindow, APlanOpenedBeforeTheFrameIsShownFillsTheAreaAndIsFitted) {
  ASSERT_TRUE(shell_.process_command_line({sample_copy()})) << prompt_.report();
  shell_.show_main_window();
  QApplication::processEvents();
  expect_filling_and_fitted();
}

TEST_F(DocumentWindow, APlanOpenedIntoTheShownFrameFillsTheAreaAndIsFitted) {
  frame_->show();
  QApplication::processEvents();
  ASSERT_TRUE(frame_->OpenDocumentFile(sample_copy())) << prompt_.report();
  QApplication::processEvents();
  expect_filling_and_fitted();
}

void DocumentWindow::expect_filling_and_fitted() {
  CChildFrame* child = frame_->active_child();
  ASSERT_NE(child, nullptr);
  EXPECT_TRUE(child->isMaximized());
  const QSize area = frame_->findChild<QMdiArea*>()->viewport()->size();
  EXPECT_EQ(child->size(), area);
  const QSize view = child->view_widget().viewport()->size();
  EXPECT_GT(view.width(), area.width() / 2);
  EXPECT_GT(view.height(), area.height() / 2);
  // Fitted to that size: fitting again changes nothing.
  CVORN_WINView& plan = child->view();
  const double scale = plan.m_Gamen.GetScale();
  plan.OnHjZentai();
  EXPECT_DOUBLE_EQ(plan.m_Gamen.GetScale(), scale);
}

TEST_F(DocumentWindow, TitlesFollowTheDesktopsMdiConventions) {
  frame_->show();
  ASSERT_TRUE(frame_->OpenDocumentFile(sample_copy())) << prompt_.report();
  QApplication::processEvents();
  CChildFrame* first = frame_->active_child();
  ASSERT_TRUE(first->isMaximized());
  EXPECT_EQ(title(), "Kestrow - [harbour.kvx]");

  // A modified document is marked.
  first->document().SetModifiedFlag(true);
  frame_->idle_update();
  EXPECT_EQ(first->windowTitle(), "harbour.kvx*");
  EXPECT_EQ(title(), "Kestrow - [harbour.kvx*]");
  first->document().SetModifiedFlag(false);

  // Restored, the frame names the document without brackets.
  first->showNormal();
  frame_->idle_update();
  EXPECT_EQ(title(), "Kestrow - harbour.kvx");

  // A second window on the document: both are numbered.
  frame_->router().dispatch(ID_WINDOW_NEW);
  frame_->idle_update();
  CChildFrame* second = frame_->active_child();
  ASSERT_NE(second, first);
  EXPECT_EQ(first->windowTitle(), "harbour.kvx:1");
  EXPECT_EQ(second->windowTitle(), "harbour.kvx:2");
  second->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  frame_->idle_update();
  EXPECT_EQ(first->windowTitle(), "harbour.kvx");
}

TEST_F(DocumentWindow, SaveAsRenamesTheWindowAndTheFrame) {
  frame_->show();
  ASSERT_TRUE(frame_->OnFileNew());
  EXPECT_EQ(title(), QString::fromUtf8("Kestrow - [無題1]"));
  const QString chosen = QString::fromStdString((folder_.path() / "bay.kvx").string());
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    choose_in_shown_dialog(*dialog, chosen);
    static_cast<QDialog*>(dialog)->accept();
  });
  frame_->router().dispatch(ID_FILE_SAVE_AS);
  EXPECT_TRUE(fs::exists(folder_.path() / "bay.kvx"));
  EXPECT_EQ(frame_->active_child()->windowTitle(), "bay.kvx");
  EXPECT_EQ(title(), "Kestrow - [bay.kvx]");
}

TEST_F(DocumentWindow, TheFileMenusKeysDoWhatTheirItemsDo) {
  frame_->show();
  press(Qt::Key_N);
  ASSERT_EQ(frame_->children().size(), 1u);
  CChildFrame* child = frame_->active_child();
  ASSERT_NE(child, nullptr);

  // Ctrl+S on the untitled document asks for a name like 上書き保存.
  const QString chosen = QString::fromStdString((folder_.path() / "keys.kvx").string());
  press(Qt::Key_S, [&](QDialog& dialog) {
    auto* files = qobject_cast<QFileDialog*>(&dialog);
    ASSERT_NE(files, nullptr);
    choose_in_shown_dialog(*files, chosen);
    dialog.accept();
  });
  EXPECT_TRUE(fs::exists(folder_.path() / "keys.kvx"));

  // Ctrl+O shows the open dialog, Ctrl+P prints.
  bool opened = false;
  press(Qt::Key_O, [&](QDialog& dialog) { opened = qobject_cast<QFileDialog*>(&dialog) != nullptr; });
  EXPECT_TRUE(opened);

  int plots = 0;
  child->view().printing.make_plot = [&] {
    ++plots;
    return -1;  // nothing to print: the print stops before its dialog
  };
  press(Qt::Key_P);
  EXPECT_EQ(plots, 1);
}

TEST_F(DocumentWindow, CommandsThatNeedADocumentAreDisabledWithoutOne) {
  const int needing[] = {ID_FILE_SAVE,         ID_FILE_SAVE_AS,       ID_FILE_PRINT, ID_FILE_PRINT_DIRECT,
                         ID_FILE_PRINT_PREVIEW, ID_FILE_CLOSE,         ID_WINDOW_NEW};
  frame_->actions().refresh();
  for (int id : needing) EXPECT_FALSE(frame_->router().query(id).enabled) << id;
  EXPECT_FALSE(frame_->actions().action(ID_FILE_SAVE)->isEnabled());
  EXPECT_FALSE(frame_->actions().action(ID_FILE_PRINT)->isEnabled());
  EXPECT_TRUE(frame_->actions().action(ID_FILE_NEW)->isEnabled());
  ASSERT_TRUE(frame_->OnFileNew());
  frame_->actions().refresh();
  for (int id : needing) EXPECT_TRUE(frame_->router().query(id).enabled) << id;
  EXPECT_TRUE(frame_->actions().action(ID_FILE_PRINT)->isEnabled());
}

struct PaperCase {
  int size, direction;
  QPageSize::PageSizeId page;
  QPageLayout::Orientation orientation;
};

TEST_F(DocumentWindow, ThePrintedPageIsTheDrawingsPaper) {
  ASSERT_TRUE(frame_->OnFileNew());
  CVORN_WINView& view = frame_->active_child()->view();
  view.printing.make_plot = [] { return 0; };
  view.printing.free_plot = [] {};
  QPrinter& printer = CMainFrame::printer();
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QString::fromStdString((folder_.path() / "page.pdf").string()));
  const PaperCase cases[] = {{3, 0, QPageSize::A3, QPageLayout::Landscape},
                             {4, 1, QPageSize::A4, QPageLayout::Portrait},
                             {9, 0, QPageSize::JisB4, QPageLayout::Landscape},
                             {0, 1, QPageSize::A0, QPageLayout::Portrait}};
  for (const PaperCase& c : cases) {
    CVORN_WINDoc& doc = frame_->active_child()->document().document();
    doc.m_Inf.m_nPaperSize = c.size;
    doc.m_Inf.m_nPaperDir = c.direction;
    frame_->print(CMainFrame::PrintKind::Direct);
    EXPECT_EQ(printer.pageLayout().pageSize().id(), c.page) << c.size;
    EXPECT_EQ(printer.pageLayout().orientation(), c.orientation) << c.size;
  }
  EXPECT_TRUE(fs::exists(folder_.path() / "page.pdf"));
}

}  // namespace

namespace {

// The Window menu of the document menu set (the popup of "ｳｨﾝﾄﾞｳ(&W)"),
// none while it is not there.
QMenu* window_menu(QMenuBar& bar) {
  for (QAction* entry : bar.actions())
    if (entry->text() == QString::fromUtf8("ｳｨﾝﾄﾞｳ(&W)")) return entry->menu();
  return nullptr;
}

// The entries of the open windows that `menu` lists when it opens (after
// the separator that ends its commands), "[x]" after the checked one.
QStringList listed_windows(QMenu& menu) {
  menu.popup(QPoint(0, 0));
  QStringList listed;
  bool after_commands = false;
  for (QAction* entry : menu.actions()) {
    if (entry->isSeparator()) after_commands = true;
    if (after_commands && !entry->isSeparator()) listed << entry->text() + (entry->isChecked() ? " [x]" : "");
  }
  menu.hide();
  return listed;
}

// The Window menu lists the open document windows, the active one checked;
// choosing one activates it, also while the windows fill the area.
TEST_F(DocumentWindow, TheWindowMenuListsTheOpenWindowsAndActivatesTheChosenOne) {
  frame_->show();
  ASSERT_TRUE(frame_->OpenDocumentFile(sample_copy())) << prompt_.report();
  CChildFrame* first = frame_->active_child();
  QMenu* menu = window_menu(*frame_->menuBar());
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(listed_windows(*menu), QStringList({"&1 harbour.kvx [x]"}));

  frame_->router().dispatch(ID_WINDOW_NEW);
  ASSERT_TRUE(frame_->OnFileNew());
  frame_->idle_update();
  CChildFrame* third = frame_->active_child();
  third->showMaximized();
  QApplication::processEvents();
  const QString untitled = third->windowTitle();
  menu = window_menu(*frame_->menuBar());
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(listed_windows(*menu),
            QStringList({"&1 harbour.kvx:1", "&2 harbour.kvx:2", "&3 " + untitled + " [x]"}));

  // Choosing the first entry activates its window, which fills the area.
  menu->popup(QPoint(0, 0));
  for (QAction* entry : menu->actions())
    if (entry->text() == "&1 harbour.kvx:1") entry->trigger();
  menu->hide();
  QApplication::processEvents();
  EXPECT_EQ(frame_->active_child(), first);
  EXPECT_TRUE(first->isMaximized());
  EXPECT_EQ(listed_windows(*menu).value(0), "&1 harbour.kvx:1 [x]");
}

// The names of the menu items that the accessibility tree shows under the
// menu bar, each with its menu's name.
QStringList accessible_menu_items(QWidget* bar) {
  QStringList names;
  QAccessibleInterface* root = QAccessible::queryAccessibleInterface(bar);
  if (!root) return names;
  for (int m = 0; m < root->childCount(); ++m) {
    QAccessibleInterface* title = root->child(m);
    if (!title) continue;
    for (int c = 0; c < title->childCount(); ++c) {
      QAccessibleInterface* menu = title->child(c);
      if (!menu) continue;
      for (int i = 0; i < menu->childCount(); ++i)
        if (QAccessibleInterface* item = menu->child(i); item && item->isValid())
          names << title->text(QAccessible::Name) + "/" + item->text(QAccessible::Name);
    }
  }
  return names;
}

TEST_F(DocumentWindow, MenuItemsStayInTheAccessibilityTreeAfterADocumentClosed) {
  frame_->show();
  ASSERT_TRUE(frame_->OnFileNew());
  const QStringList first = accessible_menu_items(frame_->menuBar());
  ASSERT_GT(first.size(), 50);
  frame_->active_child()->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_TRUE(frame_->OnFileNew());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(accessible_menu_items(frame_->menuBar()), first);
}

}  // namespace
