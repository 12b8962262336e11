/*
 * Shows the input fields, the result list and the chart, and leaves the checking of inputs to
 * m_Form. A focus-out event queues OnFieldLeft, which copies all edit texts into the form, lets it
 * validate and recompute, and then either returns the focus to the refused field or refreshes the
 * edit, the list and the buffer. The chart is drawn into m_Buffer by Redraw or straight onto the
 * page by Print. OnInitialUpdate has to follow construction, which leaves the edits empty and the
 * buffer undrawn.
 */
#include "depthcalc/qt/ombry_view.h"

#include <QFocusEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPrinter>
#include <QTimer>
#include <QTreeWidget>

#include "depthcalc/chart.h"
#include "depthcalc/ombry_doc.h"
#include "platform/qt/painter_context.h"

namespace {

// Size of the form: the chart with its margin.
constexpr int kViewWidth = 800;
constexpr int kViewHeight = 530;

// Where each field sits on the form (x, y of the edit box).
struct FieldPlace {
  OmbryField id;
  int x, y;
};
constexpr FieldPlace kPlaces[] = {
    {kFieldPeriod, 150, 12},   {kFieldTide, 150, 42},  {kFieldDeepest, 150, 92},
    {kFieldShallowest, 250, 92}, {kFieldStep, 150, 122},
};

QLabel* static_label(QWidget* parent, const char* text, int x, int y, int width) {
  auto* label = new QLabel(QString::fromUtf8(text), parent);
  label->setGeometry(x, y, width, 22);
  return label;
}

}  // namespace

COmbryView::COmbryView(COmbryDoc& doc, platform::Prompt& prompt, QWidget* parent)
    : QWidget(parent), m_Doc(doc), m_Form(doc, prompt), m_Buffer(kViewWidth, kViewHeight, QImage::Format_RGB32) {
  setFixedSize(kViewWidth, kViewHeight);
  MakeFields();
  MakeList();
}

void COmbryView::MakeFields() {
  for (const FieldPlace& place : kPlaces) {
    const FieldSpec& field = field_of(place.id);
    if (*field.label) static_label(this, field.label, 20, place.y, 125);
    auto* edit = new QLineEdit(this);
    edit->setGeometry(place.x, place.y, 70, 22);
    edit->setAlignment(Qt::AlignRight);
    edit->installEventFilter(this);
    m_Edits[place.id] = edit;
  }
  static_label(this, "最深部", 150, 70, 70)->setAlignment(Qt::AlignCenter);
  static_label(this, "最浅部", 250, 70, 70)->setAlignment(Qt::AlignCenter);
  static_label(this, "～", 225, 92, 20)->setAlignment(Qt::AlignCenter);
}

void COmbryView::MakeList() {
  static_label(this, kResultHeading, 345, 2, 300);
  m_pList = new QTreeWidget(this);
  m_pList->setGeometry(345, 24, 435, 128);
  m_pList->setRootIsDecorated(false);
  m_pList->setColumnCount(kResultColumnCount);
  QStringList headings;
  for (const ResultColumn& column : kResultColumns) headings << QString::fromUtf8(column.heading);
  m_pList->setHeaderLabels(headings);
  m_pList->header()->setStretchLastSection(false);
  for (int i = 0; i < kResultColumnCount; ++i) {
    m_pList->setColumnWidth(i, kResultColumns[i].width);
    m_pList->headerItem()->setTextAlignment(i, Qt::AlignRight | Qt::AlignVCenter);
  }
}

void COmbryView::OnInitialUpdate() {
  m_Form.OnInitialUpdate();
  for (const auto& [id, edit] : m_Edits) edit->setText(QString::fromStdString(m_Form.Text(id)));
  SetResultList();
  Redraw();
}

bool COmbryView::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusOut) {
    const auto reason = static_cast<QFocusEvent*>(event)->reason();
    // A popup menu or another window taking the focus is no leaving of
    // the field; the message box of a refusal is such a window.
    if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason && !m_bValidating) {
      for (const auto& [id, edit] : m_Edits) {
        if (edit == watched) {
          // After the focus has moved on, so that a refusal can take it back.
          QTimer::singleShot(0, this, [this, id = id] { OnFieldLeft(id); });
        }
      }
    }
  }
  // The event is only observed, so the edit still does its own focus handling.
  return QWidget::eventFilter(watched, event);
}

void COmbryView::OnFieldLeft(OmbryField id) {
  if (m_bValidating) return;
  // Queued calls can still run while a message box is open; the flag turns them away, so no second
  // validation starts inside the first.
  m_bValidating = true;
  for (const auto& [field, edit] : m_Edits) m_Form.SetText(field, edit->text().toStdString());
  const std::optional<OmbryField> refused = m_Form.OnKillFocus(id);
  if (refused) {
    QLineEdit* edit = m_Edits.at(*refused);
    // This takes the focus from the edit the user moved to. Its focus-out event arrives at once
    // and is ignored, because m_bValidating is still set.
    edit->setFocus(Qt::OtherFocusReason);
    edit->selectAll();
  } else {
    // Only the field that was left is rewritten, since the form reformats that one alone.
    m_Edits.at(id)->setText(QString::fromStdString(m_Form.Text(id)));
    SetResultList();
    Redraw();
  }
  m_bValidating = false;
}

void COmbryView::SetResultList() {
  m_pList->clear();
  for (const ResultRow& row : m_Form.ListRows()) {
    // Constructing the item with the list as its parent appends it and makes the list its owner.
    auto* item = new QTreeWidgetItem(m_pList);
    for (int i = 0; i < kResultColumnCount; ++i) {
      item->setText(i, QString::fromStdString(row[i]));
      item->setTextAlignment(i, Qt::AlignRight | Qt::AlignVCenter);
    }
  }
}

void COmbryView::Redraw() {
  m_Buffer.fill(palette().color(QPalette::Window));
  {
    // Scoped so that the context is destroyed, and done with the buffer, before the repaint is
    // requested.
    platform::PainterContext dc(m_Buffer);
    draw_chart(dc, m_Doc);
  }
  update();
}

void COmbryView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawImage(0, 0, m_Buffer);
}

void COmbryView::Print(QPrinter& printer) const {
  platform::PainterContext dc(printer);
  draw_chart(dc, m_Doc);
}
