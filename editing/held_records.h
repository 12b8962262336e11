#pragma once

// What a view's tools hold of the document between events (the anchor and
// end of a line being drawn, the picked point, line and block, the
// selections, the previous digitised point), as the records were when the
// view last saw them. When the document has changed, a held record that is
// gone, freed or moved is dropped; the picked block is held by identity
// and follows its list position.

#include <utility>
#include <vector>

#include "model/point.h"

class CBlockZokusei;
class CLineZokusei;
class CVORN_WINDoc;
struct ToolState;

class HeldRecords {
 public:
  // Takes what `state` holds now, with the records as `doc` has them.
  void remember(const ToolState& state, const CVORN_WINDoc& doc);
  // Drops from `state` every record held at remember() that has gone or
  // changed since, and renumbers the picked block; true when something
  // was dropped.
  bool drop_changed(ToolState& state, const CVORN_WINDoc& doc) const;

 private:
  struct LineEnds {
    int start = -1, end = -1;
    CPointD from, to;
    bool operator==(const LineEnds&) const = default;
  };
  static LineEnds ends_of(const CLineZokusei& line);
  bool point_holds(const CVORN_WINDoc& doc, int point) const;
  bool line_holds(const CVORN_WINDoc& doc, int line) const;
  bool candidate_holds(const CVORN_WINDoc& doc, const CBlockZokusei& candidate) const;

  std::vector<std::pair<int, CPointD>> points_;
  std::vector<std::pair<int, LineEnds>> lines_;
  long block_ = -1;
};
