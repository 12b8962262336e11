/*
 * Turns clicks in the point modes into plan edits: left_down converts the click to plan
 * coordinates and chooses the handler by mode, and the handler finds the nearest record, keeps its
 * picks in the shared ToolState and writes through a DocumentCommit. The two-step tools hand over
 * through that state, so the line picked in one mode is what the next mode reads. The tools for
 * coordinates, for moving and for constructing from a line check after their dialog that the picks
 * still stand, because the document can change while it is up.
 */
#include "editing/tools/point_tools.h"

#include "editing/tools/asked_point.h"
#include "editing/tools/click_world.h"
#include "editing/machine/held_records.h"
#include "editing/edits/point_constructions.h"
#include "editing/edits/point_edits.h"
#include "model/change/document_commit.h"
#include "editing/machine/tool_marks.h"
#include "model/geometry/gamen.h"
#include "editing/modes/tool_modes.h"
#include "editing/machine/tool_state.h"
#include "model/change/vorn_windoc.h"
#include "platform/prompt.h"

namespace {

constexpr char kDeleteText[] = "選択した要素を削除します。";
constexpr char kDeleteCaption[] = "要素削除";
constexpr char kMoveText[] = "選択した測点要素を移動します。";
constexpr char kMoveCaption[] = "測点移動";
constexpr char kDialogLabel[] = "aaa";

// The reference line and its ends are still picked: none of them has gone
// or moved while a dialog was up.
bool base_kept(const ToolState& t, int line, const LineBase& base) {
  // Slot 0 must be the base end and slot 1 the other end, in the order construct_from_line stored
  // them; the same two ends swapped do not count as kept.
  return t.m_nPickSen == line && t.m_nPickPt[0] == base.base && t.m_nPickPt[1] == base.other;
}

// The reference line's ends and every one of `selected` points are still
// held.
bool picks_kept(const ToolState& t, std::size_t selected) {
  // The selection is compared by its size only, against the number of positions saved when the
  // move began.
  return t.m_nPickPt[0] >= 0 && t.m_nPickPt[1] >= 0 && t.m_nSelTen.size() == selected;
}

// Clears the single picks but not the selected points and lines; move_selected clears those
// itself.
void drop_picks(ToolState& t) {
  t.m_nPickPt[0] = t.m_nPickPt[1] = -1;
  t.m_nPickTen = -1;
  t.m_nPickSen = -1;
}

}  // namespace

PointTools::PointTools(ToolHost& host, platform::DialogRunner& dialogs) : host_(host), dialogs_(dialogs) {}

DocumentCommit PointTools::Edit() { return DocumentCommit(host_.door()); }

void PointTools::OnTenZahyou() {
  host_.enter_mode(kModeNone);
  CTen_Tuika dialog(host_.prompt(), CTen_Tuika::Use::Add);
  // The edit is made inside the callback, so each registration is a commit of its own: a refused
  // place leaves points registered earlier as they are, and neither applies nor refits the view.
  dialog.on_register = [this](double x, double y) {
    DocumentCommit edit = Edit();
    if (!add_point_apart(edit.plan(), {x, y}, kDialogLabel).added()) return;
    edit.apply();
    host_.fit_whole_plan();
  };
  dialog.Open();
  dialogs_.run(dialog);
  host_.redraw();
}

// ---- events ---------------------------------------------------------------

ToolAnswer PointTools::left_down(const platform::ViewEvent& e) {
  if (!answers(host_.tools().m_nToolMode)) return ToolAnswer::Default;
  ToolState& t = host_.tools();
  const CPointD world = click_world(e);
  switch (t.m_nToolMode) {
    case kModePointAdd: add_at_click(world); break;
    case kModePointEdit: edit_coordinates(world); break;
    case kModePointDelete: return ToolAnswer::Default;  // the machine's drag
    case kModePointMoveLine: pick_reference_line(world); break;
    case kModePointMove: toggle_moving(world); break;
    case kModeStretch: construct_from_line(world, false); break;
    case kModeAngle: construct_from_line(world, true); break;
    case kModeFootLine: pick_base_line(world); break;
    case kModeFootPoint: drop_foot(world); break;
    default: break;
  }
  return ToolAnswer::Handled;
}

void PointTools::drag_ended(const platform::ViewEvent& up, std::optional<platform::Rect> rectangle, int pressed_mode) {
  if (pressed_mode == kModePointDeleteDragged && rectangle) {
    // The rectangle is in client pixels but points are compared in scrolled ones. The release
    // point is known in both, so the difference is the scroll offset: scrolled (500, 320) and
    // client (100, 120) give (400, 200).
    select_in_rectangle(*rectangle, {up.scrolled.x - up.client.x, up.scrolled.y - up.client.y});
  } else {
    toggle_deletion(click_world(up));
  }
}

