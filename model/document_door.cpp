/*
 * Hands a save through the door to its document's OnSaveDocument.
 */
#include "model/document_door.h"

#include "model/vorn_windoc.h"

bool DocumentDoor::save(const std::string& path) const { return doc_->OnSaveDocument(path); }
