#pragma once

#include "computation/refusal.h"

class CVORN_WINDoc;

// Rebuilds the document's four zone lists from its water-area blocks, one
// incidence order after the other (1 to 99): the islands inside each water
// area, its land runs and depth-line runs (walked against the ring's stored
// order) and its wet mesh nodes. The lines' walked marks are reset first and
// set as the runs take them. `angle` is the screen rotation in degrees.
// A refusal when a zone list is full or memory runs out.
MaybeRefusal build_zones(CVORN_WINDoc& doc, double angle);
