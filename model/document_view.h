#pragma once

// What a view is told of an applied commit.
struct DocumentChange {
  // The view whose tool made the change; null for none (a reading, an
  // import, a command of the frame).
  const void* origin = nullptr;
  // False when the origin view has drawn the change itself.
  bool repaint_origin = true;
};

// A view of a document: told of every applied commit (and of a repaint
// request of the whole document, with an empty change).
class DocumentView {
 public:
  virtual ~DocumentView() = default;
  virtual void document_changed(const DocumentChange& change) = 0;
};
