#pragma once

#include "editing/imports/import_commands.h"

class CVORN_WINView;
namespace platform {
class Prompt;
}

// Binds the view's import commands (DXF, CSV and old data files) over their
// placeholders. Without a fit of its own, `host` fits the view to the whole
// plan after an applied import.
void bind_view_import_commands(CVORN_WINView& view, platform::Prompt& prompt, ImportCommandHost host);
