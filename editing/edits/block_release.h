#pragma once

// Releasing a block: the block whose reference point is nearest the click
// is deleted from the block list when it is of the kind the tool releases.

#include "model/change/plan_part.h"
#include "model/geometry/point.h"

class CVORN_WINDoc;

enum class BlockKind { Land, WaterArea };

enum class BlockReleased {
  Nothing,         // no block, or the nearest is of the other kind
  Released,
  UsedByWaterArea, // a water-area ring holds lines of the land block
};

// Releases the nearest block of `kind`. A terrain or island block's lines
// go back to flag 0 unless another terrain or island block holds them; one
// whose lines a water-area block holds is kept. A water-area block's lines
// keep their flags.
BlockReleased release_block(PlanPart plan, CPointD click, BlockKind kind);

// The message of a land block kept for its water areas.
inline constexpr char kBlockUsedByWaterArea[] = "水域ブロックで使用されているため解除できません";
