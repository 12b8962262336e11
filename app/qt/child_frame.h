#pragma once

#include <QMdiSubWindow>
#include <functional>
#include <memory>

#include "app/core/document_session.h"
#include "app/core/view.h"
#include "app/qt/view_widget.h"

// The frame of a document window: one view on a document shared with
// the document's other windows.
class CChildFrame : public QMdiSubWindow {
  Q_OBJECT

 public:
  CChildFrame(std::shared_ptr<DocumentSession> document, std::unique_ptr<CVORN_WINView> view,
              QWidget* parent = nullptr);
  ~CChildFrame() override;

  DocumentSession& document() { return *document_; }
  const std::shared_ptr<DocumentSession>& shared_document() const { return document_; }
  CVORN_WINView& view() { return *view_; }
  ViewWidget& view_widget() { return *widget_; }
  void update_title();

  // Asked before the window closes; false keeps it open.
  std::function<bool(CChildFrame&)> may_close;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  std::shared_ptr<DocumentSession> document_;
  std::unique_ptr<CVORN_WINView> view_;
  ViewWidget* widget_;
};
