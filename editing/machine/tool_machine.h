#pragma once

// The tool machine of a view: the tool mode (ToolState::m_nToolMode) is its
// observable state and the mode table (editing/modes/tool_modes.h) its
// data. It dispatches the view's events to the family of the current
// mode, and does once what every family shares: the drag rectangle with its
// 10-pixel rule, the polygon band, the right button's default with the
// one-deep interrupted mode of the zoom commands, entering a mode from its
// command with the table's clearing, the check marks of the display
// toggles, and the repaint of the picks and selections. How a family plugs
// in is told in editing/machine/tool_family.h.

#include <memory>
#include <optional>
#include <vector>

#include "editing/edits/point_adjacency.h"
#include "editing/machine/held_records.h"
#include "editing/machine/tool_family.h"
#include "editing/machine/tool_host.h"
#include "platform/commands.h"
#include "platform/draw_context.h"
#include "platform/view_event.h"

class CPolyLine;
class CPointD;
struct ToolState;

class ToolMachine {
 public:
  explicit ToolMachine(ToolHost& host) : host_(host) {}

  ToolHost& host() { return host_; }

  // Plugs in the object of a family; its entering commands are bound on
  // `commands` when given (bind_commands() binds them for the families
  // added before). A family has one object: a second one is refused
  // (false).
  bool add(std::unique_ptr<ToolFamilyHandler> family, platform::CommandTable* commands = nullptr);
  // The object that answers `mode`: the one of the mode's family in the
  // mode table; null when none is plugged in.
  ToolFamilyHandler* family_of(int mode) const;

  // The entering commands of every plugged-in family's rows, and the two
  // display toggles with their check marks.
  void bind_commands(platform::CommandTable& commands);

  // One event of the view's client area, the one door of the view's
  // events into the tools: moves, left presses and releases and right
  // presses are used, any other is ignored. The machine gives it its world
  // point before a family sees it. What the tools hold is checked
  // first: when a held record has gone or moved, it is dropped, the tool
  // goes back to its first step and the event is not used. In the test
  // builds every event, and every entering of a mode, first checks that
  // what the document saves changed only in commits
  // (model/change/saved_state_record.h).
  void handle(const platform::ViewEvent& e);

  // The document changed. The point adjacency the tool in use follows is
  // made again from the plan as it is now, whoever changed it. By anything
  // but this view, what the tools hold is checked first (held records that
  // changed are dropped, and the tool goes back to its first step), then
  // taken as it is now. By this view (`own`), only records that are gone or
  // have changed their role are dropped, as its tools move what they mean
  // to; during an event or a mode's entering that check waits until the
  // step is done.
  void document_changed(bool own);

  // The one door of the modes: nothing else sets the tool mode but this
  // and the machine's own drag steps and right-button default. Enters
  // `mode` as its command does: a mode that keeps the interrupted mode
  // saves the current one (unless it keeps one itself); any other does the
  // table's clearing and rebuilding first, then its family's entered().
  // As a step (the next step of the tool in use) the mode is only set; a
  // step to mode 0 ends the tool, and no interrupted mode stays. A number
  // that is no mode of the table is refused.
  void enter(int mode, ModeEntry entry = ModeEntry::Command);

  // The right button's default: in the idle zoom modes back to the mode
  // they interrupted; in any other mode mode 0 with both pair points, the
  // picked point, line and block and the previous digitised point -1 and
  // both selections empty. Then the view is repainted.
  void right_button_default();

  // The check mark of a display toggle (32829 reflection coefficients,
  // 32869 water areas).
  platform::CommandState display_toggle_state(int command) const;

  // Paint steps of the tool state (context in scroll-space units): the
  // picked and selected points, the families' own marks, the picked and
  // selected lines.
  void paint(platform::DrawContext& dc);
  // The drag rectangle while a drag is on screen (XOR).
  void paint_drag(platform::DrawContext& dc);

  // --- shared mechanics for the families ---
  // A client rectangle in scroll space (client plus scroll position).
  static platform::Rect in_scroll_space(const platform::Rect& client, const platform::ViewEvent& e);
  // The polygon being entered with its band to the cursor: the old band is
  // erased, `cursor` (world) takes the new world point and the band is
  // drawn again, in XOR.
  void track_polygon_band(const CPolyLine& polygon, CPointD& cursor, const CPointD& world);
  // Draws the polygon with its band to `cursor` (world) in XOR, with the
  // strokes of the repaint (yellow; no band while both coordinates of
  // `cursor` exceed 99999999.9; no closing side for a single vertex, nor
  // for two whose second falls on the cursor's pixel).
  void draw_polygon_band(platform::DrawContext& dc, const CPolyLine& polygon, const CPointD& cursor);

 private:
  ToolState& state();
  ToolFamilyHandler* object_of(ToolFamily family) const;
  // Whether the tools use an event of this kind and button.
  static bool used(const platform::ViewEvent& e);
  void dispatch(const platform::ViewEvent& e);
  void left_down(ToolFamilyHandler* family, const platform::ViewEvent& e);
  void move(ToolFamilyHandler* family, const platform::ViewEvent& e);
  void left_up(ToolFamilyHandler* family, const platform::ViewEvent& e);
  // True when it repainted (candidates dropped).
  bool clear_on_entering(const ToolModeRow& row);
  // Makes the tools' point adjacency from the document's lines of the
  // followed kinds; none: drops it.
  void make_adjacency(std::optional<LinesFollowed> lines);
  // After a change of the document: the adjacency made again for the tool
  // in use (the mode last entered by its command, or a later step of its
  // family, interrupted by a zoom mode or not); dropped when no tool that
  // follows lines is in use.
  void follow_lines();
  // Whether the mode in force shows a rubber band in XOR (the rubber line
  // of a two-click line or rotation, the band of a polygon being entered)
  // that the repaint of another mode leaves out: a command that enters
  // another mode repaints, so that the band does not stay on the screen.
  bool band_shown() const;
  void bind_family_commands(const ToolFamilyHandler& family, platform::CommandTable& commands);
  void toggle_display(int command);
  // Drops what has gone or changed; true when the tool had to go back.
  bool check_held(HeldRecords::Check check = HeldRecords::Check::Changed);
  // While one lives, the view's own tool is in a step (an event or a
  // mode's entering): a change it commits is checked when the outermost
  // step ends.
  class OwnStep {
   public:
    explicit OwnStep(ToolMachine& machine) : machine_(machine) { ++machine_.own_steps_; }
    ~OwnStep();
    OwnStep(const OwnStep&) = delete;
    OwnStep& operator=(const OwnStep&) = delete;

   private:
    ToolMachine& machine_;
  };
  // The tool goes back to the mode its command entered (with that
  // command's clearing), or to mode 0 when that mode is of another family.
  void back_to_first_step();

  ToolHost& host_;
  std::vector<std::unique_ptr<ToolFamilyHandler>> families_;
  // The scroll position of the last event (the drag rectangle is kept in
  // client pixels).
  platform::Point scroll_{};
  HeldRecords held_;
  int own_steps_ = 0;
  // The view's own tool committed a change during the present step.
  bool own_change_ = false;
  // The mode last entered by a command.
  int entered_mode_ = 0;
};
