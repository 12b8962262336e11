#pragma once

#include <QDialog>
#include <QTimer>
#include <array>
#include <atomic>

class QProgressBar;

// The solvers' progress box: the numbers of the computation, seven bars
// and a Cancel button. It lives on the user-interface thread; the
// computing thread only writes the bar values and reads the cancel request,
// and the box copies the values onto its bars on a timer.
class ProgressBox final : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kFirstBar = 1000;
  static constexpr int kBarCount = 7;

  ProgressBox(const QString& title, const QString& memory_kb, const QString& zones,
              const QString& bound_points, bool show_cancel, QWidget* parent = nullptr);

  // From the computing thread.
  void set_bar(int bar, int percent);
  bool take_cancel() { return cancel_.exchange(false); }

 protected:
  // Esc and the close box count as the Cancel button.
  void reject() override { cancel_.store(true); }

 private:
  void show_bars();

  std::array<std::atomic<int>, kBarCount> values_{};
  std::array<QProgressBar*, kBarCount> bars_{};
  std::atomic<bool> cancel_{false};
  QTimer refresh_;
};
