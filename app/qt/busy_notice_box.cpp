/*
 * Shows a small modeless box for as long as the returned notice object lives. The factory picks a
 * parent at each call, and the constructor shows and paints the box before returning, so the
 * caller can start blocking work at once.
 */
#include "app/qt/busy_notice_box.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

namespace {

class BusyNoticeBox final : public BusyNotice {
 public:
  BusyNoticeBox(QWidget* parent, const std::string& title, const std::string& text)
      : box_(new QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)) {
    box_->setAttribute(Qt::WA_DeleteOnClose, false);
    box_->setModal(false);
    box_->setWindowTitle(QString::fromUtf8(title));
    auto* layout = new QVBoxLayout(box_);
    auto* label = new QLabel(QString::fromUtf8(text), box_);
    label->setAlignment(Qt::AlignCenter);
    label->setMinimumWidth(240);
    layout->addWidget(label);
    box_->show();
    box_->raise();
    // The step that follows blocks the event loop: paint the box now.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  }
  // If the parent has already deleted the dialog, the QPointer is null and the delete does
  // nothing.
  ~BusyNoticeBox() override { delete box_.data(); }
  BusyNoticeBox(const BusyNoticeBox&) = delete;
  BusyNoticeBox& operator=(const BusyNoticeBox&) = delete;

 private:
  QPointer<QDialog> box_;
};

}  // namespace

BusyNoticeFactory busy_notice_box_factory(QWidget* parent) {
  // Held weakly: should the parent be destroyed before a notice is made, the active window takes
  // its place.
  QPointer<QWidget> owner(parent);
  return [owner](const std::string& title, const std::string& text) -> std::unique_ptr<BusyNotice> {
    QWidget* over = owner ? owner.data() : QApplication::activeWindow();
    return std::make_unique<BusyNoticeBox>(over, title, text);
  };
}
