/*
 * Sets a view widget up once, then turns client points into mouse events that are handled before
 * each call returns, so a test can check the document straight after a click.
 */
#pragma once

// Real mouse events on a view widget for the tool families' window tests:
// the widget shown at 640 x 480, scale 3 pixels per metre, client point
// (300, 200) showing world (0, 0).

#include <QApplication>
#include <QMouseEvent>
#include <QScrollBar>

#include "app/core/view.h"
#include "app/qt/view_widget.h"

class ToolWidgetMouse {
 public:
  ToolWidgetMouse(ViewWidget& widget, CVORN_WINView& view) : widget_(widget) {
    widget_.resize(640, 480);
    widget_.show();
    QApplication::processEvents();
    view.m_Gamen.SetScale(3.0);
    view.m_Gamen.SetZxy(0.0, 0.0);
    // Scroll-space 15000 is the world origin on both axes, so a bar at 14700 puts it at client x
    // 300.
    widget_.horizontalScrollBar()->setValue(15000 - 300);
    widget_.verticalScrollBar()->setValue(15000 - 200);
  }

  // Client y runs downwards, hence the minus: world (10, 20) gives (330, 140).
  static QPointF client_of(double x, double y) { return {300 + 3 * x, 200 - 3 * y}; }

  // held is the state after the event: a press includes its own button, a release does not.
  void send(QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons held) {
    QWidget* viewport = widget_.viewport();
    QMouseEvent event(type, at, viewport->mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(viewport, &event);
  }
  void press(QPointF at, Qt::MouseButton button = Qt::LeftButton) { send(QEvent::MouseButtonPress, at, button, button); }
  void release(QPointF at, Qt::MouseButton button = Qt::LeftButton) {
    send(QEvent::MouseButtonRelease, at, button, Qt::NoButton);
  }
  void move(QPointF at, Qt::MouseButtons held = Qt::LeftButton) { send(QEvent::MouseMove, at, Qt::NoButton, held); }
  void click(QPointF at, Qt::MouseButton button = Qt::LeftButton) {
    press(at, button);
    release(at, button);
  }
  // Qt reports the second press of a double click as MouseButtonDblClick, so that event replaces
  // it here.
  void double_click(QPointF at) {
    press(at);
    release(at);
    send(QEvent::MouseButtonDblClick, at, Qt::LeftButton, Qt::LeftButton);
    release(at);
  }

 private:
  ViewWidget& widget_;
};
