/*
 * Builds a document session, and a view on its document with progress table and commands attached.
 */
#include "app/qt/view_factory.h"

#include "app/core/document_session.h"
#include "app/core/view.h"
#include "app/qt/solver_progress_host.h"
#include "app/qt/view_wiring.h"

std::shared_ptr<DocumentSession> make_document(platform::Prompt& prompt) {
  return std::make_shared<DocumentSession>(prompt);
}

std::unique_ptr<CVORN_WINView> make_view(DocumentSession& document, platform::Prompt& prompt) {
  auto view = std::make_unique<CVORN_WINView>(document.document(), prompt);
  // A view made while no host is set gets no table here.
  if (GuiProgressHost* host = GuiProgressHost::instance()) view->progress_host = &host->table();
  equip_view_commands(*view, prompt);
  return view;
}
