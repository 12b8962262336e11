#pragma once

// The conditions commands of the view's "設定(&S)" menu that copy values
// between the document and their dialogs.

class CVorn_Inf;
class CVORN_WINView;
namespace platform {
class DialogRunner;
class Prompt;
}  // namespace platform

// What the conditions commands need from the window system: their
// dialogs, and the program's drawing defaults that "初期値に設定" and
// "初期値に戻す" work on.
struct ConditionCommandHost {
  platform::DialogRunner& dialogs;
  CVorn_Inf* defaults = nullptr;  // null: Vorn_Initial
};

// "計算条件設定": fills the dialog from the settings record and the
// computation area, runs it and, on OK, stores the values back and marks
// the document modified. A changed mesh (pitch, node counts or origin)
// discards the results, which belong to the mesh they were computed on.
// Other changed conditions that results were computed with (held, waiting
// or being computed) ask first: Yes discards the results, No keeps those
// conditions while the dialog's other values are stored. Redraws after OK
// and Cancel alike.
void OnKeisanSet(CVORN_WINView& view, platform::Prompt& prompt, platform::DialogRunner& dialogs);

// "図面条件設定": fills the dialog from the settings record and the view's
// rotation, runs it and, on OK, stores the values back, turns the screen,
// derives the frame size from the paper and marks the document modified.
// Only a rotation the user changed from the one shown turns the screen;
// with results (held, waiting or being computed) it asks first: Yes
// discards the results (the computation area turns with the screen), No
// keeps the rotation while the dialog's other values are stored.
// Redraws after OK and Cancel alike.
void OnSysZumen(CVORN_WINView& view, platform::Prompt& prompt, CVorn_Inf& defaults, platform::DialogRunner& dialogs);

// "使用反射率設定": fills the line-type dialog from the settings record (row
// k from line type k - 1), runs it and, on OK, stores the ten coefficients
// and the ten drawing styles back and marks the document modified. A
// changed coefficient of a line type in use asks first while results
// exist: Yes discards them, No keeps the coefficients in use.
void OnSysSen(CVORN_WINView& view, platform::Prompt& prompt, platform::DialogRunner& dialogs);

// Binds the conditions commands over their "not available" defaults.
void bind_view_condition_commands(CVORN_WINView& view, platform::Prompt& prompt, ConditionCommandHost host);
