#pragma once

// The line-flag tools (depth lines, closing lines) and the block tools
// (terrain, island and water-area blocks) as families of a view's tool
// machine, with the water-area dialog they open.

class CVORN_WINView;
namespace platform {
class DialogRunner;
}

void equip_block_tools(CVORN_WINView& view, platform::DialogRunner* dialogs);
