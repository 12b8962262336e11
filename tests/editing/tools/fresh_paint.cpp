/*
 * Checks a window's picture by painting the same view again and counting the pixels that differ.
 * The first comparison is with a newly made view that borrows the tool state of the real one; only
 * if that is skipped or finds a difference is the real view itself repainted and compared. A
 * rubber line on the screen rules out both comparisons, and a drag rectangle rules out the fresh
 * view.
 */
#include "tests/editing/tools/fresh_paint.h"

#include <utility>

#include "app/core/view.h"
#include "app/core/view_result_layers.h"
#include "app/core/view_tool_families.h"
#include "editing/modes/tool_modes.h"
#include "platform/headless/scripted_dialogs.h"
#include "platform/headless/scripted_prompt.h"

void paint_view(CVORN_WINView& view, platform::DrawContext& dc) {
  view.OnEraseBkgnd(dc);
  view.OnDraw(dc);
}

namespace {

// The window's view shows a drag rectangle, drawn at the place the drag's
// events had.
bool drag_on_screen(const CVORN_WINView& view) {
  const ToolModeRow* row = find_tool_mode(view.tool_state.m_nToolMode);
  // A rectangle still equal to the default one does not count as shown, nor does a mode without a
  // row in the table.
  return row != nullptr && row->drag == DragStep::Dragged && !(view.tool_state.m_rcDrag[1] == platform::Rect{});
}

// Lends the view's tool state to another view while it lives.
class LentToolState {
 public:
  // The states are swapped, not copied, so the owner holds the borrower's state until the
  // destructor swaps them back. Both views must outlive this object.
  LentToolState(CVORN_WINView& owner, CVORN_WINView& borrower) : owner_(owner), borrower_(borrower) {
    std::swap(owner_.tool_state, borrower_.tool_state);
  }
  ~LentToolState() { std::swap(owner_.tool_state, borrower_.tool_state); }
  LentToolState(const LentToolState&) = delete;
  LentToolState& operator=(const LentToolState&) = delete;

 private:
  CVORN_WINView& owner_;
  CVORN_WINView& borrower_;
};

}  // namespace

namespace {

// The pictures a look paints, their room used again from one look to the
// next.
platform::PixelImage& scratch_picture() {
  static platform::PixelImage picture;
  return picture;
}

void paint_fresh_view(platform::PixelImage& picture, CVORN_WINDoc& doc, CVORN_WINView& view,
                      const platform::PictureViewWindow& window) {
  platform::ScriptedPrompt quiet;
  platform::ScriptedDialogs no_dialogs;
  // The prompt and dialogs are declared before the view that uses them, so they are destroyed
  // after it.
  CVORN_WINView fresh(doc, quiet);
  equip_tool_families(fresh, kPointAndResultFamilies | kLineFamilies | kBlockFamilies,
                      {.dialogs = no_dialogs});
  bind_view_result_layers(fresh, quiet);
  fresh.m_Gamen = view.m_Gamen;
  fresh.OnSize(view.m_nClientCX, view.m_nClientCY);
  // Lent only once the fresh view is equipped and sized, and declared after it, so the state goes
  // back before the fresh view is destroyed.
  const LentToolState lent(view, fresh);
  platform::paint_picture(picture, view.m_nClientCX, view.m_nClientCY, window.scroll_position(),
                          [&fresh](platform::DrawContext& dc) { paint_view(fresh, dc); });
}

}  // namespace

platform::PixelImage fresh_view_picture(CVORN_WINDoc& doc, CVORN_WINView& view,
                                        const platform::PictureViewWindow& window) {
  // A picture of its own, since the caller keeps it and the next look would overwrite the scratch
  // one.
  platform::PixelImage picture;
  paint_fresh_view(picture, doc, view, window);
  return picture;
}

PictureLook look_at_picture(CVORN_WINDoc& doc, CVORN_WINView& view, const platform::PictureViewWindow& window,
                            bool withFreshView) {
  PictureLook look;
  // -1 stands for not compared; 0 or more is a count of differing pixels.
  look.fromFreshView = -1;
  if (view.rubber_line_shown()) {
    look.fromRepaint = -1;
    return look;
  }
  platform::PixelImage& picture = scratch_picture();
  if (withFreshView && !drag_on_screen(view)) {
    paint_fresh_view(picture, doc, view, window);
    look.fromFreshView = platform::differing_pixels(window.picture(), picture);
    // The picture is what it should be: what the view's repaint would
    // make of it is no matter.
    if (look.fromFreshView == 0) return look;
  }
  // Reuses the scratch picture, whose fresh paint has been counted by now.
  platform::paint_picture(picture, view.m_nClientCX, view.m_nClientCY, window.scroll_position(),
                          [&view](platform::DrawContext& dc) { paint_view(view, dc); });
  look.fromRepaint = platform::differing_pixels(window.picture(), picture);
  return look;
}

// With 12 and -1 it tells "12 pixels differ from the window's repaint, no fresh view looked at".
std::string PictureLook::told() const {
  if (fromRepaint < 0) return "not looked at: the rubber line follows the mouse";
  return std::to_string(fromRepaint) + " pixels differ from the window's repaint, " +
         (fromFreshView < 0 ? std::string("no fresh view looked at")
                            : std::to_string(fromFreshView) + " from a fresh view's paint");
}
