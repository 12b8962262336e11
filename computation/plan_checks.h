#pragma once

#include "computation/refusal.h"

class CVORN_WINDoc;

// Whether the plan can be given zones, in this order: a saved document, a
// computation area of at least 2 by 2 nodes, blocks, a land or island
// block, a water-area block, no water area above the shallowest ground
// height of the settings, a mesh pitch above 0, and every water area's
// incidence order within 1 to 99.
MaybeRefusal check_plan_for_zones(const CVORN_WINDoc& doc);
