#include "app/core/conditions_dialog.h"

#include "app/core/view.h"
#include "model/change/document_commit.h"
#include "platform/dialog_runner.h"

void run_conditions_dialog(CVORN_WINView& view, platform::DialogRunner& dialogs, platform::DialogModel& dialog,
                           const std::function<void(DocumentCommit&)>& store) {
  if (!dialogs.run(dialog)) {
    view.OnHjSaihyouji();
    return;
  }
  DocumentCommit commit(view.door());
  store(commit);
  commit.apply();
}