ToolAnswer PointTools::right_down(const platform::ViewEvent&) {
  ToolState& t = host_.tools();
  // A No to the deletion question makes delete_selected return false; the right click then goes on
  // to its default handling with the selection unchanged.
  if (t.m_nToolMode == kModePointDelete && !t.m_nSelTen.empty())
    return delete_selected() ? ToolAnswer::Handled : ToolAnswer::Default;
  if (t.m_nToolMode == kModePointMove && !t.m_nSelTen.empty()) {
    move_selected();
    return ToolAnswer::Handled;
  }
  return ToolAnswer::Default;
}

void PointTools::paint(platform::DrawContext& dc) {
  const ToolState& t = host_.tools();
  const CVORN_WINDoc& doc = host_.document();
  // The machine asks also while a zoom command interrupts the tool.
  const int mode = tool_family(t.m_nToolMode) == ToolFamily::Points ? t.m_nToolMode : t.m_nPrevMode;
  if (mode == kModePointMove || mode == kModeStretch || mode == kModeAngle)
    line_muki(dc, host_.screen(), doc.m_Sokuten, t.m_nPickPt);
  paint_asked_point(dc, host_, asked_);
  // The selected points where the move would take them (their lines are
  // shown moved by the plan's painters).
  for (const auto& [point, at] : t.m_ShownAt) {
    // An entry of m_ShownAt lasts until the question is answered, so a point no longer selected
    // has to be skipped here.
    if (!t.m_nSelTen.contains(point)) continue;
    // The stored place is painted over first and the yellow mark comes last, so that a short move
    // with overlapping marks still shows the new one whole.
    point_mark_at(dc, host_.screen(), doc.m_Sokuten.GetZokusei(point).GetPoint(), kMarkBackground);
    point_mark_at(dc, host_.screen(), at, kMarkYellow);
  }
}

// ---- the tools --------------------------------------------------------------

void PointTools::add_at_click(const CPointD& world) {
  const CVORN_WINDoc& doc = host_.document();
  // Dividing by the scale turns the mouse tolerance into a plan distance: a tolerance of 10 at
  // scale 4 gives 2.5, so a larger scale gives a smaller distance.
  const double tolerance = doc.m_Inf.m_nMouseTol / host_.screen().GetScale();
  DocumentCommit edit = Edit();
  const PointAdded added = add_point_at_click(edit.plan(), world, tolerance);
  if (!added.added()) return;
  edit.apply();
}

void PointTools::edit_coordinates(const CPointD& world) {
  const CVORN_WINDoc& doc = host_.document();
  ToolState& t = host_.tools();
  const int point = doc.m_Sokuten.SelSokuten(world.x, world.y);
  if (point < 0) return;
  // The pick serves twice: the redraw shows it, and after the dialog it tells whether the point is
  // still the one that was chosen.
  t.m_nPickTen = point;
  host_.redraw();
  CTen_Tuika dialog(host_.prompt(), CTen_Tuika::Use::Edit);
  const CPointD at = doc.m_Sokuten.GetZokusei(point).GetPoint();
  dialog.m_dX = at.x;
  dialog.m_dY = at.y;
  dialog.Open();
  // The point may have gone or moved while the dialog was up (another
  // window, a reading): the pick is dropped then, and nothing is written.
  if (dialogs_.run(dialog) && t.m_nPickTen == point) {
    DocumentCommit edit = Edit();
    if (edit_point_coordinates(edit.plan(), point, {dialog.m_dX, dialog.m_dY})) edit.apply();
  }
  // Reached after cancel, refusal and success alike, so no pick outlasts the dialog.
  t.m_nPickTen = -1;
  host_.redraw();
}

void PointTools::toggle_deletion(const CPointD& world) {
  const CVORN_WINDoc& doc = host_.document();
  ToolState& t = host_.tools();
  const int point = doc.m_Sokuten.SelSokuten(world.x, world.y);
  // Only a point with no line attached can be chosen for deletion; a click on a line's end changes
  // nothing.
  if (point < 0 || t.m_Adjacency.at(point).GetLineCnt() > 0) return;
  // Removing succeeds when the point was selected, otherwise it is added. If neither changes the
  // selection, there is no redraw.
  if (t.m_nSelTen.remove(point) || t.m_nSelTen.add(point)) host_.redraw();
}

