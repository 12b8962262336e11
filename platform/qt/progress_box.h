#pragma once

#include <QDialog>
#include <array>
#include <atomic>
#include <string>

class QLineEdit;
class QProgressBar;
class QPushButton;
class QTimer;

namespace platform {

// The modeless progress box of a computation: three numbers, seven bars
// (ids 1000 to 1006) and a Cancel button. It lives on the GUI thread;
// the computing thread only writes the bars' atomics through set_bar()
// and reads the cancel request, the box shows them on a timer.
class ProgressBox : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kFirstBar = 1000;
  static constexpr int kBars = 7;

  ProgressBox(const QString& title, const QString& memory_kb, const QString& zones,
              const QString& bound_points, bool show_cancel, QWidget* parent = nullptr);

  // Any thread: sets a bar (ids outside 1000..1006 are ignored).
  void set_bar(int bar, int percent);
  // Any thread: true once when Cancel was pressed since the last call.
  bool take_cancel() { return cancel_.exchange(false); }
  int shown_percent(int bar) const;
  // Shows the bars as last set, at once (the timer shows them otherwise).
  void show_bars();
  QPushButton* cancel_button() const { return cancel_button_; }

 protected:
  // The close box and Escape ask to cancel like the Cancel button; the
  // box itself closes only when the computation says so.
  void reject() override { cancel_ = true; }

 private:
  std::array<std::atomic<int>, kBars> percent_{};
  std::array<QProgressBar*, kBars> bars_{};
  std::atomic<bool> cancel_{false};
  QPushButton* cancel_button_ = nullptr;
  QTimer* timer_ = nullptr;
};

}  // namespace platform
