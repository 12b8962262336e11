#include "platform/qt/dialog_renderer.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>
#include <utility>

#include "platform/dialog_sections.h"

namespace platform {
namespace {
QString q(const std::string& text) { return QString::fromStdString(text); }

QPixmap pixmap_of(const std::shared_ptr<const PixelImage>& picture) {
  if (!picture || picture->width <= 0 || picture->height <= 0) return {};
  const PixelImage& p = *picture;
  const QImage view(reinterpret_cast<const uchar*>(p.pixels.data()), p.width, p.height, p.width * 4,
                    QImage::Format_RGB32);
  return QPixmap::fromImage(view.copy());
}

QPixmap picture_of(const Field& f) { return pixmap_of(f.picture); }

// The combo's items with their pictures, the icons as large as the largest.
void fill_combo(QComboBox& combo, const Field& f) {
  combo.clear();
  QSize icon_size;
  for (std::size_t k = 0; k < f.items.size(); ++k) {
    const QPixmap picture = k < f.item_pictures.size() ? pixmap_of(f.item_pictures[k]) : QPixmap();
    if (picture.isNull()) {
      combo.addItem(q(f.items[k]));
    } else {
      combo.addItem(QIcon(picture), q(f.items[k]));
      icon_size = icon_size.expandedTo(picture.size());
    }
  }
  if (icon_size.isValid()) combo.setIconSize(icon_size);
  combo.setCurrentIndex(f.selection);
}

// The edit made wide enough for the widest of `texts`, with its frame,
// its margins and the cursor.
void fit_texts(QLineEdit& edit, const std::vector<std::string>& texts) {
  if (texts.empty()) return;
  const QFontMetrics metrics = edit.fontMetrics();
  int widest = 0;
  for (const std::string& text : texts) widest = std::max(widest, metrics.horizontalAdvance(q(text)));
  constexpr int kInnerMargin = 2;  // each side, inside the text margins
  constexpr int kCursor = 1;
  const QMargins text = edit.textMargins(), contents = edit.contentsMargins();
  const int inner = widest + text.left() + text.right() + contents.left() + contents.right() + 2 * kInnerMargin + kCursor;
  QStyleOptionFrame frame;
  frame.initFrom(&edit);
  frame.lineWidth = edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, &edit);
  const QSize outer = edit.style()->sizeFromContents(QStyle::CT_LineEdit, &frame, QSize(inner, metrics.height()), &edit);
  edit.setMinimumWidth(outer.width());
}

// True when the combo or list shows the field's entries (texts and pictures).
bool shows_items(const QComboBox& combo, const Field& f) {
  if (combo.count() != static_cast<int>(f.items.size())) return false;
  for (int k = 0; k < combo.count(); ++k) {
    const std::size_t item = static_cast<std::size_t>(k);
    const bool pictured = item < f.item_pictures.size() && f.item_pictures[item];
    if (combo.itemText(k) != q(f.items[item]) || combo.itemIcon(k).isNull() == pictured) return false;
  }
  return true;
}

bool shows_items(const QListWidget& list, const Field& f) {
  if (list.count() != static_cast<int>(f.items.size())) return false;
  for (int k = 0; k < list.count(); ++k)
    if (list.item(k)->text() != q(f.items[static_cast<std::size_t>(k)])) return false;
  return true;
}
}  // namespace

DialogRenderer::DialogRenderer(DialogModel& model, QWidget* parent)
    : QDialog(parent), model_(model) {
  setWindowTitle(q(model_.caption()));
  // The layout holds one cell for each field, in the fields' order.
  const std::vector<Field>& fields = model_.fields();
  const std::vector<LayoutCell>& layout = model_.layout();
  for (std::size_t k = 0; k < layout.size() && k < fields.size(); ++k) {
    QWidget* w = make_widget(fields[k]);
    field_widgets_.push_back(w);
    widgets_.emplace(layout[k].id, w);
  }
  // The group boxes hold their fields; the cells before and after them
  // stay above and below.
  const DialogSections sections = split_into_sections(fields, layout);
  auto place = [&](QGridLayout& grid, const std::vector<std::size_t>& cells, int first_row) {
    for (std::size_t k : cells) {
      const LayoutCell& cell = layout[k];
      grid.addWidget(field_widgets_[k], cell.row - first_row, cell.column, cell.row_span, cell.column_span);
    }
  };
  auto* outer = new QVBoxLayout(this);
  auto* leading = new QGridLayout;
  place(*leading, sections.leading, 0);
  outer->addLayout(leading);
  auto* columns = new QHBoxLayout;
  QVBoxLayout* column = nullptr;
  for (std::size_t b = 0; b < sections.boxes.size(); ++b) {
    if (b == 0 || b == sections.right_column) {
      column = new QVBoxLayout;
      columns->addLayout(column, 1);
    }
    const DialogSections::Box& box = sections.boxes[b];
    QWidget* frame = field_widgets_[box.group];
    auto* inside = new QGridLayout(frame);
    place(*inside, box.cells, layout[box.group].row);
    column->addWidget(frame);
  }
  for (int c = 0; c < columns->count(); ++c)
    if (auto* each = qobject_cast<QVBoxLayout*>(columns->itemAt(c)->layout())) each->addStretch(1);
  outer->addLayout(columns);
  auto* trailing = new QGridLayout;
  place(*trailing, sections.trailing, 0);
  outer->addLayout(trailing);
  model_.on_changed = [this] { refresh(); };
  refresh();
}

