#pragma once

// The point tools and the screen rotation on a view: their commands, and
// their modes' mouse events in front of the view's own handlers (which
// keep the zoom modes and the right button's default).

#include "editing/point_tools.h"
#include "model/command_ids.h"

class CVORN_WINView;
namespace platform {
class Prompt;
}

// Binds the commands and the mouse of both families; the families live as
// long as the view's handlers.
void equip_view_tools(CVORN_WINView& view, platform::Prompt& prompt, PointToolDialogs dialogs);
