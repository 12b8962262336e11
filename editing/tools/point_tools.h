#pragma once

// The point tools as one family of mouse tools: add a point at a click
// (mode 1), edit a point's coordinates (101), delete free points by click
// or rectangle (5, 6, 7), move points along a reference line (350, 351),
// and construct a point from a line: extension (380), perpendicular foot
// (381, 382), angle and distance (383). Plus
// the add-by-coordinates command. The mode table enters the modes; every
// change is one plan edit, applied when the tool (or the user) confirms it.

#include <optional>
#include <vector>

#include "editing/edits/point_dialogs.h"
#include "editing/edits/point_edits.h"
#include "editing/machine/tool_family.h"
#include "editing/machine/tool_host.h"
#include "model/geometry/point.h"
#include "platform/dialog_runner.h"
#include "platform/view_event.h"

class DocumentCommit;

class PointTools final : public ToolFamilyHandler {
 public:
  // `dialogs` runs the point, distance and angle dialogs the family opens.
  PointTools(ToolHost& host, platform::DialogRunner& dialogs);

  ToolFamily family() const override { return ToolFamily::Points; }

  // 32849: mode 0 and the point dialog in its add form.
  void OnTenZahyou();

  // --- events in the family's modes (the delete drag is the machine's) ---
  ToolAnswer left_down(const platform::ViewEvent& e) override;
  ToolAnswer right_down(const platform::ViewEvent& e) override;
  // A drag of the delete mode ended at `up` (the mode is 5 again): the
  // points inside `rectangle` (client pixels) join the selection, or, for a
  // click (no rectangle), the nearest point is toggled.
  void drag_ended(const platform::ViewEvent& up, std::optional<platform::Rect> rectangle, int pressed_mode) override;

  // The direction signs of the reference line in the modes that show them
  // (the machine paints the picked line and the points).
  void paint(platform::DrawContext& dc) override;

 private:
  void add_at_click(const CPointD& world);
  void edit_coordinates(const CPointD& world);
  void toggle_deletion(const CPointD& world);
  void select_in_rectangle(const platform::Rect& client, platform::Point scroll);
  bool delete_selected();
  void pick_reference_line(const CPointD& world);
  void toggle_moving(const CPointD& world);
  void move_selected();
  void construct_from_line(const CPointD& world, bool by_angle);
  void pick_base_line(const CPointD& world);
  void drop_foot(const CPointD& world);
  // Where the selected points would go, for the move's question.
  std::vector<SavedPoint> moved_positions(const std::vector<SavedPoint>& saved, double distance, double theta);
  // A plan edit of the document that repaints every view when applied.
  DocumentCommit Edit();

  ToolHost& host_;
  platform::DialogRunner& dialogs_;
  // The constructed point while the user is asked to keep it.
  std::optional<CPointD> asked_;
};
