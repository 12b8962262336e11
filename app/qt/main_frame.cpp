#include "app/qt/main_frame.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QLabel>
#include <QLayout>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <filesystem>
#include <optional>
#include <set>

#include "app/core/app_globals.h"
#include "app/core/document_close.h"
#include "editing/modes/command_ids.h"
#include "app/core/document_session.h"
#include "app/core/kestrow_app.h"
#include "app/core/menus.h"
#include "app/core/view.h"
#include "app/qt/one_page_print_dialog.h"
#include "app/qt/page_print.h"
#include "app/qt/child_frame.h"
#include "app/qt/document_paper.h"
#include "app/qt/window_menu_list.h"
#include "platform/qt/lock_keys.h"
#include "platform/qt/qt_file_dialogs.h"

namespace {

const char kReadyPane[] =
    "準備できてます・・・・・　　　　　　　　　　　　　　　　　　　　　　　　　　　　　";
const char kIdleText[] = "準備できてます・・・・";

// The open or save-as dialog of documents.
platform::FileDialogRequest document_file_request(const char* title) {
  platform::FileDialogRequest request;
  request.title = title;
  request.filters = {{"Kestrow ﾌｧｲﾙ (*.kvx)", "*.kvx"}};
  request.default_extension = "kvx";
  return request;
}

QString q(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

CMainFrame::CMainFrame(CVorn_Inf& defaults, platform::Prompt& prompt,
                       platform::Profile& profile, const platform::CommandTable& app_commands,
                       Factories factories)
    : defaults_(defaults),
      prompt_(prompt),
      profile_(profile),
      app_commands_(app_commands),
      factories_(std::move(factories)) {
  actions_ = std::make_unique<platform::ActionSet>(router_);
  actions_->set_recent_files({[this] { return profile_.recent_files(CVORN_WINApp::kRecentFiles); },
                              [this](const std::string& path) { OpenDocumentFile(path); }});
  bind_commands();
  OnCreate();
}

CMainFrame::~CMainFrame() {
  // The windows go while the frame is still whole: nothing they do on
  // their way out may reach a half-destroyed frame.
  idle_->stop();
  disconnect(mdi_, nullptr, this, nullptr);
  for (CChildFrame* child : children()) {
    child->may_close = nullptr;
    delete child;
  }
}

std::string CMainFrame::application_title() const { return "Kestrow"; }

void CMainFrame::OnCreate() {
  setWindowTitle(q(application_title()));
  mdi_ = new QMdiArea(this);
  mdi_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  mdi_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setCentralWidget(mdi_);
  connect(mdi_, &QMdiArea::subWindowActivated, this, &CMainFrame::on_window_activated);
  window_list_ = new WindowMenuList(*mdi_);

  toolbar_ = addToolBar(QString());
  toolbar_->setObjectName("toolbar");
  toolbar_->setMovable(true);
  actions_->build_toolbar(*toolbar_, toolbar_buttons());

  const char* pane_texts[6] = {kReadyPane, "99999999.999/99999999.999", "ｶﾅ", "CAP", "NUM", "SCRL"};
  for (int i = 0; i < 6; ++i) {
    panes_[i] = new QLabel(QString::fromUtf8(pane_texts[i]));
    panes_[i]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    if (i == 0) {
      panes_[i]->setMinimumWidth(0);
      statusBar()->addWidget(panes_[i], 1);
      panes_[i]->setText(QString::fromUtf8(kIdleText));
    } else {
      panes_[i]->setMinimumWidth(panes_[i]->sizeHint().width());
      panes_[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      statusBar()->addPermanentWidget(panes_[i]);
    }
  }
  panes_[1]->clear();
  show_lock_keys();

  router_.set_tables({&frame_commands_, &app_commands_});
  actions_->build_menu_bar(*menuBar(), no_document_menu());

  idle_ = new QTimer(this);
  connect(idle_, &QTimer::timeout, this, &CMainFrame::idle_update);
  idle_->start(200);
  resize(1000, 720);
}

void CMainFrame::bind_commands() {
  using platform::CommandState;
  auto& t = frame_commands_;
  auto needs_window = [this] { return CommandState{active_child() != nullptr, false}; };
  t.bind(ID_FILE_NEW, [this] { OnFileNew(); });
  t.bind(ID_FILE_OPEN, [this] {
    const platform::FileDialogRequest request = document_file_request("開く");
    if (const std::optional<std::string> path = platform::QtFileDialogs(this).choose(request))
      OpenDocumentFile(*path);
  });
  t.bind(ID_FILE_CLOSE, [this] {
    if (CChildFrame* child = active_child())
      close_document(child->document().IsModified(), closing_with_computation(child->document()));
  }, needs_window);
  t.bind(ID_FILE_SAVE, [this] {
    if (CChildFrame* child = active_child()) save_document(child->document(), false);
  }, needs_window);
  t.bind(ID_FILE_SAVE_AS, [this] {
    if (CChildFrame* child = active_child()) save_document(child->document(), true);
  }, needs_window);
  t.bind(ID_FILE_PRINT_SETUP, [this] {
    if (CChildFrame* child = active_child()) take_document_paper(child->document());
    QPageSetupDialog dialog(&printer(), this);
    dialog.exec();
  });
  t.bind(ID_FILE_PRINT, [this] { print(PrintKind::Dialog); }, needs_window);
  t.bind(ID_FILE_PRINT_DIRECT, [this] { print(PrintKind::Direct); }, needs_window);
  t.bind(ID_FILE_PRINT_PREVIEW, [this] { print(PrintKind::Preview); }, needs_window);
  t.bind(ID_APP_EXIT, [this] { close(); });
  t.bind(ID_VIEW_TOOLBAR, [this] { toolbar_->setVisible(!toolbar_->isVisible()); },
         [this] { return CommandState{true, toolbar_->isVisible()}; });
  t.bind(ID_VIEW_STATUS_BAR, [this] { statusBar()->setVisible(!statusBar()->isVisible()); },
         [this] { return CommandState{true, statusBar()->isVisible()}; });
  t.bind(ID_WINDOW_NEW, [this] {
    if (CChildFrame* child = active_child()) add_window(child->shared_document());
  }, needs_window);
  t.bind(ID_WINDOW_CASCADE, [this] { mdi_->cascadeSubWindows(); }, needs_window);
  t.bind(ID_WINDOW_TILE_HORZ, [this] { mdi_->tileSubWindows(); }, needs_window);
  // The MDI area keeps minimised windows in a row by itself.
  t.bind(ID_WINDOW_ARRANGE, [] {}, needs_window);
}

QPrinter& CMainFrame::printer() {
  // Made once and kept to the end of the process (Qt must not be torn
  // down among the static destructors). The page is the whole sheet: the
  // drawing's margins are measured from the paper's edges, not from the
  // printer's page margins.
  static QPrinter* shared = [] {
    auto* made = new QPrinter(QPrinter::HighResolution);
    made->setFullPage(true);
    return made;
  }();
  return *shared;
}

void CMainFrame::print(PrintKind kind) {
  CChildFrame* child = active_child();
  if (!child) return;
  CVORN_WINView& view = child->view();
  QPrinter& device = printer();
  // The page starts as the drawing's paper; the print dialog may change it.
  take_document_paper(child->document());
  auto prepare = [&] {
    if (kind != PrintKind::Dialog) return true;
    OnePagePrintDialog dialog(&device, this);
    return dialog.exec() == QDialog::Accepted;
  };
  if (!view.OnPreparePrinting(prepare)) return;
  // One page: the replay of the plot (and the paper colour map); a page
  // that could not be printed says so.
  auto paint = [this, &view](QPrinter* target) {
    print_page(*target, [&view](platform::DrawContext& dc) { view.OnPrint(dc); }, prompt_);
  };
  if (kind == PrintKind::Preview) {
    QPrintPreviewDialog preview(&device, this);
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, paint);
    preview.exec();
  } else {
    paint(&device);
  }
  view.OnEndPrinting();
}

void CMainFrame::take_document_paper(DocumentSession& document) {
  QPageLayout layout = printer().pageLayout();
  set_document_paper(layout, document.document().m_Inf);
  printer().setPageLayout(layout);
}

CChildFrame* CMainFrame::active_child() const {
  return qobject_cast<CChildFrame*>(mdi_->activeSubWindow());
}

std::vector<CChildFrame*> CMainFrame::children() const {
  std::vector<CChildFrame*> out;
  for (QMdiSubWindow* w : mdi_->subWindowList())
    if (auto* child = qobject_cast<CChildFrame*>(w)) out.push_back(child);
  return out;
}

bool CMainFrame::OnFileNew() {
  std::shared_ptr<DocumentSession> document = factories_.document();
  if (!document->OnNewDocument()) return false;
  // Untitled documents are numbered in the order they were made.
  document->set_untitled_number(++untitled_count_);
  add_window(std::move(document));
  return true;
}

bool CMainFrame::OpenDocumentFile(const std::string& path) {
  const std::string absolute = QFileInfo(q(path)).absoluteFilePath().toStdString();
  for (CChildFrame* child : children())
    if (child->document().path() == absolute) {
      mdi_->setActiveSubWindow(child);
      return true;
    }
  std::shared_ptr<DocumentSession> document = factories_.document();
  if (!document->OnOpenDocument(absolute)) return false;
  profile_.add_recent_file(absolute, CVORN_WINApp::kRecentFiles);
  add_window(std::move(document));
  return true;
}

CChildFrame* CMainFrame::add_window(std::shared_ptr<DocumentSession> document) {
  std::unique_ptr<CVORN_WINView> view = factories_.view(*document);
  auto* child = new CChildFrame(std::move(document), std::move(view));
  child->may_close = [this](CChildFrame& frame) { return may_close(frame); };
  child->view_widget().on_mouse_moved = [this] { idle_update(); };
  mdi_->addSubWindow(child);
  connect(child, &QMdiSubWindow::windowStateChanged, this, [this] { update_titles(); });
  // The only window fills the area (also before the frame is shown, when
  // the area has no size yet); a further one takes the area's normal size.
  if (mdi_->subWindowList().size() == 1) {
    child->showMaximized();
    // Shown into a frame on the screen, the window took its full size only
    // after its view's first fit: the view is fitted again to that size.
    // (Before the frame shows, the frame's own showing lays it out first.)
    if (isVisible()) {
      child->layout()->activate();
      child->view().OnHjZentai();
    }
  } else {
    child->resize(mdi_->viewport()->size() * 0.9);
    child->show();
  }
  mdi_->setActiveSubWindow(child);
  on_window_activated(child);
  return child;
}

void CMainFrame::on_window_activated(QMdiSubWindow* window) {
  auto* child = qobject_cast<CChildFrame*>(window);
  if (!child && mdi_->subWindowList().size() > 0) return;  // focus left the area only
  if (child) {
    router_.set_tables({&child->view().commands(), &frame_commands_, &app_commands_});
  } else {
    router_.set_tables({&frame_commands_, &app_commands_});
  }
  update_titles();
  const bool want_document_menu = child != nullptr;
  if (want_document_menu != document_menu_shown_) {
    actions_->build_menu_bar(*menuBar(), want_document_menu ? document_menu() : no_document_menu());
    document_menu_shown_ = want_document_menu;
    if (want_document_menu) attach_window_list();
  }
}

void CMainFrame::attach_window_list() {
  // The Window menu is the popup that holds the new-window command.
  QAction* new_window = actions_->action(ID_WINDOW_NEW);
  for (QAction* bar_entry : menuBar()->actions())
    if (QMenu* popup = bar_entry->menu(); popup && popup->actions().contains(new_window)) window_list_->attach(*popup);
}

bool CMainFrame::may_close(CChildFrame& frame) {
  int windows_of_document = 0;
  for (CChildFrame* child : children())
    if (child->shared_document() == frame.shared_document()) ++windows_of_document;
  // The computation is the document's: it goes on in the other windows.
  if (windows_of_document > 1) return true;
  const DocumentClose close = closing_with_computation(frame.document());
  if (!changes_settled(frame.document().IsModified(), close)) return false;
  if (close.interrupt) close.interrupt();
  QTimer::singleShot(0, this, [this] {
    if (mdi_->subWindowList().isEmpty()) on_window_activated(nullptr);
  });
  return true;
}

DocumentClose CMainFrame::closing(DocumentSession& document) {
  return DocumentClose{
      .ask = [this, &document] { return document.ask_save_changes(prompt_, application_title()); },
      .save = [this, &document] { return save_document(document, false); },
      .close_windows =
          [this, &document] {
            std::vector<CChildFrame*> windows;
            for (CChildFrame* child : children())
              if (&child->document() == &document) windows.push_back(child);
            // Answered already: none of them asks again.
            for (CChildFrame* child : windows) {
              child->may_close = nullptr;
              child->close();
            }
            QTimer::singleShot(0, this, [this] {
              if (mdi_->subWindowList().isEmpty()) on_window_activated(nullptr);
            });
          },
  };
}

DocumentClose CMainFrame::closing_with_computation(DocumentSession& document) {
  DocumentClose close = closing(document);
  ask_before_interrupting(close, document.document(), prompt_, application_title());
  return close;
}

bool CMainFrame::save_prompt(DocumentSession& document) { return changes_settled(true, closing(document)); }

bool CMainFrame::save_document(DocumentSession& document, bool ask_name) {
  std::string path = document.path();
  if (ask_name || path.empty()) {
    platform::FileDialogRequest request = document_file_request("名前を付けて保存");
    request.mode = platform::FileDialogRequest::Mode::Save;
    if (document.path().empty()) {
      request.suggested_name = "無題.kvx";
    } else {
      request.initial_folder = std::filesystem::path(document.path()).parent_path().string();
      request.suggested_name = std::filesystem::path(document.path()).filename().string();
    }
    const std::optional<std::string> chosen = platform::QtFileDialogs(this).choose(request);
    if (!chosen) return false;
    path = *chosen;
  }
  if (!document.OnSaveDocument(path)) return false;
  profile_.add_recent_file(path, CVORN_WINApp::kRecentFiles);
  update_titles();
  return true;
}

bool CMainFrame::save_all_modified() {
  std::set<DocumentSession*> asked;
  for (CChildFrame* child : children()) {
    DocumentSession* document = &child->document();
    if (!asked.insert(document).second || !document->IsModified()) continue;
    if (!save_prompt(*document)) return false;
  }
  return true;
}

void CMainFrame::discard_all_modified() {
  for (CChildFrame* child : children()) child->document().discard_changes();
}

void CMainFrame::closeEvent(QCloseEvent* event) {
  // A running computation would be cut off: ask first, once for all.
  std::vector<DocumentClose> computing;
  std::set<DocumentSession*> seen;
  for (CChildFrame* child : children()) {
    if (!seen.insert(&child->document()).second) continue;
    DocumentClose close;
    ask_before_interrupting(close, child->document().document(), prompt_, application_title());
    if (close.interrupt) computing.push_back(std::move(close));
  }
  if (!computing.empty() && computing.front().ask_interrupt() != platform::Answer::Yes) {
    event->ignore();
    return;
  }
  if (!save_all_modified()) {
    event->ignore();
    return;
  }
  // The program ends: from here on nothing waits for this thread, so that
  // the computations, interrupted, take their cancel exit at once. Nothing
  // may claim they run, and nothing of them is ever read in.
  if (on_quit) on_quit();
  for (const DocumentClose& close : computing) close.interrupt();
  if (!computing.empty()) clear_computation_flag();
  discard_all_modified();
  for (CChildFrame* child : children()) child->may_close = nullptr;
  mdi_->closeAllSubWindows();
  event->accept();
}

void CMainFrame::idle_update() {
  CChildFrame* child = active_child();
  // A menu item's or a button's prompt lasts while the menu is open or the
  // mouse is on the toolbar; then the tool prompt shows again.
  if (!statusBar()->currentMessage().isEmpty() && !QApplication::activePopupWidget() && !toolbar_->underMouse())
    statusBar()->clearMessage();
  if (statusBar()->currentMessage().isEmpty())
    panes_[0]->setText(child ? q(child->view().OnUpdateStatus()) : QString::fromUtf8(kIdleText));
  // Coordinates only while the mouse is over the view.
  const bool over_view = child && child->view_widget().mouse_over();
  panes_[1]->setText(over_view ? q(child->view().OnUpdateZahyou()) : QString());
  show_lock_keys();
  update_titles();
  actions_->refresh();
}

void CMainFrame::show_lock_keys() {
  // The kana lock has no indicator of its own on the desktop.
  panes_[2]->hide();
  const std::optional<platform::LockKeys> keys = platform::read_lock_keys();
  const std::pair<bool, const char*> shown[] = {
      {keys && keys->caps, "CAP"}, {keys && keys->num, "NUM"}, {keys && keys->scroll, "SCRL"}};
  for (int i = 0; i < 3; ++i) {
    QLabel* pane = panes_[static_cast<std::size_t>(i) + 3];
    pane->setVisible(keys.has_value());
    pane->setText(shown[i].first ? QString::fromUtf8(shown[i].second) : QString());
  }
}

std::string CMainFrame::window_title(CChildFrame& child) const {
  // A document in several windows numbers them in the order they opened.
  int number = 0, windows = 0;
  for (CChildFrame* other : children()) {
    if (other->shared_document() != child.shared_document()) continue;
    ++windows;
    if (other == &child) number = windows;
  }
  std::string title = child.document().title();
  if (windows > 1) title += ":" + std::to_string(number);
  if (child.document().IsModified()) title += "*";
  return title;
}

void CMainFrame::update_titles() {
  for (CChildFrame* child : children()) {
    const QString title = q(window_title(*child));
    if (child->windowTitle() != title) child->setWindowTitle(title);
  }
  // The desktop's MDI convention: the program, and the active document,
  // in brackets while its window fills the area.
  std::string title = application_title();
  // The current window stays while a dialog or a menu has the focus.
  if (auto* child = qobject_cast<CChildFrame*>(mdi_->currentSubWindow()))
    title += child->isMaximized() ? " - [" + window_title(*child) + "]" : " - " + window_title(*child);
  if (windowTitle() != q(title)) setWindowTitle(q(title));
}
