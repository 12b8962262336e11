#pragma once

// The conditions commands of the view's "設定(&S)" menu that copy values
// between the document and their dialogs.

#include <functional>

class CSys_Keisan;
class CVORN_WINView;
namespace platform {
class Prompt;
}

inline constexpr int kIdKeisanSet = 32777;

// Runs a filled dialog; true for OK.
using KeisanDialogRunner = std::function<bool(CSys_Keisan&)>;

// "計算条件設定": fills the dialog from the settings record and the
// computation area, runs it and, on OK, stores the values back and marks
// the document modified. A changed mesh (pitch, node counts or origin)
// discards the results, which belong to the mesh they were computed on.
// Redraws after OK and Cancel alike.
void OnKeisanSet(CVORN_WINView& view, platform::Prompt& prompt, const KeisanDialogRunner& run);

// Binds the conditions commands over their "not available" defaults.
void bind_view_condition_commands(CVORN_WINView& view, platform::Prompt& prompt, KeisanDialogRunner runKeisan);
