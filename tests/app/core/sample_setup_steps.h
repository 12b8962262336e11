#pragma once

// The tools that set up the sample plan's lines and blocks, in the order
// they are used: the depth line and the closing line first (the terrain
// block tool does not follow lines of either, so the coast stays an open
// chain), then the terrain and island blocks, then the water areas. The
// operation manual gives its block steps in this order.

#include "editing/modes/command_ids.h"

inline constexpr int kSampleSetUpCommands[] = {ID_SEN_ZOKUSEI_REN, ID_BLOCK_TOJI_SET, ID_TOOL_BLOCK_K,
                                               ID_TOOL_BLOCK_S};
