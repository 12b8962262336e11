#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QDropEvent>
#include <QMessageBox>
#include <QMimeData>
#include <QUrl>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "batch/qt/about_box.h"
#include "batch/qt/cadrune_window.h"
#include "tests/batch/batch_fixture.h"
#include "platform/qt/progress_box.h"
#include "tests/platform/qt/qt_test_app.h"

// The font database of the never-destroyed test application keeps
// fontconfig's caches; the leak checker passes over them.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

namespace {

// Runs the event loop until `done` holds (at most ten seconds).
template <class Done>
bool spin_until(Done done) {
  for (int i = 0; i < 10000 && !done(); ++i) {
    QApplication::processEvents();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return done();
}

QStringList column(QTreeWidget* list, int col) {
  QStringList out;
  for (int i = 0; i < list->topLevelItemCount(); ++i) out << list->topLevelItem(i)->text(col);
  return out;
}

// Presses the button labelled `label` of the next modal message box and
// keeps its text. It polls from a timer, so a box's own event loop keeps
// running while it waits.
void press_next_box(const QString& label, QString* text) {
  auto* poll = new QTimer;
  QObject::connect(poll, &QTimer::timeout, [poll, label, text] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    *text = box->text();
    for (QAbstractButton* button : box->buttons())
      if (button->text() == label) button->click();
    poll->stop();
    poll->deleteLater();
  });
  poll->start(5);
}

// Drops a file on the window: the drop reaches the widget that accepted
// the drag's entry.
void drop_file(QWidget& window, const std::string& path) {
  QMimeData mime;
  mime.setUrls({QUrl::fromLocalFile(QString::fromStdString(path))});
  QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&window, &enter);
  ASSERT_TRUE(enter.isAccepted());
  QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&window, &drop);
}

class WindowTest : public ::testing::Test {
 protected:
  WindowTest() { qt_test_app(); }
  BatchFolder folder;
};

TEST_F(WindowTest, ListShowsTheCasesAndTheirStatesWhileTheBatchRuns) {
  CadruneWindow window(folder.sys, FAKE_SOLVER_DIR);
  window.show();
  EXPECT_EQ(window.windowTitle(), "水深変化モデル 連続計算 - Cadrune");
  QTreeWidget* list = window.list();
  EXPECT_EQ(list->headerItem()->text(0), "ファイル名");
  EXPECT_EQ(list->headerItem()->text(1), "タイトル");
  EXPECT_EQ(list->headerItem()->text(2), "状態");
  EXPECT_EQ(list->columnWidth(1), 350);

  window.runner().open_cases({folder.write_case("a"),
                              folder.write_case("b", "1,10,10,4,0", 1, "mode=normal\r\nwait=b.GO")});
  EXPECT_EQ(column(list, 0), (QStringList{"a", "b"}));
  EXPECT_EQ(column(list, 1), (QStringList{"Title of a", "Title of b"}));
  EXPECT_EQ(column(list, 2), (QStringList{"待ち", "待ち"}));

  window.start_batch();
  ASSERT_TRUE(spin_until([&] { return column(list, 2) == QStringList({"終了", "計算中"}); }));

  QString refusal;
  press_next_box("OK", &refusal);
  EXPECT_FALSE(window.close());
  EXPECT_EQ(refusal, "計算中は終了できません。計算が終わるまでお待ちください。");
  press_next_box("OK", &refusal);
  drop_file(window, folder.data + "a.ctd");
  EXPECT_EQ(refusal, "計算中は一覧を新しくできません。計算が終わるまでお待ちください。");
  EXPECT_EQ(list->topLevelItemCount(), 2);

  folder.write_data("b.GO", "");
  ASSERT_TRUE(spin_until([&] { return !window.runner().batch_active(); }));
  EXPECT_EQ(column(list, 2), (QStringList{"終了", "終了"}));

  window.new_list();
  EXPECT_EQ(list->topLevelItemCount(), 0);
}

TEST_F(WindowTest, CancelOnTheProgressBoxAsksAndInterruptsTheCase) {
  CadruneWindow window(folder.sys, FAKE_SOLVER_DIR);
  window.show();
  window.runner().open_cases({folder.write_case("a", "1,10,10,4,0", 0, "mode=ask")});
  window.start_batch();
  // The fake asks the host for progress until Cancel is pressed.
  platform::ProgressBox* box = nullptr;
  ASSERT_TRUE(
      spin_until([&] { return (box = window.findChild<platform::ProgressBox*>()) != nullptr; }));
  QString question;
  press_next_box("はい(&Y)", &question);
  EXPECT_EQ(box->cancel_button()->text(), "ｷｬﾝｾﾙ");
  box->cancel_button()->click();
  ASSERT_TRUE(spin_until([&] { return !window.runner().batch_active(); }));
  EXPECT_EQ(question, "処理を中断しますか？");
  EXPECT_EQ(column(window.list(), 2), (QStringList{"中断"}));
}

#ifdef REAL_SOLVER_DIR
// The real regular-wave library reports through the window's progress host
// from the worker thread; in batch mode its box closes without a message.
TEST_F(WindowTest, RunsARegularCaseWithTheRealLibrary) {
  for (const char* extension : {".cal", ".ctd"})
    std::filesystem::copy_file(std::string(TEST_DATA_DIR) + "/batch/regular" + extension,
                               folder.data + "regular" + extension);
  CadruneWindow window(folder.sys, REAL_SOLVER_DIR);
  window.show();
  window.runner().open_cases({folder.data + "regular.ctd"});
  window.start_batch();
  ASSERT_TRUE(spin_until([&] { return !window.runner().batch_active(); }));
  EXPECT_EQ(column(window.list(), 2), (QStringList{"終了"}));
  EXPECT_EQ(window.findChild<platform::ProgressBox*>(), nullptr);
  EXPECT_NE(read_text(folder.data + "regular.YTM"), "-");
}
#endif

TEST_F(WindowTest, ADroppedFileStartsANewEmptyList) {
  CadruneWindow window(folder.sys, FAKE_SOLVER_DIR);
  window.show();
  window.runner().open_cases({folder.write_case("a")});
  drop_file(window, folder.data + "a.ctd");
  EXPECT_EQ(window.list()->topLevelItemCount(), 0);
  EXPECT_EQ(window.runner().cases().count(), 0);
}

TEST_F(WindowTest, AboutBoxShowsTheVersion) {
  AboutBox box("2.05");
  auto* version = box.findChild<QLabel*>("version");
  ASSERT_NE(version, nullptr);
  EXPECT_EQ(version->text(), "ﾊﾞｰｼﾞｮﾝ 2.05");
}

}  // namespace
