/*
 * Turns the mouse events and mode commands of a view into steps of the tool in use. handle() first
 * checks the records the tools hold, then dispatch() offers the event to the family of the current
 * mode; where the family leaves it to the default, the shared drag or the right button's default
 * runs. enter() switches modes with the clearing of the mode table, and entered_mode_ remembers
 * where a tool began, so that it can be sent back there when a held record is lost. Changes
 * committed during a step are noted and checked when the outermost step ends.
 */
#include "editing/machine/tool_machine.h"

#include <utility>

#include "display/result_layers.h"
#include "editing/edits/point_adjacency.h"
#include "editing/machine/tool_feedback.h"
#include "editing/machine/tool_marks.h"
#include "editing/machine/tool_state.h"
#include "editing/modes/command_ids.h"
#include "model/change/vorn_windoc.h"
#include "model/geometry/gamen.h"
#include "model/geometry/polyline.h"

namespace {

// The two positions of one event differ by the scroll position: client (10, 20) and scrolled (110,
// 320) give (100, 300).
platform::Point scroll_of(const platform::ViewEvent& e) {
  return {e.scrolled.x - e.client.x, e.scrolled.y - e.client.y};
}

platform::Rect shifted(const platform::Rect& r, platform::Point by) {
  return {r.left + by.x, r.top + by.y, r.right + by.x, r.bottom + by.y};
}

// A number that is not in the table counts as having no drag, so the shared drag code leaves it
// alone.
DragStep drag_step(int mode) {
  const ToolModeRow* row = find_tool_mode(mode);
  return row ? row->drag : DragStep::None;
}

bool keeps_interrupted(int mode) {
  const ToolModeRow* row = find_tool_mode(mode);
  return row && row->keeps_interrupted;
}

// An empty result makes make_adjacency() drop the adjacency instead of building it.
std::optional<LinesFollowed> followed(AdjacencyRebuild rebuild) {
  switch (rebuild) {
    case AdjacencyRebuild::AllLines:
      return LinesFollowed::All;
    case AdjacencyRebuild::NotDepth:
      return LinesFollowed::NotDepth;
    case AdjacencyRebuild::Flagged:
      return LinesFollowed::Flagged;
    case AdjacencyRebuild::Ordinary:
      return LinesFollowed::Ordinary;
    case AdjacencyRebuild::Depth:
      return LinesFollowed::Depth;
    case AdjacencyRebuild::None:
      break;
  }
  return std::nullopt;
}

// The rubber end the digitiser's line reading starts from.
constexpr double kDigitiserRubberReset = -99999999.999;

}  // namespace

ToolState& ToolMachine::state() { return host_.tools(); }

bool ToolMachine::add(std::unique_ptr<ToolFamilyHandler> family, platform::CommandTable* commands) {
  // A refused family is destroyed here, as the caller has already given up its ownership.
  if (!family || object_of(family->family())) return false;
  // Must come before the move below, which leaves `family` empty.
  if (commands) bind_family_commands(*family, *commands);
  families_.push_back(std::move(family));
  return true;
}

ToolFamilyHandler* ToolMachine::object_of(ToolFamily family) const {
  for (const auto& f : families_)
    if (f->family() == family) return f.get();
  return nullptr;
}

ToolFamilyHandler* ToolMachine::family_of(int mode) const {
  const ToolFamily family = tool_family(mode);
  return family == ToolFamily::None ? nullptr : object_of(family);
}

void ToolMachine::bind_family_commands(const ToolFamilyHandler& family, platform::CommandTable& commands) {
  for (const ToolModeRow& row : tool_mode_rows())
    if (row.command != 0 && row.family == family.family())
      commands.bind(row.command, [this, mode = row.mode] { enter(mode); });
}

void ToolMachine::bind_commands(platform::CommandTable& commands) {
  for (const auto& f : families_) bind_family_commands(*f, commands);
  for (const int id : {ID_DSP_HANSYA, ID_DSP_SUISIN})
    commands.bind(id, [this, id] { toggle_display(id); }, [this, id] { return display_toggle_state(id); });
}

