#include "app/core/view_tools.h"

#include <memory>

#include "app/core/view.h"
#include "editing/rotation_tool.h"

void equip_view_tools(CVORN_WINView& view, PointToolDialogs dialogs) {
  auto points = std::make_unique<PointTools>(view, std::move(dialogs));
  PointTools& add_by_coordinates = *points;
  view.machine().add(std::move(points), &view.commands());
  view.machine().add(std::make_unique<RotationTool>(view), &view.commands());
  view.commands().bind(ID_TEN_ZAHYOU, [&add_by_coordinates] { add_by_coordinates.OnTenZahyou(); });
}
