#pragma once

// The point tools and the screen rotation as families of the view's tool
// machine, with the add-by-coordinates command.

#include "editing/point_tools.h"
#include "model/command_ids.h"

class CVORN_WINView;

// Plugs both families into the view's machine (which binds the commands
// that enter their modes); they live as long as the view.
void equip_view_tools(CVORN_WINView& view, platform::DialogRunner* dialogs);
