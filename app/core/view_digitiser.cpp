#include "app/core/view_digitiser.h"

#include <memory>

#include "app/core/view.h"
#include "editing/digitiser_tool.h"
#include "model/command_ids.h"
#include "model/document_commit.h"
#include "model/vorn_windoc.h"
#include "platform/dialog_runner.h"

void equip_digitiser(CVORN_WINView& view, DigitiserServices services, platform::DialogRunner* dialogs,
                     platform::Profile& profile) {
  ToolMachine& machine = view.machine();
  auto tool = std::make_unique<DigitiserTool>(machine.host(), services);
  DigitiserTool* reading = tool.get();
  machine.add(std::move(tool), &view.commands());
  ToolHost& host = machine.host();
  view.commands().bind(ID_TAB_JIKU, [reading, &host, services, dialogs] {
    reading->close_reading();
    host.enter_mode(kModeNone);
    CCom_Tab dialog(host.prompt(), services);
    dialog.Open(host.document().m_Tablet);
    if (platform::run_dialog(dialogs, dialog)) {
      // The sheet is the document's, for the readings of every window; no
      // file keeps it, so setting it leaves the modified mark as it was.
      DocumentCommit edit(host.door());
      edit.leave_unmodified();
      edit.doc().m_Tablet = dialog.Result();
      edit.apply();
    }
    host.redraw();
  });
  view.commands().bind(ID_TAB_SET, [&host, &profile, dialogs] {
    CPortSettings dialog(host.prompt());
    dialog.Open(load_digitiser_port(profile));
    if (platform::run_dialog(dialogs, dialog)) store_digitiser_port(profile, dialog.Result());
  });
}
