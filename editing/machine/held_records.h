#pragma once

// What a view's tools hold of the document between events (the anchor and
// end of a line being drawn, the picked point, line and block, the
// selections, the previous digitised point, the candidates, the picked
// incidence mark, the picked digital-map value and the marked contour
// runs), as the records were when the view last saw them. When the
// document has changed, a held record that is gone, freed, moved or has
// changed its role is dropped. The picked block and incidence mark are
// held by identity and follow their list positions; a digital-map value,
// which has no identity of its own, is held by its place in the map and
// its mesh point; a contour run is held by its line's identity and goes
// when a segment of it is hidden. A held line holds its role (its flag and
// shape), as the line and block tools take a line for what it is: a
// candidate whose line became another kind of line (a block made or
// released over it) goes, and so does a water-area candidate whose ring
// became a water area meanwhile.

#include <utility>
#include <vector>

#include "model/geometry/point.h"

class CBlockZokusei;
class CLineZokusei;
class CVORN_WINDoc;
struct ToolState;

class HeldRecords {
 public:
  // What a check drops: every record that changed, or (after a step of
  // the view's own tool, which moves what it means to move) only those
  // that are gone or have changed their role.
  enum class Check { Changed, GoneOrRecast };

  // Takes what `state` holds now, with the records as `doc` has them.
  void remember(const ToolState& state, const CVORN_WINDoc& doc);
  // Drops from `state` every record held at remember() that `check` finds
  // changed since, and renumbers the picked block and incidence mark;
  // true when something was dropped.
  bool drop_changed(ToolState& state, const CVORN_WINDoc& doc, Check check = Check::Changed) const;

 private:
  struct HeldLine {
    int start = -1, end = -1;
    CPointD from, to;
    int flag = 0, shape = 0;
    bool operator==(const HeldLine&) const = default;
  };
  struct HeldMark {
    long id = 0;
    int place = -1;
    CPointD at;
  };
  struct HeldValue {
    int place = -1;
    CPointD at;
  };
  static HeldLine held_line(const CLineZokusei& line);
  bool point_holds(const CVORN_WINDoc& doc, int point, Check check) const;
  bool line_holds(const CVORN_WINDoc& doc, int line, Check check) const;
  // A water-area candidate besides stays one the tool would recognise
  // (`edited`: the water area whose outline it gives, or -1).
  bool candidate_holds(const CVORN_WINDoc& doc, const CBlockZokusei& candidate, int edited, Check check) const;
  // The place of the held incidence mark now; -1 when it has gone.
  int mark_now(const CVORN_WINDoc& doc, Check check) const;
  bool value_holds(const CVORN_WINDoc& doc, int place, Check check) const;

  std::vector<std::pair<int, CPointD>> points_;
  std::vector<std::pair<int, HeldLine>> lines_;
  long block_ = -1;
  HeldMark mark_;
  HeldValue value_;
};
