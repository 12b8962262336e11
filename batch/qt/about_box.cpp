/*
 * Builds a small dialog from top to bottom in its constructor; the layout hands the labels and the
 * button row to the dialog, which deletes them with itself.
 */
#include "batch/qt/about_box.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

AboutBox::AboutBox(const QString& version, QWidget* parent) : QDialog(parent) {
  setWindowTitle("ﾊﾞｰｼﾞｮﾝ情報");
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel("Cadrune"));
  auto* edition = new QLabel("（水深変化モデル 連続計算）");
  // The object names let findChild reach the two labels without relying on their texts.
  edition->setObjectName("edition");
  layout->addWidget(edition);
  auto* shown_version = new QLabel("ﾊﾞｰｼﾞｮﾝ " + version);
  shown_version->setObjectName("version");
  layout->addWidget(shown_version);
  auto* buttons = new QDialogButtonBox;
  QPushButton* ok = buttons->addButton("OK", QDialogButtonBox::AcceptRole);
  ok->setDefault(true);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  layout->addWidget(buttons);
}
