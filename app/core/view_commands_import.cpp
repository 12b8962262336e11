/*
 * Completes the import host with the view and a default fit, then binds the import commands on the
 * view's command table.
 */
#include "app/core/view_commands_import.h"

#include <utility>

#include "app/core/view.h"

void bind_view_import_commands(CVORN_WINView& view, platform::Prompt& prompt, ImportCommandHost host) {
  if (!host.fitWholePlan) host.fitWholePlan = [&view] { view.OnHjZentai(); };
  host.view = &view;
  // The host is moved, so both fields have to be set before this call.
  bind_import_commands(view.commands(), view.door(), prompt, std::move(host));
}
