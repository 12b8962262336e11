#pragma once

// The line tools on a view: their family on the view's tool machine, the
// entering commands from the mode table, and the line-type dialog they
// open.

#include "editing/hansya_dialog.h"

class CVORN_WINView;

void equip_line_tools(CVORN_WINView& view, HansyaDialogRunner hansya);
