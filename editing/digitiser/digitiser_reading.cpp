/*
 * Turns each digitiser record into at most one edit of the plan: the reading is converted to a
 * world point, snapped to a point already there or added as a new one, and in line mode joined to
 * the point before. The edit is applied only on the paths that return Changed. Between records the
 * chain lives in previous_ and previous_at_, which are set together whenever a point becomes the
 * chain's end.
 */
#include "editing/digitiser/digitiser_reading.h"

#include <cmath>
#include <memory>

#include "editing/digitiser/digitiser_sheet.h"
#include "editing/edits/line_edits.h"
#include "model/change/document_commit.h"
#include "model/change/vorn_windoc.h"

namespace {

constexpr double kSamePlace = 0.001;  // m

}  // namespace

int DigitiserReading::point_at(PlanPart plan, const CPointD& world, bool& added) {
  const CVORN_WINDoc& doc = plan.document;
  // Scales the tolerance from the sheet to the world: 0.5 at scale 1:500 gives 0.5 * 0.001 * 500 =
  // 0.25 m.
  const double tolerance = doc.m_Inf.m_dTabletTol * 0.001 * doc.m_Tablet.m_nScale;
  const int near = plan.points.GosaSokuten(world.x, world.y, tolerance);
  added = near < 0;
  return added ? plan.points.AddSokuten(world.x, world.y, 0, 0, "") : near;
}

DigitiserReading::Step DigitiserReading::take(const DigitiserRecord& record) {
  if (record.code != 1) {
    // In line mode the first such code only ends the chain; the next one finds previous_ at -1 and
    // ends the reading.
    if (kind_ == DigitiserKind::Lines && previous_ >= 0) {
      previous_ = -1;
      return Step::ChainEnded;
    }
    return Step::ReadingEnded;
  }
  // The previous point may have gone or moved meanwhile (another window's
  // edit): the chain starts again rather than join a freed slot.
  const CVORN_WINDoc& doc = door_.document();
  if (previous_ >= 0 && !(doc.m_Sokuten.InUse(previous_) && doc.m_Sokuten.GetZokusei(previous_).GetPoint() == previous_at_))
    previous_ = -1;
  DocumentCommit edit(door_);
  bool added = false;
  const int point = point_at(edit.plan(), sheet_to_world(doc.m_Tablet, {record.x, record.y}), added);
  if (point < 0) return Step::Nothing;  // the table said so
  const CPointD at = doc.m_Sokuten.GetZokusei(point).GetPoint();
  if (kind_ == DigitiserKind::Lines) {
    if (previous_ < 0) {
      previous_ = point;
      previous_at_ = at;
      // A snapped first point leaves the plan alone but is already kept as the chain's start.
      if (!added) return Step::Nothing;
      edit.apply();
      return Step::Changed;
    }
    if (std::hypot(at.x - previous_at_.x, at.y - previous_at_.y) < kSamePlace) return Step::Nothing;
    // Points already joined get no second line, yet the chain still moves on to the new point.
    if (!points_joined(doc, previous_, point) &&
        add_line_between(edit.plan(), previous_, point, drawn_line_attributes()) < 0)
      return Step::Nothing;  // the line table is full: the point goes too
    previous_ = point;
    previous_at_ = at;
    edit.apply();
    return Step::Changed;
  }
  if (!added) return Step::Nothing;
  edit.apply();
  return Step::Changed;
}
