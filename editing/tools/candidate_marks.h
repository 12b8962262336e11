#pragma once

// The candidate blocks on screen: every line of every entry of the working
// block list, bold yellow (the water-area candidates and the depth-line
// chains while the user gathers them).

#include "platform/draw_context.h"

class CBlock;
class CGamen;
class CVORN_WINDoc;

void draw_candidate_blocks(platform::DrawContext& dc, const CGamen& gamen, const CVORN_WINDoc& doc,
                           const CBlock& candidates);
