#pragma once

// One edit of the plan by a mouse tool or a tool's dialog. The tool changes
// the document through the edit, then applies it whole or refuses it
// whole: applied, the document is marked modified once (the results are
// discarded when the edit asked for it) and every view of the document is
// repainted; refused, the plan is put back as it was when the edit began.
// An edit that ends neither applied nor refused is refused, so a tool that
// stops half-way (a later step refused, a table full) leaves nothing behind.
//
// The edit keeps a copy of the parts of the plan a tool changes: the
// settings record, the point, line and block tables and the computation
// area. The results are not copied: an edit that discards them does so only
// when it is applied.

#include <functional>
#include <memory>

class CVORN_WINDoc;

class PlanEdit {
 public:
  // `repaint_views` repaints every view of the document (after apply).
  PlanEdit(CVORN_WINDoc& doc, std::function<void()> repaint_views);
  ~PlanEdit();
  PlanEdit(const PlanEdit&) = delete;
  PlanEdit& operator=(const PlanEdit&) = delete;

  CVORN_WINDoc& doc() { return doc_; }
  // The results go with this edit (a changed mesh or turned screen).
  void discard_results() { discard_results_ = true; }
  // True while neither applied nor refused.
  bool open() const { return saved_ != nullptr; }

  void apply();
  void refuse();

 private:
  struct Saved;
  CVORN_WINDoc& doc_;
  std::function<void()> repaint_views_;
  std::unique_ptr<Saved> saved_;
  bool discard_results_ = false;
};
