/*
 * Equips a view with its tools and commands. Seven tools go into the view's tool machine, each
 * added together with the view's command table; commands that need a particular tool object, or
 * that run a free result function, are bound directly afterwards. The direct bindings capture
 * references to the view and to two tools, so those objects must outlive the command table's use
 * of them.
 */
#include "app/core/view_tools.h"

#include <memory>

#include "app/core/view.h"
#include "computation/results/contour_edit.h"
#include "computation/results/digital_map_commands.h"
#include "editing/area_deletion_tool.h"
#include "editing/average_area_tool.h"
#include "editing/contour_edit_tool.h"
#include "editing/result_mark_tool.h"
#include "editing/result_pick_tool.h"
#include "editing/rotation_tool.h"

namespace {

// The result commands that enter a pick mode after their checks.
void bind_result_pick_commands(CVORN_WINView& view) {
  // Each handler fetches the door when the command runs, not when it is bound, and passes the view
  // as the receiver of tool requests. Either outcome flag is enough to trigger one redraw.
  auto bind = [&view](int id, CommandOutcome (*command)(const DocumentDoor&, ResultToolRequests&)) {
    view.commands().bind(id, [&view, command] {
      const CommandOutcome outcome = command(view.door(), view);
      if (outcome.redraw || outcome.drawMeshPoints) view.OnHjSaihyouji();
    });
  };
  bind(ID_DGMAP_KINYU, OnDgmapKinyu);
  bind(ID_KONTA_MAUSU, OnKontaMausu);
  bind(ID_KONTA_KINYU, OnKontaKinyu);
  bind(ID_KONTA_SAKUJYO, OnKontaSakujyo);
  bind(ID_KONTA_SAKUJYO2, OnKontaSakujyo2);
  bind(ID_DGMAP_SAKUJYO2, OnDgmapSakujyo2);
  bind(ID_HEIKIN_SETTEI, OnHeikinSettei);
  bind(ID_HEIKIN_KAIJYO, OnHeikinKaijyo);
}

}  // namespace

void equip_view_tools(CVORN_WINView& view, platform::DialogRunner* dialogs) {
  auto points = std::make_unique<PointTools>(view, dialogs);
  // Taken before the move: ownership passes to the machine, but the object stays at the same
  // address, so the reference still serves the command bound below.
  PointTools& add_by_coordinates = *points;
  view.machine().add(std::move(points), &view.commands());
  view.machine().add(std::make_unique<RotationTool>(view), &view.commands());
  view.machine().add(std::make_unique<AreaDeletionTool>(view.machine()), &view.commands());
  view.machine().add(std::make_unique<ContourEditTool>(view), &view.commands());
  view.machine().add(std::make_unique<AverageAreaTool>(view.machine()), &view.commands());
  auto marks = std::make_unique<ResultMarkTool>(view);
  ResultMarkTool& north = *marks;
  view.machine().add(std::move(marks), &view.commands());
  view.machine().add(std::make_unique<ResultPickTool>(view), &view.commands());
  view.commands().bind(ID_TEN_ZAHYOU, [&add_by_coordinates] { add_by_coordinates.OnTenZahyou(); });
  view.commands().bind(ID_JIHOKU_SYOUKYO, [&north] { north.OnJihokuSyoukyo(); });
  bind_result_pick_commands(view);
}
