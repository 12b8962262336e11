#pragma once

#include <QMainWindow>
#include <QTimer>
#include <memory>
#include <string>

#include "batch/batch_runner.h"
#include "batch/batch_worker.h"
#include "platform/qt/message_prompt.h"
#include "platform/qt/progress_box_window.h"
#include "platform/qt/qt_poster.h"
#include "solvers/client/solver_libraries.h"
#include "solvers/client/solver_progress_table.h"

class QTreeWidget;

// The batch runner's window: the case list with its three columns, the
// menus, and the idle passes that run the batch.
class CadruneWindow final : public QMainWindow, private RunnerListener {
  Q_OBJECT

 public:
  // `start_folder`: the current folder at start-up; `solver_folder`: where
  // the solver libraries are.
  CadruneWindow(const std::string& start_folder, const std::string& solver_folder);
  ~CadruneWindow() override;

  BatchRunner& runner() { return runner_; }
  void set_version(std::string version) { version_ = std::move(version); }
  QTreeWidget* list() const { return list_; }

  // The menu commands.
  void open_files();
  void delete_selected();
  void start_batch();
  void new_list();
  void show_about();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void build_menus();
  void wake();

  // RunnerListener
  void rows_reset() override;
  void row_added(int row) override;
  void row_removed(int row) override;
  void row_state_changed(int row) override;
  void case_returned(int row) override;

  // The data column of every row (a shared data name shows its folder).
  void name_rows();

  platform::MessagePrompt prompt_;
  platform::QtPoster poster_;
  platform::ProgressBoxWindow progress_window_;
  SolverProgressTable progress_;
  SolverLibraries solvers_;
  BatchRunner runner_;
  BatchWorker worker_;
  std::string version_;
  QTreeWidget* list_ = nullptr;
  QTimer idle_;
};