void ToolMachine::toggle_display(int command) {
  unsigned char& toggle = command == ID_DSP_HANSYA ? state().m_bDspHansya : state().m_bDspSuisin;
  // Any value other than 1 counts as off, the same test as in display_toggle_state(), so the check
  // mark and the toggle agree.
  toggle = toggle == 1 ? 0 : 1;
  host_.redraw();
}

platform::CommandState ToolMachine::display_toggle_state(int command) const {
  const ToolState& t = host_.tools();
  return {true, (command == ID_DSP_HANSYA ? t.m_bDspHansya : t.m_bDspSuisin) == 1};
}

void ToolMachine::enter(int mode, ModeEntry entry) {
  host_.document().CheckSavedState("a tool mode's entering");
  ToolState& t = state();
  const ToolModeRow* row = find_tool_mode(mode);
  if (!row) return;
  // A step leaves entered_mode_, the picks and the adjacency untouched, so a lost record still
  // sends the tool back to the mode its command entered.
  if (entry == ModeEntry::Step) {
    t.m_nToolMode = mode;
    if (mode == kModeNone) t.m_nPrevMode = kModeNone;
    return;
  }
  if (row->keeps_interrupted) {
    // From mode A, a first zoom command saves A; a second one, given while zooming, leaves A
    // saved, so the right button still returns to A and not to the first zoom.
    if (!keeps_interrupted(t.m_nToolMode)) t.m_nPrevMode = t.m_nToolMode;
    t.m_nToolMode = mode;
    return;
  }
  // Asked before the clearing, which may drop the polygon or reset the rubber end that the answer
  // depends on.
  const bool band_left = band_shown();
  // What the mode left showed of its own (its marks in their colours, its
  // candidates, a thin selection) goes with a repaint.
  const std::uint64_t shown = host_.repaint_fingerprint();
  bool repainted = clear_on_entering(*row);
  t.m_nToolMode = mode;
  entered_mode_ = mode;
  if (band_left || (row->clears & kRepaintOwnMark)) {
    host_.redraw();
    repainted = true;
  }
  // Compared after the new mode is set, as the picture may depend on the mode as well as on what
  // was cleared. Equal fingerprints save a needless repaint.
  if (!repainted && host_.repaint_fingerprint() != shown) host_.redraw();
  {
    // The inner block ends the step before remember() below: a change committed by entered() is
    // checked first and then taken as the known state.
    const OwnStep step(*this);
    if (ToolFamilyHandler* family = family_of(mode)) family->entered(mode);
  }
  held_.remember(t, host_.document());
}

void ToolMachine::document_changed(bool own) {
  follow_lines();
  // A tool in the middle of a step may not have finished updating its picks, so the check is left
  // to ~OwnStep().
  if (own && own_steps_ > 0) {
    own_change_ = true;
    return;
  }
  check_held(own ? HeldRecords::Check::GoneOrRecast : HeldRecords::Check::Changed);
  held_.remember(state(), host_.document());
}

ToolMachine::OwnStep::~OwnStep() {
  // Steps nest when a family enters a mode by command while handling an event: the count goes 1,
  // 2, 1, 0, and the check runs at 0. The short circuit keeps own_change_ set while an inner step
  // ends, so the outermost one still sees it.
  if (--machine_.own_steps_ > 0 || !std::exchange(machine_.own_change_, false)) return;
  machine_.check_held(HeldRecords::Check::GoneOrRecast);
}

// Does not take the new state as known; handle() and document_changed() call remember()
// afterwards.
bool ToolMachine::check_held(HeldRecords::Check check) {
  if (!held_.drop_changed(state(), host_.document(), check)) return false;
  back_to_first_step();
  return true;
}

