#pragma once

// The line edits of the line tools, over the document's point and line
// tables: add a line between two points, delete, split at a point, merge
// two lines, re-end the lines of a point, give lines a line type, and the
// questions the tools ask first (joined points, lines and points of
// blocks, the crossing of two lines, the run of a block's lines). An edit
// that makes several changes makes them all or none: a full table leaves
// the tables as they were (the table has given its message). None marks
// the document modified: the tool that makes the edit does, once.

#include <optional>
#include <vector>

#include "model/change/plan_part.h"
#include "model/geometry/point.h"

class CLine;
class CLineZokusei;
class CVORN_WINDoc;

// The attributes a drawn line starts with: pen 0, shape 0, type 0,
// reflection 0.0, transmission 0.0, flag 0.
CLineZokusei drawn_line_attributes();

// True when a used line has `a` and `b` as its two ends, in either order.
bool points_joined(const CVORN_WINDoc& doc, int a, int b);
// True when a block of the plan's block list lists the line or the point.
bool line_in_block(const CVORN_WINDoc& doc, int line);
bool point_in_block(const CVORN_WINDoc& doc, int point);
// True when a used line starts or ends at `point`.
bool point_ends_line(const CVORN_WINDoc& doc, int point);

// Adds a line from point `from` to point `to` with the points' coordinates
// and the attributes of `like` (its ends and point numbers are not used).
// Returns the new line's number, -1 when the line table is full.
int add_line_between(PlanPart plan, int from, int to, const CLineZokusei& like);

// Deletes the used lines of `lines`; their points stay.
void delete_lines(PlanPart plan, const std::vector<int>& lines);

enum class LineEditOutcome { Done, Refused, Joined, TableFull };

// Splits `line` at point `at`: two lines, start to `at` and `at` to end,
// with the line's attributes, then the line deleted. Refused when `at` is
// an end of the line, a point of a block, or the line is no used line;
// Joined (nothing changed) when `at` is joined to either end already.
LineEditOutcome split_line(PlanPart plan, int line, int at);

// Merges `second` into `first` when they share an end point: one line from
// the first's far end to the second's far end with the first's
// attributes, both deleted; the shared point stays. Refused when they are
// the same line, share no end, or `second` belongs to a block; Joined when
// the far ends are joined already.
LineEditOutcome merge_lines(PlanPart plan, int first, int second);

// True when `second` would merge with `first` (another used line sharing
// an end with it, the far ends apart) but belongs to a block, which refuses
// the merge.
bool merge_meets_block_line(const CVORN_WINDoc& doc, int first, int second);

// The crossing of the infinite lines through the two lines' end points
// (point-table coordinates), rounded to 3 decimals; none when they are
// parallel or a point lies closer than 0.1 m to the crossing.
std::optional<CPointD> lines_crossing(const CVORN_WINDoc& doc, int first, int second);

// Every used line that starts at `from` starts at `to` and every one that
// ends at `from` ends at `to` (numbers and coordinates). Refused when no
// used line ends at `from`, `from` is a point of a block, `to` is no used
// point or a used line ends at `to`.
LineEditOutcome re_end_lines(PlanPart plan, int from, int to);

// True when `point` may be the point whose lines are re-ended.
bool re_endable(const CVORN_WINDoc& doc, int point);

// The lines of the block that holds both `first` and `last` (a terrain or
// island block), from `first` in the block's order up to and including
// `last`, passing from the block's last line to its first; empty when no
// such block holds both.
std::vector<int> block_run(const CVORN_WINDoc& doc, int first, int last);

// True when set_line_type would give a line of `lines` another type.
bool changes_line_type(const CLine& table, const std::vector<int>& lines, int type);

// Each line of `lines` takes line type `type` and, as its reflection
// coefficient, the settings' coefficient of that type. A type outside 0 to
// 9 changes nothing.
void set_line_type(PlanPart plan, const std::vector<int>& lines, int type);
