#include "model/document_door.h"

#include "model/sokuten.h"
#include "model/vorn_windoc.h"

PointAdjacency DocumentDoor::point_adjacency() const { return PointAdjacency(doc_->m_Sokuten); }

bool DocumentDoor::save(const std::string& path) const { return doc_->OnSaveDocument(path); }