DialogRenderer::~DialogRenderer() { model_.on_changed = nullptr; }

QWidget* DialogRenderer::widget(int id) const {
  const auto it = widgets_.find(id);
  return it == widgets_.end() ? nullptr : it->second;
}

QWidget* DialogRenderer::make_widget(const Field& field) {
  const int id = field.id;
  switch (field.kind) {
    case FieldKind::Label:
    case FieldKind::Picture:
      return new QLabel;
    case FieldKind::Group:
      return new QGroupBox;
    case FieldKind::Edit:
    case FieldKind::Number: {
      auto* edit = new QLineEdit;
      if (field.kind == FieldKind::Number) edit->setAlignment(Qt::AlignRight);
      fit_texts(*edit, field.shows_whole);
      edit->installEventFilter(this);
      connect(edit, &QLineEdit::returnPressed, this, [this, id] { commit_text(id); });
      // Every change of the text reaches the model, however it was made
      // (typing, pasting, an assistive technology).
      connect(edit, &QLineEdit::textChanged, this, [this, id](const QString& text) {
        if (refreshing_) return;
        edited_.insert(id);
        const ModelCall call(*this);
        model_.edit_text(id, text.toStdString());
      });
      return edit;
    }
    case FieldKind::Check: {
      auto* box = new QCheckBox;
      connect(box, &QCheckBox::toggled, this, [this, id](bool on) {
        if (!refreshing_) model_.set_checked(id, on);
      });
      return box;
    }
    case FieldKind::Radio: {
      auto* radio = new QRadioButton;
      radio->setAutoExclusive(false);  // the model keeps the groups
      // The state however it was set (a click, the keyboard, an assistive
      // technology's toggle); a click on the radio already set keeps it set
      // and is a click of its own.
      connect(radio, &QRadioButton::toggled, this, [this, id](bool on) {
        if (!refreshing_) model_.set_checked(id, on);
      });
      connect(radio, &QRadioButton::clicked, this, [this, id, radio] {
        if (!refreshing_ && !radio->isChecked()) model_.click(id);
      });
      return radio;
    }
    case FieldKind::Combo: {
      auto* combo = new QComboBox;
      connect(combo, &QComboBox::currentIndexChanged, this, [this, id](int index) {
        if (!refreshing_) model_.select(id, index);
      });
      return combo;
    }
    case FieldKind::List: {
      auto* list = new QListWidget;
      connect(list, &QListWidget::currentRowChanged, this, [this, id](int row) {
        if (!refreshing_) model_.select(id, row);
      });
      connect(list, &QListWidget::itemDoubleClicked, this, [this, id, list](QListWidgetItem* item) {
        if (!refreshing_) model_.double_click(id, list->row(item));
      });
      return list;
    }
    case FieldKind::Button: {
      auto* button = new QPushButton;
      if (id == kIdCancel) button->installEventFilter(this);
      if (id == kIdOk) {
        button->setDefault(true);
        connect(button, &QPushButton::clicked, this, &DialogRenderer::accept);
      } else if (id == kIdCancel) {
        connect(button, &QPushButton::clicked, this, &DialogRenderer::reject);
      } else {
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, [this, id] { model_.click(id); });
      }
      return button;
    }
  }
  return new QLabel;
}

