#pragma once

// The water-area edits: candidates recognised from a click inside a ring of
// terrain or island lines and depth lines, their confirmation into
// water-area blocks, a water-area block's new outline, ground height and
// incidence order. Candidates live in the working block list.

#include "model/change/plan_part.h"
#include "model/geometry/point.h"

class CBlock;
class CBlockZokusei;
class CVORN_WINDoc;
class PointAdjacency;

enum class WaterCandidate {
  Refused,     // silently: no ring of the right lines there
  TakenBack,   // the click lay in a candidate, which was removed
  OutOfRange,  // the ring does not run around the click
  Added,       // a new candidate
  ListFull,    // the working list is full (the model's message was given)
};

// A click of the water-area tool, following the tool's adjacency (of the
// flagged lines). `edited` is the water-area block whose new outline is
// being given (left out of the tests against the block list), or -1: only
// then does a click in a candidate take it back. While editing, a new
// outline replaces the candidates.
WaterCandidate add_water_candidate(const CVORN_WINDoc& doc, const PointAdjacency& adjacency, CBlock& candidates,
                                   CPointD click, int edited = -1);

// True while `candidate` (of the working list) would still be recognised
// as it was: none of its terrain or island lines is held by a water-area
// block other than `edited`, and no such block has its reference point
// inside its ring. A water area made on its ring meanwhile (in another
// window) takes it away.
bool water_candidate_stands(const CVORN_WINDoc& doc, const CBlockZokusei& candidate, int edited);

// Appends every candidate, in list order, as a water-area block of ground
// height `height` and incidence order `order`, named after the height, and
// drops the candidates. A block list without room for all of them takes
// none (the model's message) and keeps the candidates: false.
bool confirm_water_candidates(PlanPart plan, CBlock& candidates, double height, int order);

// The water-area block whose reference point is nearest the click; -1 when
// the nearest block is of another kind.
int water_block_at(const CVORN_WINDoc& doc, CPointD click);

// OK in the water-area edit: block `block` takes the height, the order and
// the name; with a candidate (its new outline) the block is replaced by the
// candidate, appended at the end of the list. The candidates are dropped.
void apply_water_edit(PlanPart plan, CBlock& candidates, int block, double height, int order);
