#pragma once

// The line tools on a view: their family on the view's tool machine, the
// entering commands from the mode table, and the line-type dialog they
// open.

class CVORN_WINView;
namespace platform {
class DialogRunner;
}

void equip_line_tools(CVORN_WINView& view, platform::DialogRunner* dialogs);
