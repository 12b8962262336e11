/*
 * Hands the view's machine ownership of two tools built on its host; only the block tool also gets
 * the dialog runner.
 */
#include "app/core/view_block_tools.h"

#include <memory>

#include "app/core/view.h"
#include "editing/block_tool.h"
#include "editing/line_flag_tool.h"

void equip_block_tools(CVORN_WINView& view, platform::DialogRunner* dialogs) {
  ToolMachine& machine = view.machine();
  machine.add(std::make_unique<LineFlagTool>(machine.host()), &view.commands());
  machine.add(std::make_unique<BlockTool>(machine.host(), dialogs), &view.commands());
}
