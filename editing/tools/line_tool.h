#pragma once

// The line tools as one family of the tool machine: lines drawn with new
// or existing points, chained (modes 200/201 and 2/3); lines deleted by
// click or rectangle (44, 45, 46); a line split at a point (300/301); two
// lines merged (310/311); the crossing of two lines added as a point
// (315); the lines of a point re-ended at another (320/321); the line type
// of one line (205) or of a run of a block's lines (330/331) through the
// line-type dialog. Every change goes through one plan edit, applied whole
// or refused whole.

#include <memory>
#include <optional>
#include <vector>

#include "editing/edits/hansya_dialog.h"
#include "platform/dialog_runner.h"
#include "editing/edits/line_edits.h"
#include "editing/machine/tool_family.h"
#include "model/geometry/point.h"

class DocumentCommit;

class LineTool final : public ToolFamilyHandler {
 public:
  LineTool(ToolHost& host, platform::DialogRunner& dialogs) : host_(host), dialogs_(dialogs) {}

  ToolFamily family() const override { return ToolFamily::Lines; }

  ToolAnswer left_down(const platform::ViewEvent& e) override;
  ToolAnswer move(const platform::ViewEvent& e) override;
  ToolAnswer right_down(const platform::ViewEvent& e) override;
  void drag_ended(const platform::ViewEvent& up, std::optional<platform::Rect> rectangle, int pressed_mode) override;
  void entered(int mode) override;
  void restarted(int mode) override { entered(mode); }
  // The crossing while the user is asked to add it.
  void paint(platform::DrawContext& dc) override;

 private:
  void start_line(const CPointD& world, bool add_points);
  void end_line(const CPointD& world, bool add_points);
  void toggle_deletion(const CPointD& world);
  void select_in_rectangle(const platform::Rect& scrolled);
  bool delete_selected();
  void pick_line(const CPointD& world, int next_mode);
  void split_at(const CPointD& world);
  void merge_with(const CPointD& world);
  // Splits or merges the picked line with `with`; done or not, the tool
  // returns to `first_mode`, but for a refused click.
  void edit_picked_line(LineEditOutcome (*edit_line)(PlanPart, int, int), int with, int first_mode);
  void crossing_with(const CPointD& world);
  void pick_end_point(const CPointD& world);
  void re_end_at(const CPointD& world);
  void type_one_line(const CPointD& world);
  void pick_run_start(const CPointD& world);
  void type_run(const CPointD& world);
  // Opens the line-type dialog for `lines` with type `type`; on OK the
  // coefficients and the type go into the plan through one edit.
  void run_line_type_dialog(const std::vector<int>& lines, int type);
  // The nearest line whose flag is 1 or 2; -1 when it has another flag.
  int nearest_block_line(const CPointD& world) const;
  platform::Point anchor_pixel() const;
  void back_to(int mode);
  std::unique_ptr<DocumentCommit> begin_edit();

  ToolHost& host_;
  platform::DialogRunner& dialogs_;
  // The first line of the crossing tool.
  int crossing_first_ = -1;
  // The crossing while the user is asked to add it.
  std::optional<CPointD> asked_;
};
