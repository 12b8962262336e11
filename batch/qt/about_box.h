#pragma once

#include <QDialog>

// The version box "ﾊﾞｰｼﾞｮﾝ情報": the program's title, its edition and the
// version text of "SYSVER.DAT".
class AboutBox final : public QDialog {
  Q_OBJECT

 public:
  AboutBox(const QString& version, QWidget* parent = nullptr);
};
