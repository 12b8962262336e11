/*
 * Holds a copy of five parts of the document from construction on; apply drops the copy, refuse
 * moves it back. The held copy is also the open flag: once it is gone, both calls return at once,
 * so the destructor's refuse does nothing after an apply.
 */
#include "editing/plan_edit.h"

#include <utility>

#include "model/vorn_windoc.h"

struct PlanEdit::Saved {
  CVorn_Inf inf;
  CSokuten points;
  CLine lines;
  CBlock blocks;
  CCalArea area;
};

PlanEdit::PlanEdit(CVORN_WINDoc& doc, std::function<void()> repaint_views)
    : doc_(doc),
      repaint_views_(std::move(repaint_views)),
      saved_(std::make_unique<Saved>(Saved{doc.m_Inf, doc.m_Sokuten, doc.m_Line, doc.m_Block, doc.m_CalArea})) {}

PlanEdit::~PlanEdit() { refuse(); }

void PlanEdit::apply() {
  if (!saved_) return;
  saved_.reset();
  if (discard_results_) doc_.PltDatClr();
  doc_.SetModifiedFlag();
  if (repaint_views_) repaint_views_();
}

void PlanEdit::refuse() {
  if (!saved_) return;
  doc_.m_Inf = std::move(saved_->inf);
  doc_.m_Sokuten = std::move(saved_->points);
  doc_.m_Line = std::move(saved_->lines);
  doc_.m_Block = std::move(saved_->blocks);
  doc_.m_CalArea = std::move(saved_->area);
  saved_.reset();
}
