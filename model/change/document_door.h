#pragma once

// A view's way into changing its document. Tools, dialogs and commands see
// the document `const`; to change it they open a commit through the door
// (DocumentCommit(const DocumentDoor&)), and the commit alone hands out the
// document to write while it is open. Whoever owns a document (its session,
// a test) makes doors for its views.

#include <memory>
#include <string>

#include "model/change/document_view.h"

class CVORN_WINDoc;
class DocumentCommit;
class RunningComputation;

class DocumentDoor {
 public:
  // `origin`: the view whose changes go through the door, kNoView for none.
  DocumentDoor(CVORN_WINDoc& doc, const DocumentView* origin) : doc_(&doc), origin_(origin) {}
  // Whoever holds the document to write (its owner, a test) passes it
  // where a door is asked: changes no view makes.
  DocumentDoor(CVORN_WINDoc& doc) : DocumentDoor(doc, kNoView) {}  // NOLINT(google-explicit-constructor)

  const CVORN_WINDoc& document() const { return *doc_; }
  const DocumentView* origin() const { return origin_; }
  // The door of the same document for changes `origin` makes (kNoView:
  // changes no view makes, a reading).
  DocumentDoor for_origin(const DocumentView* origin) const { return DocumentDoor(*doc_, origin); }

  // Saves the document at `path` (CVORN_WINDoc::OnSaveDocument): what an
  // import of results does once it has stored them.
  bool save(const std::string& path) const;
  // The document's computation from now on (model/change/running_computation.h):
  // a launch from any of its windows, or one found running under its data.
  // It replaces the one held before, which (still running) runs on by
  // itself.
  void hold_computation(std::shared_ptr<RunningComputation> computation) const;

 private:
  friend class DocumentCommit;
  CVORN_WINDoc* doc_;
  const DocumentView* origin_;
};
