/*
 * Passes two requests straight to the document without opening a commit: saving it and replacing
 * the computation it holds.
 */
#include "model/change/document_door.h"

#include <utility>

#include "model/change/running_computation.h"
#include "model/change/vorn_windoc.h"

bool DocumentDoor::save(const std::string& path) const { return doc_->OnSaveDocument(path); }

void DocumentDoor::hold_computation(std::shared_ptr<RunningComputation> computation) const {
  doc_->m_pComputation = std::move(computation);
}
