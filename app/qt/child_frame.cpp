/*
 * Ties a shared document and its own view to one MDI window, deleting itself when closed.
 */
#include "app/qt/child_frame.h"

#include <QCloseEvent>

CChildFrame::CChildFrame(std::shared_ptr<DocumentSession> document,
                         std::unique_ptr<CVORN_WINView> view, QWidget* parent)
    : QMdiSubWindow(parent), document_(std::move(document)), view_(std::move(view)) {
  setAttribute(Qt::WA_DeleteOnClose);
  // The widget keeps using the view, which the initialiser list has already stored.
  widget_ = new ViewWidget(*view_, this);
  setWidget(widget_);
  update_title();
}

CChildFrame::~CChildFrame() {
  // The widget refers to the view: it goes first.
  delete widget_;
}

void CChildFrame::update_title() {
  setWindowTitle(QString::fromStdString(document_->title()));
}

void CChildFrame::closeEvent(QCloseEvent* event) {
  // With no callback set, the window closes without asking.
  if (may_close && !may_close(*this)) {
    event->ignore();
    return;
  }
  QMdiSubWindow::closeEvent(event);
}
