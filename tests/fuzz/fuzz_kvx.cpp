// The document file as the program opens it: load, fit and paint the view,
// both condition dialogs opened and cancelled, then save and reopen.
#include "app/core/sen_settei_dialog.h"
#include "app/core/sys_keisan_dialog.h"
#include "app/core/sys_zumen_dialog.h"
#include "app/core/view.h"
#include "app/core/view_commands_conditions.h"
#include "editing/modes/command_ids.h"
#include "model/change/vorn_windoc.h"
#include "platform/dialog_model.h"
#include "platform/headless/recording_view_window.h"
#include "tests/fuzz/fuzz_harness.h"
#include "tests/fuzz/fuzz_targets.h"
#include "platform/headless/scripted_dialogs.h"

namespace fuzz {
namespace {

template <class Dialog>
bool cancel_dialog(Dialog& dialog) {
  platform::DialogDriver(dialog).cancel();
  return false;
}

// Saves the document and opens what was saved: the same bytes come back.
void expect_saved_file_reopens(const CVORN_WINDoc& doc) {
  const std::string saved = doc.StoreKvxBytes();
  CVORN_WINDoc reopened(nullptr);
  expect_holds(reopened.LoadKvxBytes(saved) == KvxRead::Loaded, "a saved document does not open");
  expect_holds(reopened.StoreKvxBytes() == saved, "a reopened document saves other bytes");
}

}  // namespace

int fuzz_kvx(std::string_view bytes) {
  AnsweringPrompt prompt;
  CVORN_WINDoc doc(&prompt);
  if (doc.LoadKvxBytes(bytes) != KvxRead::Loaded) return 0;
  CVORN_WINView view(doc, prompt);
  platform::RecordingViewWindow window;
  view.set_window(&window);
  view.OnSize(800, 600);
  view.OnInitialUpdate();
  CountingContext dc;
  view.OnDraw(dc);
  CVorn_Inf defaults;
  platform::ScriptedDialogs dialogs;
  dialogs.answer<platform::DialogModel>(cancel_dialog<platform::DialogModel>);
  bind_view_condition_commands(view, prompt, ConditionCommandHost{.dialogs = dialogs, .defaults = &defaults});
  view.commands().dispatch(ID_KEISAN_SET);
  view.commands().dispatch(ID_SYS_ZUMEN);
  view.commands().dispatch(ID_SYS_SEN);
  expect_saved_file_reopens(doc);
  return 0;
}

}  // namespace fuzz
