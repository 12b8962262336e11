#pragma once

#include <QAbstractScrollArea>
#include <QImage>
#include <functional>

#include "app/core/view.h"

namespace platform {
class PainterContext;
}

// The Qt window of a view: a scroll area over the 30000 x 30000 scroll
// space with a persistent RGB32 back buffer of the visible part. A redraw
// repaints the buffer from the view's layers; drawing outside the paint
// handler (rubber lines, marks) goes into the same buffer through
// client_context(); paint events only copy the buffer to the screen.
class ViewWidget : public QAbstractScrollArea, public platform::ViewWindow {
  Q_OBJECT

 public:
  ViewWidget(CVORN_WINView& view, QWidget* parent = nullptr);
  ~ViewWidget() override;

  CVORN_WINView& view() { return view_; }
  const QImage& back_buffer() const { return buffer_; }
  platform::Point scroll_position() const override;
  // Scrolls without repainting (the view redraws once afterwards).
  void scroll_to(int x, int y) override;

  // Repaints the whole buffer now (erase, then every layer) and asks for
  // the screen to be updated.
  void redraw() override;
  // Runs `draw` on a context of the buffer shifted by the scroll position
  // (the client context), then updates the screen.
  void draw_on_client(const std::function<void(platform::DrawContext&)>& draw) override;

  // Whether the mouse has moved over the view since it last entered it
  // (the view then knows where it is).
  bool mouse_over() const { return mouse_over_; }

  // Called after every mouse move (status bar).
  std::function<void()> on_mouse_moved;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  // A quick second click arrives as a press like the first.
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  bool viewportEvent(QEvent* event) override;

 private:
  void update_scroll_bars();
  void update_cursor();
  // Hands a mouse event of the viewport to the view.
  void forward(platform::ViewEvent::Kind kind, const QMouseEvent& event);

  CVORN_WINView& view_;
  QImage buffer_;
  bool initial_update_done_ = false;
  bool mouse_over_ = false;
  // True while scroll_to moves the bars: no repaint of its own.
  bool scrolling_quietly_ = false;
};
