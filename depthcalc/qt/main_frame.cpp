/*
 * Wires the main window together: command ids are bound to handlers, the router is given that
 * table, and the action set built on the router makes the menu bar. The view works on the document
 * held here and is filled last, once the window has its size and place. Printing hands the printer
 * to the view only after its dialog was accepted.
 */
#include "depthcalc/qt/main_frame.h"

#include <QAction>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QStatusBar>

#include "depthcalc/ombry_commands.h"
#include "depthcalc/ombry_form.h"
#include "depthcalc/qt/about_dialog.h"
#include "depthcalc/qt/ombry_view.h"
#include "platform/qt/action_set.h"

CMainFrame::CMainFrame(platform::Prompt& prompt, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint) {
  setWindowTitle(QString::fromUtf8(kOmbryTitle));
  m_Commands.bind(kCmdAppExit, [this] { close(); });
  m_Commands.bind(kCmdAppAbout, [this] { OnAppAbout(); });
  m_Commands.bind(kCmdFilePrint, [this] { OnFilePrint(); });
  m_Router.set_tables({&m_Commands});
  m_pActions = new platform::ActionSet(m_Router, this);
  m_pActions->build_menu_bar(*menuBar(), ombry_menu());
  // Ctrl+P prints; it has no menu item.
  QAction* print = m_pActions->action(kCmdFilePrint);
  print->setShortcut(QKeySequence::Print);
  print->setShortcutContext(Qt::WindowShortcut);
  // A QAction's shortcut works only through a widget the action was added to; no menu holds this
  // one, so the window does.
  addAction(print);

  m_pView = new COmbryView(m_Doc, prompt, this);
  setCentralWidget(m_pView);
  MakeStatusBar();
  setFixedSize(800, 600);
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    // Subtracting the centre of rect(), which starts at 0,0, puts the middle of the window on the
    // middle of the available area; the size must be fixed before.
    move(screen->availableGeometry().center() - rect().center());
  }
  m_pView->OnInitialUpdate();
}

CMainFrame::~CMainFrame() = default;

void CMainFrame::MakeStatusBar() {
  statusBar()->showMessage(QString::fromUtf8(kIdleMessage));
  for (const char* indicator : ombry_status_indicators()) {
    auto* pane = new QLabel(QString::fromUtf8(indicator), this);
    pane->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    pane->setAlignment(Qt::AlignCenter);
    pane->setMinimumWidth(40);
    // Permanent panes stay visible while message texts come and go at the left.
    statusBar()->addPermanentWidget(pane);
  }
}

void CMainFrame::OnAppAbout() {
  CAboutDlg about(this);
  about.exec();
}

void CMainFrame::OnFilePrint() {
  QPrinter printer;
  QPrintDialog dialog(&printer, this);
  if (dialog.exec() == QDialog::Accepted) m_pView->Print(printer);
}
