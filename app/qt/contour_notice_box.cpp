/*
 * Shows an application-modal progress box that a computing loop drives by polling. Clicks are only
 * counted; the loop collects them through take_cancel_press, which also lets Qt handle pending
 * events.
 */
#include "app/qt/contour_notice_box.h"

#include <QApplication>
#include <QDialog>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "computation/results/contour_notice_progress.h"

namespace {

class ContourNoticeBox final : public ContourNotice {
 public:
  explicit ContourNoticeBox(QWidget* parent)
      : box_(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    box_.setWindowTitle(QString::fromUtf8(ContourNoticeProgress::kTitle));
    box_.setWindowModality(Qt::ApplicationModal);
    auto* layout = new QVBoxLayout(&box_);
    bar_ = new QProgressBar(&box_);
    bar_->setMinimumWidth(260);
    // A 0 to 0 range makes Qt show a busy indicator until the first show call.
    bar_->setRange(0, 0);
    layout->addWidget(bar_);
    auto* cancel = new QPushButton(QString::fromUtf8("キャンセル"), &box_);
    layout->addWidget(cancel, 0, Qt::AlignCenter);
    QObject::connect(cancel, &QPushButton::clicked, [this] { ++presses_; });
    box_.show();
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  }

  bool take_cancel_press() override {
    QApplication::processEvents();
    // Each click is reported once: two clicks between polls give true on two successive calls.
    if (presses_ == 0) return false;
    --presses_;
    return true;
  }

  void show(int position, int range) override {
    // A range of zero or less becomes an empty 0 to 1 bar, since 0 to 0 would bring back the busy
    // indicator.
    bar_->setRange(0, range > 0 ? range : 1);
    bar_->setValue(range > 0 ? position : 0);
  }

 private:
  QDialog box_;
  QProgressBar* bar_ = nullptr;
  int presses_ = 0;
};

}  // namespace

std::unique_ptr<ContourNotice> make_contour_notice_box(QWidget* parent) {
  return std::make_unique<ContourNoticeBox>(parent ? parent : QApplication::activeWindow());
}
