/*
 * Builds the version box entirely in its constructor, as a grid of three columns: the icon and the
 * OK button span both rows, with the title above the version between them. The widgets are
 * children of the dialog, so Qt deletes them with it.
 */
#include "depthcalc/qt/about_dialog.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include "depthcalc/ombry_commands.h"
#include "depthcalc/ombry_form.h"

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QString::fromUtf8(kAboutCaption));
  auto* layout = new QGridLayout(this);
  auto* icon = new QLabel(this);
  icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
  layout->addWidget(icon, 0, 0, 2, 1, Qt::AlignTop);
  layout->addWidget(new QLabel(QString::fromUtf8(kOmbryTitle), this), 0, 1);
  layout->addWidget(new QLabel(QString::fromUtf8(kAboutVersion), this), 1, 1);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
  buttons->button(QDialogButtonBox::Ok)->setText("OK");
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  layout->addWidget(buttons, 0, 2, 2, 1, Qt::AlignTop);
}