void ToolMachine::back_to_first_step() {
  ToolState& t = state();
  // During a zoom the tool that holds the records is the interrupted one, so its mode decides.
  const int mode = keeps_interrupted(t.m_nToolMode) ? t.m_nPrevMode : t.m_nToolMode;
  const ToolModeRow* row = find_tool_mode(entered_mode_);
  const ToolFamily family = tool_family(mode);
  // The mode last entered by command no longer tells where this tool began, so there is no first
  // step to go back to and both modes are cleared.
  if (!row || family == ToolFamily::None || row->family != family) {
    t.m_nToolMode = t.m_nPrevMode = 0;
    host_.redraw();
    return;
  }
  clear_on_entering(*row);
  // A zoom in progress stays in force; just the mode it will return to is put back to the first
  // step.
  if (keeps_interrupted(t.m_nToolMode)) {
    t.m_nPrevMode = entered_mode_;
  } else {
    t.m_nToolMode = entered_mode_;
  }
  if (ToolFamilyHandler* f = family_of(entered_mode_)) f->restarted(entered_mode_);
  host_.redraw();
}

bool ToolMachine::clear_on_entering(const ToolModeRow& row) {
  ToolState& t = state();
  const unsigned c = row.clears;
  if (c & kClearSelectedPoints) t.m_nSelTen.clear();
  if (c & kClearSelectedLines) t.m_nSelSen.clear();
  if (c & kClearPairPoints) t.m_nPickPt[0] = t.m_nPickPt[1] = -1;
  if (c & kClearPickedPoint) t.m_nPickTen = -1;
  if (c & kClearPickedLine) t.m_nPickSen = -1;
  if (c & kClearDeletionPolygon) t.m_pDelPoly.reset();
  if (c & kClearPickedIncidence) t.m_nPickNyusya = -1;
  if (c & kClearDigitiserLine) {
    t.m_dRubberX = t.m_dRubberY = kDigitiserRubberReset;
    t.m_nTabPrevTen = -1;
  }
  make_adjacency(followed(row.adjacency));
  // The repaint is made just when there were candidates to remove, and the true result spares
  // enter() a second one.
  if ((c & kClearCandidateBlocks) && t.m_BlockWork.GetCount() > 0) {
    t.m_BlockWork.Clear();
    host_.redraw();
    return true;
  }
  return false;
}

void ToolMachine::make_adjacency(std::optional<LinesFollowed> lines) {
  PointAdjacency& adjacency = state().m_Adjacency;
  if (lines) {
    rebuild_point_adjacency(adjacency, host_.document().m_Line, *lines);
  } else if (adjacency.point_count() > 0) {
    adjacency.reset(0);
  }
}

void ToolMachine::follow_lines() {
  const ToolState& t = host_.tools();
  const int mode = keeps_interrupted(t.m_nToolMode) ? t.m_nPrevMode : t.m_nToolMode;
  const ToolModeRow* row = find_tool_mode(entered_mode_);
  // A later step of the same family still counts as in use, so its adjacency is rebuilt by the row
  // of the command that began it.
  const bool in_use = row && mode != kModeNone && tool_family(mode) == row->family;
  make_adjacency(in_use ? followed(row->adjacency) : std::nullopt);
}

bool ToolMachine::band_shown() const {
  const ToolState& t = host_.tools();
  const ToolModeRow* row = find_tool_mode(t.m_nToolMode);
  if (!row) return false;
  if (row->rubber == RubberKind::Line) return t.rubber_set();
  if (row->rubber != RubberKind::PolygonBand) return false;
  // The averaging mode keeps its polygon apart from the deletion polygon, so the mode chooses
  // which one is tested.
  const std::unique_ptr<CPolyLine>& polygon = t.m_nToolMode == kModeAverageAdd ? t.m_pAvePoly : t.m_pDelPoly;
  return polygon && polygon->GetCount() > 0;
}

