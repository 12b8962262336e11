#pragma once

#include "computation/refusal.h"

class CVORN_WINDoc;

// Whether the plan can be given zones, in this order: a saved document, a
// computation area of at least 2 by 2 nodes, blocks, a land or island
// block, a water-area block, no water area above the shallowest ground
// height of the settings, a mesh pitch above 0, and every water area's
// incidence order within 1 to 99.
MaybeRefusal check_plan_for_zones(const CVORN_WINDoc& doc);

// Whether the zones that the zone lists describe close at the sea: every
// line of a zone's depth-line runs must lie on the ring of a water area of
// a later zone, which takes it as its offshore boundary. A depth line that
// no later zone takes leaves boundary unknowns without equations; such a
// plan is refused naming the first water area (in zone-list order) that
// holds one, whose open side must be a closing line instead.
MaybeRefusal check_depth_lines_bound_later_zones(const CVORN_WINDoc& doc);
