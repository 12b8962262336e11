#pragma once

#include <QPrintDialog>

// The print dialog of a plot, which is always one page: it offers no choice
// of pages. Qt's dialog on a CUPS system shows its page range (and the
// pages box) whatever the options say, each time it is shown; this one
// hides that group once the dialog has set it up.
class OnePagePrintDialog : public QPrintDialog {
 public:
  OnePagePrintDialog(QPrinter* printer, QWidget* parent);

  void setVisible(bool visible) override;
};
