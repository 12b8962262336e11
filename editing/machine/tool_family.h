#pragma once

// How a family of mouse tools plugs into the tool machine
// ---------------------------------------------------------
// 1. Give the family's modes their names (editing/modes/tool_modes.h; the family
//    speaks of its modes by these names only) and their rows in the mode
//    table (editing/modes/tool_modes.cpp): family (which names the one object answering
//    the mode), prompt, cursor, the entering command
//    with what it clears and which point adjacency it rebuilds, the drag
//    step of drag-capable modes, the rubber kind.
// 2. Write one class deriving from ToolFamilyHandler in its own file
//    (editing/tools/<family>_tool.*). It keeps its own step state (beyond the
//    view's ToolState, which every family shares) and reaches the view
//    through the ToolHost it is constructed with.
// 3. Answer the events of the family's modes (answers() tells them; an
//    event in another family's mode gets the default): each handler returns
//    ToolAnswer::Handled, or ToolAnswer::Default to let the machine do what
//    it does for every family:
//      - left down in an idle drag mode: the drag starts (5 -> 6);
//      - a move in a pressed or dragged mode: the XOR drag rectangle
//        follows (6 -> 7), its corner through snap_drag_corner();
//      - left up in a pressed or dragged mode: the rectangle is erased, the
//        mode returns to idle and drag_ended() gets the rectangle when both
//        sides reached 10 pixels, or none for a click;
//      - right down: the right button's default (back to the interrupted
//        mode in the idle zoom modes, else mode 0 with every pick and
//        selection dropped), then a repaint.
//    The machine has already kept the mouse position (m_dMouseX/Y) and the
//    event carries the client point, the scroll-space point, the world point
//    and buttons.
// 4. entered() runs after a command of the table has entered one of the
//    family's modes and done the table's clearing: start what the mode
//    needs (a reading, a dialog). The family goes on to its next step, or
//    ends, through ToolHost::enter_mode(mode, ModeEntry::Step), never by
//    writing the mode itself.
// 5. paint() draws what the family shows of its state in a repaint (step 6
//    of the paint order: a picked reference line, direction signs); the
//    machine paints the picked and selected points and lines itself.
// 6. Register the object: ToolMachine::add(family), once per family. The
//    machine then binds the entering commands of the family's rows (over
//    any placeholder) and dispatches the events of its modes to it.
// Plan changes go through DocumentCommit (model/change/document_commit.h): applied whole or
// refused whole, the document marked modified once.

#include <optional>

#include "editing/machine/tool_host.h"
#include "editing/modes/tool_modes.h"
#include "platform/draw_context.h"
#include "platform/view_event.h"

class ToolFamilyHandler {
 public:
  virtual ~ToolFamilyHandler() = default;

  // The family whose modes this object answers.
  virtual ToolFamily family() const = 0;
  // Whether `mode` is one of the family's modes in the mode table: the
  // only modes whose events the family answers.
  bool answers(int mode) const { return tool_family(mode) == family(); }

  virtual ToolAnswer left_down(const platform::ViewEvent&) { return ToolAnswer::Default; }
  virtual ToolAnswer left_up(const platform::ViewEvent&) { return ToolAnswer::Default; }
  virtual ToolAnswer move(const platform::ViewEvent&) { return ToolAnswer::Default; }
  virtual ToolAnswer right_down(const platform::ViewEvent&) { return ToolAnswer::Default; }

  // A drag of one of the family's drag modes ended at `up` (the mode is
  // idle again): `rectangle` in client pixels, normalised, when both sides
  // reached 10 pixels; none for a click. `pressed_mode` is the mode the
  // button went up in (pressed or dragged).
  virtual void drag_ended(const platform::ViewEvent& /*up*/, std::optional<platform::Rect> /*rectangle*/,
                          int /*pressed_mode*/) {}
  // The current corner of the drag rectangle for the cursor at `corner`
  // (client pixels); `start` is the corner where the button went down.
  virtual platform::Point snap_drag_corner(platform::Point /*start*/, platform::Point corner) const { return corner; }

  // After a command entered `mode` and the table's clearing was done.
  virtual void entered(int /*mode*/) {}
  // The tool went back to `mode`, its first step, because a record it held
  // has gone from the document or moved: forget the family's own steps.
  virtual void restarted(int /*mode*/) {}

  // The family's part of a repaint (context in scroll-space units).
  virtual void paint(platform::DrawContext&) {}
};
