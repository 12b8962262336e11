#pragma once

// The references a plan's records make, as every writer must keep them
// and the document file's reader demands them: a used line's ends are
// used points, a block's lines and points are used, and a water-area
// block's lines close into rings. Besides, the roles the blocks give their
// lines, which every writer keeps: a terrain or island block's lines are
// terrain or island lines, and a water area's ring lines are depth or
// closing lines or lines of the terrain and island blocks it stands on,
// and such a shore line bounds no other water area.

#include <optional>
#include <string>

class CBlock;
class CBlockZokusei;
class CLine;
class CLineZokusei;
class CSokuten;
class CVORN_WINDoc;

// The block flag of a water area.
inline constexpr int kWaterAreaFlag = 3;

bool line_ends_used(const CSokuten& points, const CLineZokusei& line);
bool block_members_used(const CSokuten& points, const CLine& lines, const CBlockZokusei& block);
// Every end point of the block's lines is the end of an even number of
// them, and there is at least one line.
bool water_ring_closed(const CLine& lines, const CBlockZokusei& block);
// The block keeps its references (and, for a water area, its ring).
bool block_sound(const CSokuten& points, const CLine& lines, const CBlockZokusei& block);

// The first line of block `b` of `blocks` whose role its block kind does
// not allow; -1 when every line fits (or the block is no terrain, island
// or water-area block).
int line_out_of_role(const CLine& lines, const CBlock& blocks, int b);

// Held result values placed in another frame than the document's (a turn
// or a moved computation area that kept them, or values computed in
// another frame), described; none when they lie in the document's frame.
std::optional<std::string> result_frame_fault(const CVORN_WINDoc& doc);

// The first broken reference or role of the whole plan (or a count beyond
// a table's capacity, or results out of the document's frame), described
// for a test's report; none for a sound plan.
std::optional<std::string> plan_reference_fault(const CVORN_WINDoc& doc);
