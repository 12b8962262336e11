/*
 * Turns a set of tool families into tools on a view's machine. A fixed table pairs each family
 * with a function that makes the tool, hands it to the machine through `add` and binds further
 * commands where the family has them. Some of those handlers keep a reference to a tool the
 * machine owns, so the tool must stay there while they are bound.
 */
#include "app/core/view_tool_families.h"

#include <memory>
#include <utility>

#include "app/core/view.h"
#include "app/core/view_digitiser.h"
#include "app/core/view_result_pick_commands.h"
#include "editing/tools/area_deletion_tool.h"
#include "editing/tools/average_area_tool.h"
#include "editing/tools/block_tool.h"
#include "editing/tools/contour_edit_tool.h"
#include "editing/digitiser/digitiser_tool.h"
#include "editing/tools/line_flag_tool.h"
#include "editing/tools/line_tool.h"
#include "editing/tools/point_tools.h"
#include "editing/digitiser/port_settings_dialog.h"
#include "editing/tools/result_mark_tool.h"
#include "editing/tools/result_pick_tool.h"
#include "editing/tools/rotation_tool.h"
#include "editing/modes/command_ids.h"

namespace {

// Adds `tool` to the view's machine, which binds the commands of its modes.
template <class Tool>
Tool& add(CVORN_WINView& view, std::unique_ptr<Tool> tool) {
  // Taken before the move, which empties `tool`; the object itself keeps its address, so the
  // reference stays good under the machine's ownership.
  Tool& added = *tool;
  view.machine().add(std::move(tool), &view.commands());
  return added;
}

void equip_points(CVORN_WINView& view, const ToolServices& services) {
  PointTools& points = add(view, std::make_unique<PointTools>(view, services.dialogs));
  view.commands().bind(ID_TEN_ZAHYOU, [&points] { points.OnTenZahyou(); });
}

void equip_rotation(CVORN_WINView& view, const ToolServices&) { add(view, std::make_unique<RotationTool>(view)); }

void equip_area_deletion(CVORN_WINView& view, const ToolServices&) {
  add(view, std::make_unique<AreaDeletionTool>(view.machine()));
}

void equip_contour_edit(CVORN_WINView& view, const ToolServices&) {
  add(view, std::make_unique<ContourEditTool>(view));
}

void equip_average_area(CVORN_WINView& view, const ToolServices&) {
  add(view, std::make_unique<AverageAreaTool>(view.machine()));
}

void equip_result_marks(CVORN_WINView& view, const ToolServices&) {
  ResultMarkTool& marks = add(view, std::make_unique<ResultMarkTool>(view));
  view.commands().bind(ID_JIHOKU_SYOUKYO, [&marks] { marks.OnJihokuSyoukyo(); });
}

void equip_result_picks(CVORN_WINView& view, const ToolServices&) {
  add(view, std::make_unique<ResultPickTool>(view));
  // These handlers capture only the view, so the reference returned by `add` is not needed here.
  bind_result_pick_commands(view);
}

void equip_lines(CVORN_WINView& view, const ToolServices& services) {
  add(view, std::make_unique<LineTool>(view.machine().host(), services.dialogs));
}

void equip_digitiser(CVORN_WINView& view, const ToolServices& services) {
  // Works on a copy because the caller's services are const. Port settings given by the caller
  // win; otherwise the profile is read at each call, so settings stored later by the port dialog
  // are picked up. With neither, the callback stays empty.
  ToolServices completed = services;
  if (!completed.digitiser.port_settings && completed.profile)
    completed.digitiser.port_settings = [&profile = *completed.profile] { return load_digitiser_port(profile); };
  DigitiserTool& reading = add(view, std::make_unique<DigitiserTool>(view.machine().host(), completed.digitiser));
  // Needs the tool made above, since the sheet set-up closes its reading; tool and commands
  // receive the same completed services.
  bind_digitiser_commands(view, reading, completed.digitiser, completed.dialogs, completed.profile);
}

void equip_line_flags(CVORN_WINView& view, const ToolServices&) {
  add(view, std::make_unique<LineFlagTool>(view.machine().host()));
}

void equip_blocks(CVORN_WINView& view, const ToolServices& services) {
  add(view, std::make_unique<BlockTool>(view.machine().host(), services.dialogs));
}

struct FamilyRow {
  ToolFamily family;
  void (*equip)(CVORN_WINView&, const ToolServices&);
};

// Every family a view is equipped with, in the order the machine holds
// them after the view's own (zoom and computation area, which the view
// makes itself).
constexpr FamilyRow kFamilies[] = {
    {ToolFamily::Points, equip_points},
    {ToolFamily::Rotation, equip_rotation},
    {ToolFamily::AreaDeletion, equip_area_deletion},
    {ToolFamily::ContourEdit, equip_contour_edit},
    {ToolFamily::Averaging, equip_average_area},
    {ToolFamily::ResultMarks, equip_result_marks},
    {ToolFamily::ResultPicks, equip_result_picks},
    {ToolFamily::Lines, equip_lines},
    {ToolFamily::Digitiser, equip_digitiser},
    {ToolFamily::LineFlags, equip_line_flags},
    {ToolFamily::Blocks, equip_blocks},
};

}  // namespace

void equip_tool_families(CVORN_WINView& view, ToolFamilies families, const ToolServices& services) {
  // The table sets the order, not the caller's list: a set written as Blocks, Points still equips
  // Points first. A family without a row here would be passed over silently.
  for (const FamilyRow& row : kFamilies)
    if (families.contains(row.family)) row.equip(view, services);
}
