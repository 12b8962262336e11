#pragma once

#include "computation/refusal.h"
#include "model/change/plan_part.h"

// Rebuilds the four zone lists from the water-area blocks of the plan, one
// incidence order after the other (1 to 99): the islands inside each water
// area, its land runs and depth-line runs (walked against the ring's stored
// order) and its wet mesh nodes. The lines' walked marks are reset first and
// set as the runs take them. `angle` is the screen rotation in degrees.
// A refusal when a zone list is full or memory runs out.
MaybeRefusal build_zones(PlanPart plan, ZoneParts zones, double angle);
