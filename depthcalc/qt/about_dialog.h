#pragma once

#include <QDialog>

// The version box: icon, the program's title, its version and OK.
class CAboutDlg : public QDialog {
  Q_OBJECT

 public:
  explicit CAboutDlg(QWidget* parent = nullptr);
};
