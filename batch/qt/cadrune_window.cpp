/*
 * Shows the runner's case table as a three-column list and turns menu commands, drops and closing
 * into calls on the runner. Changes come back through the RunnerListener callbacks, which update
 * the list, so the commands never edit rows themselves. The batch advances in passes of the
 * worker, driven by a timer on the window's event loop that runs only while the worker wants
 * passes.
 */
#include "batch/qt/cadrune_window.h"

#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QHeaderView>
#include <QMenuBar>
#include <QMimeData>
#include <QTreeWidget>

#include "batch/case_list_name.h"
#include "batch/qt/about_box.h"
#include "platform/text.h"

namespace {

constexpr const char* kDocumentTitle = "水深変化モデル 連続計算";
constexpr const char* kProgramTitle = "Cadrune";

// Converts a title for display without letting a bad byte stop the list: on failure only the part
// before the error's offset is converted, so an offset of 2 in a six-byte title shows its first
// two bytes.
QString from_cp932(const std::string& bytes) {
  try {
    return QString::fromStdString(platform::cp932_to_utf8(bytes));
  } catch (const platform::TextConversionError& error) {
    return QString::fromStdString(platform::cp932_to_utf8(bytes.substr(0, error.offset())));
  }
}

}  // namespace

// The members are built in the order of their declaration in the class, not of this list: the
// progress table needs its window, the solver libraries need the table, and the worker needs the
// runner, solvers and poster. Keep that order when adding members.
CadruneWindow::CadruneWindow(const std::string& start_folder, const std::string& solver_folder)
    : prompt_(this),
      progress_window_(prompt_, this),
      progress_(progress_window_),
      solvers_(solver_folder, &progress_.table()),
      runner_(prompt_, start_folder),
      worker_(runner_, solvers_, poster_) {
  setWindowTitle(QString::fromUtf8(kDocumentTitle) + " - " + kProgramTitle);
  list_ = new QTreeWidget(this);
  list_->setColumnCount(3);
  list_->setHeaderLabels({"ファイル名", "タイトル", "状態"});
  list_->setRootIsDecorated(false);
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  list_->setColumnWidth(0, 100);
  list_->setColumnWidth(1, 350);
  list_->setColumnWidth(2, 70);
  setCentralWidget(list_);
  resize(560, 360);
  setAcceptDrops(true);
  build_menus();
  // Registered only after list_ exists, because the callbacks use it without a check.
  runner_.set_listener(this);
  worker_.set_wake([this] { wake(); });
  connect(&idle_, &QTimer::timeout, this, [this] {
    worker_.idle_pass();
    if (!worker_.wants_idle()) idle_.stop();
  });
}

// Detaches the listener first, so the runner cannot call back into the window while its members
// are being destroyed.
CadruneWindow::~CadruneWindow() { runner_.set_listener(nullptr); }

void CadruneWindow::build_menus() {
  QMenu* file = menuBar()->addMenu("ﾌｧｲﾙ(&F)");
  file->addAction("開く(&O)...", QKeySequence("Ctrl+O"), this, &CadruneWindow::open_files);
  file->addSeparator();
  file->addAction("ｱﾌﾟﾘｹｰｼｮﾝの終了(&X)", this, &QWidget::close);
  // This action is in no menu; adding it to the window itself is what makes Ctrl+N work.
  auto* renew = new QAction(this);
  renew->setShortcut(QKeySequence("Ctrl+N"));
  connect(renew, &QAction::triggered, this, &CadruneWindow::new_list);
  addAction(renew);
  QMenu* edit = menuBar()->addMenu("編集(&E)");
  QAction* del = edit->addAction("削除(&T)", this, &CadruneWindow::delete_selected);
  del->setStatusTip("連続処理一覧より削除");
  del->setToolTip("削除");
  QMenu* batch = menuBar()->addMenu("連続計算(&C)");
  batch->addAction("開始(&S)", this, &CadruneWindow::start_batch);
  QMenu* help = menuBar()->addMenu("ﾍﾙﾌﾟ(&H)");
  help->addAction("ﾊﾞｰｼﾞｮﾝ情報(&A)...", this, &CadruneWindow::show_about);
}

void CadruneWindow::open_files() {
  const QStringList chosen = QFileDialog::getOpenFileNames(
      this, "連続計算用CTDファイル読み込み", QString(), "CTD ﾌｧｲﾙ (*.ctd)");
  std::vector<std::string> paths;
  for (const QString& path : chosen) paths.push_back(path.toStdString());
  runner_.open_cases(paths);
}

void CadruneWindow::delete_selected() {
  const QList<QTreeWidgetItem*> selected = list_->selectedItems();
  if (selected.isEmpty()) return;
  runner_.delete_case(list_->indexOfTopLevelItem(selected.front()));
}

// The result of start() needs no check here, since wake() starts the timer only if the worker
// wants passes.
void CadruneWindow::start_batch() {
  runner_.start();
  wake();
}

void CadruneWindow::new_list() { runner_.new_list(); }

void CadruneWindow::show_about() { AboutBox(QString::fromStdString(version_), this).exec(); }

void CadruneWindow::wake() {
  // An interval of 0 fires whenever the event loop has handled its pending events, so the window
  // gets its turn between passes.
  if (worker_.wants_idle() && !idle_.isActive()) idle_.start(0);
}

void CadruneWindow::closeEvent(QCloseEvent* event) {
  if (runner_.may_close())
    event->accept();
  else
    event->ignore();
}

void CadruneWindow::dragEnterEvent(QDragEnterEvent* event) {
  if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

// A file dropped on the window starts a new, empty list.
void CadruneWindow::dropEvent(QDropEvent* event) {
  if (runner_.new_list()) event->acceptProposedAction();
}

void CadruneWindow::rows_reset() { list_->clear(); }

void CadruneWindow::row_added(int row) {
  const CaseEntry& entry = runner_.cases().at(row);
  auto* item = new QTreeWidgetItem({QString::fromStdString(entry.name), from_cp932(entry.title),
                                    QString::fromUtf8(case_state_text(entry.shown))});
  // The item starts with the plain data name; name_rows() then replaces it with the name the list
  // should show.
  list_->insertTopLevelItem(row, item);
  name_rows();
}

void CadruneWindow::row_removed(int row) {
  // takeTopLevelItem() gives up ownership of the item, so it must be deleted here.
  delete list_->takeTopLevelItem(row);
  name_rows();
}

// Renames every row, not just the changed one, because adding or removing a case can change
// whether another row's data name is shared. It stops at the shorter of table and list, so a row
// without an item is never touched.
void CadruneWindow::name_rows() {
  const CaseTable& cases = runner_.cases();
  for (int row = 0; row < cases.count() && row < list_->topLevelItemCount(); ++row)
    list_->topLevelItem(row)->setText(0, QString::fromStdString(case_list_name(cases, row)));
}

void CadruneWindow::row_state_changed(int row) {
  if (QTreeWidgetItem* item = list_->topLevelItem(row))
    item->setText(2, QString::fromUtf8(case_state_text(runner_.cases().at(row).shown)));
}

void CadruneWindow::case_returned(int) {
  raise();
  activateWindow();
}
