#pragma once

// The digitiser on a view: the window's own point and line readings on the
// tool machine (32786, 32787), the sheet set-up (32785) and the port
// settings (32850), with the dialogs they open.

#include "editing/com_tab_dialog.h"
#include "editing/digitiser_link.h"
#include "editing/port_settings_dialog.h"

class CVORN_WINView;
namespace platform {
class DialogRunner;
class Profile;
}

// `dialogs` runs the sheet set-up and the port settings (null: both are
// cancelled); `profile` keeps the port settings; the services' port settings should
// read them from it.
void equip_digitiser(CVORN_WINView& view, DigitiserServices services, platform::DialogRunner* dialogs,
                     platform::Profile& profile);
