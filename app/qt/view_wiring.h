#pragma once

class CVORN_WINView;
namespace platform {
class Prompt;
}

// Binds the view's commands of the parts that are built (the imports and
// the computation with its result import, contour generation and the
// full digital map by coordinates, printing through the plot file) to
// their handlers, and its result layers (colour map, marks, results), with the
// program's dialogs, notices and solver libraries (with the view's
// progress host: set it first).
void equip_view_commands(CVORN_WINView& view, platform::Prompt& prompt);
