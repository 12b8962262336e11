#include "app/qt/one_page_print_dialog.h"

#include <QPrinter>
#include <QWidget>

namespace {

// The group of Qt's print dialog that holds the page choices (all pages,
// a range from and to, a list of pages, the page set).
constexpr char kPageChoices[] = "gbPrintRange";

}  // namespace

OnePagePrintDialog::OnePagePrintDialog(QPrinter* printer, QWidget* parent) : QPrintDialog(printer, parent) {
  // Setting the pages offers a range, so the bounds go first.
  setMinMax(1, 1);
  setOption(QAbstractPrintDialog::PrintPageRange, false);
  setOption(QAbstractPrintDialog::PrintSelection, false);
  setOption(QAbstractPrintDialog::PrintCurrentPage, false);
  printer->setPrintRange(QPrinter::AllPages);
}

void OnePagePrintDialog::setVisible(bool visible) {
  QPrintDialog::setVisible(visible);
  if (!visible) return;
  for (QWidget* group : findChildren<QWidget*>(kPageChoices)) group->hide();
}