void ToolMachine::handle(const platform::ViewEvent& event) {
  host_.document().CheckSavedState("a tool event");
  if (!used(event)) return;
  platform::ViewEvent e = event;
  double x = e.scrolled.x, y = e.scrolled.y;
  // Converts x and y in place, from scroll space to the world point the families receive.
  host_.screen().Cnv_G_to_K(x, y);
  e.world = {x, y};
  // Kept beyond this event, since paint_drag() has no event of its own to take the scroll position
  // from.
  scroll_ = scroll_of(e);
  // A click of the first step that follows a dropped record is not used;
  // the right button does what it always does.
  const bool right = e.kind == platform::ViewEvent::Kind::Press && e.button == platform::kRightButton;
  if (check_held() && !right) {
    // Without this the next event would be compared with the old records again.
    held_.remember(state(), host_.document());
    return;
  }
  {
    // The step must end before remember() below, so that a record lost through the tool's own
    // commit is found and not taken as known.
    const OwnStep step(*this);
    dispatch(e);
  }
  held_.remember(state(), host_.document());
}

bool ToolMachine::used(const platform::ViewEvent& e) {
  return e.kind == platform::ViewEvent::Kind::Move || e.is_press(platform::kLeftButton) ||
         e.is_press(platform::kRightButton) || e.is_release(platform::kLeftButton);
}

void ToolMachine::dispatch(const platform::ViewEvent& e) {
  using Kind = platform::ViewEvent::Kind;
  // Looked up once: a handler that changes the mode does not pass the same event on to another
  // family.
  ToolFamilyHandler* family = family_of(state().m_nToolMode);
  switch (e.kind) {
    case Kind::Move:
      move(family, e);
      break;
    case Kind::Press:
      if (e.button == platform::kLeftButton) left_down(family, e);
      // Without a family for the mode, a right press goes straight to the default.
      if (e.button == platform::kRightButton && !(family && family->right_down(e) == ToolAnswer::Handled))
        right_button_default();
      break;
    case Kind::Release:
      if (e.button == platform::kLeftButton) left_up(family, e);
      break;
  }
}

void ToolMachine::left_down(ToolFamilyHandler* family, const platform::ViewEvent& e) {
  ToolState& t = state();
  if (t.m_nToolMode == kModeNone) return;
  if (family && family->left_down(e) == ToolAnswer::Handled) return;
  // The mode is read again here because the family may have changed it before answering Default.
  if (drag_step(t.m_nToolMode) != DragStep::Idle) return;
  begin_drag(t, e.client);
  // The drag advances by adding one to the mode number, here and in move(), so the table must
  // number the idle, pressed and dragged modes of a drag consecutively.
  ++t.m_nToolMode;
}

void ToolMachine::move(ToolFamilyHandler* family, const platform::ViewEvent& e) {
  ToolState& t = state();
  if (family && family->move(e) == ToolAnswer::Handled) return;
  const DragStep step = drag_step(t.m_nToolMode);
  if (step != DragStep::Pressed && step != DragStep::Dragged) return;
  const platform::Point start{t.m_rcDrag[0].left, t.m_rcDrag[0].top};
  // The family may adjust the corner, given the fixed start; the adjusted corner is the one drawn
  // and stored, and so the one finish_drag() measures.
  const platform::Point corner = family ? family->snap_drag_corner(start, e.client) : e.client;
  track_drag(host_, corner, scroll_);
  // Just the first move advances the mode; later moves find it dragged already and only redraw the
  // rectangle.
  if (step == DragStep::Pressed) ++t.m_nToolMode;
}

void ToolMachine::left_up(ToolFamilyHandler* family, const platform::ViewEvent& e) {
  ToolState& t = state();
  if (t.m_nToolMode == kModeNone) return;
  if (family && family->left_up(e) == ToolAnswer::Handled) return;
  const int mode = t.m_nToolMode;
  const DragStep step = drag_step(mode);
  if (step != DragStep::Pressed && step != DragStep::Dragged) return;
  std::optional<platform::Rect> rectangle = finish_drag(host_, scroll_);
  // A release without a move before it is a click, so the family gets no rectangle.
  if (step == DragStep::Pressed) rectangle.reset();
  // Set before drag_ended(), so that the family finds the idle mode in force and can enter another
  // one without it being overwritten. The mode of the drag itself is passed as an argument.
  t.m_nToolMode = drag_idle_mode(mode);
  if (family) family->drag_ended(e, rectangle, mode);
}

