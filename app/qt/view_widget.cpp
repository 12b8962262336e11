/*
 * Shows a view through an off-screen image the size of the viewport. Scrolling and resizing
 * repaint that image from the view, and paint events copy it to the screen, so an expose costs no
 * drawing by the view. Mouse events travel the other way, as viewport positions together with the
 * scroll position. The view holds a pointer to this widget from constructor to destructor and must
 * outlive it.
 */
#include "app/qt/view_widget.h"

#include <QCursor>
#include <QMouseEvent>
#include <QPixmap>
#include <QShowEvent>
#include <QPainter>
#include <QScrollBar>

#include "platform/qt/painter_context.h"

ViewWidget::ViewWidget(CVORN_WINView& view, QWidget* parent)
    : QAbstractScrollArea(parent), view_(view) {
  viewport()->setMouseTracking(true);
  // Each paint covers the viewport from the buffer, so Qt need not clear the background first,
  // which would flicker.
  viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
  horizontalScrollBar()->setSingleStep(CVORN_WINView::kLineStep);
  verticalScrollBar()->setSingleStep(CVORN_WINView::kLineStep);
  horizontalScrollBar()->setPageStep(CVORN_WINView::kPageStep);
  verticalScrollBar()->setPageStep(CVORN_WINView::kPageStep);
  view_.set_window(this);
  // A one-pixel image gives painters a valid target before the first resize.
  buffer_ = QImage(1, 1, QImage::Format_RGB32);
  buffer_.fill(Qt::black);
}

ViewWidget::~ViewWidget() { view_.set_window(nullptr); }

platform::Point ViewWidget::scroll_position() const {
  return {horizontalScrollBar()->value(), verticalScrollBar()->value()};
}

void ViewWidget::scroll_to(int x, int y) {
  // Each setValue that changes a bar reaches scrollContentsBy, which would repaint, once with only
  // x moved. The flag holds that back, so the caller must redraw.
  scrolling_quietly_ = true;
  horizontalScrollBar()->setValue(x);
  verticalScrollBar()->setValue(y);
  scrolling_quietly_ = false;
}

void ViewWidget::update_scroll_bars() {
  const QSize size = viewport()->size();
  // The range ends where the last part of the scroll space fills the viewport: with 30000 units
  // and a width of 800 it is 0 to 29200. A viewport larger than the space gives 0, not a negative
  // end.
  horizontalScrollBar()->setRange(0, std::max(0, CVORN_WINView::kScrollSize - size.width()));
  verticalScrollBar()->setRange(0, std::max(0, CVORN_WINView::kScrollSize - size.height()));
}

void ViewWidget::redraw() {
  {
    platform::PainterContext dc(buffer_);
    const platform::Point scroll = scroll_position();
    // Shifts scroll space onto the buffer: scrolled to (100, 50), the point (130, 70) lands on
    // pixel (30, 20).
    dc.set_viewport_origin({-scroll.x, -scroll.y});
    view_.OnEraseBkgnd(dc);
    view_.OnDraw(dc);
  }
  viewport()->update();
}

void ViewWidget::draw_on_client(const std::function<void(platform::DrawContext&)>& draw) {
  {
    platform::PainterContext dc(buffer_);
    const platform::Point scroll = scroll_position();
    dc.set_viewport_origin({-scroll.x, -scroll.y});
    draw(dc);
  }
  viewport()->update();
}

void ViewWidget::paintEvent(QPaintEvent*) {
  QPainter painter(viewport());
  painter.drawImage(0, 0, buffer_);
}

void ViewWidget::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  // At least one pixel each way, since an empty image cannot be painted on.
  const QSize size = viewport()->size().expandedTo(QSize(1, 1));
  buffer_ = QImage(size, QImage::Format_RGB32);
  buffer_.fill(Qt::black);
  // A shrinking range can move a bar and so trigger a redraw; the new buffer must already be in
  // place.
  update_scroll_bars();
  view_.OnSize(size.width(), size.height());
  redraw();
}

void ViewWidget::showEvent(QShowEvent* event) {
  QAbstractScrollArea::showEvent(event);
  // Qt sends a show event each time the widget is shown again, but the view's initial update must
  // run once.
  if (initial_update_done_) return;
  initial_update_done_ = true;
  update_scroll_bars();
  const QSize size = viewport()->size();
  view_.OnSize(size.width(), size.height());
  view_.OnInitialUpdate();
}

void ViewWidget::scrollContentsBy(int, int) {
  if (!scrolling_quietly_) redraw();
}

namespace {

platform::MouseButton button_of(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton:
      return platform::kLeftButton;
    case Qt::RightButton:
      return platform::kRightButton;
    case Qt::MiddleButton:
      return platform::kMiddleButton;
    default:
      return platform::kNoButton;
  }
}

unsigned buttons_of(Qt::MouseButtons buttons) {
  unsigned held = platform::kNoButton;
  // Combines the held buttons as bits; buttons other than these three are dropped.
  for (const Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
    if (buttons & b) held |= button_of(b);
  return held;
}

}  // namespace

void ViewWidget::forward(platform::ViewEvent::Kind kind, const QMouseEvent& event) {
  // On a move Qt names no single button, so button_of gives kNoButton and the held ones come from
  // buttons(). On a release the released button is no longer among those held.
  const QPoint at = event.position().toPoint();
  view_.OnViewEvent(platform::make_view_event(kind, {at.x(), at.y()}, scroll_position(), button_of(event.button()),
                                              buttons_of(event.buttons())));
}

void ViewWidget::mouseMoveEvent(QMouseEvent* event) {
  forward(platform::ViewEvent::Kind::Move, *event);
  if (on_mouse_moved) on_mouse_moved();
}

void ViewWidget::mousePressEvent(QMouseEvent* event) { forward(platform::ViewEvent::Kind::Press, *event); }

void ViewWidget::mouseDoubleClickEvent(QMouseEvent* event) { forward(platform::ViewEvent::Kind::Press, *event); }

void ViewWidget::mouseReleaseEvent(QMouseEvent* event) { forward(platform::ViewEvent::Kind::Release, *event); }

bool ViewWidget::viewportEvent(QEvent* event) {
  if (event->type() == QEvent::Enter || event->type() == QEvent::MouseMove) update_cursor();
  // Set before the base class dispatches the event to mouseMoveEvent, so on_mouse_moved already
  // finds mouse_over() true.
  if (event->type() == QEvent::MouseMove) mouse_over_ = true;
  if (event->type() == QEvent::Leave) mouse_over_ = false;
  return QAbstractScrollArea::viewportEvent(event);
}

namespace {

// A magnifying glass whose hot spot is its top-left corner.
QCursor magnifier() {
  QPixmap picture(32, 32);
  picture.fill(Qt::transparent);
  {
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 3));
    painter.drawEllipse(QRectF(2, 2, 16, 16));
    // The thin white ring over the wider black one keeps the lens visible on dark and light
    // drawings.
    painter.setPen(QPen(Qt::white, 1));
    painter.drawEllipse(QRectF(2, 2, 16, 16));
    painter.setPen(QPen(Qt::black, 4, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(16, 16), QPointF(28, 28));
  }
  return QCursor(picture, 0, 0);
}

}  // namespace

void ViewWidget::update_cursor() {
  // Built on first use and then kept, because a pixmap needs the running application.
  static const QCursor glass = magnifier();
  if (view_.magnifier_cursor())
    viewport()->setCursor(glass);
  else
    viewport()->setCursor(Qt::ArrowCursor);
}
