#pragma once

// The line-flag edits: water-depth lines set and released along a chain
// (the chains are held as flag-0 entries of the working block list until
// the user confirms them), and water-area closing lines set and released
// line by line. The edits never mark the document modified: the tool does,
// once, when the user has confirmed.

#include <vector>

#include "model/change/plan_part.h"

class CBlock;
class CVORN_WINDoc;
class PointAdjacency;

enum class LineFlagEdit { DepthSet, DepthRelease, ClosingSet, ClosingRelease };

// Whether a click may take `line` for the edit: a free-standing line
// (flag 0) for the two sets; a depth line (flag 3, not a closing line) or a
// closing line (flag 3, shape 2) for the releases, when no water-area block
// holds it.
bool takes_line(const CVORN_WINDoc& doc, LineFlagEdit edit, int line);

// A click on `line` in the depth tools: the candidate chain holding it is
// taken back, or the chain through the line (stopping at branching points,
// over the tool's adjacency) becomes a new candidate. False when nothing
// changed (a full working list gives the model's message).
bool toggle_depth_chain(const CVORN_WINDoc& doc, const PointAdjacency& adjacency, CBlock& candidates, int line);

// Confirms the candidate chains and drops them: every candidate line gets
// shape 0 and flag 3 (set), or shape 0 and flag 0 (release). The release
// leaves the lines of water-area blocks and the closing lines as they are.
void apply_depth_chains(PlanPart plan, CBlock& candidates, LineFlagEdit edit);

// Gives each of `lines` shape 2 and flag 3 (set) or shape 0 and flag 0
// (release). The release leaves the lines of water-area blocks as they are.
void apply_closing_lines(PlanPart plan, const std::vector<int>& lines, LineFlagEdit edit);