// Adds free points to the selection and never takes one out: unlike a click, a rectangle over an
// already selected point leaves it selected.
void PointTools::select_in_rectangle(const platform::Rect& client, platform::Point scroll) {
  const platform::Rect r{client.left + scroll.x, client.top + scroll.y, client.right + scroll.x,
                         client.bottom + scroll.y};
  const CSokuten& points = host_.document().m_Sokuten;
  ToolState& t = host_.tools();
  std::vector<int> added;
  for (int p = 0; p < points.GetMaxCount(); ++p) {
    if (!points.InUse(p)) continue;
    if (t.m_Adjacency.at(p).GetLineCnt() > 0 || t.m_nSelTen.contains(p)) continue;
    const CSokutenZokusei record = points.GetZokusei(p);
    int x = 0, y = 0;
    host_.screen().disp_xy(record.GetPoint().x, record.GetPoint().y, x, y);
    // The borders count as inside: with left at 100, x = 100 is taken and 99 is not. The rectangle
    // must have left <= right and top <= bottom, or no point passes.
    if (x < r.left || x > r.right || y < r.top || y > r.bottom) continue;
    if (t.m_nSelTen.add(p)) added.push_back(p);
  }
  if (!added.empty()) host_.redraw();
}

bool PointTools::delete_selected() {
  if (host_.prompt().ask(kDeleteText, kDeleteCaption, platform::Buttons::YesNo, platform::Icon::Warning) !=
      platform::Answer::Yes)
    return false;
  ToolState& t = host_.tools();
  DocumentCommit edit = Edit();
  delete_free_points(edit.plan(), t.m_nSelTen.numbers());
  // The selection and the pick go before the edit is applied, so the repaint that follows does not
  // look up points that were just deleted.
  t.m_nSelTen.clear();
  t.m_nPickTen = -1;
  edit.apply();
  return true;
}

void PointTools::pick_reference_line(const CPointD& world) {
  const CVORN_WINDoc& doc = host_.document();
  const int line = doc.m_Line.SelLine(world.x, world.y);
  if (line < 0) return;
  const LineBase base = point_end_nearer(doc, line, world);
  // A line whose ends give no direction cannot guide a move, so it is refused here and the tool
  // keeps waiting for a line. The direction runs from the other end to the base end, the same way
  // move_selected takes it.
  if (!direction_between(doc, base.other, base.base)) return;
  ToolState& t = host_.tools();
  t.m_nPickSen = line;
  t.m_nPickPt[0] = base.base;
  t.m_nPickPt[1] = base.other;
  // The picks set above have to survive this mode change, because move_selected reads both ends
  // from them.
  host_.enter_mode(kModePointMove, ModeEntry::Step);
  host_.redraw();
}

void PointTools::toggle_moving(const CPointD& world) {
  const int point = host_.document().m_Sokuten.SelSokuten(world.x, world.y);
  if (point < 0) return;
  ToolState& t = host_.tools();
  // Points with lines attached are accepted here, unlike in toggle_deletion, since a move carries
  // their lines along.
  if (t.m_nSelTen.remove(point) || t.m_nSelTen.add(point)) host_.redraw();
}

std::vector<SavedPoint> PointTools::moved_positions(const std::vector<SavedPoint>& saved, double distance,
                                                    double theta) {
  std::vector<int> numbers;
  for (const SavedPoint& s : saved) numbers.push_back(s.number);
  // The move itself, refused at once: it finds the places as the kept
  // move will.
  DocumentCommit probe = Edit();
  move_points_along(probe.plan(), saved, distance, theta);
  // The places must be read from the edit's document before the refusal, which gives the move up
  // again.
  std::vector<SavedPoint> moved = save_point_positions(probe.document(), numbers);
  probe.refuse();
  return moved;
}

