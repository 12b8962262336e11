/*
 * Lays out the whole box in the constructor, then moves the bars in two steps. set_bar() stores a
 * clamped percentage in an atomic, and show_bars(), run by the timer or called directly, copies
 * the atomics into the widgets. Cancel only raises a flag, which stays up until take_cancel()
 * reads and clears it.
 */
#include "platform/qt/progress_box.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

namespace platform {
namespace {

QLineEdit* number_field(const QString& text) {
  auto* field = new QLineEdit(text);
  field->setReadOnly(true);
  field->setAlignment(Qt::AlignRight);
  field->setMaximumWidth(90);
  return field;
}

}  // namespace

ProgressBox::ProgressBox(const QString& title, const QString& memory_kb, const QString& zones,
                         const QString& bound_points, bool show_cancel, QWidget* parent)
    : QDialog(parent) {
  setWindowTitle(title);
  setModal(false);
  auto* grid = new QGridLayout(this);
  grid->addWidget(new QLabel(QString::fromUtf8("水深領域数   　　：")), 0, 0);
  grid->addWidget(number_field(zones.trimmed()), 0, 1);
  grid->addWidget(new QLabel(QString::fromUtf8("領域")), 0, 2);
  grid->addWidget(new QLabel(QString::fromUtf8("必要メモリー量：約")), 0, 3);
  grid->addWidget(number_field(memory_kb.trimmed()), 0, 4);
  grid->addWidget(new QLabel("KB"), 0, 5);
  grid->addWidget(new QLabel(QString::fromUtf8("全境界分割点数 ：")), 1, 0);
  grid->addWidget(number_field(bound_points.trimmed()), 1, 1);
  grid->addWidget(new QLabel(QString::fromUtf8("点")), 1, 2);

  // Bars in the order of the box, each beside its label; the two bars of
  // the matrix (row passes and elimination steps) share theirs.
  struct BarRow {
    // Also gives the slot in bars_ and percent_, as id - kFirstBar: 1006 stands fifth in the box
    // but uses slot 6.
    int id;
    const char* label;
    int label_rows;  // 0: the label of the row above covers this one
  };
  // Each id from 1000 to 1006 must appear once here, because show_bars() and shown_percent() use
  // every slot of bars_ without a null check.
  const std::array<BarRow, kBars> rows = {{{1000, "周期分割", 1},
                                           {1001, "方向分割", 1},
                                           {1002, "グリーン関数の正規誘導", 1},
                                           {1003, "マトリックスの計算", 2},
                                           {1006, "", 0},
                                           {1004, "水深領域", 1},
                                           {1005, "メッシュ上の波高分布", 1}}};
  int row = 2;
  for (const BarRow& r : rows) {
    auto* bar = new QProgressBar;
    bar->setRange(0, 100);
    bar->setValue(0);
    bar->setTextVisible(false);
    bars_[r.id - kFirstBar] = bar;
    // The bar 1003 lands on grid row 5 and its label spans rows 5 and 6, so the bar 1006 on row 6
    // adds no label.
    if (r.label_rows > 0) grid->addWidget(new QLabel(QString::fromUtf8(r.label)), row, 0, r.label_rows, 1);
    grid->addWidget(bar, row, 1, 1, 5);
    ++row;
  }
  cancel_button_ = new QPushButton(QString::fromUtf8("ｷｬﾝｾﾙ"));
  cancel_button_->setVisible(show_cancel);
  grid->addWidget(cancel_button_, row, 2, 1, 2, Qt::AlignCenter);
  // Several presses before the next take_cancel() count as one request.
  connect(cancel_button_, &QPushButton::clicked, this, [this] { cancel_ = true; });

  timer_ = new QTimer(this);
  connect(timer_, &QTimer::timeout, this, &ProgressBox::show_bars);
  timer_->start(100);
}

void ProgressBox::set_bar(int bar, int percent) {
  const int index = bar - kFirstBar;
  if (index < 0 || index >= kBars) return;
  // A percentage of 130 is stored as 100 and -5 as 0. Relaxed order is enough, as each bar is a
  // number of its own and no other data depends on it.
  percent_[index].store(percent < 0 ? 0 : percent > 100 ? 100 : percent, std::memory_order_relaxed);
}

// Reads the widget, not the atomic, so a new value appears here only after show_bars(). An unknown
// id gives -1.
int ProgressBox::shown_percent(int bar) const {
  const int index = bar - kFirstBar;
  return index < 0 || index >= kBars ? -1 : bars_[index]->value();
}

void ProgressBox::show_bars() {
  for (int i = 0; i < kBars; ++i) {
    const int value = percent_[i].load(std::memory_order_relaxed);
    if (bars_[i]->value() != value) bars_[i]->setValue(value);
  }
}

}  // namespace platform
