/*
 * Binds two dialog commands on a view: one edits the document's digitiser sheet through a working
 * commit, the other loads and stores the port settings in a profile. The handlers keep references
 * to the reading tool, the dialog runner and the profile, which must outlive the bindings; the
 * services are copied.
 */
#include "app/core/view_digitiser.h"

#include "app/core/view.h"
#include "editing/digitiser/com_tab_dialog.h"
#include "editing/digitiser/digitiser_tool.h"
#include "editing/digitiser/port_settings_dialog.h"
#include "editing/modes/command_ids.h"
#include "model/change/working_commit.h"
#include "model/change/vorn_windoc.h"
#include "platform/dialog_runner.h"

void bind_digitiser_commands(CVORN_WINView& view, DigitiserTool& reading, const DigitiserServices& services,
                             platform::DialogRunner& dialogs, platform::Profile* profile) {
  ToolHost& host = view.machine().host();
  view.commands().bind(ID_TAB_JIKU, [&reading, &host, digitiser = services, &runner = dialogs] {
    // Reading and mode end before the dialog opens, so they stay ended even when it is not
    // accepted.
    reading.close_reading();
    host.enter_mode(kModeNone);
    CCom_Tab dialog(host.prompt(), digitiser);
    dialog.Open(host.document().m_Tablet);
    if (runner.run(dialog)) {
      // The sheet is the document's, for the readings of every window; no
      // file keeps it, so setting it leaves the modified mark as it was.
      WorkingCommit edit(host.door());
      edit.digitiser_sheet() = dialog.Result();
      edit.apply();
    }
    host.redraw();
  });
  if (!profile) return;
  view.commands().bind(ID_TAB_SET, [&host, &profile = *profile, &runner = dialogs] {
    CPortSettings dialog(host.prompt());
    dialog.Open(load_digitiser_port(profile));
    if (runner.run(dialog)) store_digitiser_port(profile, dialog.Result());
  });
}
