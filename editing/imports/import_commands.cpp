#include "editing/imports/import_commands.h"
#include "editing/modes/command_ids.h"

#include <memory>
#include <optional>

#include "editing/imports/csv_import.h"
#include "editing/imports/dxf_import.h"
#include "editing/imports/jkn_import.h"
#include "platform/commands.h"
#include "platform/dialog_runner.h"
#include "platform/file_dialogs.h"

namespace {

// Runs one import after its file dialog; the fit follows an import that
// took something from its file, also when all of it was in the plan already
// or only the conditions were replaced; an import that took nothing says so.
void run_import(const ImportCommandHost& host, const ImportFileDialog& dialog,
                platform::Prompt& prompt, const char* caption,
                const std::function<ImportResult(const std::string&, const DocumentView*)>& import) {
  const std::optional<std::string> path = host.files ? host.files->choose(file_request(dialog)) : std::nullopt;
  if (!path) return;
  const ImportResult result = import(*path, host.fitWholePlan ? host.view : kNoView);
  if (!result.applied()) return;
  if (result.tookNothing()) {
    prompt.tell(kNothingImportedText, caption, platform::Icon::Information);
    return;
  }
  if (host.fitWholePlan) host.fitWholePlan();
}

}  // namespace

void bind_import_commands(platform::CommandTable& commands, DocumentDoor door, platform::Prompt& prompt,
                        ImportCommandHost host) {
  const auto shared = std::make_shared<ImportCommandHost>(std::move(host));
  commands.bind(ID_DXF_OPEN, [shared, door, &prompt] {
    run_import(*shared, kDxfFileDialog, prompt, kDxfCaption,
        [&](const std::string& path, const DocumentView* origin) {
          return import_dxf_file(door.for_origin(origin), path, prompt, shared->dialogs);
        });
  });
  commands.bind(ID_CSV_OPEN, [shared, door, &prompt] {
    run_import(*shared, kCsvFileDialog, prompt, kCsvCaption,
        [&](const std::string& path, const DocumentView* origin) {
          return import_csv_file(door.for_origin(origin), path, prompt, shared->dialogs);
        });
  });
  commands.bind(ID_OLDFILE_OPEN, [shared, door, &prompt] {
    run_import(*shared, kJknFileDialog, prompt, kJknCaption, [&](const std::string& path, const DocumentView* origin) {
          return import_jkn_file(door.for_origin(origin), path, prompt);
        });
  });
}
