/*
 * Lays out the figures and bars of a computation and carries two things between threads through
 * atomics: bar values towards the box and the cancel request away from it. The computing thread
 * never touches a widget; a timer on the box's own thread moves stored values to the bars.
 * Pressing Cancel only records the request and leaves the box open.
 */
#include "batch/qt/progress_box.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

namespace {

QLineEdit* number_field(const QString& text) {
  auto* field = new QLineEdit(text.trimmed());
  field->setReadOnly(true);
  field->setAlignment(Qt::AlignRight);
  field->setMaximumWidth(90);
  return field;
}

// Bar labels in the order of the bars 1000 to 1006; the two matrix bars
// (1003 and 1006) share one label, so 1006 has none of its own.
const char* const kBarLabels[ProgressBox::kBarCount] = {
    "周期分割", "方向分割", "グリーン関数の正規誘導", "マトリックスの計算",
    "水深領域", "メッシュ上の波高分布", ""};

// Rows of the bars on the box, top to bottom.
constexpr int kBarOrder[ProgressBox::kBarCount] = {0, 1, 2, 3, 6, 4, 5};

}  // namespace

ProgressBox::ProgressBox(const QString& title, const QString& memory_kb, const QString& zones,
                         const QString& bound_points, bool show_cancel, QWidget* parent)
    : QDialog(parent) {
  setWindowTitle(title);
  auto* grid = new QGridLayout(this);
  grid->addWidget(new QLabel("水深領域数   　　："), 0, 0);
  grid->addWidget(number_field(zones), 0, 1);
  grid->addWidget(new QLabel("領域"), 0, 2);
  grid->addWidget(new QLabel("必要メモリー量：約"), 0, 3);
  grid->addWidget(number_field(memory_kb), 0, 4);
  grid->addWidget(new QLabel("KB"), 0, 5);
  grid->addWidget(new QLabel("全境界分割点数 ："), 1, 0);
  grid->addWidget(number_field(bound_points), 1, 1);
  grid->addWidget(new QLabel("点"), 1, 2);
  // `row` is the place on the box and `k` the index of the bar. Row 4 takes k = 6, so bar 1006
  // stands directly below bar 1003, whose matrix label it shares, and bar 1004 follows in row 5.
  for (int row = 0; row < kBarCount; ++row) {
    const int k = kBarOrder[row];
    auto* bar = new QProgressBar;
    bar->setRange(0, 100);
    bar->setValue(0);
    bars_[static_cast<std::size_t>(k)] = bar;
    grid->addWidget(new QLabel(kBarLabels[k]), 2 + row, 0);
    grid->addWidget(bar, 2 + row, 1, 1, 5);
  }
  auto* cancel = new QPushButton("ｷｬﾝｾﾙ");
  cancel->setVisible(true);
  (void)show_cancel;  // the resource shows the button in any case
  connect(cancel, &QPushButton::clicked, this, [this] { cancel_.store(true); });
  grid->addWidget(cancel, 2 + kBarCount, 2, 1, 2, Qt::AlignCenter);
  for (auto& value : values_) value.store(0);
  connect(&refresh_, &QTimer::timeout, this, &ProgressBox::show_bars);
  // The bars follow at most ten times a second, however often the solver reports.
  refresh_.start(100);
}

// Bar 1006 gives index 6, the last one; numbers outside 1000 to 1006 are ignored. Relaxed order is
// enough because each value stands alone and announces no other data.
void ProgressBox::set_bar(int bar, int percent) {
  const int k = bar - kFirstBar;
  if (k >= 0 && k < kBarCount) values_[static_cast<std::size_t>(k)].store(percent, std::memory_order_relaxed);
}

void ProgressBox::show_bars() {
  for (int k = 0; k < kBarCount; ++k) {
    const int value = values_[static_cast<std::size_t>(k)].load(std::memory_order_relaxed);
    // Skips bars whose value is unchanged, to spare needless updates.
    if (bars_[static_cast<std::size_t>(k)]->value() != value) bars_[static_cast<std::size_t>(k)]->setValue(value);
  }
}
