/*
 * Makes a line tool on the machine's host and gives the machine ownership, with the view's command
 * table for binding.
 */
#include "app/core/view_line_tools.h"

#include <memory>

#include "app/core/view.h"
#include "editing/line_tool.h"

void equip_line_tools(CVORN_WINView& view, platform::DialogRunner* dialogs) {
  ToolMachine& machine = view.machine();
  machine.add(std::make_unique<LineTool>(machine.host(), dialogs), &view.commands());
}