void DialogRenderer::refresh() {
  refreshing_ = true;
  const std::vector<Field>& fields = model_.fields();
  for (std::size_t k = 0; k < fields.size(); ++k) {
    const Field& f = fields[k];
    QWidget* w = widget_at(k);
    if (!w) continue;
    w->setEnabled(f.enabled);
    w->setVisible(f.visible);
    if (auto* label = qobject_cast<QLabel*>(w)) {
      if (f.kind == FieldKind::Picture) {
        label->setPixmap(picture_of(f));
      } else {
        label->setText(q(f.text));
      }
    }
    if (auto* group = qobject_cast<QGroupBox*>(w)) group->setTitle(q(f.text));
    if (auto* edit = qobject_cast<QLineEdit*>(w)) {
      if (edit->text() != q(f.text)) edit->setText(q(f.text));
    }
    if (auto* button = qobject_cast<QAbstractButton*>(w)) {
      button->setText(q(f.text));
      if (f.kind == FieldKind::Check || f.kind == FieldKind::Radio) {
        button->setCheckable(true);
        button->setChecked(f.checked);
      }
    }
    // Lists are filled again only when their entries changed, so that an
    // open list keeps its place while other fields change.
    if (auto* combo = qobject_cast<QComboBox*>(w)) {
      if (!shows_items(*combo, f)) fill_combo(*combo, f);
      if (combo->currentIndex() != f.selection) combo->setCurrentIndex(f.selection);
    }
    if (auto* list = qobject_cast<QListWidget*>(w)) {
      if (!shows_items(*list, f)) {
        list->clear();
        for (const std::string& item : f.items) list->addItem(q(item));
      }
      if (list->currentRow() != f.selection) list->setCurrentRow(f.selection);
    }
  }
  refreshing_ = false;
  if (const int id = model_.take_focus_request()) {
    if (QWidget* w = widget(id)) {
      w->setFocus(Qt::OtherFocusReason);
      if (auto* edit = qobject_cast<QLineEdit*>(w)) edit->selectAll();
    }
  }
}

void DialogRenderer::commit_text(int id) {
  auto* edit = qobject_cast<QLineEdit*>(widget(id));
  if (!edit || refreshing_) return;
  const std::string typed = edit->text().toStdString();
  if (typed == model_.field(id).text && edited_.erase(id) == 0) return;
  edited_.erase(id);
  const ModelCall call(*this);
  model_.type(id, typed);
}

bool DialogRenderer::texts_taken() {
  for (const auto& [id, w] : widgets_) {
    auto* edit = qobject_cast<QLineEdit*>(w);
    if (!edit) continue;
    const std::string shown = edit->text().toStdString();
    if (shown == model_.field(id).text) continue;
    model_.type(id, shown);  // tells why the model refuses it
    if (edit->text().toStdString() != model_.field(id).text) return false;
  }
  return true;
}

bool DialogRenderer::eventFilter(QObject* watched, QEvent* event) {
  // The focus that a message of the model's own takes away is no leaving.
  if (event->type() == QEvent::FocusOut && model_calls_ == 0) {
    QWidget* cancel = widget(kIdCancel);
    if (watched == cancel && left_for_cancel_ != 0) {
      // The focus goes on from Cancel without closing: the field was left.
      commit_text(std::exchange(left_for_cancel_, 0));
    } else {
      for (const auto& [id, w] : widgets_) {
        if (w != watched) continue;
        // Cancel closes without checking the fields: a field left for the
        // Cancel button (a click on it takes the focus first) is taken
        // only when the focus goes on from there.
        if (cancel != nullptr && QApplication::focusWidget() == cancel) {
          left_for_cancel_ = id;
        } else {
          commit_text(id);
        }
      }
    }
  }
  return QDialog::eventFilter(watched, event);
}

void DialogRenderer::accept() {
  // OK takes the texts as they stand; the field being edited is not left
  // (its handler of leaving does not run), as with Enter.
  if (!texts_taken()) return;
  const ModelCall call(*this);
  if (model_.press_ok()) QDialog::accept();
}

void DialogRenderer::reject() {
  const int left = std::exchange(left_for_cancel_, 0);
  const ModelCall call(*this);
  if (model_.press_cancel()) {
    QDialog::reject();
  } else {
    left_for_cancel_ = left;
  }
}

void DialogRenderer::closeEvent(QCloseEvent* event) {
  if (model_.press_close_box()) {
    QDialog::reject();
    event->accept();
  } else {
    event->ignore();
  }
}

}  // namespace platform
