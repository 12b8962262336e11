#pragma once

// The area deletions, a family of result tools on one entered polygon:
// mode 48 deletes the lines inside it (lines of blocks kept), mode 49 the
// free points inside it, mode 108 the contour segments of the current
// result kind inside it, mode 113 the digital-map values inside it. Clicks
// enter the polygon's vertices and the band follows the cursor; the right
// click closes it, marks or selects what it encloses and, when that is
// anything, asks "選択したﾃﾞｰﾀを削除します。" before it deletes. The mode
// stays, ready for the next polygon.

#include "editing/tools/polygon_entry.h"
#include "editing/machine/tool_family.h"

class AreaDeletionTool final : public ToolFamilyHandler {
 public:
  explicit AreaDeletionTool(ToolMachine& machine);

  ToolFamily family() const override { return ToolFamily::AreaDeletion; }
  ToolAnswer left_down(const platform::ViewEvent& e) override;
  ToolAnswer move(const platform::ViewEvent& e) override;
  ToolAnswer right_down(const platform::ViewEvent& e) override;

 private:
  // Marks or selects what `ring` encloses in the current mode; false when
  // nothing.
  bool mark_inside(const CPolyLine& ring);
  // Marks the contour vertices or digital values `ring` encloses in
  // `mode`, in the view's tool state; false when it marked none.
  bool mark_results(int mode, const CPolyLine& ring);
  // What No leaves: the marks cleared, the selection emptied.
  void unmark();
  // What Yes does: the marked or selected elements go.
  void delete_marked();
  void drop_selections();

  ToolHost& host_;
  PolygonEntry entry_;
};
