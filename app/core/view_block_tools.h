#pragma once

// The line-flag tools (depth lines, closing lines) and the block tools
// (terrain, island and water-area blocks) as families of a view's tool
// machine, with the water-area dialog they open.

#include "editing/suisin_dialog.h"

class CVORN_WINView;

void equip_block_tools(CVORN_WINView& view, SuisinDialogRunner suisin);