void ToolMachine::right_button_default() {
  ToolState& t = state();
  // A right press during a zoom drag takes the other branch: it ends the interrupted tool too and
  // clears the picks.
  if (keeps_interrupted(t.m_nToolMode) && drag_step(t.m_nToolMode) == DragStep::Idle) {
    t.m_nToolMode = t.m_nPrevMode;
    t.m_nPrevMode = 0;
  } else {
    t.m_nToolMode = kModeNone;
    t.m_nPrevMode = 0;
    t.m_nPickPt[0] = t.m_nPickPt[1] = -1;
    t.m_nPickTen = t.m_nPickSen = t.m_nPickBlk = t.m_nTabPrevTen = -1;
    t.m_nSelTen.clear();
    t.m_nSelSen.clear();
  }
  host_.redraw();
}

// Uses the scroll position of the given event, not the stored one, and so needs no machine object.
platform::Rect ToolMachine::in_scroll_space(const platform::Rect& client, const platform::ViewEvent& e) {
  return shifted(client, scroll_of(e));
}

void ToolMachine::draw_polygon_band(platform::DrawContext& dc, const CPolyLine& polygon, const CPointD& cursor) {
  // The strokes of the repaint's polygon being entered, so that a band drawn
  // here erases one the repaint drew and the other way round.
  ResultToolView tool;
  tool.delRubber = cursor;
  const ResultLayerSource source{host_.document(), host_.screen(), ClientWindow{}, tool};
  ResultLayers(source).DrawPolyLine(dc, &polygon, 1, 2, 1);
}

void ToolMachine::track_polygon_band(const CPolyLine& polygon, CPointD& cursor, const CPointD& world) {
  host_.draw_now([&](platform::DrawContext& dc) {
    // The first drawing needs the old cursor, as it erases the band on screen; the cursor moves on
    // before the second. On a screen without the old band, the first drawing would leave it
    // visible.
    draw_polygon_band(dc, polygon, cursor);
    cursor = world;
    draw_polygon_band(dc, polygon, cursor);
  });
}

void ToolMachine::paint(platform::DrawContext& dc) {
  const ToolState& t = state();
  const CVORN_WINDoc& doc = host_.document();
  const CGamen& screen = host_.screen();
  // Picked and selected points.
  if (t.m_nPickTen != -1) point_mark(dc, screen, doc.m_Sokuten, t.m_nPickTen, kMarkYellow);
  for (const int p : t.m_nSelTen) point_mark(dc, screen, doc.m_Sokuten, p, kMarkYellow);
  // The families' own marks: the current mode's, and the interrupted one's
  // while a zoom mode holds it.
  if (ToolFamilyHandler* family = family_of(t.m_nToolMode)) family->paint(dc);
  // Keeps the interrupted tool's marks visible during a zoom, when the mode in force belongs to
  // the zoom.
  if (keeps_interrupted(t.m_nToolMode))
    if (ToolFamilyHandler* family = family_of(t.m_nPrevMode)) family->paint(dc);
  // Picked and selected lines.
  if (t.m_nPickSen >= 0) line_select(dc, screen, doc.m_Line, t.m_nPickSen, kLineBoldYellow);
  const int selected_style = t.m_nToolMode == kModeLineDelete ? kLineThinYellow : kLineBoldYellow;
  for (const int l : t.m_nSelSen) line_select(dc, screen, doc.m_Line, l, selected_style);
}

void ToolMachine::paint_drag(platform::DrawContext& dc) {
  // The drag rectangle on screen, so that the next move erases what it
  // finds.
  const ToolState& t = state();
  // In the pressed step no rectangle has been drawn yet, so there is nothing to restore. After a
  // repaint, the rectangle must be back before the next track_drag(), whose erasing stroke would
  // otherwise draw it.
  if (drag_step(t.m_nToolMode) == DragStep::Dragged) draw_shown_drag(dc, t, scroll_);
}
