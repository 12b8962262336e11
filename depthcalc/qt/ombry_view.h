#pragma once

#include <QImage>
#include <QWidget>
#include <map>

#include "depthcalc/ombry_form.h"

class COmbryDoc;
class QLineEdit;
class QPrinter;
class QTreeWidget;
namespace platform {
class Prompt;
}

// The calculator's form: the five fields, the result list and the chart.
// The chart lives in a back buffer that the paint event only shows; the
// form logic is COmbryForm's.
class COmbryView : public QWidget {
  Q_OBJECT

 public:
  COmbryView(COmbryDoc& doc, platform::Prompt& prompt, QWidget* parent = nullptr);

  // The fields take the document's values; the list is empty and the
  // chart shows its frame and scales only.
  void OnInitialUpdate();

  QLineEdit* Field(OmbryField id) const { return m_Edits.at(id); }
  QTreeWidget* List() const { return m_pList; }
  const QImage& Buffer() const { return m_Buffer; }
  const COmbryForm& Form() const { return m_Form; }

  // Draws the chart on a printer page, with the same pixel values.
  void Print(QPrinter& printer) const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void MakeFields();
  void MakeList();
  void OnFieldLeft(OmbryField id);
  void SetResultList();
  void Redraw();

  COmbryDoc& m_Doc;
  COmbryForm m_Form;
  std::map<OmbryField, QLineEdit*> m_Edits;
  QTreeWidget* m_pList = nullptr;
  QImage m_Buffer;
  bool m_bValidating = false;
};
