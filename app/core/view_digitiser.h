#pragma once

// The digitiser's set-up commands on a view: the sheet set-up (32785) and
// the port settings (32850), with the dialogs they open. The readings
// themselves (32786, 32787) are the digitiser family's modes.

#include "editing/digitiser/digitiser_link.h"

class CVORN_WINView;
class DigitiserTool;
namespace platform {
class DialogRunner;
class Profile;
}  // namespace platform

// The sheet set-up stops `reading` first. `dialogs` runs both dialogs. The port settings are kept in `profile` (the
// command is left unbound without one); the services' port settings should
// read them from it.
void bind_digitiser_commands(CVORN_WINView& view, DigitiserTool& reading, const DigitiserServices& services,
                             platform::DialogRunner& dialogs, platform::Profile* profile);
