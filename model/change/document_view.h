#pragma once

class DocumentView;

// The origin of a change that no view makes (a reading, an import of the
// frame, a command of the frame).
inline constexpr const DocumentView* kNoView = nullptr;

// What a view is told of an applied commit.
struct DocumentChange {
  // The view whose tool or command made the change; kNoView for none.
  const DocumentView* origin = kNoView;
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
