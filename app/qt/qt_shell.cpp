/*
 * Owns the main frame and the splash picture and carries start-up requests to them. The frame gets
 * factories that build documents and views with the shell's prompt, so both the command line and
 * later new windows go through them. Opening a document or showing the window needs a created
 * frame; the save, discard and close requests accept its absence.
 */
#include "app/qt/qt_shell.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QSplashScreen>

#include "app/core/about_dialog.h"
#include "app/core/app_globals.h"
#include "model/plan/vorn_inf.h"
#include "app/core/document_session.h"
#include "app/core/view.h"
#include "app/qt/main_frame.h"
#include "app/qt/view_factory.h"
#include "platform/qt/dialog_renderer.h"

namespace {
// The splash picture fills the splash window.
constexpr int kSplashWidth = 320;
constexpr int kSplashHeight = 200;
}  // namespace

QtShell::QtShell(platform::Prompt& prompt, platform::Profile& profile)
    : prompt_(prompt), profile_(profile) {}

QtShell::~QtShell() { destroy_main_frame(); }

bool QtShell::create_main_frame() {
  // Both factories capture this shell, so the frame must not outlive it.
  CMainFrame::Factories factories{
      [this] { return make_document(prompt_); },
      [this](DocumentSession& document) { return make_view(document, prompt_); }};
  // The frame holds the command table by reference, so the empty fallback is a member, not a
  // temporary.
  frame_ = new CMainFrame(Vorn_Initial, prompt_, profile_,
                          app_commands_ ? *app_commands_ : no_commands_, std::move(factories));
  frame_->on_quit = on_quit_;
  return true;
}

bool QtShell::process_command_line(const std::vector<std::string>& arguments) {
  if (arguments.empty()) return frame_->OnFileNew();
  return frame_->OpenDocumentFile(arguments.front());
}

void QtShell::show_main_window() {
  frame_->show();
  frame_->repaint();
  QApplication::processEvents();
}

void QtShell::show_splash() {
  QPixmap picture(kSplashWidth, kSplashHeight);
  picture.fill(QColor(0, 40, 90));
  {
    // The inner scope ends the painter before the picture is handed to the splash.
    QPainter painter(&picture);
    painter.setPen(Qt::white);
    QFont font = painter.font();
    font.setPixelSize(40);
    painter.setFont(font);
    painter.drawText(picture.rect(), Qt::AlignCenter, "Kestrow");
  }
  splash_ = std::make_unique<QSplashScreen>(picture);
  splash_->show();
  splash_->raise();
  splash_->repaint();
  QApplication::processEvents();
}

void QtShell::destroy_splash() { splash_.reset(); }

void QtShell::destroy_main_frame() {
  // Clearing the pointer lets the destructor call this again harmlessly.
  delete frame_;
  frame_ = nullptr;
}

bool QtShell::save_all_modified() { return frame_ ? frame_->save_all_modified() : true; }

void QtShell::discard_all_modified() {
  if (frame_) frame_->discard_all_modified();
}

void QtShell::post_close() {
  // Queued, so the close runs from the event loop after the caller has returned.
  if (frame_) QMetaObject::invokeMethod(frame_, "close", Qt::QueuedConnection);
}

void QtShell::show_about() {
  CAboutDlg about(prompt_, AppVer);
  platform::DialogRenderer box(about, frame_);
  box.exec();
}
