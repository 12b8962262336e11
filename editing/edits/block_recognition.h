#pragma once

// Recognising blocks from one clicked line and the side the user clicked
// on: the land-side chain, the angle-sum test of a ring around the click,
// and the terrain or island block made from them.

#include "editing/edits/chain_following.h"
#include "model/change/plan_part.h"
#include "model/geometry/point.h"

class CLineZokusei;
class CVORN_WINDoc;
class PointAdjacency;

// True when `click` lies on the left of the line walked from its start to
// its end.
bool click_on_left(const CLineZokusei& line, CPointD click);

// The chain through `line` (passing branching points by the sharpest right
// turn, over the tool's adjacency), ordered so that the click lies on the
// left of the chain's direction.
Chain chain_with_click_on_left(const CVORN_WINDoc& doc, const PointAdjacency& adjacency, int line, CPointD click);

// True when the ring runs counter-clockwise once around `click`.
bool ring_runs_around(const CVORN_WINDoc& doc, const Chain& ring, CPointD click);

// The world points of a chain's point numbers.
std::vector<CPointD> chain_points(const CVORN_WINDoc& doc, const Chain& chain);

struct LandBlockRecognised {
  enum class Outcome {
    Nothing,   // no free-standing line there
    Terrain,   // an open chain: a terrain block "地形"
    Island,    // a ring around the click: an island block "島堤"
    SeaSide,   // a ring not around the click: nothing added
    ListFull,  // the block list is full (the model's message was given)
  };
  Outcome outcome = Outcome::Nothing;
  int block = -1;
};

// A click of the terrain and island tool: the nearest line, taken only
// with flag 0, its chain over the tool's adjacency with the click on its
// left, and the block made of it. The block's lines that no other block
// holds get the block's flag.
LandBlockRecognised recognise_land_block(PlanPart plan, const PointAdjacency& adjacency, CPointD click);