// Repeats dialog, preview and question until the user says Yes, cancels, or the picks are lost; a
// No leads back to the dialog. Each way out passes the clean-up at the end and returns to picking
// a reference line.
void PointTools::move_selected() {
  const CVORN_WINDoc& doc = host_.document();
  ToolState& t = host_.tools();
  // Saved once, before the loop. Previews are not kept, so distances do not add up: 5 answered
  // with No and then 3 answered with Yes moves the points by 3, not 8.
  const std::vector<SavedPoint> saved = save_point_positions(doc, t.m_nSelTen.numbers());
  const std::optional<double> theta = direction_between(doc, t.m_nPickPt[1], t.m_nPickPt[0]);
  CTen_idou dialog(host_.prompt(), CTen_idou::Use::Move);
  // Without a direction the dialog never opens and the tool goes straight to the clean-up.
  while (theta) {
    dialog.Open();
    if (!dialogs_.run(dialog) || !picks_kept(t, saved.size())) break;
    // The move is shown, not made, while the user is asked.
    for (const SavedPoint& s : moved_positions(saved, dialog.m_dDistance, *theta))
      t.m_ShownAt.emplace_back(s.number, s.at);
    HeldRecords held;
    // The records are remembered before the question goes up; if drop_changed then reports a
    // change, even a Yes writes nothing.
    held.remember(t, doc);
    host_.redraw();
    const bool yes = host_.prompt().ask(kMoveText, kMoveCaption, platform::Buttons::YesNo,
                                        platform::Icon::Warning) == platform::Answer::Yes;
    // Cleared for both answers, so the preview lies neither over the finished move nor behind the
    // reopened dialog.
    t.m_ShownAt.clear();
    if (yes) {
      if (!held.drop_changed(t, doc)) {
        DocumentCommit edit = Edit();
        move_points_along(edit.plan(), saved, dialog.m_dDistance, *theta);
        edit.apply();
      }
      break;
    }
    // No: the dialog shows again.
    host_.redraw();
  }
  drop_picks(t);
  t.m_nSelTen.clear();
  t.m_nSelSen.clear();
  host_.enter_mode(kModePointMoveLine, ModeEntry::Step);
  host_.redraw();
}

// Picks a line, then asks for a distance, or an angle and a distance, and offers the resulting
// point. Only AskedPoint::Again repeats the loop; a cancelled dialog, lost picks, no target or any
// other outcome ends it.
void PointTools::construct_from_line(const CPointD& world, bool by_angle) {
  const CVORN_WINDoc& doc = host_.document();
  ToolState& t = host_.tools();
  const int line = doc.m_Line.SelLine(world.x, world.y);
  if (line < 0) return;
  const LineBase base = stored_end_nearer(doc, line, world);
  if (!base_direction(doc, base)) return;
  t.m_nPickSen = line;
  t.m_nPickTen = base.base;
  t.m_nPickPt[0] = base.base;
  t.m_nPickPt[1] = base.other;
  host_.redraw();
  // Both dialogs are made outside the loop, so a repeat opens the same object again and not a new
  // one.
  CTen_idou distance(host_.prompt(), CTen_idou::Use::Stretch);
  CKaku_Idou angle(host_.prompt());
  for (;;) {
    std::optional<CPointD> target;
    if (by_angle) {
      angle.Open();
      if (!dialogs_.run(angle)) break;
      if (!base_kept(t, line, base)) break;
      target = angle_distance_point(doc, base, angle.m_dDistance, angle.m_dAngle);
    } else {
      distance.Open();
      if (!dialogs_.run(distance) || !base_kept(t, line, base)) break;
      target = extension_point(doc, base, distance.m_dDistance);
    }
    if (!target) break;
    // A point already there shows the dialog again; a full point table
    // (which has said so) ends the loop.
    const AskedPoint outcome =
        by_angle ? ask_to_add_point(host_, asked_, *target, "新しい測点要素を追加します。", "角度・距離指定")
                 : ask_to_add_point(host_, asked_, *target, "伸縮点を追加します。", "伸縮点");
    if (outcome != AskedPoint::Again) break;
  }
  drop_picks(t);
  host_.redraw();
}

void PointTools::pick_base_line(const CPointD& world) {
  const int line = host_.document().m_Line.SelLine(world.x, world.y);
  if (line < 0) return;
  ToolState& t = host_.tools();
  // Only the line number is kept; drop_foot reads it from m_nPickSen in the next mode.
  t.m_nPickSen = line;
  host_.enter_mode(kModeFootPoint, ModeEntry::Step);
  host_.redraw();
}

void PointTools::drop_foot(const CPointD& world) {
  const CVORN_WINDoc& doc = host_.document();
  ToolState& t = host_.tools();
  const int point = doc.m_Sokuten.SelSokuten(world.x, world.y);
  if (point < 0) return;
  t.m_nPickTen = point;
  host_.redraw();
  const std::optional<CPointD> foot = perpendicular_foot(doc, t.m_nPickSen, doc.m_Sokuten.GetZokusei(point).GetPoint());
  if (foot) ask_to_add_point(host_, asked_, *foot, "垂直点を追加します", "垂直点");
  // Just the point is released. The line and the mode stay, so the next click can drop a foot from
  // another point onto the same line.
  t.m_nPickTen = -1;
  host_.redraw();
}
