#pragma once

// One digitiser reading of a window: points (each button-1 record a point,
// snapped to a point within the digitiser tolerance) or lines (each
// button-1 record a point joined to the previous one). Any other button
// code ends a chain of lines, or, outside a chain, the reading. Each
// record's changes are one plan edit: a full table leaves the plan as it
// was.

#include <functional>

#include "editing/digitiser/digitiser_records.h"
#include "model/change/document_door.h"
#include "model/change/plan_part.h"
#include "model/geometry/point.h"

class CVORN_WINDoc;

enum class DigitiserKind { Points = 1, Lines = 2 };

class DigitiserReading {
 public:
  enum class Step { Nothing, Changed, ChainEnded, ReadingEnded };

  // The reading's edits go through `door` (a reading is no view's own
  // change: its door names no view); `repaint` repaints every view after
  // an applied edit.
  DigitiserReading(DocumentDoor door, std::function<void()> repaint) : door_(door), repaint_(std::move(repaint)) {}

  void set_kind(DigitiserKind kind) { kind_ = kind; }
  DigitiserKind kind() const { return kind_; }
  // The previous point of a line reading; -1 when none.
  int previous_point() const { return previous_; }
  CPointD previous_at() const { return previous_at_; }
  void forget_previous() { previous_ = -1; }

  Step take(const DigitiserRecord& record);

 private:
  // The point at `world`: one within the tolerance, or a new one (-1 when
  // the table is full); `added` tells which.
  int point_at(PlanPart plan, const CPointD& world, bool& added);

  DocumentDoor door_;
  std::function<void()> repaint_;
  DigitiserKind kind_ = DigitiserKind::Points;
  int previous_ = -1;
  CPointD previous_at_;
};
