#pragma once

#include <QMainWindow>
#include <array>
#include <functional>
#include <memory>

#include "app/core/drawing_defaults_file.h"
#include "model/plan/vorn_inf.h"
#include "app/core/main_frame_defaults.h"
#include "platform/commands.h"
#include "platform/profile.h"
#include "platform/prompt.h"
#include "platform/qt/action_set.h"

class CChildFrame;
class CVORN_WINView;
class DocumentSession;
struct DocumentClose;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QPrinter;
class QTimer;
class QToolBar;
class WindowMenuList;

// The multi-document main window: menu bar (two menu sets), toolbar,
// status bar of six panes, and the document windows. Its life frames the
// drawing defaults: made, it loads "ZUMENINI.DAT"; destroyed, it writes it.
class CMainFrame : public QMainWindow {
  Q_OBJECT

 public:
  // Makes the documents and views of new windows.
  struct Factories {
    std::function<std::shared_ptr<DocumentSession>()> document;
    std::function<std::unique_ptr<CVORN_WINView>(DocumentSession&)> view;
  };

  CMainFrame(CVorn_Inf& defaults, platform::Prompt& prompt, platform::Profile& profile,
             const platform::CommandTable& app_commands, Factories factories);
  ~CMainFrame() override;

  // The framework's document commands.
  bool OnFileNew();
  bool OpenDocumentFile(const std::string& path);
  bool save_all_modified();
  void discard_all_modified();

  // The printer of the program: set up by 57606, used by every print.
  static QPrinter& printer();
  enum class PrintKind { Dialog, Direct, Preview };
  // The framework's print commands on the active view.
  void print(PrintKind kind);

  CChildFrame* active_child() const;
  std::vector<CChildFrame*> children() const;
  const platform::CommandRouter& router() const { return router_; }
  platform::ActionSet& actions() { return *actions_; }
  QLabel* status_pane(int index) const { return panes_.at(index); }
  // Updates the status panes and the command states (done on a timer
  // while idle).
  void idle_update();

  // Runs once a quit is answered, before the running computations are
  // interrupted and the windows close: what ends with the program besides
  // the frame, its event loop included (app/qt/program_end.h).
  std::function<void()> on_quit;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void OnCreate();
  void bind_commands();
  CChildFrame* add_window(std::shared_ptr<DocumentSession> document);
  void on_window_activated(QMdiSubWindow* window);
  // The list of document windows at the end of the document menu's Window menu.
  void attach_window_list();
  bool may_close(CChildFrame& frame);
  bool save_document(DocumentSession& document, bool ask_name);
  // Closing the document: its save question, its save, its windows.
  DocumentClose closing(DocumentSession& document);
  // The same with the question before its running computation is
  // interrupted: the close of its last window, ﾌｧｲﾙ → 閉じる.
  DocumentClose closing_with_computation(DocumentSession& document);
  bool save_prompt(DocumentSession& document);
  std::string application_title() const;
  // The title of a document window, and the titles of all windows.
  std::string window_title(CChildFrame& child) const;
  void update_titles();
  // The lock-key panes as the window system shows the keys, hidden where it
  // does not tell them.
  void show_lock_keys();
  // The printer's page takes the paper of the document's drawing conditions.
  void take_document_paper(DocumentSession& document);

  MainFrameDefaults defaults_;
  platform::Prompt& prompt_;
  platform::Profile& profile_;
  const platform::CommandTable& app_commands_;
  Factories factories_;
  int untitled_count_ = 0;  // untitled documents made so far
  platform::CommandTable frame_commands_;
  platform::CommandRouter router_;
  std::unique_ptr<platform::ActionSet> actions_;
  QMdiArea* mdi_ = nullptr;
  WindowMenuList* window_list_ = nullptr;
  QToolBar* toolbar_ = nullptr;
  std::array<QLabel*, 6> panes_{};
  QTimer* idle_ = nullptr;
  bool document_menu_shown_ = false;
};
