#pragma once

#include <functional>
#include <memory>

#include "computation/results/contour_command.h"
#include "computation/results/digital_map_commands.h"

class ViewComputation;
class CVORN_WINView;
namespace platform {
class DialogRunner;
class Prompt;
class WaitCursor;
}

// The notice "ｺﾝﾀｰﾃﾞｰﾀ作成中" while the triangulation and the contour tracing
// run: up for the life of the object.
class ContourNotice {
 public:
  virtual ~ContourNotice() = default;
  // Lets waiting events run; true once for every press of its cancel button.
  virtual bool take_cancel_press() = 0;
  // Shows the bar at `position` of `range`.
  virtual void show(int position, int range) = 0;
};

// What the result commands need from the window system.
struct ViewResultHost {
  // The contour, digital map and height check dialogs.
  platform::DialogRunner& dialogs;
  // Makes the contour notice; empty or null: no notice, no cancel.
  std::function<std::unique_ptr<ContourNotice>()> contourNotice{};
  // Shown while contour generation triangulates; null: none.
  platform::WaitCursor* waitCursor = nullptr;
};

// Binds, over the import-only forms, contour generation (32810) and the
// full digital map with its base point by the mouse (32843) or by
// coordinates (32844): the result import of the view's `computation` first,
// then the command. The notice is made when the
// triangulation or tracing starts, not while the dialog is up. Binds the
// height check (32853), whose dialog repaints the view as its choice changes.
void bind_view_result_commands(CVORN_WINView& view, platform::Prompt& prompt,
                               std::shared_ptr<ViewComputation> computation, ViewResultHost host);
