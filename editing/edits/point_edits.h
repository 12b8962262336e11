#pragma once

// The point edits of the point tools, over the document's point and line
// tables: add, place, move, restore and delete. Each edit is applied whole
// or refused whole and never marks the document modified itself: the tool
// that makes it does, once, when the user has confirmed it.

#include <optional>
#include <string>
#include <vector>

#include "model/change/plan_part.h"
#include "model/geometry/point.h"

class CVORN_WINDoc;

// A constructed or typed point is refused when a point lies closer than
// this (m).
inline constexpr double kPointApart = 0.1;

// A point's number after an add, or why none was added.
struct PointAdded {
  enum class Outcome { Added, PointThere, TableFull, NotFinite };
  Outcome outcome = Outcome::PointThere;
  int number = -1;
  bool added() const { return outcome == Outcome::Added; }
};

// A click of the add tool: the world point rounded to 3 decimals becomes a
// point (pen 0, plot mark 0) unless a point lies within `tolerance` m. A
// full point table gives its message once and adds nothing.
PointAdded add_point_at_click(PlanPart plan, CPointD world, double tolerance);

// A typed or constructed point (already rounded by its maker): added
// unless a point lies closer than 0.1 m.
PointAdded add_point_apart(PlanPart plan, CPointD at, const std::string& label = "");

// Puts point `point` at `to` and takes along every used line end at it and
// the chain ends of the blocks whose first or last point it is.
void place_point(PlanPart plan, int point, CPointD to);

// The coordinate edit: false, and nothing changed, when a point lies closer
// than 0.1 m to `to` (the point itself included, so a change under 0.1 m
// is refused) or `to` is not finite.
bool edit_point_coordinates(PlanPart plan, int point, CPointD to);

// The positions of points before a move, in selection order.
struct SavedPoint {
  int number = -1;
  CPointD at;
};
std::vector<SavedPoint> save_point_positions(const CVORN_WINDoc& doc, const std::vector<int>& points);

// Moves each saved point, in order, from its saved position by `distance`
// in the direction `theta` (radians), rounded to 3 decimals, unless a point
// lies closer than 0.1 m to that place then (the point itself and points
// moved before it count): that point stays. Returns how many moved.
int move_points_along(PlanPart plan, const std::vector<SavedPoint>& saved, double distance, double theta);

// Every saved point (and its line and chain ends) back at its position.
void restore_point_positions(PlanPart plan, const std::vector<SavedPoint>& saved);

// Deletes the points of `points` that no used line ends at now (a line
// added since they were selected keeps its point). Returns how many went.
int delete_free_points(PlanPart plan, const std::vector<int>& points);
