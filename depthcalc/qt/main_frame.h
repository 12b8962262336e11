#pragma once

#include <QMainWindow>

#include "depthcalc/ombry_doc.h"
#include "platform/commands.h"

class COmbryView;
namespace platform {
class ActionSet;
class Prompt;
}

// The calculator's main window: the menus, the status bar and the form,
// 800 by 600 pixels in the middle of the screen, not resizable.
class CMainFrame : public QMainWindow {
  Q_OBJECT

 public:
  explicit CMainFrame(platform::Prompt& prompt, QWidget* parent = nullptr);
  ~CMainFrame() override;

  COmbryView& View() const { return *m_pView; }
  const COmbryDoc& Doc() const { return m_Doc; }
  const platform::CommandRouter& Router() const { return m_Router; }

 private:
  void MakeStatusBar();
  void OnAppAbout();
  void OnFilePrint();

  COmbryDoc m_Doc;
  COmbryView* m_pView = nullptr;
  platform::CommandTable m_Commands;
  platform::CommandRouter m_Router;
  platform::ActionSet* m_pActions = nullptr;
};
